#pragma once

#include <memory>

#include <QQuickItem>

namespace velmora {

class SceneMirror;

/// Shows what the main camera sees, and nothing while there is none. It asks for a frame only after a change.
///
/// Create it from QML, after the runtime and once for the whole run, so that its shaders compile once.
class SceneView : public QQuickItem {
    Q_OBJECT

public:
    explicit SceneView(QQuickItem* parent = nullptr);
    ~SceneView() override;

protected:
    void componentComplete() override;

private:
    void Draw();

    std::unique_ptr<SceneMirror> mirror_;
};

}  // namespace velmora
