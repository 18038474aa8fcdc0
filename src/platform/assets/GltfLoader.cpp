/*
 * Parses a binary glTF file held in memory and builds an object tree from it, with meshes,
 * materials and textures made on first use and shared by index. The constructor parses; Build then
 * walks the nodes, collects the settings found in their extras, and applies them once the tree
 * stands. Vertices, poses and given box centers are all mirrored along x, and these changes have
 * to agree with one another. Offsets and vertex indices from the file are checked before they are
 * used, and a problem ends the load with a ContentError through Fail.
 */
#include "platform/assets/GltfLoader.h"

#include <cstring>
#include <span>

#include <QFileInfo>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "platform/Lists.h"
#include "platform/assets/Texture.h"
#include "platform/content/TemplateSettings.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace velmora {
namespace {

// Multiplying by this flips x. Whatever depends on handedness must change with it: rotations, the
// tangent's w and the order of triangle corners.
constexpr Vec3 kMirror{-1, 1, 1};
constexpr int kDeepestNode = 64;

template <class T>
double Unpack(const unsigned char* bytes, bool normalized) {
    // Copied byte by byte because the data need not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    if (!normalized || std::is_floating_point_v<T>) return value;
    // A normalized integer is a fraction of its type's largest value: the byte 51 gives 51 / 255 =
    // 0.2.
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

class GltfFile {
public:
    GltfFile(AssetLibrary& library, const QString& path, const QByteArray& bytes) : library_(library), path_(path) {
        tinygltf::TinyGLTF parser;
        // BuildNode reads the extras as JSON text, which the parser keeps only with this switched
        // on.
        parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
        // Leaves pictures undecoded while parsing; TextureAt decodes the ones that a material
        // uses, straight from their buffer view.
        parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                                 void*) { return true; },
                              nullptr);
        // A model must be whole in itself: it may not read other files.
        parser.SetFsCallbacks(
            {[](const std::string&, void*) { return false; }, [](const std::string& file, void*) { return file; },
             [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }, nullptr,
             nullptr});
        std::string error, warning;
        bool parsed = false;
        // An exception out of the parser becomes an ordinary message here, so that callers meet a
        // ContentError either way.
        try {
            parsed = parser.LoadBinaryFromMemory(
                &model_, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.constData()), Count(bytes));
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        if (!parsed) Fail({}, "not a binary glTF model: " + QString::fromStdString(error).trimmed());
    }

    std::unique_ptr<Object> Build() {
        // The default scene is -1 when the file names none, which selects scene 0.
        const auto& roots = At(model_.scenes, std::max(model_.defaultScene, 0), "scenes").nodes;
        auto root = std::make_unique<Object>(QFileInfo(path_).baseName());
        // A single root node becomes the returned object itself and may rename it. Several root
        // nodes become children of an object named after the file.
        for (int index : roots) BuildNode(index, roots.size() == 1 ? *root : root->AddChild(), 0);
        ApplySettings(*root, settings_);
        // Has to follow ApplySettings, which puts the given centers on the colliders; before that
        // there would be nothing to mirror.
        MirrorGivenBoxCenters();
        return root;
    }

private:
    [[noreturn]] void Fail(const QString& field, const QString& problem) const {
        throw ContentError(path_, field, problem);
    }

    // Lookup for indices that come from the file; a bad one is reported as, for example,
    // "nodes[7]".
    template <class T>
    const T& At(const std::vector<T>& list, int index, const QString& name) const {
        const T* entry = EntryAt(list, index);
        if (!entry) Fail(QString("%1[%2]").arg(name).arg(index), "no such entry");
        return *entry;
    }

    void BuildNode(int index, Object& object, int depth) {
        const auto& node = At(model_.nodes, index, "nodes");
        if (!node.name.empty()) object.name = QString::fromStdString(node.name);
        const QString field = "node \"" + object.name + '"';
        // Checked before descending. A node reached twice, through a cycle or through two parents,
        // fails on the second visit, and the depth limit bounds the recursion. Since visited_ is
        // never cleared, Build can run once per GltfFile.
        if (depth > kDeepestNode || !visited_.insert(index).second) Fail(field, "the nodes do not form a tree");

        ReadPose(node, object, field);
        if (node.mesh >= 0) {
            auto& renderer = object.Add<Renderer>();
            renderer.mesh = MeshAt(node.mesh);
            // One material per primitive, in the order in which AppendPrimitive adds parts, so
            // material n belongs to part n. MeshAt has already checked the mesh index, so the
            // plain subscript is in range.
            for (const auto& primitive : model_.meshes[node.mesh].primitives) {
                renderer.materials.push_back(MaterialAt(primitive.material));
            }
        }
        if (node.extras.IsObject()) {
            const auto extras = QByteArray::fromStdString(node.extras_json_string);
            // Keeps a pointer to the object until the whole tree is built, so objects must not
            // move in the meantime.
            settings_.push_back({&object, ContentReader::Parse(library_, path_, field, extras)});
        }
        for (int child : node.children) BuildNode(child, object.AddChild(), depth + 1);
    }

    void ReadPose(const tinygltf::Node& node, Object& object, const QString& field) const {
        Vec3 position = kZero, scale = kOne;
        Quat turn = kNoRotation;
        // A node gives either a matrix or separate values; the latter win if both are there. Skew
        // and perspective from the matrix are dropped.
        if (node.matrix.size() == 16) {
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(Mat4(glm::make_mat4(node.matrix.data())), scale, turn, position, skew, perspective);
        }
        if (node.translation.size() == 3) position = glm::make_vec3(node.translation.data());
        if (node.scale.size() == 3) scale = glm::make_vec3(node.scale.data());
        // glTF stores x, y, z, w, while the constructor takes w first.
        if (const auto& q = node.rotation; q.size() == 4) turn = glm::dquat(q[3], q[0], q[1], q[2]);
        // A NaN or infinity in any component carries through to the sum, so one test covers all
        // three. Lengths are never negative, so infinities can't cancel.
        if (!std::isfinite(glm::length(position) + glm::length(scale) + glm::length(turn)))
            Fail(field, "impossible pose");

        object.SetLocalPosition(position * kMirror);
        // Mirroring x flips the x of the rotation axis and reverses the sense of the turn.
        // Together that keeps x and negates y and z: a quarter turn about y becomes a quarter turn
        // the other way, and a turn about x stays as it is.
        object.SetLocalRotation(glm::normalize(Quat(turn.w, turn.x, -turn.y, -turn.z)));
        // Scale works along the object's own axes and has no side, so the mirror leaves it alone.
        object.SetLocalScale(scale);
    }

    void MirrorGivenBoxCenters() const {
        for (const auto& [node, settings] : settings_) {
            // A center in the settings is written in the file's axes, so (2, 0, 1) becomes (-2, 0,
            // 1). Where the settings give none, the collider keeps what it has.
            if (settings["components"].Unquoted()["BoxCollider"]["center"].Exists())
                node->Get<BoxCollider>()->center *= kMirror;
        }
    }

    // The span points into model_ and is valid as long as this object lives.
    std::span<const unsigned char> ViewBytes(int index) const {
        const auto& view = At(model_.bufferViews, index, "bufferViews");
        const auto& data = At(model_.buffers, view.buffer, "buffers").data;
        // Subtracting instead of adding avoids overflow, and the first test keeps the difference
        // from going below zero. In a buffer of 100 bytes, offset 90 with length 20 fails because
        // 20 > 10.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
            Fail(QString("bufferViews[%1]").arg(index), "reaches past its buffer");
        }
        return std::span(data).subspan(view.byteOffset, view.byteLength);
    }

    // Reads an accessor as vectors of N components, converting its stored type through double to
    // T. Signed integer types, sparse accessors and a different component count are refused.
    template <int N, class T = float>
    std::vector<glm::vec<N, T>> ReadAccessor(int index) const {
        const auto& accessor = At(model_.accessors, index, "accessors");
        const QString field = QString("accessors[%1]").arg(index);
        double (*unpack)(const unsigned char*, bool) = nullptr;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: unpack = Unpack<float>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: unpack = Unpack<std::uint32_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: unpack = Unpack<std::uint16_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: unpack = Unpack<std::uint8_t>; break;
            default: break;
        }
        if (!unpack || accessor.sparse.isSparse || tinygltf::GetNumComponentsInType(accessor.type) != N) {
            Fail(field, "unsupported kind of data");
        }

        const auto bytes = ViewBytes(accessor.bufferView);
        const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // A byteStride of 0 means tightly packed, so three floats are then 12 bytes apart.
        // ViewBytes has checked the view's index by now.
        const size_t stride = std::max(model_.bufferViews[accessor.bufferView].byteStride, size * N);
        // The last element needs its own bytes but no padding after it: three float triples at
        // stride 16 take 2 * 16 + 12 = 44 bytes. Zero is ruled out first because count - 1 would
        // wrap, and count and offset are compared on their own before they enter the sum.
        if (accessor.count == 0 || accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
            accessor.byteOffset + (accessor.count - 1) * stride + size * N > bytes.size()) {
            Fail(field, "reaches past its data");
        }

        std::vector<glm::vec<N, T>> values(accessor.count);
        for (size_t i = 0; i < accessor.count; ++i) {
            for (int axis = 0; axis < N; ++axis) {
                const double value =
                    unpack(&bytes[accessor.byteOffset + i * stride + axis * size], accessor.normalized);
                // Written as a negation so that NaN fails too. The limit also keeps indices within
                // int before the cast.
                if (!(std::abs(value) < 1e9)) Fail(field, "holds an impossible number");
                values[i][axis] = static_cast<T>(value);
            }
        }
        return values;
    }

    /// Empty when the primitive lacks the attribute or has too few or too many of it.
    template <int N>
    std::vector<glm::vec<N, float>> ReadAttribute(const tinygltf::Primitive& primitive, const char* name,
                                                  std::optional<size_t> count = {}) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return {};
        auto values = ReadAccessor<N>(found->second);
        if (count && values.size() != *count) values.clear();
        return values;
    }

    // Adds one primitive to the mesh's shared arrays. If it has no usable normals or tangents,
    // those arrays end up shorter than the vertices, and Mesh works them out again for the whole
    // mesh.
    void AppendPrimitive(const tinygltf::Primitive& primitive, const QString& field, MeshData& data) const {
        const auto positions = ReadAttribute<3>(primitive, "POSITION");
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || positions.empty()) Fail(field, "expected triangles");
        // Taken before the vertices are added: the primitive's indices start at 0, so with 4
        // vertices already there its index 2 becomes 6.
        const int base = Count(data.vertices), count = Count(positions);

        for (Vec3 position : positions) data.vertices.push_back(position * kMirror);
        for (Vec3 normal : ReadAttribute<3>(primitive, "NORMAL", count)) data.normals.push_back(normal * kMirror);
        // A mirror reverses cross products, so w changes sign to keep cross(normal, tangent) * w
        // on the mirrored bitangent.
        for (Vec4 tangent : ReadAttribute<4>(primitive, "TANGENT", count))
            data.tangents.push_back(tangent * Vec4(kMirror, -1));
        // glTF counts v from the top of the picture; here it grows upward.
        for (Vec2 uv : ReadAttribute<2>(primitive, "TEXCOORD_0", count)) data.uv.emplace_back(uv.x, 1 - uv.y);
        // Pads a primitive without coordinates with zeros; otherwise the next primitive's
        // coordinates would slide onto its vertices.
        data.uv.resize(data.vertices.size());

        std::vector<glm::vec<1, int>> indices;
        if (primitive.indices >= 0) indices = ReadAccessor<1, int>(primitive.indices);
        // Without indices the vertices are used in order, three to a triangle.
        for (int i = 0; primitive.indices < 0 && i < count; ++i) indices.emplace_back(i);
        // The part must be recorded before its triangles are added, as its start is the current
        // length. Eight indices give a count of 6, matching the loop, which skips the incomplete
        // last triangle.
        data.parts.push_back({Count(data.triangles), Count(indices) / 3 * 3});
        for (int first = 0; first + 2 < Count(indices); first += 3) {
            // The mirror turns every triangle inside out.
            for (int corner : {0, 2, 1}) {
                const int vertex = indices[first + corner].x;
                if (vertex < 0 || vertex >= count) Fail(field, "a triangle names a vertex that is not there");
                data.triangles.push_back(base + vertex);
            }
        }
    }

    // Nodes that name the same mesh get the same Mesh, so changing its vertices shows in all of
    // them.
    MeshPtr MeshAt(int index) {
        MeshPtr& mesh = meshes_[index];
        if (mesh) return mesh;
        MeshData data;
        for (const auto& primitive : At(model_.meshes, index, "meshes").primitives) {
            AppendPrimitive(primitive, QString("meshes[%1]").arg(index), data);
        }
        return mesh = std::make_shared<Mesh>(std::move(data));
    }

    TexturePtr TextureAt(int index) {
        const int source = At(model_.textures, index, "textures").source;
        // Cached by image rather than by texture index, so two textures with the same image share
        // one Texture.
        TexturePtr& texture = textures_[source];
        if (texture) return texture;
        const auto& image = At(model_.images, source, "images");
        if (image.bufferView < 0) Fail(QString("images[%1]").arg(source), "the picture must be embedded in the model");
        const auto bytes = ViewBytes(image.bufferView);
        return texture = Texture::FromEncoded({reinterpret_cast<const char*>(bytes.data()), Count(bytes)});
    }

    MaterialPtr MaterialAt(int index) {
        MaterialPtr& material = materials_[index];
        if (material) return material;
        material = std::make_shared<Material>();
        // Primitives without a material carry -1 and share one default Material under that key.
        if (index < 0) return material;

        const auto& source = At(model_.materials, index, "materials");
        const auto& pbr = source.pbrMetallicRoughness;
        material->name = QString::fromStdString(source.name);
        // Both of glTF's other modes, MASK and BLEND, end up here.
        if (source.alphaMode != "OPAQUE") material->shader = "Transparent";
        if (pbr.baseColorFactor.size() == 4) {
            // The file's factor is linear while _Color is stored as sRGB: 0.5 becomes about 0.735.
            // Alpha passes through unconverted.
            const Vec4 color =
                glm::convertLinearToSRGB(glm::clamp(Vec4(glm::make_vec4(pbr.baseColorFactor.data())), 0.0f, 1.0f));
            material->Set("_Color", Color{color.r, color.g, color.b, color.a});
        }
        material->Set("_Metallic", static_cast<float>(pbr.metallicFactor));
        // Smoothness is the complement of roughness: 0.3 gives 0.7.
        material->Set("_Smoothness", static_cast<float>(1 - pbr.roughnessFactor));
        if (pbr.baseColorTexture.index >= 0) material->Set("_MainTex", TextureAt(pbr.baseColorTexture.index));
        if (source.normalTexture.index >= 0) {
            material->Set("_BumpMap", TextureAt(source.normalTexture.index));
            material->Set("_BumpScale", static_cast<float>(source.normalTexture.scale));
        }
        if (source.occlusionTexture.index >= 0) {
            material->Set("_OcclusionMap", TextureAt(source.occlusionTexture.index));
            material->Set("_OcclusionStrength", static_cast<float>(source.occlusionTexture.strength));
        }
        return material;
    }

    AssetLibrary& library_;
    QString path_;
    tinygltf::Model model_;
    std::set<int> visited_;
    std::vector<NodeSettings> settings_;
    std::map<int, MeshPtr> meshes_;
    std::map<int, TexturePtr> textures_;
    std::map<int, MaterialPtr> materials_;
};

}  // namespace

std::unique_ptr<Object> LoadGltf(AssetLibrary& library, const QString& path, const QByteArray& bytes) {
    return GltfFile(library, path, bytes).Build();
}

}  // namespace velmora
