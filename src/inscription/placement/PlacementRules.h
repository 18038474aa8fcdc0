#pragma once

#include "builder/ContentArea.h"
#include "builder/LettoraPin.h"
#include "catalog/CatalogRecords.h"
#include "catalog/CompanyLettoraDescriptionSO.h"

// The rules behind moving, scaling and turning a pin's content and writing down where it lies. The engraving mode
// applies them to the selected pin; they hold no state of their own.
namespace velmora {

/// The scale below the minimum gives the minimum, else above the maximum the maximum; a maximum below the minimum
/// wins for every scale, so that clamping twice gives what clamping once gave.
float ClampScaleValue(float scale, float minScale, float maxScale);
/// Whether two scales differ by more than the rounding of either.
bool ScaleDiffers(float a, float b);

/// The largest uniform local scale at which the content still fits the bounds, measured in the plane's parent space.
/// Infinite when the content has no size.
float MaxScaleInBounds(const Object& plane, const BoxCollider& planeCollider, const BoxCollider& bounds);

/// The local position nearest to the one asked for at which the plane's content, turned as it is, lies inside the
/// bounds in their x and y. Content larger than the bounds keeps its centre at the nearer limit.
Vec3 ClampInsideBounds(const Object& plane, const BoxCollider& planeCollider, const BoxCollider& bounds,
                       Vec3 localPosition);

/// Writes the plane's pose, and with a material its colouring, into the pin's entry of the list, making the entry
/// when there is none.
void WritePlacement(PlacementList& list, const LettoraPin& pin, const Object& plane, const Material* material);

/// Saves the pin's placement into the record of the grave, or into the memorial's when one is shown and the pin does
/// not keep to the grave. Nothing is written while a saved design's inscription is being restored.
void SavePinPlacement(const LettoraPin& pin, bool saveMaterialData);

/// Where the ray meets the plane through the given normal and distance from the origin, in front of it; none for a
/// ray along the plane.
std::optional<Vec3> MeetPlane(const Ray& ray, Vec3 normal, float distance);

/// The signed difference of two angles in degrees, in (-180, 180].
float ShortestTurn(float from, float to);

/// For a press at a point of the plane's local space: the corner opposite to it, when the press lies in the outer
/// part of both half sizes of the content.
std::optional<Vec3> OppositeCorner(const BoxCollider& planeCollider, Vec3 localPoint, float cornerThreshold);

/// The scale of a drag: the movement along the line from the pivot to where the drag began, times the sensitivity.
float DraggedScale(float startScale, Vec3 pivot, Vec3 start, Vec3 now, float sensitivity);

/// A photo frame snaps to the size steps of the frame chosen for its slot, and the chosen step is kept; any other
/// scale is returned as it is.
float SnapToFrameSize(float scale, const LettoraPin& pin, const CompanyLettoraDescriptionSO* catalog);

/// Where one inscription plane is cut out of the grid, in the grid mesh's own space: the centre and the outer half
/// size, the turn as cosine and sine, and the share of the outer half size that is cut out wholly.
/// A rectangle kept clear of the grid, in the grid's own x and y: its centre and outer half size, and the cosine and
/// sine of its turn with the share of the outer half size that is cleared wholly; the rest fades in towards the edge.
struct GridHole {
    Vec4 rectangle{0, 0, 0, 0};
    Vec4 turn{1, 0, 1, 1};
    bool operator==(const GridHole&) const = default;
};

/// The plane's content rectangle grown by the feather on every side, seen from the grid.
GridHole GridHoleFor(const Object& grid, const BoxCollider& planeCollider, float feather);

}  // namespace velmora
