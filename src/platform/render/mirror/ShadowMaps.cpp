/*
 * Fits a square of ground around the casters and their shadows, rasterises the casters' triangles
 * into two height grids, one seen from straight above and one from the sun, and condenses both
 * into two byte arrays. The constructor sets the square first, because the grids are laid out by
 * its corner and side. CastMap keeps blurred statistics of both grids, while GroundMap folds them
 * into one darkness value a cell at half the resolution.
 */
#include "platform/render/mirror/ShadowMaps.h"

#include <QFloat16>

#include "platform/assets/Mesh.h"
#include "platform/render/mirror/ViewSpace.h"

namespace velmora {
namespace {

constexpr int kSize = ShadowMaps::kCastSize;
constexpr int kGroundSize = ShadowMaps::kGroundSize;
/// The share of the square's side that is kept free along each edge, for the blur to fade out in.
constexpr float kMargin = 0.11f;

/// Four values a cell, which the compiler works on at once.
using Cell = float __attribute__((vector_size(16)));

/// Where a point's shadow falls on the ground.
Vec2 AlongLight(Vec3 point, Vec3 toLight) {
    // The point slides along the light to height zero, so toLight.y must not be zero. With kToSun
    // a point 1 high lands about 0.57 further in x and 0.70 less in z; with kUp it keeps its x and
    // z.
    return Vec2(point.x, point.z) - Vec2(toLight.x, toLight.z) / toLight.y * point.y;
}

/// Raises the cells under a triangle that faces the light to its height. Corners are (column, row, height).
void Raise(std::vector<float>& heights, Vec3 a, Vec3 b, Vec3 c, float winding) {
    const Vec3 ab = b - a, ac = c - a;
    const float area = ab.x * ac.y - ab.y * ac.x;
    // The area is twice the triangle's, in cells and signed. This drops triangles that face away,
    // and slivers too thin to divide by; written as a negation, it drops NaN too.
    if (!(area * winding > 1e-6f)) return;
    // Cell centres lie at whole numbers, so corners from 3.2 to 5.7 cover cells 4 and 5. The
    // clamps keep indices inside the grid and leave an empty range for a triangle beyond an edge.
    const glm::ivec2 first = glm::ivec2(glm::clamp(Vec2(glm::min(a, glm::min(b, c))), 0.f, 1.f * kSize)) + 1;
    const glm::ivec2 last(glm::clamp(Vec2(glm::max(a, glm::max(b, c))), 0.f, kSize - 1.f));
    const Vec2 towardsB = Vec2(ac.y, -ac.x) / area, towardsC = Vec2(-ab.y, ab.x) / area;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 offset = Vec2(column, row) - Vec2(a);
            const float u = glm::dot(offset, towardsB), v = glm::dot(offset, towardsC);
            // u and v are the weights of b and c. The small tolerance lets both neighbours claim a
            // cell on their shared edge, so that rounding leaves no hole there.
            const bool inside = std::min({u, v, 1 - u - v}) > -1e-4f;
            float& height = heights[row * kSize + column];
            height = std::max(height, inside ? a.z + u * ab.z + v * ac.z : 0);
        }
    }
}

/// The height of the first thing that light meets on its way to each cell.
std::vector<float> Heights(const std::vector<ShadowCaster>& casters, const Mat4& toView, Vec3 toLight,
                           const ShadowMaps& maps) {
    std::vector<float> heights(kSize * kSize);
    std::vector<Vec3> corners;
    for (const ShadowCaster& caster : casters) {
        const MeshData& data = caster.mesh->Data();
        const Mat4 matrix = toView * caster.localToWorld;
        corners.clear();
        for (Vec3 vertex : data.vertices) {
            const Vec3 point = matrix * Vec4(vertex, 1);
            corners.emplace_back((AlongLight(point, toLight) - maps.corner) * (kSize / maps.side) - 0.5f, point.y);
        }
        // A mirroring matrix turns the corners' order round, and toView mirrors once already. A
        // matrix that flattens the mesh gives 0, and then Raise skips all its triangles.
        const float winding = -glm::sign(glm::determinant(glm::mat3(matrix)));
        const auto& indices = data.triangles;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Raise(heights, corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], winding);
        }
    }
    return heights;
}

/// Two box filters along each axis. Beyond the edges lies zero.
void Blur(std::vector<Cell>& cells, int size, int radius) {
    std::vector<Cell> turned(cells.size());
    const float weight = 1.0f / (2 * radius + 1);
    // Each pass blurs along the rows and writes them out as columns, so the passes alternate
    // between the axes and an even number is needed to end the right way round.
    for (int pass = 0; pass < 4; ++pass) {
        for (int row = 0; row < size; ++row) {
            const Cell* line = &cells[row * size];
            Cell sum{};
            // The sum slides along the line, which makes the cost independent of the radius. The
            // negative columns only fill it before the first cell is written.
            for (int column = -radius; column < size; ++column) {
                if (column + radius < size) sum += line[column + radius];
                if (column >= 0) turned[column * size + row] = sum * weight;
                if (column >= radius) sum -= line[column - radius];
            }
        }
        cells.swap(turned);
    }
}

QByteArray CastMap(const std::vector<float>& above, const std::vector<float>& sun) {
    std::vector<Cell> cells(above.size());
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = Cell{above[i], above[i] * above[i], sun[i], sun[i] * sun[i]};
    Blur(cells, kSize, 2);
    for (Cell& cell : cells) {
        // The deviation is the root of the mean square less the squared mean: heights 0 and 2 in
        // equal parts give 1, 2 and so 1. Rounding can push the difference below zero, hence the
        // max.
        for (int mean : {0, 2}) cell[mean + 1] = std::sqrt(std::max(cell[mean + 1] - cell[mean] * cell[mean], 0.0f));
    }
    const auto count = static_cast<qsizetype>(cells.size()) * 4;
    QByteArray bytes(count * sizeof(qfloat16), Qt::Uninitialized);
    qFloatToFloat16(reinterpret_cast<qfloat16*>(bytes.data()), reinterpret_cast<const float*>(cells.data()), count);
    return bytes;
}

QByteArray GroundMap(const std::vector<float>& above, const std::vector<float>& sun, float side) {
    // Something low, such as a paving, darkens the ground less far out than a grave does.
    const float perLow = 1 / (0.006f * side), perHigh = 1 / (0.05f * side);
    std::vector<Cell> near(kGroundSize * kGroundSize);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const int i = row * kSize + column;
            // Averages two by two cells into one, which relies on kSize being twice kGroundSize.
            near[row / 2 * kGroundSize + column / 2] +=
                Cell{std::min(above[i] * perLow, 1.f), std::min(above[i] * perHigh, 1.f),
                     std::min(sun[i] * perHigh, 1.f)} /
                4;
        }
    }
    std::vector<Cell> far = near;
    Blur(near, kGroundSize, 1);
    // The radius comes to 4 cells, and two filters reach 8, which stays within the margin of about
    // 10.5 cells.
    Blur(far, kGroundSize, static_cast<int>(kMargin * kGroundSize / 2) - 1);

    QByteArray bytes(kGroundSize * kGroundSize, Qt::Uninitialized);
    for (size_t i = 0; i < near.size(); ++i) {
        // Where all shares are 1, the light is 0.4 * 0.6 * 0.8 = 0.192, and the byte becomes 206.
        const float light = (1 - 0.6f * near[i][0]) * (1 - 0.4f * far[i][1]) * (1 - 0.1f * (near[i][2] + far[i][2]));
        bytes[i] = static_cast<char>(std::lround(255 * (1 - light)));
    }
    return bytes;
}

}  // namespace

ShadowMaps::ShadowMaps(const std::vector<ShadowCaster>& casters, float groundHeight) {
    // Mirrors x and puts the ground at height 0, the value that empty cells have.
    Mat4 toView(1);
    toView[0].x = kMirrorX.x;
    toView[3].y = -groundHeight;

    Vec2 min(casters.empty() ? 0 : INFINITY), max = -min;
    for (const ShadowCaster& caster : casters) {
        const Bounds box = caster.mesh->LocalBounds().Transformed(toView * caster.localToWorld);
        // The box grows only towards where the shadow of its top falls; a top below the ground
        // adds nothing.
        const Vec2 reach = AlongLight(kUp * std::max(box.Max().y, 0.0f), kToSun);
        min = glm::min(min, Vec2(box.Min().x, box.Min().z) + glm::min(reach, 0.0f));
        max = glm::max(max, Vec2(box.Max().x, box.Max().z) + glm::max(reach, 0.0f));
    }
    // An extent of 3.9 gives a side of 5, with 0.55 free at each edge. The least extent keeps the
    // side above zero when there are no casters.
    side = std::max({max.x - min.x, max.y - min.y, 0.01f}) / (1 - 2 * kMargin);
    corner = (min + max - side) / 2.0f;

    const std::vector<float> above = Heights(casters, toView, kUp, *this),
                             sun = Heights(casters, toView, kToSun, *this);
    cast = CastMap(above, sun);
    ground = GroundMap(above, sun, side);
}

}  // namespace velmora
