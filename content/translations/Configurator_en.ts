<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Configurator</name>
    <message>
        <source>MaterialMain</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>MaterialSecondary</source>
        <translation>Cover edge</translation>
    </message>
    <message>
        <source>MaterialTertiary</source>
        <translation>Memorial</translation>
    </message>
    <message>
        <source>MaterialTertiary2</source>
        <translation>Memorial details</translation>
    </message>
    <message>
        <source>MaterialQuaternary</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>MaterialQuinary</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>MaterialSenary</source>
        <translation>Plinth</translation>
    </message>
    <message>
        <source>MaterialSeptenary</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>MaterialSeptenary2</source>
        <translation>Accessory details</translation>
    </message>
    <message>
        <source>MaterialOctonary</source>
        <translation>Head piece</translation>
    </message>
    <message>
        <source>Paving</source>
        <translation>Paving</translation>
    </message>
    <message>
        <source>DetailView</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Lettora</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Graves</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Memorials</source>
        <translation>Memorials</translation>
    </message>
    <message>
        <source>AddsLeft</source>
        <translation>Left accessory</translation>
    </message>
    <message>
        <source>AddsRight</source>
        <translation>Right accessory</translation>
    </message>
    <message>
        <source>AddsCenter</source>
        <translation>Centre accessory</translation>
    </message>
    <message>
        <source>Benches</source>
        <translation>Benches</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Memorial</source>
        <translation>Memorial</translation>
    </message>
    <message>
        <source>Plinth</source>
        <translation>Plinth</translation>
    </message>
    <message>
        <source>Adds</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>AR</source>
        <translation>AR view</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Empty places</source>
        <translation>Empty places</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>My designs</source>
        <translation>My designs</translation>
    </message>
    <message>
        <source>Inquiry</source>
        <translation>Inquiry</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>InquiryTitle</source>
        <translation>Send the design to the mason</translation>
    </message>
    <message>
        <source>InquiryName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>InquiryPhone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>InquiryEmail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>InquiryNote</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>InquiryRecipient</source>
        <translation>To</translation>
    </message>
    <message>
        <source>InquirySend</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>InquiryCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>InquirySending</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>InquirySent</source>
        <translation>Your design is on its way. The mason will be in touch.</translation>
    </message>
    <message>
        <source>InquiryNotSent</source>
        <translation>The design could not be sent. What you typed is kept; please try again.</translation>
    </message>
    <message>
        <source>ScreenshotSaved</source>
        <translation>The picture is in your gallery.</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>HintGrave</source>
        <translation>Tap to change the grave</translation>
    </message>
    <message>
        <source>HintMemorial</source>
        <translation>Tap to change the memorial</translation>
    </message>
</context>
</TS>
