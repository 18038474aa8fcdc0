#include "platform/render/mirror/AssetCache.h"

#include <QQuick3DTextureData>

#include "platform/assets/Mesh.h"
#include "platform/assets/Texture.h"
#include "platform/render/mirror/ViewSpace.h"

namespace velmora {
namespace {

constexpr qsizetype kUnusedTextureBytes = 64 << 20;

struct Vertex {
    Vec3 position, normal, tangent, binormal;
    Vec2 uv;
};

template <class T>
QByteArray BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

void Fill(QQuick3DGeometry& geometry, const Mesh& mesh, bool mirrored) {
    const MeshData& data = mesh.Data();
    const Vec3 flip = mirrored ? kMirrorX : kOne;
    std::vector<Vertex> vertices;
    vertices.reserve(data.vertices.size());
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        const Vec3 tangent = data.tangents[i], binormal = glm::cross(data.normals[i], tangent) * data.tangents[i].w;
        vertices.push_back(
            {data.vertices[i] * flip, data.normals[i] * flip, tangent * flip, binormal * flip, data.uv[i]});
    }
    std::vector<std::uint32_t> indices = data.triangles;
    for (size_t i = 0; mirrored && i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);

    using Attribute = QQuick3DGeometry::Attribute;
    geometry.clear();
    geometry.setStride(sizeof(Vertex));
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    geometry.addAttribute(Attribute::TangentSemantic, offsetof(Vertex, tangent), Attribute::F32Type);
    geometry.addAttribute(Attribute::BinormalSemantic, offsetof(Vertex, binormal), Attribute::F32Type);
    geometry.addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry.setVertexData(BytesOf(vertices));
    geometry.setIndexData(BytesOf(indices));

    const Bounds bounds{mesh.LocalBounds().center * flip, mesh.LocalBounds().extents};
    const QVector3D min = ToQt(bounds.Min()), max = ToQt(bounds.Max());
    geometry.setBounds(min, max);
    for (const auto& [first, count] : data.parts) geometry.addSubset(first, count, min, max);
    geometry.update();
}

/// Qt 6.4 leaves a watch on a geometry or texture for each model or material that used it, and calls into them when
/// the resource goes, even when they have gone first. The cache lets go of a resource only when nothing shows it any
/// more, so every watch that is left is such a stale one.
template <class T>
std::shared_ptr<T> Watched(T* resource) {
    return std::shared_ptr<T>(resource, [](T* doomed) {
        QObject::disconnect(doomed, &QObject::destroyed, nullptr, nullptr);
        delete doomed;
    });
}

}  // namespace

AssetCache::Resource AssetCache::GeometryOf(const MeshPtr& mesh, bool mirrored) {
    auto& [geometry, version] = geometries_[mesh][mirrored];
    if (!geometry) {
        geometry = Watched(new QQuick3DGeometry);
        stage_.Adopt(*geometry);
    }
    if (std::exchange(version, mesh->Version()) != mesh->Version()) Fill(*geometry, *mesh, mirrored);
    return geometry;
}

AssetCache::Resource AssetCache::TextureOf(const TexturePtr& texture) {
    TextureEntry& entry = textures_[texture];
    if (entry.texture) return entry.texture;

    const Texture::Sampling& sampling = texture->GetSampling();
    entry.texture = Watched(
        stage_.Create("textureNode", {{"generateMipmaps", sampling.mipmaps}, {"repeats", sampling.repeat}}).release());
    // Qt keeps the pixels beside the uploaded texture; for a texture made from rows they are the texture's own:
    // the bytes are shared, not copied, as Qt takes them by a const reference.
    Texture::Rows rows = texture->BottomUpRows();
    entry.bytes = rows.rgba.size();
    auto* data = new QQuick3DTextureData(entry.texture.get());
    data->setSize(rows.size);
    data->setFormat(QQuick3DTextureData::RGBA8);
    data->setTextureData(rows.rgba);
    entry.texture->setProperty("textureData", QVariant::fromValue(data));
    return entry.texture;
}

void AssetCache::ForgetDead() {
    const auto isDead = [](const auto& item) { return item.first.expired(); };
    std::erase_if(geometries_, isDead);
    std::erase_if(textures_, isDead);
}

void AssetCache::Trim() {
    ForgetDead();

    ++trims_;
    qsizetype unused = 0;
    for (auto& [asset, entry] : textures_) {
        if (entry.texture.use_count() > 1) {
            entry.lastUse = trims_;
        } else {
            unused += entry.bytes;
        }
    }
    while (unused > kUnusedTextureBytes) {
        const auto oldest =
            std::ranges::min_element(textures_, {}, [](const auto& item) { return item.second.lastUse; });
        unused -= oldest->second.bytes;
        textures_.erase(oldest);
    }
}

}  // namespace velmora
