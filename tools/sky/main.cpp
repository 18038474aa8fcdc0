// Paints the surroundings that light the stone and that its polish mirrors, as a Radiance panorama: a bright court
// with the shadows of trees on it, a tree line, and soft clouds. A value of 1 is as bright as white paper.

#include <cmath>
#include <fstream>
#include <iostream>

#include <glm/glm.hpp>
#include <glm/gtc/noise.hpp>

namespace {

using glm::mix;
using glm::smoothstep;
using glm::vec3;

constexpr int kWidth = 1024, kHeight = 512;

/// Roughly -1 to 1.
float Billows(vec3 point, int octaves) {
    float sum = 0, weight = 1;
    for (int i = 0; i < octaves; ++i, weight *= 0.5f, point = point * 2.03f + 7.1f) sum += weight * glm::perlin(point);
    return sum;
}

/// 1 behind the visitor, 0 behind the monument.
float Frontness(vec3 direction) { return smoothstep(-0.5f, 0.8f, direction.z); }

// A slab mirrors the low sky behind the monument at a flat angle, where polish reflects most. That part is kept deep,
// or every stone would turn pale.
vec3 Sky(vec3 direction) {
    const float light = glm::max(Frontness(direction), smoothstep(0.5f, 0.95f, direction.y));
    const vec3 clear = vec3(0.88f, 0.98f, 1.16f) * mix(0.2f, 0.55f, light);
    const vec3 cloud = vec3(1.02f, 1, 0.97f) * mix(1.15f, 1.3f, light);
    const float cover = Billows(direction * vec3(2.6f, 5.5f, 2.6f) + vec3(3.3f, 0.4f, 1.9f), 5);
    return mix(clear, cloud, smoothstep(-0.15f, 0.65f, cover));
}

// Seen from above, an upright face mirrors the ground in front of it: this is what makes gold lettering shine.
vec3 Court(vec3 direction) {
    const float sunlit = smoothstep(-0.45f, 0.45f, Billows(direction * vec3(3.4f, 2.2f, 3.4f) + 11.3f, 3));
    const float far = smoothstep(-0.95f, -0.35f, direction.y);
    return vec3(1.03f, 1, 0.94f) * mix(0.35f, mix(0.35f, 1.25f, sunlit), far) * mix(0.6f, 1.0f, Frontness(direction));
}

vec3 Surroundings(vec3 direction) {
    const float front = Frontness(direction);
    const float crowns = mix(0.2f, 0.05f, front) * (1 + 0.9f * Billows(direction * vec3(5, 2.5f, 5), 5));
    const vec3 trees = vec3(0.9f, 1, 0.88f) * mix(0.07f, 0.4f, front);
    const vec3 above = mix(trees, Sky(direction), smoothstep(-0.015f, 0.015f, direction.y - crowns));
    return mix(Court(direction), above, smoothstep(-0.04f, 0.01f, direction.y));
}

void WritePixel(std::ostream& file, vec3 color) {
    int exponent = 0;
    std::frexp(glm::max(color.r, glm::max(color.g, color.b)), &exponent);
    for (int i = 0; i < 3; ++i) file.put(static_cast<char>(static_cast<int>(std::ldexp(color[i], 8 - exponent))));
    file.put(static_cast<char>(exponent + 128));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: sky_painter FILE.hdr\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " << kHeight << " +X " << kWidth << "\n";
    for (int y = 0; y < kHeight; ++y) {
        const float elevation = glm::radians(90 - 180 * (y + 0.5f) / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            const float azimuth = glm::radians(360 * (x + 0.5f) / kWidth - 180);
            const float level = std::cos(elevation);
            WritePixel(file, Surroundings({level * std::cos(azimuth), std::sin(elevation), level * std::sin(azimuth)}));
        }
    }
    file.close();
    if (!file) std::cerr << "Cannot write " << argv[1] << "\n";
    return file ? 0 : 1;
}
