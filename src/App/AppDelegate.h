#pragma once
// The application's entry and lifecycle: start-up in two steps (before and after launch),
// files handed over on the command line, the quit sequence and the termination clean-up.
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "App/Preferences.h"
#include "Platform/NotificationCenter.h"

class MainWindow;
class WorkspaceExplorerHost;
class QTimer;
class Workspace;

class AppDelegate : public QObject
{
    Q_OBJECT
public:
    static AppDelegate *shared(); // the one created by main, or nullptr
    AppDelegate();
    ~AppDelegate() override;

    // Ignore SIGPIPE, build the menu bar, apply the appearance.
    void willFinishLaunching();
    // Restore the session, create and show the window, open queued paths, start the timers.
    void didFinishLaunching();
    // Paths handed over by the system: queued while launching, opened at once afterwards.
    void open(const QStringList &paths);

    // The quit sequence; answers whether the application may terminate.
    bool shouldTerminate();
    // Clean-up when the application terminates, in the order the steps were registered.
    void willTerminate();
    // Closes the window and quits when the quit sequence agrees.
    void requestQuit();

    // Subsystems add their termination clean-up here; failures are theirs to ignore.
    void addTerminationStep(std::function<void()> step);
    // What opening one handed-over path does (by default the workspace's open).
    std::function<void(const QString &path)> openPath;

    MainWindow *window() const { return window_.get(); }
    bool launched() const { return launched_; }
    const QStringList &pendingOpen() const { return pendingOpen_; }

    void applyAppearance();

    // The workspace the delegate restores, opens into and quits; the shared one unless set.
    Workspace &workspace() const;
    void setWorkspace(Workspace *workspace) { workspace_ = workspace; }

private:
    Workspace *workspace_ = nullptr;
    std::unique_ptr<WorkspaceExplorerHost> explorerHost_;
    std::unique_ptr<MainWindow> window_;
    QStringList pendingOpen_;
    bool launched_ = false;
    bool terminated_ = false;
    std::optional<AppearanceMode> lastAppearance_;
    NotificationCenter::Token preferencesObserver_;
    QTimer *sessionTimer_ = nullptr;
    std::vector<std::function<void()>> terminationSteps_;
};
