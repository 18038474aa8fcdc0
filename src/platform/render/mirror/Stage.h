#pragma once

#include <memory>

#include <QQuick3DObject>
#include <QQuickItem>

namespace velmora {

/// One instance of Stage.qml, and the maker of what goes into it. It must outlive all that it makes.
class Stage {
public:
    /// Fills the parent. Throws when Qt Quick 3D cannot be loaded.
    Stage(QQmlEngine& engine, QQuickItem& parent);
    ~Stage();

    QQuickItem& View() const { return *view_; }

    /// An instance of one of the QML file's components.
    std::unique_ptr<QQuick3DObject> Create(const char* component, const QVariantMap& properties = {}) const;
    /// Makes a node or resource part of the 3D scene.
    void Adopt(QQuick3DObject& object) const { object.setParentItem(content_); }

private:
    std::unique_ptr<QQuickItem> view_;
    QQuick3DObject* content_;
};

/// The object that a property holds.
template <class T = QObject>
T* ObjectAt(const QObject& owner, const char* property) {
    return qobject_cast<T*>(owner.property(property).value<QObject*>());
}

}  // namespace velmora
