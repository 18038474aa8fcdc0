#pragma once

#include <list>
#include <string>

#include <QImage>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "Mesh.h"

namespace velmora {

using Json = nlohmann::ordered_json;

/// The look of a part that keeps its own material. Colours are linear.
struct Finish {
    std::string name;
    glm::vec4 colour{1};
    float roughness = 0.8f;
    vec3 glow{0};
    QImage albedo;
    QImage normals;
    float repeatsPerMetre = 1;
    /// The texture coordinates are the mesh's own, not a patch cut from somewhere in a block.
    bool exactUv = false;
};

/// A part of a model, with the tag, layer and components that the app reads from its extras.
/// A reference to a child stays valid while more are added.
struct Node {
    std::string name;
    std::string tag;
    std::string layer;
    bool active = true;
    vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    Mesh mesh;
    const Finish* finish = nullptr;
    Json components = Json::object();
    std::list<Node> children;

    Node& Add(Node child);
    Node& With(const std::string& component, const Json& fields = Json::object());
    Node& WithBox(const Bounds& box);

    /// A mesh that takes the material of its layer, and that taps and inscriptions land on.
    Node& AddStone(const std::string& name, const std::string& layer, Mesh mesh);
    Node& AddPart(const Finish& finish, Mesh mesh);
    Node& AddPin(const std::string& tag, vec3 position);
    Node& AddCamera(const std::string& name, const std::string& tag, vec3 position, vec3 target);
    /// The inscription camera: it looks against `normal` at the middle of `subject` and shows all of it.
    Node& AddLetteringCamera(const Bounds& subject, vec3 normal);
    Node& AddPlus(vec3 position);

    /// The box round the meshes of the direct children.
    Bounds Extent() const;
};

}  // namespace velmora
