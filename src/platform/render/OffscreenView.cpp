/*
 * Renders a Qt Quick scene into a framebuffer object behind a window that is never shown, and
 * reads the result back as an image. The public calls check for a GUI application, make the one
 * Studio on first use and pass the work to it inside Log::Guarded, so a failed check ends the call
 * with the null, empty or zero result that it began with. The Studio keeps its OpenGL context,
 * framebuffer and mirror for later calls, while the mirror's content lasts for one call.
 */
#include "platform/render/OffscreenView.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuick3D>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "platform/Log.h"
#include "platform/render/mirror/SceneMirror.h"

namespace velmora {
namespace {

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(std::string("The picture cannot be taken: ") + problem);
}

}  // namespace

/// A window that is never shown, with an OpenGL context and a mirror of its own.
class OffscreenView::Studio {
public:
    // The order counts. The surface takes the format that the context really got, the context has
    // to be current and known to the window before the render control starts on it, and the mirror
    // comes last because it attaches to the window's content item.
    Studio() {
        context_.setFormat(QQuick3D::idealSurfaceFormat());
        Require(context_.create(), "OpenGL is not available.");
        surface_.setFormat(context_.format());
        surface_.create();
        MakeCurrent();
        window_.setColor(Qt::transparent);
        window_.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&context_));
        Require(control_.initialize(), "Qt Quick does not start on OpenGL.");
        mirror_ = std::make_unique<SceneMirror>(engine_, *window_.contentItem());
    }

    // The members are destroyed after this body, and releasing their OpenGL objects needs a
    // current context. The result goes unchecked because Require would throw out of a destructor.
    ~Studio() { context_.makeCurrent(&surface_); }

    QImage Render(const Camera& camera, QSize size, bool transparent) {
        MakeCurrent();
        Resize(size);
        mirror_->SetTransparent(transparent);
        mirror_->Show(camera, camera.PictureFrustum(Vec2(size.width(), size.height())));
        // Polishing settles the items before sync hands their state to the renderer; sync and
        // render must lie between beginFrame and endFrame.
        control_.polishItems();
        control_.beginFrame();
        control_.sync();
        control_.render();
        control_.endFrame();
        // The next picture may be far off, and the scene's assets must not be held until then.
        mirror_->Clear();

        // The readback needs this context to be current, whatever the frame and the clearing left
        // behind.
        MakeCurrent();
        const QImage picture = target_->toImage();
        context_.doneCurrent();
        return picture.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }

    std::vector<DrawnModel> Drawn(const Camera& camera) {
        MakeCurrent();
        // Nothing is rendered here, so the 64 by 64 serves only the frustum, and the framebuffer
        // keeps its size.
        mirror_->Show(camera, camera.PictureFrustum(Vec2(64, 64)));
        auto drawn = mirror_->Drawn();
        mirror_->Clear();
        context_.doneCurrent();
        return drawn;
    }

    int LargestTexture() {
        MakeCurrent();
        GLint longest = 0;
        context_.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
        return longest;
    }

private:
    void MakeCurrent() { Require(context_.makeCurrent(&surface_), "the OpenGL context is lost."); }

    void Resize(QSize size) {
        // A run of pictures of one size shares one framebuffer; only a new size allocates.
        if (target_ && target_->size() == size) return;
        Require(std::max(size.width(), size.height()) <= LargestTexture(), "it is too large.");
        // The new framebuffer is held apart until it proves valid, so a failure leaves the old one
        // and the window as they were.
        auto target = std::make_unique<QOpenGLFramebufferObject>(size);
        Require(target->isValid(), "there is no graphics memory for it.");
        target_ = std::move(target);
        window_.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(target_->texture(), size));
        window_.resize(size);
        window_.contentItem()->setSize(size);
    }

    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> target_;
    QQmlEngine engine_;
    QQuickRenderControl control_;
    QQuickWindow window_{&control_};
    std::unique_ptr<SceneMirror> mirror_;
};

OffscreenView::OffscreenView() = default;

OffscreenView::~OffscreenView() = default;

QImage OffscreenView::Render(const Camera& camera, QSize size, Background background) {
    QImage picture;
    Log::Guarded([&] {
        Require(!size.isEmpty(), "its size is empty.");
        Require(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), "there is no display.");
        // When the constructor throws, studio_ stays null and the next call tries again from the
        // start.
        if (!studio_) studio_ = std::make_unique<Studio>();
        picture = studio_->Render(camera, size, background == Background::Transparent);
    });
    return picture;
}

std::vector<DrawnModel> OffscreenView::Drawn(const Camera& camera) {
    std::vector<DrawnModel> drawn;
    Log::Guarded([&] {
        Require(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), "there is no display.");
        if (!studio_) studio_ = std::make_unique<Studio>();
        drawn = studio_->Drawn(camera);
    });
    return drawn;
}

int OffscreenView::LargestTexture() {
    int longest = 0;
    Log::Guarded([&] {
        Require(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), "there is no display.");
        if (!studio_) studio_ = std::make_unique<Studio>();
        longest = studio_->LargestTexture();
    });
    return longest;
}

}  // namespace velmora
