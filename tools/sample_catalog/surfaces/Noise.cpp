/*
 * Derives repeatable, tiling noise from one integer hash. A position is folded into the unit
 * square and scaled to a lattice, and lattice indices that run over an edge wrap to the opposite
 * one. Fractal sums gradient noise at doubling frequencies, while Cells draws its sites once in
 * the constructor and At only reads them.
 */
#include "Noise.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace velmora {
namespace {

uint32_t Hash(uint32_t seed, uint32_t index) {
    uint32_t h = seed * 0x9e3779b9u + index * 0x85ebca6bu;
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    return h ^ (h >> 16);
}

// Without SSE4, std::floor is a library call, and this is the innermost loop.
int Floor(float value) {
    // The cast cuts towards zero, so -0.25 becomes 0; the comparison then holds and takes off 1,
    // which gives -1.
    const int whole = int(value);
    return whole - (value < float(whole));
}

glm::vec2 IntoSquare(glm::vec2 at) { return at - glm::vec2(Floor(at.x), Floor(at.y)); }

/// For an index that is less than `count` outside the range.
int Wrap(int index, int count) { return index < 0 ? index + count : index >= count ? index - count : index; }

float Gradient(glm::vec2 at, glm::ivec2 waves, uint32_t seed) {
    // Each seed shifts the lattice, or the zeros of all octaves would line up in a grid.
    const glm::vec2 shift(float(seed & 0xff) / 256, float(seed >> 8 & 0xff) / 256);
    const glm::vec2 point = IntoSquare(at + shift) * glm::vec2(waves);
    const glm::ivec2 cell(point);
    const glm::vec2 inside = point - glm::vec2(cell);
    const auto corner = [&](int x, int y) {
        // A corner past the last cell takes the hash of the first: with 4 waves, cell 3 and x = 1
        // give Wrap(4, 4) = 0. Without this, a seam would show where the square repeats.
        const uint32_t h = Hash(seed, Wrap(cell.y + y, waves.y) * waves.x + Wrap(cell.x + x, waves.x));
        return float(int16_t(h)) * (inside.x - float(x)) + float(int16_t(h >> 16)) * (inside.y - float(y));
    };
    const glm::vec2 fade = inside * inside * (3.f - 2.f * inside);
    constexpr float kDeviation = 0.19f * 32768;
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), fade.x), glm::mix(corner(0, 1), corner(1, 1), fade.x),
                    fade.y) /
           kDeviation;
}

}  // namespace

// The upper 24 bits fit a float exactly, so the largest result stays below 1, where all 32 bits
// could round up to it.
float Random(uint32_t seed, uint32_t index) { return float(Hash(seed, index) >> 8) / float(1 << 24); }

float Fractal(glm::vec2 at, glm::ivec2 waves, int octaves, float gain, uint32_t seed) {
    float sum = 0, variance = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave, waves *= 2, strength *= gain) {
        sum += strength * Gradient(at, waves, Hash(seed, octave));
        variance += strength * strength;
    }
    // Variances of independent octaves add up, so this keeps the deviation near 1: two octaves
    // with a gain of 0.5 have a variance of 1.25. There must be at least one octave, or this is 0
    // / 0.
    return sum / std::sqrt(variance);
}

glm::vec2 Warp(glm::vec2 at, glm::ivec2 waves, int octaves, float gain, uint32_t seed) {
    return {Fractal(at, waves, octaves, gain, seed), Fractal(at, waves, octaves, gain, ~seed)};
}

Cells::Cells(glm::ivec2 count, float elongation, uint32_t seed) : count(count), seed(seed) {
    for (int index = 0; index < count.x * count.y; ++index) {
        const uint32_t id = Hash(~seed, index);
        const float angle = std::numbers::pi_v<float> * Random(id, 0);
        const float stretch = 1 + elongation * Random(id, 1);
        const float size = glm::mix(0.75f, 1.3f, Random(id, 2));
        const glm::vec2 along(std::cos(angle), std::sin(angle));
        // One axis is divided by the stretch and the other multiplied, so a cell grows longer
        // without growing larger. At reads the sites row by row, in the order they are added here.
        sites.push_back(
            {{Random(id, 3), Random(id, 4)}, along / (size * stretch), glm::vec2(-along.y, along.x) * stretch / size});
    }
}

Cells::Hit Cells::At(glm::vec2 at) const {
    const glm::vec2 point = IntoSquare(at) * glm::vec2(count);
    const glm::ivec2 home(point);
    float nearest = std::numeric_limits<float>::max(), second = nearest;
    glm::ivec2 best{};
    glm::vec2 bestLocal{};
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            const glm::ivec2 cell(Wrap(x, count.x), Wrap(y, count.y));
            const Site& site = sites[cell.y * count.x + cell.x];
            // This takes the unwrapped x and y, so that a site across the seam lies beside the
            // point and not a whole square away.
            const glm::vec2 away = point - glm::vec2(x, y) - site.offset;
            const glm::vec2 local(glm::dot(away, site.along), glm::dot(away, site.across));
            const float distance = glm::dot(local, local);
            // This has to come before `nearest` changes. With nearest 0.2 and second 0.5, a
            // distance of 0.1 pushes the old 0.2 into second place, and one of 0.3 takes that
            // place itself.
            second = std::min(second, std::max(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                best = cell;
                bestLocal = local;
            }
        }
    }
    const int index = best.y * count.x + best.x;
    return {Hash(seed, index), (glm::vec2(best) + sites[index].offset) / glm::vec2(count), bestLocal,
            std::sqrt(second) - std::sqrt(nearest)};
}

}  // namespace velmora
