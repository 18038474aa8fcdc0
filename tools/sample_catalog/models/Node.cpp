/*
 * Builds the tree of nodes that make up a model. The Add functions store a child and return that
 * child, while With and WithBox return the node itself, so calls chained after an Add act on the
 * new child.
 */
#include "Node.h"

#include "Images.h"
#include "Solids.h"

namespace velmora {
namespace {

Json ToJson(vec3 v) {
    // Rounding in double keeps the text short: 0.1f is written as 0.1, not 0.10000000149.
    const glm::dvec3 rounded = round(glm::dvec3(v) * 1e4) / 1e4;
    return {rounded.x, rounded.y, rounded.z};
}

}  // namespace

Node& Node::Add(Node child) { return children.emplace_back(std::move(child)); }

Node& Node::With(const std::string& component, const Json& fields) {
    // A component that is already there keeps its other fields; only the given ones are added or
    // replaced.
    components.emplace(component, Json::object()).first->update(fields);
    return *this;
}

Node& Node::WithBox(const Bounds& box) {
    return With("BoxCollider", {{"center", ToJson(box.Centre())}, {"size", ToJson(box.Size())}});
}

Node& Node::AddStone(const std::string& name, const std::string& layer, Mesh mesh) {
    return Add({.name = name, .layer = layer, .mesh = std::move(mesh)}).With("MeshCollider");
}

Node& Node::AddPart(const Finish& finish, Mesh mesh) {
    // Only the address of the finish is kept, so it must outlive the tree.
    return Add({.name = finish.name, .mesh = std::move(mesh), .finish = &finish});
}

Node& Node::AddPin(const std::string& tag, vec3 position) {
    return Add({.name = tag, .tag = tag, .position = position});
}

Node& Node::AddCamera(const std::string& name, const std::string& tag, vec3 position, vec3 target) {
    // Turns the local +z axis towards the target, which must be neither at the position nor
    // straight above or below it.
    return Add({.name = name,
                .tag = tag,
                .position = position,
                .rotation = quatLookAtLH(normalize(target - position), kAxisY)});
}

Node& Node::AddLetteringCamera(const Bounds& subject, vec3 normal) {
    constexpr float kMargin = 1.45f, kNarrowestAspect = 4.f / 3;
    const vec3 size = subject.Size();
    // The height to fit is the subject's own or the one its width demands: 1.2 wide and 0.6 high,
    // seen along z, gives 0.9.
    const float height = std::max(dot(size, abs(cross(normal, kAxisX))), size.x / kNarrowestAspect);
    // Half the depth is added so that the margin counts from the front of the box. With a depth of
    // 0.1 that example gives about 1.18.
    const float distance = kMargin * height / 2 / std::tan(glm::radians(30.f)) + dot(size, abs(normal)) / 2;
    return AddCamera("2DCameraPin", "PinCamera", subject.Centre() + normal * distance, subject.Centre());
}

Node& Node::AddPlus(vec3 position) {
    return Add({.name = "Plus", .position = position}).With("Image", {{"sprite", kPlusImage}}).With("LookAt");
}

Bounds Node::Extent() const {
    Mesh all;
    // Applies the children's positions but not their rotations, and leaves out grandchildren and
    // the node's own mesh.
    for (const auto& child : children) all.Append(child.mesh.Moved(child.position));
    return all.Extent();
}

}  // namespace velmora
