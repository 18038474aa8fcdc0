import QtQuick
import QtQuick.Controls.Basic

// An action of a bar: an icon over its caption. A tablet shows no tooltips, so the caption stays; only where a
// caption is shown beside the button may it go without, and then it has a tooltip.
ControlButton {
    id: button

    property string glyph
    // Letters drawn in place of the icon, for an action that is best shown by its letters, such as a case.
    property string letters
    property bool showCaption: true
    // Above 0, the button keeps this width and its caption takes up to two lines in it.
    property real fixedWidth: 0

    // The width with the caption shown, so that a bar can tell whether its captions fit.
    readonly property real captionedWidth: fixedWidth > 0 ? fixedWidth
                                                          : Math.max(Theme.controlSize, caption.implicitWidth + 2 * Theme.gap + 4)

    implicitWidth: showCaption ? captionedWidth : Theme.controlSize
    implicitHeight: showCaption ? Theme.controlSize + caption.implicitHeight - 6 : Theme.controlSize

    HoverTip {
        wanted: !button.showCaption && (button.hovered || button.pressed) && button.text !== ""
        text: button.text
    }

    contentItem: Column {
        spacing: 0
        opacity: button.enabled ? 1 : Theme.disabledOpacity

        Icon {
            name: button.letters !== "" ? button.letters : button.glyph
            font.family: button.letters !== "" ? Theme.fontFamily : Theme.iconFamily
            font.weight: button.letters !== "" ? Font.DemiBold : Font.Normal
            color: button.ink
            width: parent.width
            height: button.showCaption ? Theme.iconSize + 6 : button.availableHeight
        }
        Label {
            id: caption
            visible: button.showCaption
            width: parent.width
            text: button.text
            color: button.ink
            font.pixelSize: Theme.smallFontSize
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideNone
            wrapMode: button.fixedWidth > 0 ? Text.Wrap : Text.NoWrap
            maximumLineCount: 2
            lineHeight: 0.9
            textFormat: Text.PlainText
        }
    }
    topPadding: showCaption ? 6 : 0
}
