#pragma once

#include <atomic>

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "accounts/BackendConfig.h"
#include "app/DeepLinkHandOff.h"
#include "app/Options.h"
#include "catalog/CompanyLoader.h"
#include "platform/input/WindowInput.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The running app: a company, the runtime with its scenes, and the one window that shows them.
class App : public QObject {
    Q_OBJECT

public:
    /// Opens the window on the first scene. Throws ContentError for a broken company.
    explicit App(const Options& options);
    ~App() override;

    /// Steps the runtime by the wall clock from now on. Without this, whoever owns the app steps it.
    void RunFrames();

    /// False until the models that nothing has shown since the start have been read, between frames.
    bool ModelsRead() const { return !modelsLeft_; }

    Runtime& GetRuntime() { return runtime_; }
    QQuickWindow& Window() { return *window_; }
    const CompanyPtr& SelectedCompany() const { return content_.selectedCompany; }
    const BackendConfigPtr& Backend() const { return backend_; }

private:
    void OpenWindow(QSize size);
    void ShowPage(const QString& page, QObject* screen);
    void Frame();

    CompanyContent content_;
    BackendConfigPtr backend_;
    Runtime runtime_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
    std::optional<WindowInput> input_;
    std::optional<DeepLinkHandOff> handOff_;
    QTimer frameTimer_;
    QElapsedTimer sinceFrame_;
    std::atomic<bool> drawn_ = false;
    bool modelsLeft_ = true;
};

}  // namespace velmora
