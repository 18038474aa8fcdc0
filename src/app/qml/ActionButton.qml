import QtQuick
import QtQuick.Controls.Basic

// An action of the top bar: an icon over its caption, or the icon alone with a tooltip where room is short.
ControlButton {
    id: button

    property string glyph
    property bool showCaption: !Theme.compact

    implicitWidth: Math.max(Theme.controlSize, showCaption ? caption.implicitWidth + 2 * Theme.gap + 4 : 0)
    implicitHeight: showCaption ? Theme.controlSize + caption.implicitHeight - 6 : Theme.controlSize

    // A tooltip of its own, which goes with the button when the scene changes; the shared one would outlive the page.
    Tip {
        wanted: !button.showCaption && (button.hovered || button.pressed) && button.text !== ""
        text: button.text
    }

    contentItem: Column {
        spacing: 0
        opacity: button.enabled ? 1 : Theme.disabledOpacity

        Icon {
            name: button.glyph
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
