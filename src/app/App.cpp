#include "app/App.h"

#include <QPointer>
#include <QQuickImageProvider>
#include <QQuickStyle>
#include <QScreen>

#include "accounts/DesktopSignIn.h"
#include "app/Scenes.h"
#include "builder/ModelComponents.h"
#include "capture/CaptureView.h"
#include "capture/ScreenshotFromMainCamera.h"
#include "catalog/RemoteCatalogTypes.h"
#include "menu/VelmCompanyRuntimeBridge.h"
#include "platform/assets/Texture.h"
#include "platform/content/ContentError.h"
#include "platform/device/Device.h"
#include "platform/device/SystemEvents.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Control.h"

// Generated for the QML module. Nothing else refers to it, so the linker would drop it.
void qml_register_types_Velmora();

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kModelReadingPerFrame{4};

class TextureProvider : public QQuickImageProvider {
public:
    TextureProvider() : QQuickImageProvider(Image) {}

    // Runs on Qt's image thread for asynchronous images; a texture never changes once made.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
        const TexturePtr texture = Texture::FromUrlId(id);
        QImage pixels = texture ? texture->Pixels() : QImage();
        if (!texture) {
            // The texture went with the card that showed it while its picture was still on its way: nothing to show.
            pixels = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            pixels.fill(Qt::transparent);
        }
        *size = pixels.size();
        return Shrunk(pixels, requested);
    }

private:
    /// The picture at the size that an item asks for, smaller only; a side of 0 follows the other.
    static QImage Shrunk(const QImage& pixels, QSize requested) {
        const QSize full = pixels.size();
        if (requested.width() <= 0 && requested.height() <= 0) return pixels;
        if (requested.width() <= 0) requested.setWidth(full.width());
        if (requested.height() <= 0) requested.setHeight(full.height());
        const QSize fitted = full.scaled(requested, Qt::KeepAspectRatio);
        if (fitted.width() >= full.width() || fitted.isEmpty()) return pixels;
        return pixels.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
};

BackendConfigPtr LoadBackend(const QString& companyFolder) {
    try {
        return LoadBackendConfig(companyFolder);
    } catch (const ContentError& error) {
        throw std::runtime_error("The backend settings of the company cannot be read: " + std::string(error.what()));
    }
}

/// The catalog's products come from the backend's content host. Before the first scene nothing of an earlier
/// catalog is kept, and what a catalog keeps goes when the app quits.
void UseRemoteContent(const CompanyScriptableObject& company, const BackendConfig& backend) {
    VelmCompanyRuntimeBridge::ResetRemoteHandles();
    if (company.isStandalone) return;
    RemoteContent& content = RemoteContent::Get();
    RegisterCatalogContentTypes(content);
    content.Configure({.contentUrl = QUrl(backend.ContentAddress()), .components = ModelComponents()});
    RemoteCatalogSource::SetCurrent(std::make_shared<RemoteContentCatalogSource>(content));
}

}  // namespace

App::App(const Options& options)
    : content_(LoadCompanyFolder(options.companyFolder, ModelReading::WhenUsed)),
      backend_(LoadBackend(options.companyFolder)) {
    Device::SetDataRoot(options.dataFolder);
    if (!options.backendUrl.isEmpty()) {
        content_.selectedCompany->CurrentCompany().isStandalone = false;
        backend_->UseServer(options.backendUrl);
    }
    // A desktop has none of the maker's sign-in plug-ins; stand-ins that use the browser answer in their place.
    if (!Device::kIsMobile) DesktopSignIn::Install(backend_);
    SystemEvents::SetLaunchUrl(options.deepLink);
    handOff_.emplace();
    if (!Localization::SelectLocale(SelectedCompany()->CurrentCompany().lang)) Localization::SelectLocale("en");
    OpenWindow(options.windowSize);

    Localization::localeChanged.Subscribe(runtime_.Kept(), [this] { engine_.retranslate(); });
    connect(&runtime_, &Runtime::SceneUnloading, this, [this] { ShowPage({}, nullptr); });
    connect(&runtime_, &Runtime::SceneLoaded, this,
            [this] { ShowPage(runtime_.ActiveScene().page, &runtime_.ActiveScene().Screen()); });
    // As a phone's system does, the app that takes a link comes to the front, where the sign-in goes on.
    connect(&*handOff_, &DeepLinkHandOff::HandedOver, window_, [this] {
        window_->raise();
        window_->requestActivate();
    });
    UseRemoteContent(SelectedCompany()->CurrentCompany(), *backend_);
    RegisterScenes(runtime_, content_, backend_);
    LoadFirstScene(runtime_, content_);
    window_->show();
}

App::~App() {
    Device::SetScreenReader({});
    runtime_.disconnect(this);
    RuntimeScreenshot::grabWindow = nullptr;
    ReleaseCaptureView();
    if (!Device::kIsMobile) DesktopSignIn::Uninstall();
}

void App::OpenWindow(QSize size) {
    [[maybe_unused]] static const bool prepared = [] {
        QQuickStyle::setStyle("Basic");
        qml_register_types_Velmora();
        return true;
    }();
    engine_.addImportPath(":/qml");
    engine_.addImageProvider(Texture::kImageProvider, new TextureProvider);
    engine_.setInitialProperties({{"width", size.width()}, {"height", size.height()}});
    engine_.load("qrc:/qml/Velmora/Main.qml");
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
    if (!window_) throw std::runtime_error("The window could not be created.");
    input_.emplace(*window_, runtime_.input);
    // Swapped on the render thread.
    connect(window_, &QQuickWindow::frameSwapped, this, [this] { drawn_ = true; }, Qt::DirectConnection);
    Device::SetScreenReader([window = QPointer(window_)] { return window ? window->grabWindow() : QImage(); });

    const auto resized = [this] {
        runtime_.screenSize = {window_->width(), window_->height()};
        runtime_.screenPixelRatio = static_cast<float>(window_->effectiveDevicePixelRatio());
    };
    connect(window_, &QWindow::widthChanged, this, resized);
    connect(window_, &QWindow::heightChanged, this, resized);
    connect(window_, &QWindow::screenChanged, this, resized);
    resized();
    RuntimeScreenshot::grabWindow = [this] { return window_->grabWindow(); };
}

void App::ShowPage(const QString& page, QObject* screen) {
    const QColor accent = ToQColor(SelectedCompany()->CurrentCompany().ColorMain);
    QMetaObject::invokeMethod(window_, "showPage", Q_ARG(QVariant, page), Q_ARG(QVariant, QVariant::fromValue(screen)),
                              Q_ARG(QVariant, accent));
}

void App::RunFrames() {
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &App::Frame);
    sinceFrame_.start();
    frameTimer_.start(0);
}

void App::Frame() {
    const int interval = static_cast<int>(1000 / Device::FrameRate(window_->screen()->refreshRate()));
    if (frameTimer_.interval() != interval) frameTimer_.setInterval(interval);
    const float seconds = static_cast<float>(sinceFrame_.nsecsElapsed()) * 1e-9f;
    sinceFrame_.start();
    runtime_.Step(seconds);
    // Once something is on the screen, the models that nothing has shown yet are read between frames: the first
    // screen does not wait for them, and a damaged one is still named in the log early.
    if (modelsLeft_ && drawn_) modelsLeft_ = !content_.folder->LoadTemplatesFor(kModelReadingPerFrame);
}

}  // namespace velmora
