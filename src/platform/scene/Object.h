#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace velmora {

enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene or of a template: a transform that owns its children and components.
///
/// An object made directly is the root of a template, where nothing wakes. A scene's objects descend from
/// Scene::Root.
class Object final : public Entity {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActiveInHierarchy NOTIFY ActiveChanged)
    Q_PROPERTY(QString name MEMBER name CONSTANT)

public:
    explicit Object(QString name = {});
    ~Object() override;

    QString name;
    QString tag;
    Layer layer;

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    /// A snapshot, so the caller may change the hierarchy while it walks.
    std::vector<Object*> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& AddChild(QString childName = {});
    /// The first direct child of this name.
    Object* Child(const QString& childName) const;
    /// Moves the object, keeping its local pose.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the object itself, too.
    bool IsWithin(const Object& ancestor) const;

    /// Copies a subtree as the last child, pointing its inner references at the copies, and wakes it.
    Object& Instantiate(const Object& original);
    /// Destroys the object at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    /// The first of this object and its descendants, depth first, that passes the test.
    template <class Test>
    Object* Find(Search search, const Test& test) {
        if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
        if (test(*this)) return this;
        for (const auto& child : children_) {
            if (Object* found = child->Find(search, test)) return found;
        }
        return nullptr;
    }
    Object* FindByTag(const QString& wanted, Search search = Search::ActiveOnly);
    std::vector<Object*> FindAllByTag(const QString& wanted, Search search = Search::ActiveOnly);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_default_constructible_v<T>) {
            component->addAnother_ = [](Object& object) -> Component& { return object.Add<T>(); };
        }
        return static_cast<T&>(Attach(std::move(component)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        Object* found = Find(search, [](Object& object) { return object.Get<T>() != nullptr; });
        return found ? found->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        Find(search, [&](Object& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) all.push_back(match);
            }
            return false;
        });
        return all;
    }

    template <class T>
    T* GetInParent() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParent<T>();
    }

    /// For QML delegates: the first component of a class, such as "Button", on this object or below it.
    Q_INVOKABLE QObject* control(const QString& className);
    /// For QML delegates: the first direct child of this name, or null.
    Q_INVOKABLE velmora::Object* child(const QString& childName);

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The world scale, exact unless a parent is scaled unevenly and this object turned.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Takes another object's world position and rotation.
    void TakePoseOf(const Object& other);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    const Mat4& WorldToLocal() const;
    Vec3 TransformPoint(Vec3 point) const { return LocalToWorld() * Vec4(point, 1); }
    Vec3 TransformVector(Vec3 vector) const { return LocalToWorld() * Vec4(vector, 0); }
    Vec3 InverseTransformPoint(Vec3 point) const { return WorldToLocal() * Vec4(point, 1); }
    Vec3 InverseTransformVector(Vec3 vector) const { return WorldToLocal() * Vec4(vector, 0); }

Q_SIGNALS:
    void ActiveChanged();
    /// A child came, went, moved, or was switched on or off.
    void ChildrenChanged();

private:
    friend class Runtime;
    struct Copies;

    Component& Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Object> CopyTree(Copies& copies) const;
    void RefreshActive();
    void CollectActiveChanges(std::vector<Object*>& changed);
    void Retire();
    void InvalidateTransform();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    bool retiring_ = false;

    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    mutable std::optional<Mat4> localToWorld_;
    mutable std::optional<Mat4> worldToLocal_;
};

}  // namespace velmora
