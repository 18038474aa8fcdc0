import QtQuick
import QtQuick.Templates as T

// A pressable item bound to a button or toggle of the scene. It reports the pointer and passes the press on;
// what the press does is the control's business.
T.AbstractButton {
    id: button

    // A Button or a Toggle.
    property var control
    // Drawn as chosen: a toggle that is on, or the open category.
    property bool chosen: control && control.on !== undefined ? control.on : false
    property color chosenColor: Theme.accent
    property color chosenInk: Theme.textOn(chosenColor)
    property color restColor: "transparent"
    property color hoverColor: Theme.well
    readonly property color face: pressed ? Theme.pressed : chosen ? chosenColor : hovered ? hoverColor : restColor
    readonly property color ink: chosen ? chosenInk : Theme.text
    // On a form whose keyboard the scene leads: Tab goes to the scene, which moves the keyboard, and the button tells
    // it when it takes the keyboard itself.
    property bool keyboardFromScene: false
    readonly property bool sceneSelected: control ? control.selected : false

    visible: control ? control.shown : false
    enabled: control ? control.interactable : false
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: Theme.controlSize
    implicitHeight: Theme.controlSize
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: control && control.on !== undefined
    Accessible.checked: chosen

    onClicked: control.click()
    onHoveredChanged: if (control) control.setPointerInside(hovered, -1)
    onPressedChanged: if (control) control.setPointerDown(pressed, -1)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onTabPressed: event => event.accepted = keyboardFromScene
    Keys.onBacktabPressed: event => event.accepted = keyboardFromScene
    onActiveFocusChanged: if (keyboardFromScene && activeFocus && control) control.tookKeyboard()
    onSceneSelectedChanged: if (keyboardFromScene && sceneSelected && !activeFocus) forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        radius: Theme.radius
        color: button.face
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        scale: button.pressed ? 0.96 : 1
        Behavior on color { ColorAnimation { duration: 90 } }

        // Keyboard focus: a ring a little outside the face, unlike any other state.
        Rectangle {
            visible: button.visualFocus
            anchors.fill: parent
            anchors.margins: -Theme.focusWidth - 1
            radius: parent.radius + Theme.focusWidth
            color: "transparent"
            border.color: Theme.focus
            border.width: Theme.focusWidth
        }
    }
}
