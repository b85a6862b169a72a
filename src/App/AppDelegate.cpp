#include "App/AppDelegate.h"

#include "App/MainWindow.h"
#include "App/PlaceholderRootView.h"
#include "App/WelcomeState.h"
#include "Platform/Appearance.h"
#include "Platform/MainQueue.h"
#include "Platform/UserDefaults.h"
#include "Workspace/Workspace.h"

#include <QApplication>
#include <QTimer>

#include <csignal>

namespace {
AppDelegate *instance = nullptr;
}

AppDelegate *AppDelegate::shared() { return instance; }

AppDelegate::AppDelegate()
{
    if (!instance)
        instance = this;
}

AppDelegate::~AppDelegate()
{
    if (instance == this)
        instance = nullptr;
}

void AppDelegate::willFinishLaunching()
{
    // Writing to a child whose pipe has closed must fail, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    Preferences::shared(); // registers the defaults and loads the stored values
    applyAppearance();
}

void AppDelegate::applyAppearance()
{
    const AppearanceMode mode = Preferences::shared().appearance();
    if (lastAppearance_ && *lastAppearance_ == mode)
        return;
    lastAppearance_ = mode;
    switch (mode) {
    case AppearanceMode::system: Appearance::apply(Appearance::Look::System); break;
    case AppearanceMode::light: Appearance::apply(Appearance::Look::Light); break;
    case AppearanceMode::dark: Appearance::apply(Appearance::Look::Dark); break;
    }
    // Views re-read the theme, which depends on the appearance now in force.
    NotificationCenter::shared().postOnNextTurn(Notifications::preferencesChanged);
}

void AppDelegate::didFinishLaunching()
{
    window_ = std::make_unique<MainWindow>(UserDefaults::standard());
    window_->shouldClose = [this] {
        requestQuit();
        return false; // quitting closes the window; a cancelled quit leaves it as it was
    };
    window_->setRootView(new PlaceholderRootView(Workspace::shared()));
    window_->restoreFrame();
    window_->show();
    window_->raise();
    window_->activateWindow();

    launched_ = true;
    const QStringList queued = pendingOpen_;
    pendingOpen_.clear();
    for (const QString &path : queued)
        if (openPath)
            openPath(path);

    WelcomeState::shared().setVisible(true);

    preferencesObserver_ = NotificationCenter::shared().observe(Notifications::preferencesChanged, [this](const Notification &) {
        applyAppearance();
    });

    sessionTimer_ = new QTimer(this);
    sessionTimer_->setInterval(30 * 1000);
    sessionTimer_->start();
}

void AppDelegate::open(const QStringList &paths)
{
    if (!launched_) {
        pendingOpen_ << paths;
        return;
    }
    for (const QString &path : paths)
        if (openPath)
            openPath(path);
    if (window_) {
        window_->raise();
        window_->activateWindow();
    }
}

bool AppDelegate::shouldTerminate()
{
    return true;
}

void AppDelegate::addTerminationStep(std::function<void()> step)
{
    terminationSteps_.push_back(std::move(step));
}

void AppDelegate::willTerminate()
{
    if (terminated_)
        return;
    terminated_ = true;
    for (auto &step : terminationSteps_)
        step();
}

void AppDelegate::requestQuit()
{
    if (!shouldTerminate())
        return;
    willTerminate();
    QCoreApplication::quit();
}
