#pragma once

#include <functional>

#include <QPoint>
#include <QString>

#include "builder/LettoraPin.h"

namespace velmora {

class Journey;

/// What a customer reaches in the engraving mode of the 3D screen, for journeys that engrave on the way.

/// The first pin of the shown model with this content, preferring one with this id.
LettoraPin* PinOf(LettoraPin::PinContentType type, const QString& id = {});
/// Where the plus of an empty place is drawn, which may stand aside from its place when places lie close together.
QPoint PlusOf(Journey& journey, const LettoraPin& pin);
/// The pin's content shows on the stone.
bool Shown(const LettoraPin& pin);
/// The middle of a pin's content on the window, and a point at a fraction of its half size towards a corner.
QPoint OnContent(Journey& journey, const LettoraPin& pin, Vec2 towards = {0, 0});
/// Shows or hides the pluses of the empty places, as a customer does to reach content that they cover.
void ShowPlaces(Journey& journey, bool show);
/// The inscription button, with the places shown.
void EnterEngraving(Journey& journey);
void LeaveEngraving(Journey& journey);

/// Where the shown memorial stands in the list.
int ShownMemorial();
/// Another memorial from the list that a tap on the memorial opens.
void ChooseMemorial(Journey& journey, int index);

/// A tap on the plus of the empty name place opens the editor; the lines are composed there, and Confirm brings
/// them back to the stone.
void ComposeOnName(Journey& journey, const std::function<void()>& compose);
/// What a journey does on the screens along the way, named for their step, such as a picture of them.
using Stop = std::function<void(const QString& step)>;
/// From the plus of an empty ornament place, the catalog's ornament at this item of the list; the stops are the
/// question whether the place takes a text or an ornament ("place-menu"), when it asks, and the list ("ornaments").
void AddOrnament(Journey& journey, int item, const Stop& stop = {});
/// From the plus of an empty photo-frame place, the catalog's frame at this item of the list; the stop is the list
/// ("frames").
void AddFrame(Journey& journey, int item, const Stop& stop = {});

}  // namespace velmora
