import QtQuick
import QtQuick.Controls.Basic

// A text input of a form, bound to an input field of the scene, with its caption above it. The scene holds the text,
// the caret and whether the text is masked; the input brings typing, selection, clipboard and input methods.
Column {
    id: root

    // An InputField.
    property var control
    property alias caption: caption.text
    property alias placeholder: input.placeholderText
    property alias inputMethodHints: input.inputMethodHints
    // Room at the right end of the input for a button that lies over it.
    property int trailingRoom: 0
    // On a form whose keyboard the scene leads: Tab and Enter go to the scene, and the input tells it when it takes
    // the keyboard.
    property bool keyboardFromScene: false
    readonly property alias input: input

    signal accepted

    spacing: 4
    visible: control ? control.shown : false

    Label {
        id: caption
        width: root.width
        color: Theme.text
        font.pixelSize: Theme.smallFontSize
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    TextField {
        id: input
        objectName: root.objectName !== "" ? root.objectName + "Input" : ""

        // While the scene is told about a change, its answer is not applied back.
        property bool reporting: false

        function report() {
            if (!root.control || reporting)
                return;
            const anchor = cursorPosition === selectionStart ? selectionEnd : selectionStart;
            root.control.reportSelection(anchor, cursorPosition);
        }
        function follow() {
            if (reporting || !root.control || text !== root.control.text)
                return;
            const anchor = cursorPosition === selectionStart ? selectionEnd : selectionStart;
            if (anchor === root.control.selectionAnchor && cursorPosition === root.control.caretPosition)
                return;
            reporting = true;
            select(root.control.selectionAnchor, root.control.caretPosition);
            reporting = false;
        }

        width: root.width
        height: Theme.controlSize
        enabled: root.control ? root.control.interactable : false
        echoMode: root.control && root.control.password ? TextInput.Password : TextInput.Normal
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize + 1
        color: Theme.text
        placeholderTextColor: Theme.quietText
        selectionColor: Qt.rgba(Theme.focus.r, Theme.focus.g, Theme.focus.b, 0.3)
        selectedTextColor: Theme.text
        leftPadding: 14
        rightPadding: 14 + root.trailingRoom
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        Accessible.name: root.caption
        Accessible.passwordEdit: echoMode === TextInput.Password

        background: Rectangle {
            radius: Theme.radius
            color: input.enabled ? "#ffffff" : Theme.well
            border.color: input.activeFocus ? Theme.focus : Theme.line
            border.width: input.activeFocus ? 2 : 1
        }

        onTextEdited: {
            if (!root.control)
                return;
            reporting = true;
            root.control.edit(text);
            reporting = false;
            report();
        }
        onCursorPositionChanged: report()
        onSelectionStartChanged: report()
        onSelectionEndChanged: report()
        onActiveFocusChanged: {
            if (!root.control)
                return;
            if (activeFocus && root.keyboardFromScene)
                root.control.tookKeyboard();
            if (activeFocus)
                root.control.beginEdit();
            else
                root.control.endEdit();
        }
        Keys.onTabPressed: event => event.accepted = root.keyboardFromScene
        Keys.onBacktabPressed: event => event.accepted = root.keyboardFromScene
        onAccepted: root.accepted()

        // The scene's text, when the scene changes it; what is typed goes the other way, through edit().
        readonly property string sceneText: root.control ? root.control.text : ""
        onSceneTextChanged: {
            if (text === sceneText)
                return;
            reporting = true;
            text = sceneText;
            reporting = false;
        }
        Component.onCompleted: {
            reporting = true;
            text = sceneText;
            reporting = false;
        }

        // The scene moves the caret, as the password's eye does.
        readonly property int sceneCaret: root.control ? root.control.caretPosition : 0
        readonly property int sceneAnchor: root.control ? root.control.selectionAnchor : 0
        onSceneCaretChanged: follow()
        onSceneAnchorChanged: follow()

        Connections {
            target: root.control
            function onActivated() {
                input.forceActiveFocus(Qt.TabFocusReason);
            }
        }
    }
}
