#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QQmlPropertyMap>

#include "platform/input/Input.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

namespace velmora {

/// The loaded scene: its objects, and those of them that its QML binds to.
class Scene {
public:
    const QString& Name() const { return name_; }
    Object& Root() { return root_; }

    /// Makes an object or control readable in QML as screen.<key>.
    template <class T>
    T& Expose(const QString& key, T& entity) {
        screen_.insert(key, QVariant::fromValue<QObject*>(&entity));
        return entity;
    }
    QQmlPropertyMap& Screen() { return screen_; }

    /// The QML file that draws the scene's controls.
    QString page;

private:
    friend class Runtime;
    QString name_;
    Object root_{"Scene"};
    QQmlPropertyMap screen_;
};

/// Runs one scene at a time, frame by frame, with or without a window. There is one runtime in a process at a time.
class Runtime : public QObject {
    Q_OBJECT

public:
    using SceneFactory = std::function<void(Scene&)>;

    Runtime();
    ~Runtime() override;
    static Runtime& Get();
    /// False between two runtimes, such as after a test.
    static bool Exists();

    /// The factory creates and wires the scene's objects. Nothing wakes before it has returned; then the components
    /// wake in the order in which it created them.
    void RegisterScene(const QString& name, SceneFactory factory);
    bool HasScene(const QString& name) const { return factories_.contains(name); }
    /// Replaces the scene at the end of the frame. An unknown name is an error and changes nothing.
    void LoadScene(const QString& name);
    /// Asked for inside a frame, the load waits for the end of the frame, with an error.
    void LoadSceneNow(const QString& name);
    Scene& ActiveScene() { return *scene_; }
    /// The parent of the objects that outlive scenes.
    Object& Kept() { return kept_; }

    /// Runs one frame: input, starts, update, routines and tweens, late update, draw, end-of-frame routines,
    /// deferred destruction, a pending scene load.
    void Step(float seconds);

    Clock clock;
    Input input;
    RoutineRunner routines;
    TweenRunner tweens;
    /// The window in logical pixels, the unit of all pointer positions.
    Vec2 screenSize{1280, 800};
    /// Device pixels to a logical pixel.
    float screenPixelRatio = 1;

    /// The window in device pixels, as a picture of the screen has them.
    Vec2 ScreenPixels() const { return glm::round(screenSize * screenPixelRatio); }

Q_SIGNALS:
    /// The frame's state is final; views mirror it now.
    void Draw();
    /// The memory of destroyed objects is about to be freed.
    void Freeing();
    void SceneUnloading();
    void SceneLoaded();

private:
    friend class Component;
    friend class Object;

    static constexpr int kSettledFrames = 60;
    /// Gives the heap's free pages back to the system.
    static void ReturnFreeMemory();

    bool MayWake(Component& component);
    void Enlist(Component& component);
    void DestroyLater(Object& object) { doomed_.emplace_back(object); }
    void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

    static void MakeRoot(Object& object);
    void RunFrame(float seconds);
    void RunStarts();
    void RunUpdates(void (Component::*step)());
    void DestroyDoomed();
    void FreeDestroyed();
    void UnloadScene();

    std::map<QString, SceneFactory> factories_;
    std::unique_ptr<Scene> scene_;
    Object kept_{"Kept"};
    std::optional<QString> pendingScene_;
    bool creatingScene_ = false;
    bool stepping_ = false;
    int framesSinceLoad_ = 0;
    std::vector<Ref<Component>> asleep_;
    std::vector<Component*> awake_;
    std::vector<Ref<Object>> doomed_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace velmora
