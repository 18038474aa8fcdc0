/*
 * Builds a furnished room with a movable camera and plays the part of plane tracking in it. Waking
 * fills a fixed list of surfaces; each update first moves the camera, then casts rays from it and
 * adds up how long each surface has been in view. A surface seen for long enough is copied to the
 * found list, which is what Planes() hands out, and gets a tinted sheet.
 */
#include "platform/ar/SimulatedRoom.h"

#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

// The room is 10 by 10 metres about its origin. The furniture and the planes in surfaces_ are both
// built from these constants, which keeps them aligned.
constexpr float kRoomHalfSize = 5;
constexpr float kRoomHeight = 3;
constexpr float kTableHeight = 0.74f;
constexpr Vec3 kTableCenter{3.6f, 0, -2.2f};
constexpr Vec2 kTableHalfTop{0.45f, 0.75f};
constexpr float kWalkSpeed = 1.2f;
constexpr float kTurnPerPixel = 0.25f;

MaterialPtr Paint(Color color, float smoothness) {
    auto material = std::make_shared<Material>();
    material->name = "Room";
    material->Set("_Color", color);
    material->Set("_Smoothness", smoothness);
    return material;
}

/// A box of this size whose bottom face lies at its object's origin, with its faces outward or, for a room, inward.
MeshPtr BoxMesh(Vec3 size, bool inward = false) {
    // Six faces with four vertices of their own give 24 vertices and 36 indices.
    MeshData data;
    const Vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal{};
            normal[axis] = side;
            // u must not run along the normal, or the cross product below would be zero; the top
            // and bottom therefore take kRight.
            const Vec3 u = axis == 1 ? kRight : Vec3(kUp);
            const Vec3 v = glm::cross(normal, u);
            const Vec3 center = normal * half;
            const auto first = static_cast<std::uint32_t>(data.vertices.size());
            for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                // Raising by half the height puts the bottom at 0: a height of 3 spans y from 0 to
                // 3, not -1.5 to 1.5.
                data.vertices.push_back(center + (u * corner.x + v * corner.y) * half + Vec3(0, half.y, 0));
                data.uv.push_back(corner);
            }
            // The order faces the normal's way; a room's walls face inward.
            const bool flip = (glm::dot(glm::cross(u, v), normal) < 0) != inward;
            // Built this way, cross(u, v) points along the normal on each face, so it is inward
            // that reverses the triangles.
            for (std::uint32_t index : flip ? std::initializer_list<std::uint32_t>{0, 2, 1, 0, 3, 2}
                                            : std::initializer_list<std::uint32_t>{0, 1, 2, 0, 2, 3})
                data.triangles.push_back(first + index);
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

// The corners wind so that the sheet faces up, by the same rule as BoxMesh: an edge along +z
// crossed with one along +x gives +y.
MeshPtr FlatMesh(Vec2 extents) {
    MeshData data;
    data.vertices = {
        {-extents.x, 0, -extents.y}, {-extents.x, 0, extents.y}, {extents.x, 0, extents.y}, {extents.x, 0, -extents.y}};
    data.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(data));
}

Object& Piece(Object& parent, const QString& name, MeshPtr mesh, MaterialPtr material, Vec3 position) {
    Object& piece = parent.AddChild(name);
    Renderer& renderer = piece.Add<Renderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    piece.SetLocalPosition(position);
    return piece;
}

}  // namespace

void SimulatedRoom::Awake() {
    Furnish();
    surfaces_ = {{1, {0, 0, 0}, {kRoomHalfSize, kRoomHalfSize}, 0},
                 {2, kTableCenter + Vec3(0, kTableHeight, 0), kTableHalfTop, 0}};
    // Runs parallel to surfaces_: the same index means the same surface in both.
    lookedAt_.assign(surfaces_.size(), 0);
    found_.clear();

    // The camera must exist before MoveTo and Look, which both write to it.
    camera_ = Owner().AddChild("Device Camera");
    camera_->Add<Camera>();
    MoveTo(startPosition);
    Look(startAngles);
}

void SimulatedRoom::Furnish() {
    Object& room = Owner().AddChild("Room");
    Piece(room, "Shell", BoxMesh({2 * kRoomHalfSize, kRoomHeight, 2 * kRoomHalfSize}, true),
          Paint({0.86f, 0.84f, 0.8f, 1}, 0.2f), kZero);
    // Lifted a millimetre, since the shell's own bottom face lies at height 0 and the two would
    // flicker through each other.
    Piece(room, "Floor", FlatMesh({kRoomHalfSize, kRoomHalfSize}), Paint({0.56f, 0.45f, 0.34f, 1}, 0.55f),
          {0, 0.001f, 0});
    Object& table = room.AddChild("Table");
    table.SetLocalPosition(kTableCenter);
    const MaterialPtr wood = Paint({0.36f, 0.25f, 0.17f, 1}, 0.6f);
    // The top starts at 0.70 and is 0.04 thick, so it ends at 0.74, the height of the table's
    // plane. The legs are 0.70 tall and meet its underside.
    Piece(table, "Top", BoxMesh({2 * kTableHalfTop.x, 0.04f, 2 * kTableHalfTop.y}), wood, {0, kTableHeight - 0.04f, 0});
    for (Vec2 leg : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 at = leg * (kTableHalfTop - 0.06f);
        Piece(table, "Leg", BoxMesh({0.06f, kTableHeight - 0.04f, 0.06f}), wood, {at.x, 0, at.y});
    }
}

void SimulatedRoom::Look(Vec2 angles) {
    // fmod keeps the sign of its dividend, so 360 is added first: a yaw of -10 becomes 350, and
    // 370 becomes 10.
    angles_ = {std::clamp(angles.x, -60.0f, 85.0f), std::fmod(angles.y + 360.0f, 360.0f)};
    camera_->SetLocalEulerAngles({angles_.x, angles_.y, 0});
}

void SimulatedRoom::MoveTo(Vec3 position) {
    // Stops 0.25 short of the walls, at 4.75 from the middle, so that the camera cannot pass
    // through them.
    const float wall = kRoomHalfSize - 0.25f;
    camera_->SetLocalPosition(
        {std::clamp(position.x, -wall, wall), std::clamp(position.y, 0.3f, 2.2f), std::clamp(position.z, -wall, wall)});
}

void SimulatedRoom::Update() {
    MoveCamera();
    LookForSurfaces();
}

void SimulatedRoom::MoveCamera() {
    const Input& input = Input::Get();
    static Vec2 lastMouse{};
    // The frame of the press turns nothing, so a drag counts from where it began. The position is
    // stored on each call, button or not, which keeps the first difference small.
    if (input.IsHeld(MouseButton::Right) && !input.WasPressed(MouseButton::Right)) {
        const Vec2 moved = input.MousePosition() - lastMouse;
        // Vertical movement changes the pitch and horizontal the yaw; 100 pixels turn 25 degrees.
        Look(angles_ + Vec2(moved.y, moved.x) * kTurnPerPixel);
    }
    lastMouse = input.MousePosition();

    const auto held = [&input](Qt::Key a, Qt::Key b) { return input.IsHeld(a) || input.IsHeld(b) ? 1.0f : 0.0f; };
    const float ahead = held(Qt::Key_W, Qt::Key_Up) - held(Qt::Key_S, Qt::Key_Down);
    const float aside = held(Qt::Key_D, Qt::Key_Right) - held(Qt::Key_A, Qt::Key_Left);
    const float up = held(Qt::Key_PageUp, Qt::Key_PageUp) - held(Qt::Key_PageDown, Qt::Key_PageDown);
    const float step = kWalkSpeed * Time().deltaTime;
    // Walking uses the yaw alone, so looking down does not drive the camera towards the floor.
    const Quat yaw = FromEuler({0, angles_.y, 0});
    // The keys give a speed and are scaled by the frame time; the wheel gives a distance and is
    // not. Over the UI the wheel does not walk.
    const Vec3 walk = yaw * Vec3(aside, 0, ahead) * step + Vec3(0, up * step, 0) +
                      yaw * kForward * (input.IsPointerOverUi() ? 0.0f : input.Wheel() * 0.25f);
    if (walk != kZero) MoveTo(camera_->LocalPosition() + walk);
}

void SimulatedRoom::LookForSurfaces() {
    const Camera* camera = camera_->Get<Camera>();
    const Vec2 screen = Runtime::Get().screenSize;
    std::vector<bool> seen(surfaces_.size(), false);
    // Nine rays at 30, 50 and 70 percent of the width and height cover the middle of the view.
    for (float x : {0.3f, 0.5f, 0.7f}) {
        for (float y : {0.3f, 0.5f, 0.7f}) {
            const Ray ray = camera->ScreenPointToRay(screen * Vec2(x, y));
            // All surfaces are level, and this also keeps a zero out of the division below. With a
            // falling ray, a surface above the camera gets a negative distance and is dropped, so
            // the table top is not found from beneath.
            if (ray.direction.y >= 0) continue;
            // The nearest surface along the ray hides those behind it.
            std::optional<std::pair<float, size_t>> nearest;
            for (size_t i = 0; i < surfaces_.size(); ++i) {
                const float distance = (surfaces_[i].center.y - ray.origin.y) / ray.direction.y;
                if (distance > 0 && surfaces_[i].Contains(ray.At(distance)) && (!nearest || distance < nearest->first))
                    nearest = {distance, i};
            }
            if (nearest) seen[nearest->second] = true;
        }
    }
    for (size_t i = 0; i < surfaces_.size(); ++i) {
        const bool known = std::ranges::any_of(found_, [&](const ARPlane& p) { return p.id == surfaces_[i].id; });
        if (known || !seen[i]) continue;
        // Time adds up over separate looks and is not reset by looking away: two glances of 0.25
        // seconds are enough. However many rays hit, a frame counts once.
        lookedAt_[i] += Time().deltaTime;
        if (lookedAt_[i] < kSecondsToFind) continue;
        found_.push_back(surfaces_[i]);
        ShowFound(surfaces_[i]);
        Log::Info("[SimulatedRoom] Found plane " + ToText(surfaces_[i].id));
    }
}

void SimulatedRoom::ShowFound(const ARPlane& plane) {
    auto tint = std::make_shared<Material>();
    tint->name = "Found plane";
    tint->shader = "Unlit";
    tint->Set("_Color", Color{1, 1, 1, 0.16f});
    // Lies above both the floor sheet at 0.001 and the table top, so that the tint stays visible.
    Object& shown = Piece(Owner(), "Found plane", FlatMesh(plane.extents), tint, plane.center + Vec3(0, 0.004f, 0));
    shown.SetLocalEulerAngles({0, plane.yaw, 0});
    // The sheet would otherwise shade the surface just under it.
    shown.Get<Renderer>()->castShadows = false;
}

}  // namespace velmora
