#pragma once

#include <QObject>
#include <QPointer>

namespace velmora {

/// An object or a component. Destroying one takes it out of the scene at once, but its memory lasts until the end
/// of the frame, so code that is running inside it can return.
class Entity : public QObject {
    Q_OBJECT

public:
    bool IsDestroyed() const { return destroyed_; }

protected:
    bool destroyed_ = false;
};

/// A reference to an object or component that reads null from the moment its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {}
    Ref(T& target) : target_(&target) {}

    T* Get() const { return target_ && !target_->IsDestroyed() ? static_cast<T*>(target_.data()) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    QPointer<Entity> target_;
};

}  // namespace velmora
