/*
 * Plays a customer's whole inquiry against a relay run by the test: design and engrave a memorial,
 * fill in the form, send it, then read the stored mail back and compare its text and pictures. The
 * same journey then goes on to two sends that must fail, one with the relay down and one with no
 * recipient, and checks that the typed text stays. Engrave prepares the inscription, WaitFor
 * bridges the relay's real time, and ReadMail takes the mail apart. The steps build on each other,
 * since later sends reuse what the first one typed.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "builder/Builder.h"
#include "capture/MailSender.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/state/LettoraCache.h"
#include "support/Composer.h"
#include "support/Designs.h"
#include "support/Engraving.h"
#include "support/Journey.h"
#include "support/LocalBackend.h"

namespace velmora {
namespace {

// Looked up anew at each call, because the sender belongs to the active scene. Inactive objects
// are included, so it is found while the form is closed too. The scene must have one, as the
// result is dereferenced at once.
MailSender& Mail() { return *Runtime::Get().ActiveScene().Root().GetInChildren<MailSender>(Search::IncludeInactive); }

/// The relay answers on the wall clock, however fast the app's own clock runs.
void WaitFor(Journey& journey, const std::function<bool()>& done) {
    // Gives up after 60 seconds of real time without reporting anything, so callers assert the
    // result themselves afterwards. The short waits in between let the app go on working.
    QElapsedTimer wall;
    wall.start();
    while (!done() && wall.elapsed() < 60'000) journey.Wait(0.1f);
}

// A key that the screen does not have, or one that holds no Object, counts as not shown.
bool Shown(const QString& key) {
    auto* object = qobject_cast<Object*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
    return object && object->IsActiveInHierarchy();
}

/// The text part and the pictures of the relay's only mail.
struct Written {
    QString body;
    std::vector<QImage> pictures;
};

Written ReadMail(const QString& folder) {
    const QStringList mails = QDir(folder).entryList({"*.eml"}, QDir::Files);
    // The exception ends the test, so a missing or a second mail can't pass for the expected one.
    if (mails.size() != 1) throw std::runtime_error("Expected one mail, found " + std::to_string(mails.size()));
    QFile file(folder + "/" + mails[0]);
    file.open(QIODevice::ReadOnly);
    const QString mail = QString::fromUtf8(file.readAll());
    Written written;
    // The first group is the part's type, the second its base64 body. Between them come the rest
    // of the type's line, any further header lines and the blank line that ends the headers. The
    // body stops at the next boundary, since a hyphen is not among its characters.
    static const QRegularExpression part(R"(Content-Type: ([\w/]+)[^\r]*\r\n(?:[^\r]+\r\n)*\r\n([A-Za-z0-9+/=\r\n]+))");
    for (auto match = part.globalMatch(mail); match.hasNext();) {
        const auto found = match.next();
        // Decoding skips the line breaks that the body is folded with.
        const QByteArray bytes = QByteArray::fromBase64(found.captured(2).toLatin1());
        if (found.captured(1) == "text/plain") written.body = QString::fromUtf8(bytes);
        if (found.captured(1) == "image/jpeg") written.pictures.push_back(QImage::fromData(bytes, "JPG"));
    }
    return written;
}

/// On the stone, through the editor: the name in bold, the dates, and a verse over two lines, which is italic; beside
/// them the first ornament and the first photo frame.
void Engrave(Journey& journey) {
    EnterEngraving(journey);
    ComposeOnName(journey, [&journey] {
        Composer composer(journey);
        composer.DragIn("Name", composer.OnCanvas(0.5, 0.5));
        composer.TypeInto(composer.Last().Owner(), QString::fromUtf8("Anna Nováková"));
        composer.Deselect();
        // The field was deselected after typing, so a tap selects it again before the bold button
        // is pressed.
        journey.Tap(composer.OnField(composer.Last().Owner()));
        journey.Tap("bold");
        journey.Wait(1);
        composer.DragIn("Dates", composer.OnCanvas(0.5, 0.9));
        LettoraFieldData& dates = composer.Last();
        // An assertion inside the lambda only leaves the lambda; the check for a fatal failure
        // after ComposeOnName is what stops the rest of Engrave.
        ASSERT_TRUE(dates.IsDateLine());
        composer.TypeInto(dates.date1Data->Owner(), "12.03.1941");
        composer.TypeInto(dates.date2Data->Owner(), "29.02.2024");
        composer.DragIn("Verse", composer.OnCanvas(0.5, 0.97));
        composer.TypeInto(composer.Last().Owner(), "Rest in", false);
        // Return between the two halves makes the line break that the mail shows between "Rest in"
        // and "peace".
        journey.Key(Qt::Key_Return);
        journey.Type("peace");
        composer.Deselect();
        // The verse counts as one field although it covers two lines, so the name, the dates and
        // the verse make three.
        ASSERT_EQ(composer.Lines().size(), 3u);
        // No button for italic is pressed in this journey, so the style has to come with the verse
        // field itself.
        ASSERT_TRUE(composer.Last().italic);
    });
    if (testing::Test::HasFatalFailure()) return;
    AddOrnament(journey, 0);
    AddFrame(journey, 0);
    LeaveEngraving(journey);
}

class Inquiry : public testing::TestWithParam<QSize> {};

TEST_P(Inquiry, ACustomerSendsTheDesignToTheMasonAndSeesWhetherItWentOut) {
    // Declared before the journey, so it is destroyed after it and the app never outlives its
    // relay.
    LocalBackend backend;
    Journey journey("inquiry", GetParam());
    journey.Wait(1);
    // The flat memorial, which has places for an ornament and a photo frame.
    if (ShownMemorial() != 1) ChooseMemorial(journey, 1);
    Furnish(2);
    Engrave(journey);
    if (HasFatalFailure()) return;
    // Set only after the engraving: the trip through the editor makes the 3D screen anew, and with
    // it the sender that holds this address.
    Mail().mailRelayUrl = backend.BaseUrl() + "/mail/send";
    journey.Company().HttpPostUrl = backend.BaseUrl() + "/inquiries";
    journey.Settle();
    journey.Shot("design");

    journey.Tap("inquiry");
    journey.Settle();
    journey.Shot("form");
    // The company wants a name and a phone number.
    journey.Tap("inquirySend");
    journey.Settle();
    EXPECT_TRUE(journey.Find("inquiryMessage"));
    journey.Shot("name_required");

    journey.Tap("inquiryNameInput");
    journey.Type("Jana Nováková");
    EXPECT_FALSE(journey.Find("inquiryMessage")) << "the complaint goes once the name is typed";
    // The rest by keyboard: Tab walks the card as it reads, and Enter in a line of the contact sends.
    const auto hasKeyboard = [&](const char* objectName) {
        // A missing item counts as having no focus, so the check fails instead of reading through
        // null.
        const QQuickItem* item = journey.Find(objectName);
        return item && item->hasActiveFocus();
    };
    journey.Key(Qt::Key_Tab);
    journey.Type("+421 900 123 456");
    journey.Key(Qt::Key_Tab);
    journey.Type("jana@example.com");
    journey.Key(Qt::Key_Tab);
    EXPECT_TRUE(hasKeyboard("inquiryRecipient"));
    journey.Key(Qt::Key_Tab);
    journey.Type("Please call in the morning.");
    journey.Key(Qt::Key_Return);
    // Neither the mail nor the reopened form is expected to show a line break after the note.
    EXPECT_TRUE(hasKeyboard("inquiryNoteInput")) << "the note keeps Enter to itself";
    // These three steps close the circle of name, phone, e-mail, recipient, note, cancel and send.
    for (const char* next : {"inquiryCancel", "inquirySend", "inquiryNameInput"}) {
        journey.Key(Qt::Key_Tab);
        EXPECT_TRUE(hasKeyboard(next)) << next;
    }
    journey.Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(hasKeyboard("inquirySend")) << "Shift+Tab wraps around the first field";
    // Four steps back from send pass cancel, the note and the recipient and end at the e-mail, a
    // line of the contact from which Enter sends.
    for (int back = 0; back < 4; ++back) journey.Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(hasKeyboard("inquiryEmailInput"));
    journey.Shot("filled");
    journey.Key(Qt::Key_Return);
    // Waits for either outcome, so that a failed send ends the wait at once and not after the full
    // minute.
    WaitFor(journey, [] { return Shown("inquirySent") || Shown("inquiryNotSent"); });
    ASSERT_TRUE(Shown("inquirySent"));
    journey.Settle();
    journey.Shot("sent");

    const Written mail = ReadMail(backend.DataFolder() + "/mail");
    // What the mason reads, line by line: the customer, the parts, the inscription as it is cut, the stones.
    EXPECT_EQ(mail.body, QString::fromUtf8("Hello,\n"
                                           "here is the monument I have designed.\n"
                                           "\n"
                                           "Name: Jana Nováková\n"
                                           "Phone: +421 900 123 456\n"
                                           "E-mail: jana@example.com\n"
                                           "\n"
                                           "Configuration\n"
                                           "--------------------\n"
                                           "Single grave\n"
                                           "Grave: Avon\n"
                                           "Memorial: Brocken\n"
                                           "--------------------\n"
                                           "Name: TeX Gyre Pagella\n"
                                           "Lettering colour: Gold\n"
                                           "\n"
                                           "Anna Nováková [Bold]\n"
                                           "✶12.03.1941 +29.02.2024\n"
                                           "Rest in\n"
                                           "peace [Italic]\n"
                                           "\n"
                                           "Characters: 41\n"
                                           "--------------------\n"
                                           "Ornament: Cross\n"
                                           "Lettering colour: Gold\n"
                                           "--------------------\n"
                                           "Photo: Oval frame: 9 × 12 cm\n"
                                           "Frame material: Bronze\n"
                                           "--------------------\n"
                                           "Cover: Dark grey granite\n"
                                           "Cover edge: Dark grey granite\n"
                                           "Memorial stone: Black granite\n"
                                           "Border: Dark grey granite\n"
                                           "Plinth: Dark grey granite\n"
                                           "Paving stone: Grey paving\n"
                                           "Accessory stone: Dark grey granite\n"
                                           "Accessory metal: Bronze\n"
                                           "Left accessory: Iseo\n"
                                           "Right accessory: Lugano\n"
                                           "Centre accessory: Bled\n"
                                           "Paving: 30 / 90 cm\n"
                                           "Bench: Vosges\n"
                                           "--------------------\n"
                                           "Note: Please call in the morning.\n"));
    ASSERT_EQ(mail.pictures.size(), 2u);
    for (size_t index = 0; index < mail.pictures.size(); ++index) {
        const QImage& picture = mail.pictures[index];
        // Each picture has the size of the window that the journey runs in.
        EXPECT_EQ(picture.size(), GetParam());
        // Kept beside the shots, to be looked at.
        picture.save(QString(VELMORA_BUILD_DIR "/shots/inquiry/%1x%2-mail-%3.png")
                         .arg(GetParam().width())
                         .arg(GetParam().height())
                         .arg(index));
    }

    // The form closes after the result; the next try goes to a relay that is down and keeps what was typed.
    journey.Wait(3);
    EXPECT_FALSE(Shown("inquiryForm"));
    Mail().mailRelayUrl = "http://127.0.0.1:9/mail/send";
    journey.Company().HttpPostUrl.clear();
    journey.Tap("inquiry");
    // Nothing is typed before this send; it relies on the name and phone number kept from the
    // first inquiry, without which the form would only complain.
    journey.Tap("inquirySend");
    WaitFor(journey, [] { return Shown("inquiryNotSent"); });
    ASSERT_TRUE(Shown("inquiryNotSent"));
    journey.Settle();
    journey.Shot("not_sent");
    // The refused connection is expected, so its lines are taken out of the journey's log; all
    // other lines stay.
    journey.log.lines.removeIf(
        [](const QString& line) { return line.contains("127.0.0.1:9") || line.contains("refused"); });
    journey.Wait(3);
    journey.Tap("inquiry");
    EXPECT_EQ(Mail()._inputName->Text(), "Jana Nováková");
    EXPECT_EQ(Mail()._inputNote->Text(), "Please call in the morning.");

    // A company without an address at the chosen place sends nothing, and says so.
    Mail().mailRelayUrl = backend.BaseUrl() + "/mail/send";
    // The relay's working address was put back first, so the missing recipient is the only thing
    // left to stop the mail.
    journey.Company().Email.clear();
    // Drops the requests of the first inquiry; otherwise the check for an empty list below would
    // find them.
    backend.ForgetRequests();
    journey.Tap("inquirySend");
    WaitFor(journey, [] { return Shown("inquiryNotSent"); });
    ASSERT_TRUE(Shown("inquiryNotSent"));
    EXPECT_TRUE(backend.Requests().empty()) << "nothing is posted";
    journey.log.lines.removeIf([](const QString& line) { return line.contains("no recipient address"); });
    journey.Wait(3);
    journey.Tap("inquiry");
    EXPECT_EQ(Mail()._inputName->Text(), "Jana Nováková");
    journey.Tap("inquiryCancel");
}

// Each window size becomes a test of its own, named by width and height. GoogleTest wants such
// names unique and made of letters, digits and underscores, which is why an "x" joins the numbers.
INSTANTIATE_TEST_SUITE_P(Journeys, Inquiry, testing::Values(kTablet, kPhone), [](const auto& size) {
    return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
});

}  // namespace
}  // namespace velmora
