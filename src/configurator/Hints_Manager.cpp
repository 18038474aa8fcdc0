/*
 * Shows or hides scroll handles beside lists and places the inscription grid on the memorial.
 * Awake creates the handles hidden, and RefreshScrollHints then decides on them after the first
 * frame, on each resize and whenever the configurator refreshes its buttons. SetLettoraGrid works
 * apart from this: it stores the memorial's size and poses the grid from an override or, failing
 * that, through SnapGridToSurface.
 */
#include "configurator/Hints_Manager.h"

#include <limits>

#include "builder/Builder.h"
#include "builder/LettoraGridOverride.h"
#include "platform/physics/Physics.h"

namespace velmora {
namespace {

/// A list shows its handle only when it has clearly more to show than fits.
constexpr double kScrollSlack = 10;
/// Height of the grid's mask that the memorial's height does not scale.

}  // namespace

void Hints_Manager::Awake() {
    for (ScrollHintData& hint : scrollHints) {
        if (!hint.scrollRect || !hint.handleArea || !handlePrefab) continue;
        Object& copy = hint.handleArea->Instantiate(handlePrefab->Owner());
        copy.SetLocalPosition(kZero);
        copy.SetLocalScale(kOne);
        hint.handle = copy.Get<ScrollHintHandle>();
        hint.handle->Initialize(hint.scrollRect);
        copy.SetActive(false);
        // QML reports the sizes after each layout, so a change of either one is when the handle may change.
        hint.scrollRect->onResized.Subscribe(*this, [this] { RefreshScrollHints(); });
    }
    // Until this is set, RefreshScrollHints does nothing, so an early event can't act on
    // half-built entries.
    initialized = true;
}

void Hints_Manager::OnEnable() {
    if (configuratorManager) {
        configuratorManager->OnButtonsRefreshed.Subscribe(*this, &Hints_Manager::RefreshScrollHints);
    }
}

void Hints_Manager::OnDisable() {
    if (configuratorManager) configuratorManager->OnButtonsRefreshed.Unsubscribe(*this);
}

void Hints_Manager::Start() {
    // The object is passed as a parameter, not captured: the coroutine keeps its parameters across
    // the wait, while the temporary lambda and its captures would be gone.
    StartRoutine([](Hints_Manager& self) -> Routine {
        co_await NextFrame();
        self.RefreshScrollHints();
    }(*this));
}

void Hints_Manager::RefreshScrollHints() {
    if (!initialized) return;
    for (const ScrollHintData& hint : scrollHints) {
        if (!hint.scrollRect || !hint.handle) continue;
        const double content = hint.scrollRect->ContentSize().height();
        const double viewport = hint.scrollRect->ViewportSize().height();
        Log::Info(QString("Content: %1").arg(content));
        Log::Info(QString("Viewport: %1").arg(viewport));
        // With a view of 400, content of 410 keeps the handle hidden and 411 shows it.
        const bool scrolls = content > viewport + kScrollSlack;
        Object& handle = hint.handle->Owner();
        if (handle.IsActiveSelf() != scrolls) handle.SetActive(scrolls);
    }
}

void Hints_Manager::SetLettoraGrid() {
    Builder* builder = Builder::Instance;
    if (!builder) return;
    if (builder->sizeColliderMemorial) {
        const Vec3 size = builder->sizeColliderMemorial->WorldBounds().Size();
        memorialWidth = size.x;
        memorialHeight = size.y;
    }
    // An override sets the pose, and its size replaces the collider's only if it has a space
    // collider. Without an override the grid is snapped to the surface at the pin.
    const auto* gridOverride = graveInstancesParent
                                   ? graveInstancesParent->GetInChildren<LettoraGridOverride>(Search::IncludeInactive)
                                   : nullptr;
    if (gridOverride) {
        if (lettoraGrid) lettoraGrid->TakePoseOf(gridOverride->Owner());
        if (gridOverride->SpaceCollider()) {
            memorialWidth = gridOverride->Width();
            memorialHeight = gridOverride->Height();
        }
    } else if (lettoraGrid && builder->dummyPin) {
        SnapGridToSurface(*lettoraGrid, *builder->dummyPin, gridRayStartOffset, gridRayUpOffset, gridRayDistance,
                          gridSurfaceOffset, gridSurfaceMask);
    }
}

bool SnapGridToSurface(Object& grid, const Object& pin, float rayStartOffset, float rayUpOffset, float rayDistance,
                       float surfaceOffset, LayerMask mask) {
    const Vec3 forward = pin.Forward();
    const Vec3 up = pin.Up();
    // The ray starts in front of the pin and looks back at it. With the header's defaults it
    // starts 1 m ahead and 0.3 m up, and ends 1 m behind the pin.
    const Vec3 start = pin.Position() + forward * rayStartOffset;
    const Vec3 direction = Normalized(-forward);
    const auto hit = Physics::Raycast({start + up * rayUpOffset, direction}, rayDistance, mask);
    if (!hit) return false;

    // The ray was cast higher up to find the face; the grid goes where the pin's own line meets that face.
    const Vec3 normal = Normalized(hit->normal);
    const float facing = glm::dot(normal, direction);
    // A line parallel to the face never meets it, and the division below would be by zero.
    if (std::abs(facing) < std::max(std::abs(facing) * 1e-6f, 8 * std::numeric_limits<float>::denorm_min())) {
        return false;
    }
    // Distance from start to the face's plane along the pin's line. For a face met head-on 0.9 m
    // away, facing is -1 and the dot product -0.9, which gives 0.9. Zero or less means that the
    // plane is not ahead.
    const float along = glm::dot(hit->point - start, normal) / facing;
    if (along <= 0) return false;

    // The small lift keeps the grid from lying in the same plane as the face.
    grid.SetPosition(start + direction * along + hit->normal * surfaceOffset);
    // Taking the normal's share out of up keeps the grid upright within a tilted face.
    grid.SetRotation(LookRotation(normal, Normalized(up - normal * glm::dot(up, normal))));
    return true;
}

}  // namespace velmora
