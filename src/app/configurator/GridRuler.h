#pragma once

#include <QVariantList>

#include "platform/scene/Object.h"

namespace velmora {

class Hints_Manager;

/// The numbers of the measuring grid's ruler, where the main camera sees them: centimetres from the upper left corner
/// of the grid's area, down beside its left edge and along above its upper edge, with "cm" at the corner. On the
/// grid's object; EngravingOverlay.qml draws them from the exposed "gridRuler". Where the stone is small on the screen
/// the numbers go every 20 or 50 cm, so that they never run into each other.
class GridRuler : public Component {
    Q_OBJECT
    /// Each a map of "x" and "y" (window points from the top left, on the grid's edge), "text", and "edge": "left",
    /// "top" or "corner".
    Q_PROPERTY(QVariantList marks READ Marks NOTIFY Changed)

public:
    Ref<Hints_Manager> hints;

    const QVariantList& Marks() const { return marks_; }

    /// Follows the grid and the camera as they stand now.
    void Project();

Q_SIGNALS:
    void Changed();

protected:
    void LateUpdate() override { Project(); }
    void OnDisable() override;

private:
    QVariantList marks_;
};

/// The spacing of the ruler's numbers in centimetres: 10, 20 or 50, the closest that leaves each number the room it
/// takes on the screen, given the pixels between two numbers 10 cm apart.
int RulerNumberStep(double pixelsPer10cm, double room);

}  // namespace velmora
