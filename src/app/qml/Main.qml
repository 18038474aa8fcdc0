import QtQuick
import QtQuick.Controls.Basic
import Velmora

ApplicationWindow {
    id: window

    // An empty page takes the previous one down before its scene goes.
    function showPage(file, screen, accent) {
        Theme.accent = accent;
        page.source = "";
        if (file)
            page.setSource(file, { screen: screen });
    }

    title: "Velmora"
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize
    minimumWidth: 800
    minimumHeight: 360

    Binding {
        target: Theme
        property: "compact"
        value: window.height < 560 || window.width < 1000
    }
    Binding {
        target: Theme
        property: "large"
        value: window.height >= 1000 && window.width >= 1600
    }

    // A page may say which part of the view its panels leave free. Pages are of many types.
    function uncoveredBy(item) {
        return item && item.uncovered !== undefined ? item.uncovered : Qt.rect(0, 0, 0, 0);
    }

    SceneView {
        anchors.fill: parent
        uncovered: window.uncoveredBy(page.item)
    }

    Loader {
        id: page
        anchors.fill: parent
        focus: true
    }
}
