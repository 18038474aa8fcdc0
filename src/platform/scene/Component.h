#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Entity.h"

namespace velmora {

class Fields;
class Object;

/// Behaviour on an object, which owns it.
///
/// A component wakes when its object is first active in a loaded scene, starts before its first update, and is
/// updated while it is enabled and its object active. Components start and update in the order in which they woke.
class Component : public Entity {
    Q_OBJECT

public:
    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }
    /// Its start has run.
    bool HasStarted() const { return started_; }

    /// Runs a routine up to its first wait. It ends at the latest when this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);

    /// Lists the settings that content can fill and that copies keep.
    virtual void Describe(Fields&) {}

Q_SIGNALS:
    void RunningChanged();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    /// Takes over from the original whatever a copy needs beyond the described fields.
    virtual void CopyFrom(const Component&) {}

private:
    friend class Object;
    friend class Runtime;

    /// Wakes, enables or disables the component to match its object.
    void Reconcile();
    void Retire();

    Object* owner_ = nullptr;
    Component& (*addAnother_)(Object&) = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool hasRoutines_ = false;
};

/// The components of one type that are active and enabled, in the order in which they became so.
template <class T>
class Tracked : public Component {
public:
    static const std::vector<T*>& Active() { return active; }

protected:
    void OnEnable() override { active.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(active, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> active;
};

}  // namespace velmora
