/*
 * Computes the colour of a stone at a point by laying its features over each other. Albedo picks a
 * crystal and its mineral, then adds ovoids, flakes and veins in that order, and last scales the
 * result by soft clouds and patches. The cell patterns are built once in the constructor, and the
 * noise seeds are offsets from a hash of the recipe's name, so a new name gives a new pattern.
 * Since the drawing methods are const and change no shared state, several threads can shade one
 * stone.
 */
#include "Stone.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace velmora {
namespace {

glm::vec3 Rgb(uint32_t hex) { return glm::vec3(hex >> 16, hex >> 8 & 0xff, hex & 0xff) / 255.f; }

uint32_t SeedOf(std::string_view name) {
    uint32_t seed = 0;
    for (char letter : name) seed = seed * 31 + letter;
    return seed;
}

/// Roughly normal, with a standard deviation of 1.
float Bell(uint32_t id) { return 2 * (Random(id, 10) + Random(id, 11) + Random(id, 12)) - 3; }

/// Turns a normal value into an even one in 0 to 1, which can be compared with a share.
float Rank(float normal) { return 1 / (1 + std::exp(-1.7f * normal)); }

}  // namespace

// Waves reads the recipe member and the cells take the seed, so both must stay declared ahead of
// the cells in the class.
Stone::Stone(const Recipe& recipe)
    : recipe(recipe),
      seed(SeedOf(recipe.name)),
      crystals(Waves(recipe.grain), 0.6f, seed),
      fragments(Waves(recipe.grain * 0.42f), 0.7f, seed + 1) {
    if (recipe.flakes) flakes.emplace(Waves(recipe.flakes->size), 0.9f, seed + 2);
    if (recipe.ovoids) ovoids.emplace(Waves(recipe.ovoids->spacing), 0.2f, seed + 3);
    if (recipe.veins) {
        veins.emplace(Waves(recipe.veins->spacing) * glm::ivec2(1, 3), 0.f, seed + 4);
        hairlines.emplace(Waves(recipe.veins->spacing / 3) * glm::ivec2(1, 2), 0.f, seed + 5);
    }
}

glm::vec3 Stone::Albedo(glm::vec2 at) const {
    const float grain = recipe.grain;
    // The shift is about 0.15 of a grain, turned from millimetres into a part of the square: a
    // grain of 5 on a tile of 625 gives 0.0012.
    const glm::vec2 ragged =
        at + Warp(at, Waves(grain), Octaves(grain), 0.62f, seed + 6) * (0.15f * grain / recipe.tile);
    const float band = recipe.bands ? Banding(at) : 0;

    // Some crystals are broken up into small ones, since an even size would look like a mosaic.
    Cells::Hit crystal = crystals.At(ragged);
    // Kept from the large crystal before a fragment may replace it, because flakes gather along
    // the borders of the large ones.
    const float border = crystal.edge;
    if (border < 0.12f || Random(crystal.id, 0) < 0.3f) crystal = fragments.At(ragged);
    glm::vec3 colour = CrystalColour(crystal, band);

    float flakeShare =
        flakes ? recipe.flakes.value().share * glm::mix(1.6f, 0.3f, glm::smoothstep(0.f, 0.5f, border)) : 0;
    // Ovoids come before the flakes because they lower `flakeShare` for the points they cover.
    if (ovoids) colour = WithOvoids(colour, ragged, flakeShare);
    if (flakes) {
        const Cells::Hit flake = flakes->At(ragged);
        const float nest = Fractal(flake.centre, Waves(grain * 1.2f), 1, 0.7f, seed + 7);
        // The weights 0.6 and 0.8 have squares that add up to 1, so without bands the rank stays
        // even and can be held against the share. A positive band raises the rank and so thins out
        // the flakes.
        if (Rank(0.6f * Bell(flake.id) + 0.8f * nest + 0.7f * band) < flakeShare)
            colour = glm::mix(colour, Rgb(recipe.flakes.value().colour), glm::mix(0.55f, 1.f, Random(flake.id, 0)));
    }
    if (veins) colour = WithVeins(colour, at);

    const float clouds = recipe.cloudiness * Fractal(at, Waves(grain * 0.55f), Octaves(grain * 0.55f), 1.f, seed + 8);
    const float patches = recipe.mottling * Fractal(at, Waves(recipe.tile / 22), 2, 1.f, seed + 9);
    // This can leave the range of 0 to 1, so the caller has to clamp it.
    return colour * (1 + clouds + patches);
}

// Only a whole number of cells repeats over the square, so the length is met approximately: 625 /
// 4 = 156.25 becomes 156 cells.
glm::ivec2 Stone::Waves(float length) const { return glm::ivec2(std::max(2, int(std::lround(recipe.tile / length)))); }

/// Up to three, leaving out those that are too fine for the image to hold.
int Stone::Octaves(float length) const {
    // The logarithm counts how often the length can be halved before it nears a pixel. With 1024
    // pixels on 625 mm, a length of 2 covers 3.3 pixels; times 1.3 that is 4.3, which gives 2
    // octaves.
    return std::clamp(std::ilogb(1.3f * length * float(recipe.pixels) / recipe.tile), 1, 3);
}

float Stone::Banding(glm::vec2 at) const {
    const Recipe::Bands& bands = recipe.bands.value();
    glm::vec2 folded = at + Warp(at, {3, 3}, 2, 0.4f, seed + 10) * (bands.folding / recipe.tile);
    folded.y += Fractal(folded, {9, 9}, 4, 0.52f, seed + 11) * (0.16f * bands.folding / recipe.tile);
    // Over the width of the square this moves the layers by exactly one period, so slanted bands
    // still tile.
    if (bands.diagonal) folded.y += folded.x;
    const int layers = Waves(bands.width).y;
    const float broad = Fractal(folded, {2, layers}, 2, 0.7f, seed + 12);
    const float streaks = Fractal(folded, {9, layers * 4}, 3, 0.8f, seed + 13);
    // Unbroken streaks would look like the grain of wood.
    const float clots = Fractal(folded, {26, 40}, 3, 0.85f, seed + 21);
    // The squares of the three weights add up to about 1, so the deviation is near `strength`.
    // CrystalColour counts on that when it evens out the spread.
    return bands.strength * (0.68f * broad + 0.58f * streaks + 0.45f * clots);
}

glm::vec3 Stone::CrystalColour(const Cells::Hit& crystal, float bias) const {
    const float cluster = Fractal(crystal.centre, Waves(recipe.grain * 2.2f), 1, 0.7f, seed + 14);
    // Own and shared chance keep a joint deviation of 1: a clustering of 0.6 leaves 0.8 for the
    // crystal alone. Above 1 the root would not be a number.
    const float alone = std::sqrt(1 - recipe.clustering * recipe.clustering);
    // Bands widen the distribution, and dividing by this narrows it again, or the first and last
    // minerals would exceed their shares.
    const float spread = recipe.bands ? std::hypot(1.f, recipe.bands->strength) : 1;
    float rank = Rank((alone * Bell(crystal.id) + recipe.clustering * cluster + bias) / spread);
    // Walks along the shares until the rank is used up: with shares of 0.3, 0.5 and 0.2, a rank of
    // 0.6 leaves 0.3 after the first and stops at the second. The last mineral takes what rounding
    // leaves over. The list must not be empty.
    auto mineral = recipe.minerals.begin();
    while (rank > mineral->share && mineral + 1 != recipe.minerals.end()) rank -= mineral++->share;

    // A crystal shades along its length, and its cleavage shows as fine lines.
    const float cleavage = std::sin(crystal.local.y * glm::mix(8.f, 24.f, Random(crystal.id, 2)));
    const float tone = Random(crystal.id, 1) + 0.45f * crystal.local.x + 0.1f * cleavage;
    const glm::vec3 colour = glm::mix(Rgb(mineral->dark), Rgb(mineral->light), glm::clamp(tone, -0.1f, 1.1f));

    // Crystals are translucent: the next mineral shows through where one thins out.
    const auto beneath = mineral == recipe.minerals.begin() ? recipe.minerals.end() - 1 : mineral - 1;
    const float thinness = Random(crystal.id, 3) * (1 - glm::smoothstep(0.f, 0.35f, crystal.edge));
    return glm::mix(colour, Rgb(beneath->dark), 0.4f * thinness);
}

glm::vec3 Stone::WithOvoids(glm::vec3 colour, glm::vec2 at, float& flakeShare) const {
    const Recipe::Ovoids& look = recipe.ovoids.value();
    const Cells::Hit ovoid = ovoids.value().At(at);
    const float radius = glm::mix(0.32f, 0.68f, Random(ovoid.id, 0));
    // Positive inside the ovoid and negative outside, in cell widths.
    const float toOutline = radius - glm::length(ovoid.local);
    // The smooth minimum rounds an ovoid off where it would press against its neighbour.
    const float depth = -0.07f * std::log(std::exp(-toOutline / 0.07f) + std::exp(-(ovoid.edge / 2 - 0.02f) / 0.07f));
    if (depth < 0) return colour;

    flakeShare *= 0.4f;
    const float zoning = 0.12f * std::sin(depth * 30) + 0.2f * Fractal(at, Waves(recipe.grain), 2, 0.8f, seed + 15);
    const glm::vec3 core = glm::mix(Rgb(look.dark), Rgb(look.light), Random(ovoid.id, 1) + zoning);
    const float rim = Random(ovoid.id, 2) * (1 - glm::smoothstep(0.03f, 0.09f, depth));
    return glm::mix(colour, glm::mix(core, Rgb(look.rim), rim), 0.82f * glm::smoothstep(0.f, 0.02f, depth));
}

glm::vec3 Stone::WithVeins(glm::vec3 colour, glm::vec2 at) const {
    glm::vec2 bent = at + Warp(at, {4, 4}, 7, 0.58f, seed + 16) * 0.016f;
    // Shears the net so that veins run aslant; a shift of one whole period across the square keeps
    // it tiling.
    bent.y += bent.x;
    const float blotches = Fractal(at, {20, 20}, 5, 0.8f, seed + 17);
    const auto vein = [&](const Cells& net, float width, uint32_t netSeed) {
        const float presence = Rank(1.3f * Fractal(bent, {4, 7}, 2, 0.6f, netSeed) - 0.2f);
        const float distance = net.At(bent).edge / (width * (0.4f + presence) * std::exp(0.4f * blotches));
        // Veins follow the borders of the cells, where the distance is 0: a sharp core and a faint
        // fringe that fades six times as slowly.
        return presence * (0.65f * std::exp(-distance) + 0.35f * std::exp(-distance / 6));
    };
    const float cloud = 0.16f * Rank(0.6f * blotches + 0.6f * Fractal(bent, {3, 7}, 2, 0.7f, seed + 18) - 0.5f);
    const float amount =
        0.8f * vein(veins.value(), 0.028f, seed + 19) + 0.4f * vein(hairlines.value(), 0.03f, seed + 20) + cloud;
    // The parts can add up to more than 1, and mix would then overshoot the colour of the vein.
    return glm::mix(colour, Rgb(recipe.veins.value().colour), std::min(amount, 1.f));
}

}  // namespace velmora
