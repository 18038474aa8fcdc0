#pragma once

#include <QQuickItem>
#include <QTemporaryDir>

#include "app/App.h"
#include "support/Support.h"

namespace velmora {

inline constexpr QSize kPhone{844, 390};
inline constexpr QSize kTablet{1280, 800};

/// Drives the real window with real pointer and key events, on a clock of its own, and saves pictures of it to
/// build/shots/<name>/. Any warning or error that is logged meanwhile, from QML or the app, fails the test.
///
/// Points are window coordinates, from the top left.
class Journey {
public:
    enum class Pointer { Mouse, Finger };

    /// The prefix tells apart the pictures of several runs of one journey.
    /// Unless told to stay there, the journey goes on from the menu with a single grave, as most journeys begin.
    Journey(const QString& name, QSize size, const QString& prefix = {}, Options options = {}, bool stayInMenu = false);
    ~Journey();

    /// What Tap and Drag use.
    Pointer pointer = Pointer::Mouse;
    /// Remove a line from here once it has been expected.
    LogCapture log;

    App& GetApp() { return *app_; }
    /// Ends the app, as quitting it does; what it logs meanwhile stays in the log. Nothing else works after it.
    void CloseApp() { app_.reset(); }
    QQuickWindow& Window() { return app_->Window(); }
    CompanyScriptableObject& Company() { return app_->SelectedCompany()->CurrentCompany(); }

    /// Lets this much of the app's time pass, and Qt catch up.
    void Wait(float seconds = 0.1f);
    /// Waits until QML animations, which run on the wall clock, have ended and pictures have loaded.
    void Settle();
    QImage Shot(const QString& step);

    /// The visible item with this objectName, or null.
    QQuickItem* Find(const QString& objectName);
    /// The middle of a visible item, scrolled into view. Throws when there is none.
    QPoint Locate(const QString& objectName);
    /// Where the main camera shows a point of the scene.
    QPoint OnScreen(Vec3 world);

    void Tap(QPoint point);
    void Tap(const QString& objectName) { Tap(Locate(objectName)); }
    void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    /// In several steps, a frame apart.
    void MoveTo(QPoint point);
    void Release();
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
    /// Each finger travels along its line.
    void TwoFingers(QLine first, QLine second);
    void Wheel(QPoint point, int notches);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// One key event for each character.
    void Type(const QString& text);

    /// On the login screen once it has settled: the e-mail and the password typed into their fields, and Sign in.
    void SignInWithEmail(const QString& email, const QString& password);

private:
    QString folder_, prefix_;
    QTemporaryDir data_;
    std::optional<App> app_;
    int shots_ = 0;
    QPoint position_;
    Qt::MouseButton button_ = Qt::NoButton;
};

}  // namespace velmora
