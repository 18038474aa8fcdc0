import QtQuick

// A panel of actions side by side, each with its caption. Where the window is too narrow for them all, they wrap
// into further rows rather than hide their captions or slide under another bar.
Panel {
    id: bar

    default property alias buttons: flow.data
    // The most that the bar may take; it is never wider than its actions in one row.
    property real maxWidth: Infinity
    // The width of the actions in one row.
    readonly property real naturalWidth: {
        let width = 0;
        let count = 0;
        for (let index = 0; index < flow.children.length; ++index) {
            const child = flow.children[index];
            if (child.visible && child.implicitWidth > 0) {
                width += child.implicitWidth;
                ++count;
            }
        }
        return width + Math.max(0, count - 1) * flow.spacing + 2 * padding;
    }

    width: Math.min(naturalWidth, maxWidth)
    height: flow.implicitHeight + 2 * padding

    Flow {
        id: flow
        x: bar.padding
        y: bar.padding
        width: bar.width - 2 * bar.padding
        spacing: Theme.gap
    }
}
