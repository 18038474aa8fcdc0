#include "platform/scene/Runtime.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora {
namespace {

Runtime* current = nullptr;

#ifdef __GLIBC__
constexpr int kMappedBlockBytes = 1 << 20;
#endif

}  // namespace

const Clock& Time() { return current->clock; }

Runtime::Runtime() : scene_(std::make_unique<Scene>()) {
    if (current) qFatal("There is a runtime already.");
    current = this;
#ifdef __GLIBC__
    // Pictures and textures take megabytes each. Above a fixed threshold glibc maps each such block on its own and
    // gives it back when it is freed; by default it raises the threshold to the largest block freed so far, and from
    // then on keeps them resident between uses.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
    MakeRoot(kept_);
    MakeRoot(scene_->root_);
}

Runtime::~Runtime() {
    UnloadScene();
    kept_.Retire();
    current = nullptr;
}

Runtime& Runtime::Get() { return *current; }
bool Runtime::Exists() { return current != nullptr; }

void Runtime::MakeRoot(Object& object) {
    object.isSceneRoot_ = true;
    object.RefreshActive();
}

void Runtime::RegisterScene(const QString& name, SceneFactory factory) { factories_[name] = std::move(factory); }

void Runtime::LoadScene(const QString& name) {
    if (!factories_.contains(name)) throw std::invalid_argument("There is no scene \"" + name.toStdString() + "\".");
    pendingScene_ = name;
}

void Runtime::LoadSceneNow(const QString& name) {
    LoadScene(name);
    // Unloading now would free the component that is running.
    if (stepping_) {
        Log::Error("The scene \"" + name + "\" was to be loaded at once inside a frame; it loads at the end of it.");
        return;
    }
    pendingScene_.reset();
    UnloadScene();

    scene_ = std::make_unique<Scene>();
    scene_->name_ = name;
    framesSinceLoad_ = 0;
    MakeRoot(scene_->root_);
    creatingScene_ = true;
    Log::Guarded([&] { factories_.at(name)(*scene_); });
    creatingScene_ = false;
    for (const auto& component : std::exchange(asleep_, {})) {
        if (component) component->Reconcile();
    }
    Q_EMIT SceneLoaded();
}

void Runtime::UnloadScene() {
    Q_EMIT SceneUnloading();
    for (Object* object : scene_->root_.Children()) object->DestroyImmediate();
    scene_->root_.Retire();
    std::erase_if(awake_, [](Component* component) { return component->IsDestroyed(); });
    FreeDestroyed();
    ReturnFreeMemory();
}

void Runtime::ReturnFreeMemory() {
#ifdef __GLIBC__
    // glibc keeps freed memory resident, so a run of scenes that allocate in other sizes would keep growing.
    malloc_trim(0);
#endif
}

bool Runtime::MayWake(Component& component) {
    if (creatingScene_) asleep_.emplace_back(component);
    return !creatingScene_;
}

void Runtime::Enlist(Component& component) { awake_.push_back(&component); }

void Runtime::Step(float seconds) {
    // A nested event loop, such as one that waits for the key store, may let the frame timer in.
    if (stepping_) {
        Log::Warning("A frame was asked for inside a frame; it is skipped.");
        return;
    }
    {
        const BusyScope stepping(stepping_);
        RunFrame(seconds);
    }
    // What a scene needed only while it loaded and started goes back too, once it has settled.
    if (++framesSinceLoad_ == kSettledFrames) ReturnFreeMemory();
    if (pendingScene_) LoadSceneNow(QString(*pendingScene_));
}

void Runtime::RunFrame(float seconds) {
    clock.Advance(seconds);
    input.BeginFrame();
    RunStarts();
    RunUpdates(&Component::Update);
    routines.Resume(RoutinePhase::Update);
    tweens.Advance(clock);
    // Whatever this frame has made so far must have started before it is drawn.
    RunStarts();
    RunUpdates(&Component::LateUpdate);
    // Doomed objects go before the picture is taken too, so that none is drawn on top of its replacement.
    DestroyDoomed();
    Q_EMIT Draw();
    routines.Resume(RoutinePhase::EndOfFrame);
    FreeDestroyed();
}

// These loops count, because a step may wake further components.
void Runtime::RunStarts() {
    for (size_t i = 0; i < awake_.size(); ++i) {
        Component& component = *awake_[i];
        if (!component.running_ || std::exchange(component.started_, true)) continue;
        Log::Guarded([&] { component.Start(); });
    }
}

void Runtime::RunUpdates(void (Component::*step)()) {
    for (size_t i = 0; i < awake_.size(); ++i) {
        Component& component = *awake_[i];
        if (component.running_ && component.started_) Log::Guarded([&] { (component.*step)(); });
    }
}

void Runtime::DestroyDoomed() {
    while (!doomed_.empty()) {
        for (const auto& object : std::exchange(doomed_, {})) {
            if (object) object->DestroyImmediate();
        }
    }
}

void Runtime::FreeDestroyed() {
    DestroyDoomed();
    if (graveyard_.empty()) return;
    Q_EMIT Freeing();
    std::erase_if(awake_, [](Component* component) { return component->IsDestroyed(); });
    graveyard_.clear();
}

}  // namespace velmora
