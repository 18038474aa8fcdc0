#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QPointer>

#include "platform/assets/Assets.h"
#include "platform/scene/Object.h"
#include "platform/ui/Widgets.h"

class QPainter;

namespace velmora {

/// Turns the inscription layout into the four maps that the pin's plane shows: the thresholded base map of the
/// lettering, and from it by full-screen passes the albedo, the height of a V-cut and its normals. A component of the
/// editor scene.
///
/// The maps go to LettoraCache, each run as new textures. The pipeline holds on to none of its own: a map lives as long
/// as the cache or a block shows it, and is freed when nothing does. A run is synchronous and waits for the GPU, so
/// callers cover the screen first.
class LettoraRenderManager : public Component {
    Q_OBJECT

public:
    /// What the render camera sees: paints the layout under fieldsParent onto a painter that frames the whole canvas
    /// (kCanvasUnits on each side) onto the render target. The lettering is bright on the dark backdrop.
    using LayoutPainter = std::function<void(QPainter&)>;
    struct RenderCamera {
        LayoutPainter paint;
        QColor clearColor = Qt::black;
    };
    static constexpr int kCanvasUnits = 2048;

    /// A field of the editor controller's registry, with the button that selects it (none when it has none).
    struct RegisteredField {
        QPointer<Object> field;
        QPointer<Button> selectButton;
    };
    /// The editor controller's registry of fields, in its order. Set by the editor scene; unset, it counts as empty.
    std::function<std::vector<RegisteredField>()> registeredFields;

    QPointer<Object> fieldsParent;
    RenderCamera renderCam;
    /// Active only while rendering.
    QPointer<Object> backgroundQuad;
    /// The inputs of the last passes: copies of the cache's references.
    TexturePtr baseMap, heightMap;
    /// Their shaders read the base map as "_BaseTex", or the height map as "_HeightTex".
    MaterialPtr heightMaterial = PassMaterial("Height"), normalMaterial = PassMaterial("Normal"),
                albedoMaterial = PassMaterial("Albedo");
    /// The render targets, whose sizes are the sizes of the maps.
    QSize rtBase{kCanvasUnits, kCanvasUnits}, rtAlbedo{kCanvasUnits, kCanvasUnits},
        rtHeight{kCanvasUnits, kCanvasUnits}, rtNormal{kCanvasUnits, kCanvasUnits};

    struct PipelineStep {
        QString name;
        void (LettoraRenderManager::*run)();
    };
    /// Filled once, when the component wakes.
    std::vector<PipelineStep> renderPipeline;

    /// Renders all four maps into the cache. False when a step failed; the steps after it do not run.
    bool ExecuteAll();
    /// The layout without the soft threshold, as a readable texture that also becomes the cached base map.
    TexturePtr RenderToTexture();

    void RenderBaseTex();
    void GenerateAlbedoGPU();
    void GenerateHeightGPU();
    void GenerateNormalGPU();

    /// Hides what the editor shows around the lettering, and puts the backdrop behind it.
    void EnableRenderMode();
    void DisableRenderMode();
    void ToggleLettoraButtons(bool on);

    static constexpr auto kBackgroundTag = "LettoraBackground";
    /// A material that draws one of the pipeline's own shaders: "Albedo", "Height" or "Normal".
    static MaterialPtr PassMaterial(const QString& shader);

protected:
    void Awake() override;

private:
    /// The layout as the render camera sees it, in render mode.
    QImage RenderLayout();
    void SetRenderMode(bool on);
};

/// Sharpens a rendered layout into a greyscale mask with opaque alpha, reading only the red channel: red at or below
/// threshold - softness gives 0, at or above threshold + softness 255, and between them the ramp rises along
/// pow(t, exponent).
void ApplySoftThreshold(QImage& texture, float threshold, float softness, float exponent);
/// The part of a thresholded mask that the maps hold: the lettering with a blank margin, on a grid of 64 texels. A
/// mask without lettering gives one cell at its top left.
QRect LetteredWindow(const QImage& mask);

}  // namespace velmora
