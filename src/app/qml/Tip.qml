import QtQuick
import QtQuick.Controls.Basic

// The tooltip of a control, which opens after a moment of hovering and only while its control is in the window. A
// page leaves the window as its scene changes, and a tooltip whose moment ends then, or while the window itself goes,
// would open with no window to open in; so the moment is timed here, by a timer that stops when the control leaves
// the window, and not by the tooltip's own delay.
ToolTip {
    id: tip

    // Whether the control asks for its tooltip now.
    property bool wanted: false
    readonly property bool inWindow: parent !== null && parent.Window.window !== null
    property bool waited: false

    delay: 0
    visible: wanted && waited && inWindow
    onWantedChanged: if (!wanted) waited = false
    onInWindowChanged: if (!inWindow) waited = false

    Timer {
        interval: 400
        running: tip.wanted && tip.inWindow && !tip.waited
        onTriggered: tip.waited = true
    }
}
