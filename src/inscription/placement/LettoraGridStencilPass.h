#pragma once

#include "inscription/placement/PlacementRules.h"

namespace velmora {

class Hints_Manager;

/// Keeps the measuring grid and its ruler off every inscription that is shown, however many: whenever the shown planes
/// move, the grid's material gets a map of its area that leaves out each plane's rectangle with a soft border. It also
/// sizes the grid to the area that the hints found for it. On the grid's object, beside its renderer.
class LettoraGridStencilPass : public Component {
public:
    float stencilFeather = 0.02f;
    /// Gives the size of the grid's area; without it the grid keeps its mesh.
    Ref<Hints_Manager> hints;

    void Describe(Fields& fields) override;

    /// Where the grid's area, standing on the middle of its lower edge, lies on a surface of the mask: white on the
    /// stone, black in the air beside it.
    static TexturePtr Coverage(const Object& grid, Vec2 area, LayerMask surfaces);
    /// How much of the grid is kept across its area (the corner of the least x and y, then width and height): white
    /// where it is, black inside the holes, with their soft borders between.
    static TexturePtr Holes(Vec4 area, const std::vector<GridHole>& holes);

protected:
    void LateUpdate() override;

private:
    void FitToArea(Renderer& renderer);
    LayerMask StoneFaces() const;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec2 area;
        bool operator==(const Pose&) const = default;
    };

    void KeepClearOfPlanes(Renderer& renderer);

    std::vector<LettoraPin*> occlusionPins;
    std::vector<GridHole> holes_;
    /// As the material is told it; until the hints give a size, the shader's own metre square.
    Vec4 gridArea_{-0.5f, -0.5f, 1, 1};
    std::optional<std::pair<Vec4, std::vector<GridHole>>> clearedFor_;
    Vec2 area_{0, 0};
    std::optional<Pose> coveredPose_;
};

}  // namespace velmora
