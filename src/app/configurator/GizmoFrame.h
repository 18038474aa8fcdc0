#pragma once

#include <QPointF>
#include <QVariantList>

#include "platform/physics/Collider.h"

namespace velmora {

/// The gizmo's frame as the screen shows it: the corners of its object's box where the main camera sees them, and the
/// true size of what it frames, for the QML overlay that draws the frame and its handles.
class GizmoFrame : public Component {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown NOTIFY Changed)
    /// Four points from the top left of the window, lower left first and counter-clockwise on the stone.
    Q_PROPERTY(QVariantList corners READ Corners NOTIFY Changed)
    Q_PROPERTY(QPointF centre READ Centre NOTIFY Changed)
    /// Millimetres on the stone.
    Q_PROPERTY(double widthMillimetres READ WidthMillimetres NOTIFY Changed)
    Q_PROPERTY(double heightMillimetres READ HeightMillimetres NOTIFY Changed)
    /// "move", "scale", "rotate" or empty: which handles to show.
    Q_PROPERTY(QString mode READ Mode NOTIFY Changed)

public:
    Ref<Object> moveHandles, scaleHandles, rotateHandles;

    bool IsShown() const { return shown_; }
    QVariantList Corners() const;
    QPointF Centre() const { return centre_; }
    double WidthMillimetres() const { return size_.x * 1000.0; }
    double HeightMillimetres() const { return size_.y * 1000.0; }
    QString Mode() const { return mode_; }

    /// Follows the box and the camera as they stand now.
    void Project();

Q_SIGNALS:
    void Changed();

protected:
    void LateUpdate() override { Project(); }
    void OnDisable() override;

private:
    bool shown_ = false;
    std::array<QPointF, 4> corners_{};
    QPointF centre_;
    Vec2 size_{0, 0};
    QString mode_;
};

}  // namespace velmora
