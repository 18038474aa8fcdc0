import QtQuick

// An action that is on or off, such as showing the plinth. On is a light wash of the company's colour, so that a
// row of toggles stays calm beside the chosen category.
ActionButton {
    chosenColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
    chosenInk: Theme.accent
}
