#pragma once

#include "ar/ObjectPlacer.h"
#include "catalog/SelectedCompanyScriptableObject.h"

namespace velmora {

/// Keeps the AR design hidden until the tracking finds a plane under the middle of the screen, then stands it there
/// facing the viewer, once: moving the device afterwards leaves it where it is until the user resets.
class ARManager : public Component {
public:
    /// The design's root, which is shown and placed.
    Ref<Object> _generatedObject;
    Ref<ARRaycastManager> _arRaycastManager;
    /// Shown while nothing is placed.
    Ref<Object> _infoText;
    CompanyPtr _selectedCompany;
    Ref<ObjectPlacer> objectPlacer;
    /// The full-screen overlay, with its fader group.
    Ref<Object> panelOverlay;

    /// Hides the design and places it anew from the next found plane.
    void ResetAR();
    /// Covers the screen and goes back to the 3D scene.
    void Load3D();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Place(const ARRaycastHit& hit);

    std::vector<ARRaycastHit> _hits;
    QString _3DSceneName;
    Ref<Camera> _arCamera;
    bool leaving_ = false;
};

}  // namespace velmora
