#pragma once

#include "app/Scenes.h"
#include "builder/Builder.h"
#include "configurator/ConfiguratorManager.h"
#include "platform/Lists.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/Designs.h"
#include "support/Support.h"

namespace velmora {

/// The 3D scene of the sample company, driven as QML would drive it: through its exposed controls and the input.
class ScreenTest : public SceneTest {
protected:
    ScreenTest() { RegisterScenes(runtime, content); }

    CompanyScriptableObject& Company() { return content.selectedCompany->CurrentCompany(); }

    ConfiguratorManager& Enter(int kind) {
        EnterDesign(Company(), kind);
        StepFrame();
        return Controller();
    }
    ConfiguratorManager& Controller() { return *Root().GetInChildren<ConfiguratorManager>(Search::IncludeInactive); }
    Builder& TheBuilder() { return *Builder::Instance; }
    /// The add on the left pin, once the grave is furnished.
    Object& LeftAdd() {
        Furnish(1);
        Object* pin = Root().FindByTag(Tags::kAddPin[AddSlot::Left]);
        return *pin->Children().front();
    }

    template <class T>
    T& Exposed(const char* key) {
        auto* entity = qobject_cast<T*>(runtime.ActiveScene().Screen().value(key).value<QObject*>());
        if (!entity) throw std::runtime_error(std::string("Nothing exposed as ") + key);
        return *entity;
    }
    Button& CategoryButton(int index) {
        return *Exposed<Object>("categoryButtons").Children().at(index)->Get<Button>();
    }

    /// The shown items of the list, in order.
    std::vector<Object*> Items() {
        std::vector<Object*> items;
        for (Object* item : Exposed<Object>("listContent").Children()) {
            if (item->IsActiveSelf()) items.push_back(item);
        }
        return items;
    }
    bool IsGreyedOut(int item) { return !Items().at(item)->Get<Button>()->IsInteractable(); }
    int MarkedItem() {
        const auto items = Items();
        for (int i = 0; i < Count(items); ++i) {
            if (items[i]->Child("Selected")->IsActiveSelf()) return i;
        }
        return -1;
    }
    void Press(int item) {
        Items().at(item)->Get<Button>()->click();
        StepFrame();
    }

    /// A press and a release, at a point of the screen or where the main camera shows a point of the scene.
    void Tap(Vec2 at, Vec2 releaseAt) {
        runtime.input.PostMouseButton(MouseButton::Left, true, at);
        StepFrame();
        runtime.input.PostMouseButton(MouseButton::Left, false, releaseAt);
        StepFrame();
    }
    void Tap(Vec2 at) { Tap(at, at); }
    void Tap(const Object& object) { Tap(Vec2(Camera::Main()->WorldToScreenPoint(object.Position()))); }
    void Tap(const Collider& collider) { Tap(Vec2(Camera::Main()->WorldToScreenPoint(collider.WorldBounds().center))); }
    /// Taps a point at which the main camera sees nothing that a ray could hit.
    void TapEmptySky() {
        for (float y = 795; y > 0; y -= 40) {
            for (float x = 5; x < 1280; x += 80) {
                if (!Physics::Raycast(Camera::Main()->ScreenPointToRay({x, y}))) return Tap({x, y});
            }
        }
        FAIL() << "The camera sees no empty sky";
    }

    /// Lets an overlay transition play out.
    void Settle() { Advance(1.2f); }

    CompanyContent content = LoadSampleCompany();
};

}  // namespace velmora
