#pragma once

#include <optional>

#include "Noise.h"

namespace velmora {

/// Colours are 0xrrggbb in sRGB and lengths are millimetres. A feature that is left out does not appear.
struct Recipe {
    struct Mineral {
        float share;
        uint32_t dark, light;  ///< each crystal takes a colour between these
    };
    /// Small dark crystals, which gather between the large ones.
    struct Flakes {
        float size, share;
        uint32_t colour;
    };
    /// Round feldspars with a rim.
    struct Ovoids {
        float spacing;
        uint32_t dark, light, rim;
    };
    /// Folded layers, rich in the first minerals and in the last by turns.
    struct Bands {
        float width, strength, folding;
        bool diagonal = false;
    };
    struct Veins {
        float spacing;
        uint32_t colour;
    };

    const char* name;
    /// The side of the image on the stone. The material's `_MainTex_ST` must be 1000 divided by this.
    float tile = 625;
    int pixels = 1024;
    float grain;
    std::vector<Mineral> minerals;  ///< from dark to light; the shares add up to 1
    float clustering = 0.5f;        ///< 0 to 1: how much crystals of one mineral keep together
    float cloudiness = 0.06f;       ///< uneven colour within a crystal
    float mottling = 0.02f;         ///< lighter and darker patches, seen from afar
    std::optional<Flakes> flakes = {};
    std::optional<Ovoids> ovoids = {};
    std::optional<Bands> bands = {};
    std::optional<Veins> veins = {};
};

const std::vector<Recipe>& Recipes();

/// The cut face of one recipe's stone, over the unit square. It refers to the recipe, which must outlive it.
class Stone {
public:
    explicit Stone(const Recipe& recipe);

    /// sRGB, 0 to 1.
    glm::vec3 Albedo(glm::vec2 at) const;

private:
    glm::ivec2 Waves(float length) const;
    int Octaves(float length) const;
    float Banding(glm::vec2 at) const;
    glm::vec3 CrystalColour(const Cells::Hit& crystal, float bias) const;
    glm::vec3 WithOvoids(glm::vec3 colour, glm::vec2 at, float& flakeShare) const;
    glm::vec3 WithVeins(glm::vec3 colour, glm::vec2 at) const;

    const Recipe& recipe;
    uint32_t seed;
    Cells crystals, fragments;
    std::optional<Cells> flakes, ovoids, veins, hairlines;
};

}  // namespace velmora
