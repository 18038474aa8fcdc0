#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/ui/Graphics.h"

// Small components that a scene puts on its objects.
namespace velmora {

/// Copies the run mode from the company when it wakes.
class ApplicationStateSet : public Component {
public:
    CompanyPtr _selectedCompany;

protected:
    void Awake() override;
};

/// Switches its object off when the scene has another event system.
class EventSystemGuard : public Component {
protected:
    void Awake() override;
};

/// Turns vertical sync on and asks for the phone's frame rate, which a desktop's vertical sync outranks.
class FrameRateManager : public Component {
public:
    int editorFrameRate = 60, windowsFrameRate = 60, macOSFrameRate = 60;
    int androidFrameRate = 30, iOSFrameRate = 30, webGLFrameRate = 60;

protected:
    void Awake() override;
};

/// Puts the camera of the inscription mode in front of the model's lettering.
class FontCameraHandler : public Component {
public:
    static inline Ref<FontCameraHandler> Instance;

    Ref<Object> fontCamera;
    /// For a model without a camera pin.
    Ref<Object> fontCameraDefaultPosition;
    Ref<Object> root;
    Ref<Object> cameraPin;

    void On2DCameraClick();

protected:
    void Awake() override;
};

class AnimationManager : public Component {
public:
    Ref<Animator> fadeAnimator;

    void PlayFade();
};

/// Notes on a part of a model how it is meant to blend.
class BlendingMode : public Component {
public:
    enum class BlendType { Opaque, Transparent };

    BlendType blendType = BlendType::Opaque;
    float alpha = 1;

    void Describe(Fields& fields) override;
};

}  // namespace velmora
