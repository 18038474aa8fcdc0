#pragma once

#include "inscription/placement/PlacementRules.h"

namespace velmora {

class Hints_Manager;

/// Keeps the measuring grid and its ruler off every inscription that is shown: each frame the grid's material is told
/// the rectangles of the shown planes, which it leaves out with a soft border. It also sizes the grid to the area that
/// the hints found for it. On the grid's object, beside its renderer.
class LettoraGridStencilPass : public Component {
public:
    /// The shader leaves out this many rectangles at most; further planes are drawn over.
    static constexpr int kMaxHoles = 6;

    float stencilFeather = 0.02f;
    /// Gives the size of the grid's area; without it the grid keeps its mesh.
    Ref<Hints_Manager> hints;

    void Describe(Fields& fields) override;

    /// Where the grid's area, standing on the middle of its lower edge, lies on a surface of the mask: white on the
    /// stone, black in the air beside it.
    static TexturePtr Coverage(const Object& grid, Vec2 area, LayerMask surfaces);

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

    std::vector<LettoraPin*> occlusionPins;
    Vec2 area_{0, 0};
    std::optional<Pose> coveredPose_;
};

}  // namespace velmora
