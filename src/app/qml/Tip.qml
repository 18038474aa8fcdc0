import QtQuick
import QtQuick.Controls.Basic

// The tooltip of a control, which opens after a moment of hovering and only while its control is in the window. A
// page leaves the window as its scene changes, and its hovered control would otherwise open the tooltip there, with
// no window to open in.
ToolTip {
    // Whether the control asks for its tooltip now.
    property bool wanted: false

    visible: wanted && parent !== null && parent.Window.window !== null
    delay: 400
}
