import QtQuick

Item {
    required property var screen
}
