#pragma once

#include <QPoint>

#include "builder/LettoraPin.h"

namespace velmora {

class Journey;

/// The first pin of the shown model with this content, preferring one with this id; null when there is none.
LettoraPin* PinOf(LettoraPin::PinContentType type, const QString& id = {});
/// Where the plus of an empty place is drawn, which may stand aside from its place when places lie close together.
QPoint PlusOf(const LettoraPin& pin);
/// Whether the pin's content shows on the stone.
bool Shown(const LettoraPin& pin);

/// The inscription button's engraving mode, with the pluses of the empty places shown.
void EnterEngraving(Journey& journey);
void LeaveEngraving(Journey& journey);
/// Shows or hides the pluses of the empty places, as a customer does to reach content that they cover.
void ShowPlaces(Journey& journey, bool show);

}  // namespace velmora
