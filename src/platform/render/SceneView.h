#pragma once
#include <QQuickItem>
namespace velmora {
class SceneView : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;
};
}  // namespace velmora
