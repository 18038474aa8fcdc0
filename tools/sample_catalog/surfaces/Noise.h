#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

// Every pattern here repeats over the unit square, which is what makes the textures tile.
namespace velmora {

/// A repeatable number in [0, 1).
float Random(uint32_t seed, uint32_t index);

/// Octaves of gradient noise with a mean of 0 and a standard deviation near 1. The first has `waves` lattice cells
/// across the square; each further one has twice as many and `gain` times the strength.
float Fractal(glm::vec2 at, glm::ivec2 waves, int octaves, float gain, uint32_t seed);

/// Two independent fractals, to displace a position by.
glm::vec2 Warp(glm::vec2 at, glm::ivec2 waves, int octaves, float gain, uint32_t seed);

/// Cellular noise in which each cell has its own size, direction and length, so that they interlock like crystals.
/// Distances are in cell widths.
class Cells {
public:
    struct Hit {
        uint32_t id;       ///< a seed for whatever is constant within the cell
        glm::vec2 centre;  ///< in the unit square
        glm::vec2 local;   ///< from the centre, along and across the cell's own direction
        float edge;        ///< 0 on the border with the next cell
    };

    /// An `elongation` of 0 gives cells of no direction, 1 gives laths.
    Cells(glm::ivec2 count, float elongation, uint32_t seed);

    Hit At(glm::vec2 at) const;

private:
    struct Site {
        glm::vec2 offset, along, across;
    };

    glm::ivec2 count;
    uint32_t seed;
    std::vector<Site> sites;
};

}  // namespace velmora
