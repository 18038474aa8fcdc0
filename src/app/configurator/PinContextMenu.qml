import QtQuick

// The choice on an ornament's place: a few words of text, or an ornament. It opens beside the plus that was pressed,
// on the side where it covers no other place's plus: right, left, below or above.
Panel {
    id: menu
    objectName: "pinContextMenu"

    property var object
    readonly property var anchor: object ? object.control("ScreenAnchor") : null
    readonly property var textEntry: object ? object.child("Text") : null
    readonly property var ornamentEntry: object ? object.child("Ornament") : null
    readonly property point spot: {
        if (!anchor)
            return Qt.point(0, 0);
        const at = anchor.point;
        const holder = parent ? parent.parent : null;
        const markers = holder ? holder.children : [];
        // Clear of its own place's plus and name, which stand at the same point.
        let own = null;
        for (let index = 0; index < markers.length; ++index) {
            const marker = markers[index].item;
            if (marker && marker.objectName === "pinMarker" && marker.anchor && marker.anchor.point.x === at.x
                    && marker.anchor.point.y === at.y)
                own = marker;
        }
        const across = (own ? own.width : Theme.markerSize) / 2 + Theme.gap;
        const down = (own ? own.height : Theme.markerSize) + Theme.gap;
        const sides = [Qt.point(at.x + across, at.y - height / 2), Qt.point(at.x - across - width, at.y - height / 2),
                       Qt.point(at.x - width / 2, at.y - Theme.markerSize / 2 + down),
                       Qt.point(at.x - width / 2, at.y - Theme.markerSize / 2 - Theme.gap - height)];
        const room = holder && holder.markerRoom !== undefined && holder.markerRoom.width > 0
                     ? holder.markerRoom : Qt.rect(0, 0, Window.width, Window.height);
        const covers = side => {
            if (side.x < room.x || side.y < room.y || side.x + width > room.x + room.width
                    || side.y + height > room.y + room.height)
                return true;
            for (let index = 0; index < markers.length; ++index) {
                const marker = markers[index].item;
                // Its own place's plus stands at the same point, beside the menu already.
                if (!marker || marker.objectName !== "pinMarker" || !marker.visible || !marker.anchor
                        || (marker.anchor.point.x === at.x && marker.anchor.point.y === at.y))
                    continue;
                if (side.x < marker.x + marker.width && marker.x < side.x + width && side.y < marker.y + marker.height
                        && marker.y < side.y + height)
                    return true;
            }
            return false;
        };
        for (const side of sides) {
            if (!covers(side))
                return side;
        }
        return sides[0];
    }

    x: spot.x
    y: spot.y
    width: entries.implicitWidth + 2 * padding
    height: entries.implicitHeight + 2 * padding
    visible: anchor ? anchor.inFront : false

    Row {
        id: entries
        x: menu.padding
        y: menu.padding
        spacing: Theme.gap

        ActionButton {
            objectName: "pinText"
            control: menu.textEntry ? menu.textEntry.control("Button") : null
            glyph: "text_fields"
            text: qsTranslate("Configurator", "Text")
            showCaption: true
        }
        ActionButton {
            objectName: "pinOrnament"
            control: menu.ornamentEntry ? menu.ornamentEntry.control("Button") : null
            glyph: "local_florist"
            text: qsTranslate("Configurator", "Ornament")
            showCaption: true
        }
    }
}
