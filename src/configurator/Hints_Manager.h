#pragma once

#include "configurator/ConfiguratorManager.h"
#include "configurator/ScrollHintHandle.h"

namespace velmora {

/// Shows a scroll handle beside each watched list whose content is taller than its view, and places the inscription
/// grid on the memorial's surface.
class Hints_Manager : public Component {
public:
    /// One watched list.
    struct ScrollHintData {
        Ref<ScrollView> scrollRect;
        /// Receives the handle.
        Ref<Object> handleArea;
        Ref<ScrollHintHandle> handle;
    };

    Ref<ConfiguratorManager> configuratorManager;
    /// The grid placement: the grid, the layers that its surface ray hits, and the ray's geometry in metres.
    Ref<Object> graveInstancesParent;
    Ref<Object> lettoraGrid;
    LayerMask gridSurfaceMask;
    float gridRayStartOffset = 1;
    float gridRayDistance = 2;
    float gridSurfaceOffset = 0.002f;
    float gridRayUpOffset = 0.3f;
    /// Copied once for each watched list.
    Ref<ScrollHintHandle> handlePrefab;
    std::vector<ScrollHintData> scrollHints;

    /// Shows each handle exactly when its list's content is more than 10 units taller than its view.
    void RefreshScrollHints();
    void SetLettoraGrid();

    float MemorialWidth() const { return memorialWidth; }
    float MemorialHeight() const { return memorialHeight; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool initialized = false;
    float memorialWidth = 0, memorialHeight = 0;
};

/// Puts the grid on the surface that a ray finds in front of the pin, facing out along the surface's normal. False,
/// leaving the grid as it is, when there is no surface there.
bool SnapGridToSurface(Object& grid, const Object& pin, float rayStartOffset, float rayUpOffset, float rayDistance,
                       float surfaceOffset, LayerMask mask);

}  // namespace velmora
