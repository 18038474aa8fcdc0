/*
 * Turns a tree of nodes into a glTF model in memory and writes it as one binary file. Write builds
 * a Document, whose constructor walks the tree depth first and fills the model's lists; the parts
 * refer to each other by their index in those lists. Join turns loose triangles into indexed
 * vertices with tangents, and AddView packs vertex data, indices and pictures into a single
 * buffer. Errors surface as exceptions, and the file is not touched until the whole model is
 * built.
 */
#include "ModelFolder.h"

#include <cstring>
#include <map>
#include <span>
#include <stdexcept>

#include <QBuffer>
#include <QHash>

#include <tiny_gltf.h>

namespace velmora {
namespace {

/// Shown only by viewers that know nothing of material layers.
const Finish kPlainStone{.name = "Stone", .colour = {0.3f, 0.3f, 0.31f, 1}, .roughness = 0.3f};

// The returned index is how glTF objects refer to each other. The list keeps its own item, so fill
// the item in before pushing it.
template <class T>
int Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return int(list.size()) - 1;
}

// Writes only what differs from the defaults, so a node without tag, layer or components that is
// active gets no extras at all.
tinygltf::Value Extras(const Node& node) {
    tinygltf::Value::Object extras;
    if (!node.tag.empty()) extras.emplace("tag", node.tag);
    if (!node.layer.empty()) extras.emplace("layer", node.layer);
    if (!node.active) extras.emplace("active", false);
    // As text, because the glTF library leaves out empty objects and with them every component without fields.
    if (!node.components.empty()) extras.emplace("components", node.components.dump());
    return extras.empty() ? tinygltf::Value() : tinygltf::Value(extras);
}

// The four vertex lists run in parallel, with entry i of each describing vertex i; `indices` holds
// three entries per triangle.
struct IndexedMesh {
    std::vector<vec3> positions, normals;
    std::vector<vec2> uvs;
    std::vector<glm::vec4> tangents;
    std::vector<uint16_t> indices;
};

/// The direction of growing u, and in w on which side of it the top of the image lies.
glm::vec4 TangentOf(const Mesh::Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const vec2 uv1 = b.uv - a.uv, uv2 = c.uv - a.uv;
    // With u growing along x and v along y, seen from the front, side is -1 and the result is (1,
    // 0, 0, -1). The vector isn't normalized, so its length grows with the triangle and serves as
    // a weight in Join.
    const float side = uv1.x * uv2.y < uv2.x * uv1.y ? 1 : -1;
    return {side * ((c.position - a.position) * uv1.y - (b.position - a.position) * uv2.y), side};
}

IndexedMesh Join(const Mesh& mesh, float uvScale, vec2 uvShift) {
    IndexedMesh joined;
    std::map<std::array<long, 8>, size_t> known;
    for (const auto& triangle : mesh.triangles) {
        for (const auto& [p, n, uv] : triangle) {
            std::array<long, 8> key;
            // Vertices are equal when position, normal and texture coordinates agree to about five
            // decimals: 0.250001 and 0.250003 both become 25000. A differing normal keeps corners
            // apart, so sharp edges stay sharp.
            std::ranges::transform(std::array{p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y}, key.begin(),
                                   [](float value) { return std::lround(value * 1e5f); });
            // The size is read before the insertion, so a new vertex gets the index that the
            // push_back calls below give it.
            const auto [entry, isNew] = known.try_emplace(key, known.size());
            if (isNew) {
                joined.positions.push_back(p);
                joined.normals.push_back(n);
                joined.uvs.push_back(uv * uvScale + uvShift);
                joined.tangents.emplace_back(0);
            }
            const glm::vec4 tangent = TangentOf(triangle);
            // Larger triangles count for more, both in the direction and in the vote on the sign
            // of w.
            joined.tangents[entry->second] += tangent * length(vec3(tangent));
            joined.indices.push_back(uint16_t(entry->second));
        }
    }
    // Indices may already have wrapped by now, but the throw discards them. At most 65534 vertices
    // pass.
    if (known.size() >= UINT16_MAX) throw std::runtime_error("A mesh has too many vertices for 16-bit indices.");
    for (size_t i = 0; i < joined.tangents.size(); ++i) {
        const vec3 normal = joined.normals[i];
        // Removes the part of the tangent that runs along the normal. Doubles are used because the
        // squared length of a tiny vector could vanish in a float.
        glm::dvec3 across = cross(normal, vec3(joined.tangents[i]));
        // Without a usable tangent, as when the texture coordinates don't vary, a fixed direction
        // still gives a perpendicular one.
        if (length(across) == 0) across = cross(normal, vec3(0.48f, 0.6f, 0.64f));
        joined.tangents[i] = {cross(vec3(normalize(across)), normal), joined.tangents[i].w < 0 ? -1 : 1};
    }
    return joined;
}

class Document {
public:
    explicit Document(const Node& root) : name(root.name) {
        model.asset.generator = "Velmora sample catalog";
        // AddView writes into this buffer, so it must exist before AddNode runs.
        model.buffers.emplace_back();
        tinygltf::Scene scene;
        scene.nodes = {AddNode(root)};
        model.defaultScene = Push(model.scenes, scene);
        // A tree without meshes stores no bytes, and glTF doesn't allow an empty buffer.
        if (model.bufferViews.empty()) model.buffers.clear();
    }

    tinygltf::Model model;

private:
    int AddNode(const Node& node) {
        tinygltf::Node out;
        out.name = node.name;
        out.extras = Extras(node);
        // Position and rotation are left out when they equal the glTF defaults. glTF puts w last
        // in a rotation, while the glm constructor takes it first.
        if (const vec3 p = node.position; p != vec3(0)) out.translation = {p.x, p.y, p.z};
        if (const auto q = node.rotation; q.w != 1) out.rotation = {q.x, q.y, q.z, q.w};
        if (!node.mesh.triangles.empty()) out.mesh = AddMesh(node);
        // Children are pushed before their parent, so the root comes last: with two leaves it has
        // index 2.
        for (const auto& child : node.children) out.children.push_back(AddNode(child));
        return Push(model.nodes, out);
    }

    int AddMesh(const Node& node) {
        const Finish& finish = node.finish ? *node.finish : kPlainStone;
        // Each piece is cut from another place in the block.
        const size_t place = qHash(QByteArray::fromStdString(name + node.name));
        // Each shift lies between 0 and 2.5 texture repeats: a hash of 1000 gives (2.47, 0.03).
        const vec2 shift = finish.exactUv ? vec2(0) : vec2(place % 251, place / 251 % 251) / 100.f;
        const auto joined = Join(node.mesh, finish.repeatsPerMetre, shift);

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(finish);
        primitive.indices = AddAccessor(joined.indices, TINYGLTF_TYPE_SCALAR);
        primitive.attributes = {{"POSITION", AddAccessor(joined.positions, TINYGLTF_TYPE_VEC3)},
                                {"NORMAL", AddAccessor(joined.normals, TINYGLTF_TYPE_VEC3)},
                                {"TANGENT", AddAccessor(joined.tangents, TINYGLTF_TYPE_VEC4)},
                                {"TEXCOORD_0", AddAccessor(joined.uvs, TINYGLTF_TYPE_VEC2)}};
        // glTF requires the bounds of the positions. The list isn't empty, because AddNode skips
        // nodes without triangles.
        vec3 low = joined.positions.front(), high = low;
        for (const vec3& position : joined.positions) low = min(low, position), high = max(high, position);
        // Take this reference only after the last AddAccessor call, since a push can move the
        // accessors.
        auto& positions = model.accessors[primitive.attributes["POSITION"]];
        positions.minValues = {low.x, low.y, low.z};
        positions.maxValues = {high.x, high.y, high.z};

        tinygltf::Mesh mesh;
        mesh.name = node.name;
        mesh.primitives = {primitive};
        return Push(model.meshes, mesh);
    }

    int AddMaterial(const Finish& finish) {
        // Finishes are told apart by address, not by content, so one shared by several nodes gives
        // one material and embeds its pictures once.
        if (const auto found = materials.find(&finish); found != materials.end()) return found->second;
        tinygltf::Material material;
        material.name = finish.name;
        material.alphaMode = finish.colour.a < 1 ? "BLEND" : "OPAQUE";
        material.emissiveFactor = {finish.glow.r, finish.glow.g, finish.glow.b};
        material.normalTexture.index = AddTexture(finish.normals);
        auto& pbr = material.pbrMetallicRoughness;
        pbr.baseColorFactor = {finish.colour.r, finish.colour.g, finish.colour.b, finish.colour.a};
        pbr.baseColorTexture.index = AddTexture(finish.albedo);
        pbr.metallicFactor = 0;
        pbr.roughnessFactor = finish.roughness;
        return materials[&finish] = Push(model.materials, material);
    }

    int AddTexture(const QImage& picture) {
        // -1 is the library's index for no texture.
        if (picture.isNull()) return -1;
        QBuffer file;
        if (!picture.save(&file, "JPEG", 82)) throw std::runtime_error("Cannot encode a texture of " + name);
        tinygltf::Image image;
        image.mimeType = "image/jpeg";
        // Target 0 leaves the target unset, as image bytes are neither vertices nor indices.
        image.bufferView = AddView(std::as_bytes(std::span(file.data().constData(), file.size())), 0);
        tinygltf::Texture texture;
        texture.source = Push(model.images, image);
        return Push(model.textures, texture);
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type) {
        // Indices are the only scalars here; they are 16-bit, and everything else is made of
        // floats.
        const bool isIndex = type == TINYGLTF_TYPE_SCALAR;
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(std::as_bytes(std::span(values)),
                                      isIndex ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER);
        accessor.componentType = isIndex ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.type = type;
        accessor.count = values.size();
        return Push(model.accessors, accessor);
    }

    int AddView(std::span<const std::byte> bytes, int target) {
        auto& data = model.buffers.front().data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        view.target = target;
        // Padding keeps each offset a multiple of four, as float data needs: three indices take 6
        // bytes and occupy 8, while byteLength stays 6.
        data.resize(data.size() + (bytes.size() + 3) / 4 * 4);
        std::memcpy(&data[view.byteOffset], bytes.data(), bytes.size());
        return Push(model.bufferViews, view);
    }

    std::string name;
    std::map<const Finish*, int> materials;
};

}  // namespace

ModelFolder::ModelFolder(std::filesystem::path company) : company(std::move(company)) {
    // Needs `this->`, because the parameter of the same name has been moved from. A folder that
    // already exists is fine.
    create_directories(this->company / "models");
}

std::string ModelFolder::Write(const Node& root) const {
    const std::string path = "models/" + root.name + ".glb";
    Document document(root);
    // The flags embed images and buffers, turn off pretty printing and choose the binary format.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&document.model, company / path, true, true, false, true)) {
        throw std::runtime_error("Cannot write " + (company / path).string());
    }
    return path;
}

}  // namespace velmora
