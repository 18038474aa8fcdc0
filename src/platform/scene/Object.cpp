/*
 * Keeps the object tree and the active state that components follow. Objects enter and leave a
 * parent through Adopt and Detach, and switching or moving one runs RefreshActive, which marks the
 * affected subtree before its components reconcile. Destruction has two stages: Retire ends the
 * subtree while it is still in place, then the detached object waits in the Runtime's graveyard
 * until its memory is freed.
 */
#include "platform/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include <QJSEngine>

#include "platform/scene/Runtime.h"

namespace velmora {

Object::Object(QString name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (activeSelf_ == active || retiring_) return;
    activeSelf_ = active;
    RefreshActive();
    if (parent_) Q_EMIT parent_->ChildrenChanged();
}

// The whole subtree changes first, so that a waking component already finds its neighbours active.
void Object::RefreshActive() {
    std::vector<Object*> changed;
    CollectActiveChanges(changed);
    for (Object* object : changed) {
        // Counts by index, because a waking component may add another and so reallocate the
        // vector.
        for (size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->Reconcile();
        Q_EMIT object->ActiveChanged();
    }
}

void Object::CollectActiveChanges(std::vector<Object*>& changed) {
    // Without a parent only a scene root counts as active, so everything in a template stays
    // inactive.
    const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : isSceneRoot_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    changed.push_back(this);
    for (const auto& child : children_) child->CollectActiveChanges(changed);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Object& Object::AddChild(QString childName) { return Adopt(std::make_unique<Object>(std::move(childName))); }

Object* Object::Child(const QString& childName) const {
    const auto found = std::ranges::find(children_, childName, &Object::name);
    return found == children_.end() ? nullptr : found->get();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    // Must precede RefreshActive, so that a component waking there reads its world pose under the
    // new parent.
    adopted.InvalidateTransform();
    adopted.RefreshActive();
    Q_EMIT ChildrenChanged();
    return adopted;
}

// Needs a parent. The object keeps its old active state and cached matrices until Adopt refreshes
// them, so a move between two active parents disables nothing.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    Q_EMIT std::exchange(parent_, nullptr)->ChildrenChanged();
    return self;
}

void Object::SetParent(Object& parent) {
    if (!parent_ || parent.IsWithin(*this)) throw std::invalid_argument("Cannot move " + name.toStdString());
    if (parent_ != &parent) parent.Adopt(Detach());
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    // Moves one entry and shifts those between: in A B C D, 0 to 2 gives B C A D, and 3 to 1 gives
    // A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    Q_EMIT parent_->ChildrenChanged();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::Destroy() { Runtime::Get().DestroyLater(*this); }

void Object::DestroyImmediate() {
    if (retiring_ || !parent_) return;
    // Retires before detaching, so the components still find their parents while they shut down.
    Retire();
    Runtime::Get().Bury(Detach());
}

void Object::Retire() {
    // Set first, so a callback that destroys or switches this object again has no effect;
    // destroyed_ is set last, so a Ref to it still resolves meanwhile.
    if (std::exchange(retiring_, true)) return;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
    for (Object* child : Children()) child->Retire();
    activeInHierarchy_ = false;
    destroyed_ = true;
}

Object* Object::FindByTag(const QString& wanted, Search search) {
    return Find(search, [&](Object& object) { return object.tag == wanted; });
}

std::vector<Object*> Object::FindAllByTag(const QString& wanted, Search search) {
    std::vector<Object*> all;
    Find(search, [&](Object& object) {
        if (object.tag == wanted) all.push_back(&object);
        return false;
    });
    return all;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.owner_ = this;
    attached.Reconcile();
    return attached;
}

QObject* Object::control(const QString& className) {
    const QByteArray qualified = "velmora::" + className.toLatin1();
    for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (!component->inherits(qualified)) continue;
        // Qt may otherwise leave a parentless object returned to QML to the script garbage
        // collector, which would delete what components_ owns.
        QJSEngine::setObjectOwnership(component, QJSEngine::CppOwnership);
        return component;
    }
    return nullptr;
}

Object* Object::child(const QString& childName) {
    Object* found = Child(childName);
    if (found) QJSEngine::setObjectOwnership(found, QJSEngine::CppOwnership);
    return found;
}

}  // namespace velmora
