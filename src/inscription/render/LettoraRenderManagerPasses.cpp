#include <array>
#include <cmath>

#include <QPainter>
#include <QScopeGuard>

#include "inscription/render/FullScreenPass.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Log.h"
#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"

namespace velmora {
namespace {

constexpr float kThreshold = 0.6f, kSoftness = 0.08f, kExponent = 0.85f;
/// Larger targets are a mistake in the scene and would only exhaust the memory.
constexpr int kLargestTarget = 8192;
// The maps hold only the part of the canvas around the lettering. The passes look at most a few texels past a
// stroke's edge, so blank texels around it give them what the whole canvas would. A window on a grid of 64 texels,
// with at least one blank cell of it on every side, keeps the first seven levels of the mip chain (to 64 texels a
// texel) the same as those of the whole canvas, both inside and where the view clamps to the window's edge.
constexpr int kWindowMargin = 64, kWindowStep = 64;

void Require(bool condition, const QString& problem) {
    if (!condition) throw std::runtime_error(("The inscription maps cannot be rendered: " + problem).toStdString());
}

void RequireTarget(QSize size, const char* name) {
    Require(!size.isEmpty() && size.width() <= kLargestTarget && size.height() <= kLargestTarget,
            QString("the render target %1 is %2 x %3.").arg(name).arg(size.width()).arg(size.height()));
}

/// One full-screen pass: where its input and output are kept, and how it reports.
struct Pass {
    const char* name;
    TexturePtr* input;
    TexturePtr LettoraRenderManager::* inputCopy;
    MaterialPtr LettoraRenderManager::* material;
    const char* property;
    QSize LettoraRenderManager::* target;
    Texture::Sampling sampling;
    /// The 3D scene shows it, and a pass reads it only otherwise.
    bool shown;
    TexturePtr* output;
    const char* missingInput;
    const char* done;
};

// The albedo and the normals are seen at every distance, so they have mip chains and stay within the plane.
constexpr Texture::Sampling kSeenFromAfar{.mipmaps = true, .repeat = false};

const Pass kAlbedoPass{"albedo",
                       &LettoraCache::LastRender_BaseMap,
                       &LettoraRenderManager::baseMap,
                       &LettoraRenderManager::albedoMaterial,
                       "_BaseTex",
                       &LettoraRenderManager::rtAlbedo,
                       kSeenFromAfar,
                       true,
                       &LettoraCache::LastRender_Albedo,
                       "⚠️ Lettora: BaseMap is null – cannot generate Albedo.",
                       "✅ Lettora Albedo re-rendered and saved cleanly."};
const Pass kHeightPass{"height",
                       &LettoraCache::LastRender_BaseMap,
                       &LettoraRenderManager::baseMap,
                       &LettoraRenderManager::heightMaterial,
                       "_BaseTex",
                       &LettoraRenderManager::rtHeight,
                       {.mipmaps = false},
                       false,
                       &LettoraCache::LastRender_HeightMap,
                       "⚠️ Lettora: BaseMap is null – cannot generate Height.",
                       "✅ Lettora Height re-rendered and saved cleanly."};
const Pass kNormalPass{"normal",
                       &LettoraCache::LastRender_HeightMap,
                       &LettoraRenderManager::heightMap,
                       &LettoraRenderManager::normalMaterial,
                       "_HeightTex",
                       &LettoraRenderManager::rtNormal,
                       {.mipmaps = true, .repeat = false, .linear = true},
                       true,
                       &LettoraCache::LastRender_Normal,
                       "⚠️ Lettora: HeightMap is null – cannot generate Normal.",
                       "✅ Lettora Normal re-rendered (runtime-normal compliant)."};

/// The part of a target of the given size that a pass draws: where its input lies on the canvas, scaled to the target.
std::pair<QSize, Texture::Window> WindowOf(const Texture& input, QSize target) {
    const QSize stored = input.StoredPixels().size();
    const Texture::Window& from = input.GetWindow();
    const QSize canvas = from.canvas.isEmpty() ? stored : from.canvas;
    const double sx = static_cast<double>(target.width()) / canvas.width(),
                 sy = static_cast<double>(target.height()) / canvas.height();
    const QRect window(QPoint(qRound(from.origin.x() * sx), qRound(from.origin.y() * sy)),
                       QSize(std::max(1, qRound(stored.width() * sx)), std::max(1, qRound(stored.height() * sy))));
    return {window.size(), {target, window.topLeft()}};
}

/// A missing input leaves the pass's earlier map in the cache.
void RunPass(LettoraRenderManager& manager, const Pass& pass) {
    TexturePtr& input = manager.*pass.inputCopy;
    input = *pass.input;
    if (!input) {
        Log::Warning(pass.missingInput);
        return;
    }
    const MaterialPtr& material = manager.*pass.material;
    Require(material != nullptr, QString("the %1 pass has no material.").arg(pass.name));
    RequireTarget(manager.*pass.target, pass.name);
    const auto [size, window] = WindowOf(*input, manager.*pass.target);
    material->Set(pass.property, input);
    // The material must not keep the map alive once the cache lets go of it.
    const auto release = qScopeGuard([&] { material->Set(pass.property, TexturePtr()); });
    *pass.output = pass.shown ? Texture::FromRows(FullScreenPass::DrawBottomUp(*material, size), pass.sampling, window)
                              : Texture::FromImage(FullScreenPass::Draw(*material, size), pass.sampling, window);
    Log::Info(pass.done);
}

}  // namespace

MaterialPtr LettoraRenderManager::PassMaterial(const QString& shader) {
    auto material = std::make_shared<Material>();
    material->name = "Lettora " + shader;
    material->shader = ":/lettora/" + shader + ".frag";
    return material;
}

void ApplySoftThreshold(QImage& texture, float threshold, float softness, float exponent) {
    const float lo = threshold - softness, hi = threshold + softness;
    std::array<uchar, 256> ramp{};
    for (int red = 0; red < 256; ++red) {
        const float v = static_cast<float>(red) / 255;
        const float t = lo == hi ? 0 : std::clamp((v - lo) / (hi - lo), 0.f, 1.f);
        ramp[red] = static_cast<uchar>(static_cast<int>(std::pow(std::max(t, 0.f), exponent) * 255) & 0xFF);
    }

    // In place, pixel by pixel: both formats have four bytes to a pixel, and a 2048 x 2048 layout is 16 MB.
    if (texture.format() != QImage::Format_ARGB32_Premultiplied && texture.format() != QImage::Format_ARGB32 &&
        texture.format() != QImage::Format_RGB32)
        texture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < texture.height(); ++y) {
        uchar* line = texture.scanLine(y);
        for (int x = 0; x < texture.width(); ++x) {
            const uchar grey = ramp[qRed(reinterpret_cast<const QRgb*>(line)[x])];
            uchar* out = line + 4 * x;
            out[0] = out[1] = out[2] = grey;
            out[3] = 255;
        }
    }
    texture.reinterpretAsFormat(QImage::Format_RGBA8888);
}

QImage LettoraRenderManager::RenderLayout() {
    RequireTarget(rtBase, "base");
    EnableRenderMode();
    const auto leave = qScopeGuard([this] { DisableRenderMode(); });
    QImage target(rtBase, QImage::Format_ARGB32_Premultiplied);
    target.fill(renderCam.clearColor);
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(static_cast<double>(rtBase.width()) / kCanvasUnits,
                  static_cast<double>(rtBase.height()) / kCanvasUnits);
    if (renderCam.paint) renderCam.paint(painter);
    painter.end();
    return target;
}

QRect LetteredWindow(const QImage& mask) {
    int left = mask.width(), right = -1, top = mask.height(), bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(mask.constScanLine(y));
        int first = 0;
        // A grey mask with opaque alpha: a pixel shows lettering when any colour byte is set.
        while (first < mask.width() && (line[first] & 0x00FFFFFFu) == 0) ++first;
        if (first == mask.width()) continue;
        int last = mask.width() - 1;
        while ((line[last] & 0x00FFFFFFu) == 0) --last;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    const QRect canvas(QPoint(0, 0), mask.size());
    if (right < 0) return {0, 0, std::min(kWindowStep, mask.width()), std::min(kWindowStep, mask.height())};
    const auto down = [](int at) { return std::max(at - kWindowMargin, 0) / kWindowStep * kWindowStep; };
    const auto up = [](int at, int end) {
        return std::min((at + kWindowMargin + kWindowStep) / kWindowStep * kWindowStep, end);
    };
    return QRect(QPoint(down(left), down(top)), QPoint(up(right, mask.width()) - 1, up(bottom, mask.height()) - 1))
        .intersected(canvas);
}

void LettoraRenderManager::RenderBaseTex() {
    QImage layout = RenderLayout();
    ApplySoftThreshold(layout, kThreshold, kSoftness, kExponent);
    const QRect window = LetteredWindow(layout);
    QImage lettered = layout.copy(window);
    layout = QImage();
    LettoraCache::LastRender_BaseMap =
        Texture::FromImage(std::move(lettered), {.mipmaps = false}, {rtBase, window.topLeft()});
    Log::Info("✅ Lettora Base re-rendered with soft threshold.");
}

TexturePtr LettoraRenderManager::RenderToTexture() {
    TexturePtr texture;
    Log::Guarded([&] {
        texture = Texture::FromImage(RenderLayout().convertToFormat(QImage::Format_RGBA8888), {.mipmaps = false});
    });
    if (texture) LettoraCache::LastRender_BaseMap = texture;
    return texture;
}

void LettoraRenderManager::GenerateAlbedoGPU() { RunPass(*this, kAlbedoPass); }

void LettoraRenderManager::GenerateHeightGPU() { RunPass(*this, kHeightPass); }

void LettoraRenderManager::GenerateNormalGPU() { RunPass(*this, kNormalPass); }

}  // namespace velmora
