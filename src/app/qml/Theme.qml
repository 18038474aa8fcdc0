pragma Singleton
import QtQuick

QtObject {
    // A phone's screen.
    property bool compact: false
    // A large screen, from 1600 × 1000.
    property bool large: false
    // The company's colour.
    property color accent: "#2f5d50"

    readonly property color background: "#e9e5de"
    readonly property color panel: "#faf8f4"
    readonly property color well: "#efeae2"
    readonly property color line: "#d8d1c5"
    readonly property color shadow: "#14302418"
    readonly property color text: "#26231f"
    readonly property color quietText: "#5f594f"
    readonly property color lightText: "#ffffff"
    readonly property color error: "#9c2a1f"
    readonly property real disabledOpacity: 0.42

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int smallFontSize: 15
    readonly property int fontSize: compact ? 15 : 16
    readonly property int titleFontSize: compact ? 17 : 20
    readonly property int iconSize: 24

    readonly property color pressed: "#e2dbcf"
    readonly property color focus: "#1d5fa8"

    readonly property int controlSize: compact ? 48 : 52
    // The plus of an empty place on the stone, and the sign of an empty place for an add: as large as a finger needs
    // on a phone, where the stone is small, and growing with the screen.
    readonly property int markerSize: compact ? 48 : large ? 64 : 56
    readonly property int signSize: compact ? 34 : large ? 52 : 44
    // A product's picture in a list; the pictures are 4:3.
    readonly property int pictureWidth: compact ? 100 : 176
    readonly property int pictureHeight: pictureWidth * 3 / 4
    readonly property int gap: compact ? 4 : 8
    readonly property int margin: compact ? 6 : 16
    readonly property int radius: 12
    readonly property int panelRadius: radius + gap / 2
    readonly property int glideTime: 220
    readonly property int focusWidth: 3

    // Dark or light, whichever reads better on a surface. The company's colour can be any.
    function textOn(surface) {
        const linear = channel => Math.pow(channel, 2.2);
        const luminance = 0.2126 * linear(surface.r) + 0.7152 * linear(surface.g) + 0.0722 * linear(surface.b);
        return surface.a < 0.3 || luminance > 0.2 ? text : lightText;
    }
}
