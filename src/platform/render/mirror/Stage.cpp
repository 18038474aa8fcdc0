#include "platform/render/mirror/Stage.h"

#include <QQmlComponent>

// Keeps the linker from dropping the sky's library. The macro cannot be used inside a namespace.
static void LinkSky() { Q_INIT_RESOURCE(sky); }

namespace velmora {

Stage::Stage(QQmlEngine& engine, QQuickItem& parent) {
    LinkSky();
    QQmlComponent component(&engine, QUrl("qrc:/render/Stage.qml"));
    view_.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!view_) throw std::runtime_error("The 3D view cannot be loaded: " + component.errorString().toStdString());
    view_->setParentItem(&parent);
    // Pointers go to the scene's own input, not to Qt's picking, and the view must not look like a control to it.
    view_->setAcceptedMouseButtons(Qt::NoButton);
    view_->setAcceptTouchEvents(false);
    content_ = ObjectAt<QQuick3DObject>(*view_, "content");
}

Stage::~Stage() {
    // The view's own textures outlive the materials that used them; see the watches in AssetCache.
    for (QObject* texture : view_->findChildren<QObject*>()) {
        if (texture->inherits("QQuick3DTexture")) QObject::disconnect(texture, &QObject::destroyed, nullptr, nullptr);
    }
}

std::unique_ptr<QQuick3DObject> Stage::Create(const char* component, const QVariantMap& properties) const {
    QQmlComponent& maker = *ObjectAt<QQmlComponent>(*view_, component);
    std::unique_ptr<QQuick3DObject> object(
        qobject_cast<QQuick3DObject*>(maker.createWithInitialProperties(properties, maker.creationContext())));
    Adopt(*object);
    return object;
}

}  // namespace velmora
