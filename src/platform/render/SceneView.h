#pragma once

#include <memory>

#include <QQuickItem>
#include <QRectF>

namespace velmora {

class SceneMirror;

/// Shows what the main camera sees, and nothing while there is none. It asks for a frame only after a change.
///
/// Create it from QML, after the runtime and once for the whole run, so that its shaders compile once. Its 3D view
/// is made when a camera first shows something, so that a start to a screen without one does not wait for it.
class SceneView : public QQuickItem {
    Q_OBJECT
    /// The part of the view that no panel covers, in the view's pixels. The main camera centres its picture there.
    /// Empty while nothing is covered.
    Q_PROPERTY(QRectF uncovered READ Uncovered WRITE SetUncovered NOTIFY uncoveredChanged)

public:
    explicit SceneView(QQuickItem* parent = nullptr);
    ~SceneView() override;

    QRectF Uncovered() const { return uncovered_; }
    void SetUncovered(const QRectF& uncovered);

Q_SIGNALS:
    void uncoveredChanged();

protected:
    void componentComplete() override;

private:
    void Draw();
    /// Makes the 3D view once; false when Qt Quick 3D cannot be loaded.
    bool Prepare();
    /// Tells the main camera, which may be new since the last frame.
    void Cover() const;

    std::unique_ptr<SceneMirror> mirror_;
    bool unavailable_ = false;
    QRectF uncovered_;
};

}  // namespace velmora
