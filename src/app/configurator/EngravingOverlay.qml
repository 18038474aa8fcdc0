import QtQuick
import Velmora

// The frame round the selected inscription, where the camera sees it on the stone, with the handles of the gesture
// that the mode offers and the size that will be cut. It only shows; the gestures are read from the pointer anywhere
// on the stone.
Item {
    id: overlay
    objectName: "engravingOverlay"

    required property var screen
    // Where the stone's middle lies across the window.
    property real stoneMiddle: 0
    readonly property var frame: screen.gizmoFrame ? screen.gizmoFrame : null
    readonly property bool shown: frame !== null && frame.shown
    readonly property var corners: shown ? frame.corners : [Qt.point(0, 0), Qt.point(0, 0), Qt.point(0, 0), Qt.point(0, 0)]
    readonly property string mode: shown ? frame.mode : ""
    // The shorter side on the screen; handles shrink on small content so that it stays in sight.
    readonly property real span: Math.min(Math.hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y),
                                          Math.hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y))

    function middle(a, b) {
        return Qt.point((a.x + b.x) / 2, (a.y + b.y) / 2);
    }

    // Beyond the upper edge, away from the content, along the frame's own up.
    function outward(a, b, distance) {
        const centre = frame.centre;
        const m = middle(a, b);
        const length = Math.max(Math.hypot(m.x - centre.x, m.y - centre.y), 1);
        return Qt.point(m.x + (m.x - centre.x) / length * distance, m.y + (m.y - centre.y) / length * distance);
    }

    // What the pluses of the empty places keep off while the content is chosen: the content, its handles and its
    // size, so that nothing covers fresh lettering and a press on a handle always reaches the gesture.
    readonly property var keepOff: {
        if (!shown)
            return [];
        const xs = corners.map(corner => corner.x), ys = corners.map(corner => corner.y);
        const left = Math.min(...xs), top = Math.min(...ys);
        const content = Qt.rect(left - 4, top - 4, Math.max(...xs) - left + 8, Math.max(...ys) - top + 8);
        const rects = [content, Qt.rect(sizePill.x, sizePill.y, sizePill.width, sizePill.height)];
        for (const handle of [moveHandle, rotateHandle]) {
            if (handle.visible)
                rects.push(Qt.rect(handle.x - 4, handle.y - 4, handle.width + 8, handle.height + 8));
        }
        return rects;
    }

    // The frame's points are window points; the whole window, to keep the size in it.
    anchors.fill: parent
    visible: shown
    enabled: false

    Repeater {
        model: 4

        // An edge: a light line with a dark seam, so that it reads on polished black and on pale stone.
        Rectangle {
            required property int index
            readonly property point a: overlay.corners[index]
            readonly property point b: overlay.corners[(index + 1) % 4]

            x: a.x
            y: a.y - height / 2
            width: Math.hypot(b.x - a.x, b.y - a.y)
            height: 2
            transformOrigin: Item.Left
            rotation: Math.atan2(b.y - a.y, b.x - a.x) * 180 / Math.PI
            color: Theme.panel
            border.color: Qt.rgba(0, 0, 0, 0.35)
            border.width: 0.5
        }
    }

    Repeater {
        model: overlay.mode === "scale" ? 4 : 0

        Rectangle {
            required property int index

            x: overlay.corners[index].x - width / 2
            y: overlay.corners[index].y - height / 2
            width: Math.max(8, Math.min(18, overlay.span / 4))
            height: width
            radius: width / 2
            color: Theme.accent
            border.color: Theme.panel
            border.width: 2
        }
    }

    // On the middle of the content, or below it where the content is too small to be seen round the handle.
    Handle {
        id: moveHandle
        visible: overlay.mode === "move"
        at: !overlay.shown ? Qt.point(0, 0)
                           : overlay.span >= 3 * width ? overlay.frame.centre
                                                       : overlay.outward(overlay.corners[0], overlay.corners[1], 30)
        icon: "open_with"
    }

    Handle {
        id: rotateHandle
        visible: overlay.mode === "rotate"
        at: overlay.shown ? overlay.outward(overlay.corners[2], overlay.corners[3], 36) : Qt.point(0, 0)
        icon: "rotate_right"
    }

    // Beside the upright edge further from the stone's middle, where it covers neither the content above and below,
    // nor the handles, nor the pluses of the places, which stand on the middle; content on the middle has it on the
    // customer's right, clear of the grid's ruler along the stone's left. Kept in the window.
    Rectangle {
        id: sizePill
        readonly property point onLeft: overlay.shown
                                      ? overlay.outward(overlay.corners[1], overlay.corners[2], width / 2 + 14)
                                      : Qt.point(0, 0)
        readonly property point onRight: overlay.shown
                                       ? overlay.outward(overlay.corners[3], overlay.corners[0], width / 2 + 14)
                                       : Qt.point(0, 0)
        readonly property bool leftIsOutward: Math.abs(onLeft.x - overlay.stoneMiddle)
                                              > Math.abs(onRight.x - overlay.stoneMiddle) + 8
        readonly property point at: leftIsOutward ? onLeft : onRight

        x: Math.max(0, Math.min(overlay.width - width, at.x - width / 2))
        y: Math.max(0, Math.min(overlay.height - height, at.y - height / 2))
        width: size.implicitWidth + 2 * Theme.gap
        height: size.implicitHeight + Theme.gap
        radius: height / 2
        color: Qt.rgba(0.15, 0.14, 0.12, 0.72)

        Text {
            id: size
            objectName: "engravingSize"
            anchors.centerIn: parent
            text: overlay.shown ? qsTranslate("Configurator", "%1 × %2 mm")
                                      .arg(Math.round(overlay.frame.widthMillimetres))
                                      .arg(Math.round(overlay.frame.heightMillimetres)) : ""
            color: Theme.lightText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallFontSize
        }
    }

    component Handle: Rectangle {
        property point at
        property string icon

        x: at.x - width / 2
        y: at.y - height / 2
        width: 40
        height: 40
        radius: 20
        color: Theme.accent
        border.color: Theme.panel
        border.width: 2

        Icon {
            anchors.centerIn: parent
            name: parent.icon
            color: Theme.textOn(Theme.accent)
        }
    }
}
