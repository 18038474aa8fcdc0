import QtQuick
import QtQuick.Controls.Basic

// An action of the top bar: an icon over its caption, or the icon alone with a tooltip where room is short.
ControlButton {
    id: button

    property string glyph
    // Letters drawn in place of the icon, for an action that is best shown by its letters, such as a case.
    property string letters
    property bool showCaption: !Theme.compact

    // The width with the caption shown, so that a bar can tell whether its captions fit.
    readonly property real captionedWidth: Math.max(Theme.controlSize, caption.implicitWidth + 2 * Theme.gap + 4)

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
            textFormat: Text.PlainText
        }
    }
    topPadding: showCaption ? 6 : 0
}
