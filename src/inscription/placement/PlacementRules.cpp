/*
 * Limits the scale and position of the plane that carries a pin's content, turns drags into
 * scales, records the resulting pose and measures the rectangle that the plane clears from the
 * grid. The geometric functions take const objects and return a result, so applying it is left to
 * the caller. Shared state is written in two places: SnapToFrameSize stores the chosen step in
 * LettoraCache, and SavePinPlacement changes the grave or memorial description through
 * WritePlacement. ClampInsideBounds reads turn and scale from the plane as it stands, so both have
 * to be applied before a position is clamped.
 */
#include "inscription/placement/PlacementRules.h"

#include <limits>

#include "builder/Builder.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/Lists.h"
#include "platform/Log.h"

namespace velmora {
namespace {

// A few steps above zero, about 1e-44: it filters out sizes that are practically zero and leaves
// very small real ones alone.
constexpr float kTiny = 8 * std::numeric_limits<float>::denorm_min();

/// Lower limit first: content larger than its room stays at the lower limit when it lies below it.
float ClampLowFirst(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

Vec3 ParentToWorld(const Object& plane, Vec3 point) {
    // Without a parent the plane's local space is world space, so the point passes unchanged.
    return plane.Parent() ? plane.Parent()->TransformPoint(point) : point;
}

Vec3 WorldToParent(const Object& plane, Vec3 point) {
    return plane.Parent() ? plane.Parent()->InverseTransformPoint(point) : point;
}

Vec3 ParentScale(const Object& plane) { return plane.Parent() ? plane.Parent()->LossyScale() : kOne; }

}  // namespace

float ClampScaleValue(float scale, float minScale, float maxScale) {
    // A maximum below the minimum is the largest scale at which the content still fits its bounds: it wins for every
    // scale, so that the content stays inside and a second clamp leaves it as the first did.
    if (maxScale < minScale) return maxScale;
    return ClampLowFirst(scale, minScale, maxScale);
}

bool ScaleDiffers(float a, float b) {
    // The tolerance is a millionth of the larger magnitude: 100 and 100.001 differ, 1 and
    // 1.0000005 do not. The floor of kTiny keeps two zeros equal, since 0 >= 0 would otherwise
    // report a difference.
    return std::abs(a - b) >= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kTiny);
}

float MaxScaleInBounds(const Object& plane, const BoxCollider& planeCollider, const BoxCollider& bounds) {
    // Both sizes in world units, the content's at a local scale of one, so that bounds and plane may sit under
    // differently scaled parents.
    const Vec3 room = glm::abs(bounds.size * bounds.Owner().LossyScale());
    // The parent's scale is used, not the plane's own, so the answer does not depend on how large
    // the content is now. Sizes are compared axis by axis, without regard to the plane's turn.
    const Vec3 content = glm::abs(planeCollider.size * ParentScale(plane));
    float best = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        // The tighter axis decides: a room of 2 by 1 and content of 4 by 1 give 0.5 and 1, hence
        // 0.5. An axis without size sets no limit and would otherwise be a division by zero.
        if (content[axis] > kTiny) best = std::min(best, room[axis] / content[axis]);
    }
    return best;
}

Vec3 ClampInsideBounds(const Object& plane, const BoxCollider& planeCollider, const BoxCollider& bounds,
                       Vec3 localPosition) {
    const Object& room = bounds.Owner();
    // Only the turn about the bounds' z axis enters the reach below; a lean about x or y does not
    // change it.
    const Quat relative = glm::inverse(room.Rotation()) * plane.Rotation();
    const float turn = glm::radians(ToEuler(relative).z);

    // The clamping happens in the bounds' local space, where their sides are parallel to the axes;
    // z is carried through as asked.
    const Vec3 asked = room.InverseTransformPoint(ParentToWorld(plane, localPosition));
    // The content's half size in the bounds' own units.
    const Vec3 planeScale = plane.LossyScale();
    const Vec3 roomScale = glm::max(glm::abs(room.LossyScale()), Vec3(kTiny));
    const float ex = std::abs(planeCollider.size.x * 0.5f * planeScale.x) / roomScale.x;
    const float ey = std::abs(planeCollider.size.y * 0.5f * planeScale.y) / roomScale.y;
    const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
    // Half the sides of the upright box around the turned rectangle: half sizes of 2 and 1 turned
    // by 90 degrees reach 1 in x and 2 in y.
    const Vec2 reach{ex * c + ey * s, ex * s + ey * c};
    // The content's centre on the plane's face: the collider's depth is only where the plane was last bent onto the
    // stone, and on a plane that leans in its bounds it would move the content up or down with each bend.
    const Vec3 faceCentre{planeCollider.center.x, planeCollider.center.y, 0};
    const Vec3 centreOffset = room.InverseTransformVector(plane.TransformVector(faceCentre));

    Vec3 kept = asked;
    for (int axis = 0; axis < 2; ++axis) {
        const float half = std::abs(bounds.size[axis]) * 0.5f;
        const float low = bounds.center[axis] - half + reach[axis];
        const float high = bounds.center[axis] + half - reach[axis];
        // The limits hold for the content's centre, while the result is the plane's origin, so the
        // offset is added before and taken off after. Asked 4 with an offset of 1 and limits of -3
        // and 3: the centre 5 becomes 3 and the origin 2.
        kept[axis] = ClampLowFirst(asked[axis] + centreOffset[axis], low, high) - centreOffset[axis];
    }
    return WorldToParent(plane, room.TransformPoint(kept));
}

/// New content takes the engraving colour that its pin was given, which its list ticks and the mail names.
void ColourAsChosen(LettoraPlacementData& entry) {
    const int index = LettoraCache::GetLettoraMaterialIndex(entry.pinId);
    const auto* catalog = Builder::Instance && Builder::Instance->_selectedCompany
                              ? Builder::Instance->_selectedCompany->CurrentLettoraDescription().get()
                              : nullptr;
    const auto* record = catalog ? EntryAt(catalog->LettoraMaterials, index) : nullptr;
    // Without a catalog or a matching record the entry keeps the colouring it was created with.
    if (!record) return;
    entry.overlayColor = record->overlayColor;
    entry.metallic = record->metallic;
    entry.smoothness = record->smoothness;
}

void WritePlacement(PlacementList& list, const LettoraPin& pin, const Object& plane, const Material* material) {
    // Pin id and variant flag together form the key, so one pin can have a separate entry for each
    // value of the flag.
    LettoraPlacementData* entry = list.FindPlacement(pin.pinId, pin.useVariantPlacementData);
    if (!entry) {
        entry = &list.lettoraPlacements.emplace_back();
        entry->pinId = pin.pinId;
        entry->useVariantPlacementData = pin.useVariantPlacementData;
        ColourAsChosen(*entry);
    }
    entry->localPosition = plane.LocalPosition();
    entry->localRotation = plane.LocalEulerAngles();
    entry->localScale = plane.LocalScale();
    // Without a material only the pose is updated, and an existing entry keeps its colouring. With
    // one, the values below also replace what ColourAsChosen has just set on a new entry.
    if (!material) return;
    Log::Info("Save material to description");
    entry->overlayColor = material->Get<Color>("_Color", kWhite);
    entry->metallic = material->Get<float>("_Metallic", 0);
    entry->smoothness = material->Get<float>("_Smoothness", 0.5f);
    entry->texOffest = material->GetTextureOffset("_MainTex");
}

void SavePinPlacement(const LettoraPin& pin, bool saveMaterialData) {
    if (LettoraCache::restoreSavedDesignLettora || !pin.universalPlanePrefab) return;
    const Object& plane = *pin.universalPlanePrefab;
    const Renderer* renderer = plane.Get<Renderer>();
    // Null when colouring is not to be saved or the plane has no renderer; WritePlacement then
    // writes the pose alone.
    const Material* material = saveMaterialData && renderer ? renderer->SharedMaterial().get() : nullptr;
    const bool memorialShown = Builder::Instance && Builder::Instance->isMemorialInScene;
    if (!memorialShown || pin.forceUseGraveToSavePosition) {
        // A missing record ends the save without a message; the placement is not diverted to the
        // other record.
        if (!Builder::currentGraveDescription) return;
        WritePlacement(*Builder::currentGraveDescription, pin, plane, material);
        Log::Info("Placement saved to Grave");
    } else {
        if (!Builder::currentMemorialDescription) return;
        WritePlacement(*Builder::currentMemorialDescription, pin, plane, material);
        Log::Info("Placement saved to Memorial");
    }
}

std::optional<Vec3> MeetPlane(const Ray& ray, Vec3 normal, float distance) {
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < kTiny) return std::nullopt;
    // The plane is the set of points where dot(point, normal) + distance is zero, so the plane z =
    // 2 with normal +z has a distance of -2. From z = 5 looking along -z, this gives -(5 - 2) / -1
    // = 3.
    const float along = -(glm::dot(ray.origin, normal) + distance) / facing;
    // Written as a negation so that NaN is refused too, along with hits behind or exactly at the
    // ray's origin.
    if (!(along > 0)) return std::nullopt;
    return ray.At(along);
}

float ShortestTurn(float from, float to) {
    // fmod keeps the sign and stays within 360 either way, so one correction is enough. From 350
    // to 10 the difference is -340, which becomes 20; a half turn in either direction comes out as
    // 180.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return delta;
}

std::optional<Vec3> OppositeCorner(const BoxCollider& planeCollider, Vec3 localPoint, float cornerThreshold) {
    const Vec3 half = planeCollider.size * 0.5f;
    // Refuses NaN as well as empty sizes, and protects the divisions below.
    if (!(half.x > std::numeric_limits<float>::denorm_min() && half.y > std::numeric_limits<float>::denorm_min())) {
        return std::nullopt;
    }
    // The press in units of the half size: 0 at the centre, 1 or -1 at the edges. For half sizes
    // of 2 and 1 around zero and a threshold of 0.7, a press at (1.8, -0.9) gives 0.9 and -0.9 and
    // returns the corner (-2, 1).
    const float u = (localPoint.x - planeCollider.center.x) / half.x;
    const float v = (localPoint.y - planeCollider.center.y) / half.y;
    if (std::abs(u) < cornerThreshold || std::abs(v) < cornerThreshold) return std::nullopt;
    const auto sign = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    return Vec3(planeCollider.center.x - half.x * sign(u), planeCollider.center.y - half.y * sign(v),
                planeCollider.center.z);
}

float DraggedScale(float startScale, Vec3 pivot, Vec3 start, Vec3 now, float sensitivity) {
    const Vec3 moved = now - start;
    const Vec3 outward = start - pivot;
    const float lengthSquared = glm::dot(outward, outward);
    // Only movement along the outward line counts, and moving towards the pivot shrinks. A drag
    // begun within about 0.001 of the pivot has no usable direction, so its plain length is taken
    // and the sign is lost. The result is not limited here.
    const float along =
        lengthSquared > 1e-6f ? glm::dot(moved, outward / std::sqrt(lengthSquared)) : glm::length(moved);
    return startScale + along * sensitivity;
}

float SnapToFrameSize(float scale, const LettoraPin& pin, const CompanyLettoraDescriptionSO* catalog) {
    const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
    // This and the next two early returns leave the step stored for the slot as it was.
    if (slot < 0 || !catalog || catalog->PhotoFrames.empty()) return scale;
    const int index = LettoraCache::actualPhotoframeIndex[slot];
    if (index < 0 || index >= static_cast<int>(catalog->PhotoFrames.size())) return scale;
    const auto& frame = catalog->PhotoFrames[index];
    if (!frame.useSnapScaling || frame.sizeSteps.empty() || frame.actualRealWidth <= 0) return scale;

    int nearest = 0;
    float nearestScale = 0;
    for (int i = 0; i < static_cast<int>(frame.sizeSteps.size()); ++i) {
        // Each step is related to the frame's real width and the pin's default scale, not to the
        // current one. A default of 0.5, a width of 10 and steps of 10, 15 and 20 give 0.5, 0.75
        // and 1, so a scale of 0.8 snaps to 0.75. On a tie the earlier step stays.
        const float candidate = pin.defaultLocalScale.x * frame.sizeSteps[i].step / frame.actualRealWidth;
        if (i == 0 || std::abs(candidate - scale) < std::abs(nearestScale - scale)) {
            nearest = i;
            nearestScale = candidate;
        }
    }
    LettoraCache::actualPhotoframeStepIndex[slot] = nearest;
    return nearestScale;
}

GridHole GridHoleFor(const Object& grid, const BoxCollider& planeCollider, float feather) {
    const Object& plane = planeCollider.Owner();
    // A minimum feather keeps the outer rectangle larger than the inner one, so the shares
    // returned below never divide by zero.
    const float f = std::max(feather, 1e-4f);
    // The feather is meant on the stone; the rectangle's own sides scale with the plane.
    const Vec3 right = grid.InverseTransformVector(plane.TransformVector(kRight * planeCollider.size.x));
    const Vec3 up = grid.InverseTransformVector(plane.TransformVector(kUp * planeCollider.size.y));
    const Vec3 centre = grid.InverseTransformPoint(plane.TransformPoint(planeCollider.center));
    const Vec3 gridScale = glm::max(glm::abs(grid.LossyScale()), Vec3(1e-6f));
    const Vec2 inner{glm::length(Vec2(right)), glm::length(Vec2(up))};
    // Dividing by the grid's scale turns the feather into grid units, once for each of two
    // opposite sides. At scale 1, an inner 2 by 1 with a feather of 0.5 becomes 3 by 2, with
    // shares of 2/3 and 1/2.
    const Vec2 outer = inner + 2.0f * f / Vec2(gridScale);
    // The unit vector along the rectangle's width holds the cosine and sine of its turn; without a
    // width it counts as unturned.
    const Vec2 axis = inner.x > 1e-9f ? Vec2(right) / inner.x : Vec2(1, 0);
    return {{centre.x, centre.y, outer.x * 0.5f, outer.y * 0.5f},
            {axis.x, axis.y, inner.x / outer.x, inner.y / outer.y}};
}

}  // namespace velmora
