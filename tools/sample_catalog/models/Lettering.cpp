/*
 * Hangs the places for inscriptions on a finished model. A ray is cast through the model's meshes
 * at a point given as seen from the front or from above, and the nearest triangle on one of the
 * listed layers gives the position and the direction to face. Pins, movement bounds and grids
 * become child nodes there, and their components refer to one another by node name. The stone
 * needs its final shape and place beforehand, because moving its meshes later does not move these
 * nodes.
 */
#include "Lettering.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "Images.h"
#include "Solids.h"

namespace velmora {
namespace {

/// The canvas of an inscription is 300 mm wide on a plane of scale 1.
constexpr float kPlaneSide = 0.3f;
constexpr int kPlaneCells = 24;
/// How far a pin stands in front of its face, so that its flat plane does not sink into it before it is projected.
constexpr float kStandOff = 0.0015f;
constexpr auto kInscriptionMaterial = "materials/inscription.json";
constexpr auto kSelectedPlus = "#2f5d50";

/// Shown only by viewers that know nothing of the inscription's own material, and never by the app.
const Finish kClear{.name = "Inscription", .colour = {1, 1, 1, 0}, .exactUv = true};

struct Hit {
    // In the model's own coordinates. The normal has length 1 and points back against the ray.
    vec3 point, normal;
};

// Finds the distance along the ray by the Möller–Trumbore method, or nothing on a miss. Both sides
// of a triangle count, since the determinant may have either sign. The result is in lengths of
// `direction`, so that should be a unit vector.
std::optional<float> Meet(vec3 origin, vec3 direction, const Mesh::Triangle& triangle) {
    const vec3 a = triangle[0].position, ab = triangle[1].position - a, ac = triangle[2].position - a;
    const vec3 p = cross(direction, ac);
    const float determinant = dot(ab, p);
    // Near zero the ray runs along the triangle's plane or the triangle has no area, and the
    // divisions below would break down. Legs of 1 mm that face the ray squarely still give 1e-6.
    if (std::abs(determinant) < 1e-12f) return {};
    const vec3 s = origin - a;
    const float u = dot(s, p) / determinant;
    const vec3 q = cross(s, ab);
    const float v = dot(direction, q) / determinant;
    if (u < 0 || v < 0 || u + v > 1) return {};
    const float t = dot(ac, q) / determinant;
    return t > 0 ? std::optional(t) : std::nullopt;
}

// Searches a node and everything below it. `nearest` is shared by the whole search, so a farther
// triangle cannot replace a closer one. Only positions are added up on the way down, so the
// surfaces must not sit under rotated nodes.
void Cast(const Node& node, vec3 offset, vec3 origin, vec3 direction, const std::vector<std::string>& surfaces,
          float& nearest, std::optional<Hit>& hit) {
    const vec3 at = offset + node.position;
    if (std::ranges::find(surfaces, node.layer) != surfaces.end()) {
        for (const auto& triangle : node.mesh.triangles) {
            const auto t = Meet(origin - at, direction, triangle);
            if (!t || *t >= nearest) continue;
            nearest = *t;
            vec3 normal = normalize(
                cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position));
            // The triangle's winding may point either way, but pins need the side that the ray
            // came from.
            if (dot(normal, direction) > 0) normal = -normal;
            hit = Hit{origin + direction * *t, normal};
        }
    }
    for (const auto& child : node.children) Cast(child, at, origin, direction, surfaces, nearest, hit);
}

/// Where a ray towards the face meets the model at a point of an area.
Hit FaceAt(const Node& model, const LetteringArea& area, vec2 at, const std::vector<std::string>& surfaces) {
    // Rays start 2 m out, so the face must lie nearer to the model than that. Up a lying face
    // means towards -z: the point (0.1, 0.3) at a level of 0.5 starts at (0.1, 2.5, -0.3).
    const vec3 origin = area.lying ? vec3(at.x, area.level + 2, -at.y) : vec3(at.x, at.y, 2);
    const vec3 direction = area.lying ? vec3(0, -1, 0) : vec3(0, 0, -1);
    float nearest = std::numeric_limits<float>::max();
    std::optional<Hit> hit;
    // Cast adds the model's position again, so the two cancel and the hit is relative to the
    // model, as positions of its children are.
    Cast(model, -model.position, origin, direction, surfaces, nearest, hit);
    if (!hit) {
        throw std::runtime_error("No face of " + model.name + " lies under the inscription point " +
                                 std::to_string(at.x) + ", " + std::to_string(at.y));
    }
    return *hit;
}

/// Faces out of the surface, with its top towards the sky or, lying, towards the head end.
glm::quat Facing(vec3 normal, bool lying) { return glm::quatLookAtLH(normal, lying ? vec3(0, 0, -1) : kAxisY); }

Mesh PlaneMesh() {
    Mesh plane;
    const auto corner = [](int i, int j) {
        const vec2 uv(float(i) / kPlaneCells, float(j) / kPlaneCells);
        // Image rows run downwards, so the top of the picture is at the top of the plane.
        return Vertex{vec3((uv - 0.5f) * kPlaneSide, 0), kAxisZ, {uv.x, 1 - uv.y}};
    };
    for (int i = 0; i < kPlaneCells; ++i) {
        for (int j = 0; j < kPlaneCells; ++j)
            plane.AddQuad(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1));
    }
    return plane;
}

Content ContentOf(const std::string& id) {
    // The prefix of the id decides, and any other id, such as lettora-0, means text.
    if (id.starts_with("ornament-")) return Content::Ornament;
    if (id.starts_with("photoframe-")) return Content::PhotoFrame;
    return Content::Text;
}

Json Vector(float value) { return {value, value, value}; }

Node Placeholder(Content content) {
    Node placeholder{.name = "Placeholder", .active = false, .position = {0, 0, 0.01f}};
    placeholder.With("Image", {{"sprite", kPlusImage}}).With("Button").With("Label");
    if (content == Content::Ornament) {
        Node& menu = placeholder.Add({.name = "Menu", .active = false});
        menu.Add({.name = "Text", .position = {-0.04f, 0, 0}}).With("Button").With("Label", {{"text", "Text"}});
        menu.Add({.name = "Ornament", .position = {0.04f, 0, 0}}).With("Button").With("Label", {{"text", "Ornament"}});
    }
    return placeholder;
}

Node Pin(const PinSpot& spot, const Hit& hit, bool lying, const std::vector<std::string>& surfaces) {
    const Content content = ContentOf(spot.id);
    const float scale = content == Content::Ornament ? 0.5f : 1;
    Node pin{.name = "Pin_" + spot.id,
             .position = hit.point + hit.normal * kStandOff,
             .rotation = Facing(hit.normal, lying)};
    // The names in these fields must match the nodes made below and the bounds made in
    // AddLettering. ContentType is written as the enum's number, so renumbering Content changes
    // the output.
    Json fields{{"pinId", spot.id},
                {"ContentType", int(content)},
                {"allowRotate", content == Content::Ornament},
                {"universalPlanePrefab", "Plane"},
                {"baseLettoraMaterial", kInscriptionMaterial},
                {"movementBounds", "LettoraBounds_" + spot.area},
                {"outline", "Plane"},
                {"surfaceProjector", "Plane"},
                {"defaultLocalScale", Vector(scale)},
                {"uiPlaceholder", "Placeholder"},
                {"plusButton", "Placeholder"},
                {"placeholderText", "Placeholder"},
                {"selectedButtonColor", kSelectedPlus}};
    if (spot.locked) fields["manipulationIsLocked"] = true;
    if (spot.keptOnGrave) fields["forceUseGraveToSavePosition"] = true;
    if (spot.variant) fields["useVariantPlacementData"] = true;
    if (content == Content::Ornament) fields["contextMenu"] = "Menu";
    pin.With("LettoraPin", fields);

    // The separate layer keeps rays for later pins from stopping at this plane, as long as
    // `surfaces` does not name it.
    Node& plane =
        pin.Add({.name = "Plane", .layer = "Lettora", .active = false, .mesh = PlaneMesh(), .finish = &kClear});
    plane.With("BoxCollider", {{"center", {0, 0, 0}}, {"size", {kPlaneSide, kPlaneSide, 0.001}}})
        .With("SurfaceProjector", {{"surfaceLayer", surfaces}, {"lettoraPin", pin.name}})
        .With("LettoraOutline");
    pin.Add(Placeholder(content));
    return pin;
}

}  // namespace

void AddLettering(Node& model, const std::vector<LetteringArea>& areas, const std::vector<PinSpot>& pins,
                  const std::vector<std::string>& surfaces) {
    // Bounds take their depth and direction from the middle of the area, so a face is needed there
    // even if no pin stands on it. An area from (-0.28, 0.05) to (0.28, 0.74) is probed at (0,
    // 0.395) and gets a box of 0.56 by 0.69.
    for (const LetteringArea& area : areas) {
        const Hit centre = FaceAt(model, area, (area.min + area.max) / 2.f, surfaces);
        const vec2 size = area.max - area.min;
        model
            .Add({.name = "LettoraBounds_" + area.name,
                  .position = centre.point,
                  .rotation = Facing(centre.normal, area.lying)})
            .With("BoxCollider", {{"center", {0, 0, 0}}, {"size", {size.x, size.y, 0.02}}});
    }
    for (const PinSpot& spot : pins) {
        const auto area = std::ranges::find(areas, spot.area, &LetteringArea::name);
        if (area == areas.end()) throw std::runtime_error("The pin " + spot.id + " has no area " + spot.area);
        model.Add(Pin(spot, FaceAt(model, *area, spot.at, surfaces), area->lying, surfaces));
    }
}

void AddGridOverride(Node& model, const LetteringArea& area, const std::vector<std::string>& surfaces) {
    // The grid stands on the middle of the area's lower edge.
    const Hit foot = FaceAt(model, area, {(area.min.x + area.max.x) / 2, area.min.y}, surfaces);
    const vec2 size = area.max - area.min;
    model.Add({.name = "LettoraGrid", .position = foot.point, .rotation = Facing(foot.normal, area.lying)})
        .With("BoxCollider", {{"center", {0, size.y / 2, 0}}, {"size", {size.x, size.y, 0.002}}})
        .With("LettoraGridOverride", {{"spaceCollider", "LettoraGrid"}});
}

void AddGridOverride(Node& model, const LetteringArea& area, vec2 front, const std::vector<std::string>& surfaces) {
    constexpr float kOffset = 0.002f, kStep = 0.01f;
    const Hit face = FaceAt(model, area, front, surfaces);
    // The face leans but does not turn aside; the facet that was hit may.
    const vec3 normal = normalize(vec3(0, face.normal.y, face.normal.z));
    const glm::quat facing = Facing(normal, false);
    // Forward until no point of the face across the area stands in front of the plane.
    vec3 onPlane = face.point;
    // Starting at 0 lets the plane move forward but never back.
    float ahead = 0;
    for (float y = area.min.y + kStep; y < area.max.y; y += kStep) {
        for (float x = area.min.x; x <= area.max.x; x += kStep) {
            float nearest = std::numeric_limits<float>::max();
            std::optional<Hit> hit;
            // FaceAt would throw where a ray passes beside the face, which is allowed here.
            Cast(model, -model.position, vec3(x, y, 2), vec3(0, 0, -1), surfaces, nearest, hit);
            if (hit) ahead = std::max(ahead, dot(hit->point - onPlane, normal));
        }
    }
    onPlane += normal * ahead;
    // The middle of the area's lower edge, on that plane.
    vec3 foot((area.min.x + area.max.x) / 2, area.min.y, 0);
    // Solves the plane's equation for z; x drops out because normal.x is 0. With a lean of 10
    // degrees, a foot 0.25 below the point stands 0.25 * 0.174 / 0.985 = 0.044 further forward.
    foot.z = onPlane.z - (normal.y * (foot.y - onPlane.y)) / normal.z;
    const vec3 up = facing * kAxisY;
    // The area's height is measured upright but the plane leans, so it is stretched: 0.45 at 10
    // degrees becomes 0.457. The floor of 0.1 limits this to ten times the height.
    const vec2 size(area.max.x - area.min.x, (area.max.y - area.min.y) / std::max(up.y, 0.1f));
    model.Add({.name = "LettoraGrid", .position = foot + normal * kOffset, .rotation = facing})
        .With("BoxCollider", {{"center", {0, size.y / 2, 0}}, {"size", {size.x, size.y, 0.002}}})
        .With("LettoraGridOverride", {{"spaceCollider", "LettoraGrid"}});
}

Node PhotoFrameModel(const std::string& name, vec2 size, bool oval, bool arched, bool metal) {
    constexpr float kRim = 0.008f, kDepth = 0.006f;
    const auto shape = [&](vec2 half) {
        if (oval) {
            Outline ellipse = Outline::Circle({0, 0}, 1);
            return ellipse.Scaled(half);
        }
        // The arch is half a circle across the full width, so the frame must not be wider than
        // high. At 0.09 by 0.12 the arch springs 0.015 above the middle and peaks at 0.06.
        if (arched)
            return Outline({half.x, -half.y})
                .Line({half.x, half.y - half.x})
                .Arc({-half.x, half.y - half.x}, half.x)
                .Line({-half.x, -half.y});
        return Outline::Rectangle(-half, half).Rounded(0.004f);
    };
    const vec2 half = size / 2.f;
    // The opening is the same shape made 8 mm smaller on each side, so half the size must exceed
    // that.
    const Mesh rim = Upright(shape(half), kDepth, 0.0015f, {shape(half - kRim)}).Moved({0, 0, kDepth / 2});
    Node frame{.name = "PhotoFrame_" + name};
    // Static because nodes refer to their finish by pointer, and the frame outlives this call.
    static const Finish kPorcelain{.name = "Porcelain", .colour = {0.93f, 0.92f, 0.9f, 1}, .roughness = 0.15f};
    if (metal) {
        frame.Add({.name = "Rim", .layer = "Nonary", .mesh = rim});
    } else {
        frame.AddPart(kPorcelain, rim);
    }
    return frame;
}

}  // namespace velmora
