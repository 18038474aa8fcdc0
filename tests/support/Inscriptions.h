#pragma once

class QPainter;

namespace velmora {

/// A name with Slovak letters, a Polish and Czech one, a date line and a two-line verse, painted white on the dark
/// backdrop in canvas units, as the editor's layout paints itself for the maps.
void PaintSampleLayout(QPainter& painter);

}  // namespace velmora
