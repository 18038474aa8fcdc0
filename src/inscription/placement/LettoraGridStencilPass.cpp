#include "inscription/placement/LettoraGridStencilPass.h"

#include "configurator/Hints_Manager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/assets/Texture.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

/// Standing on the middle of its lower edge, where the grid is placed at the memorial's foot.
MeshPtr Rectangle(Vec2 size) {
    const float h = size.x * 0.5f;
    MeshData data;
    data.vertices = {{-h, 0, 0}, {h, 0, 0}, {h, size.y, 0}, {-h, size.y, 0}};
    data.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    data.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(data));
}

constexpr int kCoverageSide = 96;

}  // namespace

TexturePtr LettoraGridStencilPass::Coverage(const Object& grid, Vec2 area, LayerMask surfaces) {
    // A ray back through each texel, from a few centimetres in front of the grid, finds the stone behind it. The grid
    // stands where the face stands furthest out, so a curved or leaning face lies up to several centimetres behind it.
    constexpr float kFront = 0.05f, kReach = 0.25f;
    QImage image(kCoverageSide, kCoverageSide, QImage::Format_RGBA8888);
    const Vec3 back = Normalized(-grid.Forward());
    for (int row = 0; row < kCoverageSide; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // The picture's first row is its top.
        const float y = area.y * (1 - (row + 0.5f) / kCoverageSide);
        for (int column = 0; column < kCoverageSide; ++column) {
            const float x = area.x * ((column + 0.5f) / kCoverageSide - 0.5f);
            const Vec3 point = grid.TransformPoint({x, y, 0});
            const bool onStone = Physics::Raycast({point - back * kFront, back}, kReach, surfaces).has_value();
            line[column] = onStone ? 0xffffffff : 0xff000000;
        }
    }
    return Texture::FromImage(std::move(image), {.mipmaps = false, .repeat = false, .linear = true});
}

void LettoraGridStencilPass::Describe(Fields& fields) { fields("stencilFeather", stencilFeather); }

TexturePtr LettoraGridStencilPass::Holes(Vec4 area, const std::vector<GridHole>& holes) {
    // Texels of about 2 mm: well below the soft border, which the view's filtering then draws smoothly.
    constexpr float kTexel = 0.002f;
    static constexpr int kMost = 512;
    const auto texels = [](float length) {
        return std::clamp(static_cast<int>(std::ceil(std::max(length, 0.0f) / kTexel)), 8, kMost);
    };
    const int width = texels(area.z), height = texels(area.w);
    // Grey, so that the order of the channels does not matter.
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(Qt::white);
    const float stepX = area.z / width, stepY = area.w / height;
    const auto fade = [](float from, float value) {
        if (from >= 1) return value < 1 ? 0.0f : 1.0f;
        const float t = std::clamp((value - from) / (1 - from), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    for (const GridHole& hole : holes) {
        const Vec2 centre(hole.rectangle.x, hole.rectangle.y), half(hole.rectangle.z, hole.rectangle.w);
        if (half.x <= 0 || half.y <= 0 || stepX <= 0 || stepY <= 0) continue;
        const float c = hole.turn.x, s = hole.turn.y;
        // Only the texels under the turned rectangle's bounds can change.
        const Vec2 reach(std::abs(c) * half.x + std::abs(s) * half.y, std::abs(s) * half.x + std::abs(c) * half.y);
        const int firstColumn = std::max(0, static_cast<int>(std::floor((centre.x - reach.x - area.x) / stepX)));
        const int lastColumn = std::min(width - 1, static_cast<int>(std::ceil((centre.x + reach.x - area.x) / stepX)));
        // The picture's first row is its top.
        const int firstRow = std::max(0, static_cast<int>(std::floor((area.y + area.w - centre.y - reach.y) / stepY)));
        const int lastRow =
            std::min(height - 1, static_cast<int>(std::ceil((area.y + area.w - centre.y + reach.y) / stepY)));
        for (int row = firstRow; row <= lastRow; ++row) {
            const float y = area.y + area.w - (row + 0.5f) * stepY - centre.y;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const float x = area.x + (column + 0.5f) * stepX - centre.x;
                const Vec2 q(std::abs(c * x + s * y) / half.x, std::abs(-s * x + c * y) / half.y);
                const float kept = std::max(fade(hole.turn.z, q.x), fade(hole.turn.w, q.y));
                if (kept >= 1) continue;
                // Where holes overlap, what each of them keeps multiplies.
                const int value = static_cast<int>(std::lround(static_cast<float>(qRed(line[column])) * kept));
                line[column] = qRgba(value, value, value, 255);
            }
        }
    }
    return Texture::FromImage(std::move(image), {.mipmaps = false, .repeat = false, .linear = true});
}

void LettoraGridStencilPass::LateUpdate() {
    Renderer* renderer = Owner().Get<Renderer>();
    if (!renderer) return;
    FitToArea(*renderer);
    KeepClearOfPlanes(*renderer);
}

void LettoraGridStencilPass::KeepClearOfPlanes(Renderer& renderer) {
    occlusionPins.clear();
    if (LettoraPlacementManager::Instance) LettoraPlacementManager::Instance->GetGridOcclusionPins(occlusionPins);
    holes_.clear();
    for (LettoraPin* pin : occlusionPins) {
        const BoxCollider* collider =
            pin->universalPlanePrefab ? pin->universalPlanePrefab->Get<BoxCollider>() : nullptr;
        if (collider) holes_.push_back(GridHoleFor(Owner(), *collider, stencilFeather));
    }
    // The map is made again only when a plane or the grid's area has changed, as while content is dragged.
    if (clearedFor_ && clearedFor_->first == gridArea_ && clearedFor_->second == holes_) return;
    clearedFor_.emplace(gridArea_, holes_);
    renderer.propertyBlock.Set("_Holes", Holes(gridArea_, holes_));
}

LayerMask LettoraGridStencilPass::StoneFaces() const {
    // The faces that content is cut into: those that the pins' projectors bend it onto.
    LayerMask faces;
    if (LettoraPlacementManager::Instance) {
        for (const Ref<LettoraPin>& pin : LettoraPlacementManager::Instance->Pins()) {
            if (pin && pin->surfaceProjector) faces = faces | pin->surfaceProjector->surfaceLayer;
        }
    }
    if (faces != LayerMask{}) return faces;
    const auto* shown = hints.Get();
    return shown ? shown->gridSurfaceMask : faces;
}

void LettoraGridStencilPass::FitToArea(Renderer& renderer) {
    if (!hints) return;
    const Vec2 area{hints->MemorialWidth(), hints->MemorialHeight()};
    if (area.x <= 0 || area.y <= 0) return;
    if (area != area_) {
        area_ = area;
        renderer.mesh = Rectangle(area);
        gridArea_ = Vec4(-area.x * 0.5f, 0, area.x, area.y);
        renderer.propertyBlock.Set("_GridArea", gridArea_);
    }
    // The stone under the grid changes only when the grid moves or the memorial changes size.
    const Pose pose{Owner().Position(), Owner().Rotation(), area};
    if (pose == coveredPose_) return;
    coveredPose_ = pose;
    renderer.propertyBlock.Set("_Coverage", Coverage(Owner(), area, StoneFaces()));
}

}  // namespace velmora
