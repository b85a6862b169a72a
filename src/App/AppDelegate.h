#pragma once
// The application's entry and lifecycle: start-up in two steps (before and after launch),
// files handed over on the command line, the quit sequence and the termination clean-up.
#include <QObject>
#include <QSet>
#include <QUuid>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "App/LaunchArguments.h"
#include "Platform/NotificationCenter.h"
#include "Platform/SafeFile.h"
#include "Workspace/FileHandOver.h"
#include "Settings/Preferences.h"

class EarlyKeys;
class EditorDocument;
class MainWindow;
class QuitSignals;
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

    // Ignore SIGPIPE, handle the signals that end the program, build the menu bar, apply the
    // appearance.
    void willFinishLaunching();
    // Create and show the window; once it has painted its first frame, restore the session,
    // open queued paths and start the timers (then launched() is true).
    void didFinishLaunching();
    // Paths handed over by the system: queued while launching, opened afterwards; either way
    // the window is raised afterwards (with no path, that is all that happens). They open as
    // every hand-over does (FileHandOver): a slice at a time, asking first over manyFiles.
    void open(const QStringList &paths);
    static constexpr int manyFiles = FileHandOver::manyFiles;
    // Paths waiting to be opened, first first.
    QStringList openQueue() const;
    // The arguments of this launch or of a later one: their paths as above, and a message for
    // each name that cannot be opened.
    void open(const LaunchArguments &arguments);

    // The quit sequence; answers whether the application may terminate.
    bool shouldTerminate();
    // Clean-up when the application terminates, in the order the steps were registered.
    void willTerminate();
    // Closes the window and quits when the quit sequence agrees.
    void requestQuit();
    // SIGTERM, SIGHUP or SIGINT: writes the backups and the session without asking anything,
    // runs the termination steps and quits. Open dialogs are closed as if cancelled, and later
    // ones answered so without showing. A signal that comes before launch has finished takes
    // effect when it has.
    void terminateWithoutQuestions();
    // Ends every event loop, a dialog's too (tests watch it instead).
    std::function<void()> quitApplication;

    // Launches handed over by later starts (main points these at the single instance): a quit
    // first opens those already taken and then takes none, so that none lands in a program
    // that is ending (they start on their own once it has); a cancelled quit takes them again.
    std::function<void()> stopTakingLaunches;
    std::function<void()> resumeTakingLaunches;

    // Subsystems add their termination clean-up here; failures are theirs to ignore.
    void addTerminationStep(std::function<void()> step);
    // What opening one handed-over path does (by default the workspace's open).
    std::function<void(const QString &path)> openPath;
    // The private folder this run keeps its unsaved text in when the user's data folder was
    // refused (AppPaths::provisionalSupport()), else empty: quitting with unsaved text then asks.
    std::function<QString()> provisionalDataFolder;

    MainWindow *window() const { return window_.get(); }
    bool launched() const { return launched_; }
    const QStringList &pendingOpen() const { return pendingOpen_; }

    void applyAppearance();

    // The workspace the delegate restores, opens into and quits; the shared one unless set.
    Workspace &workspace() const;
    void setWorkspace(Workspace *workspace) { workspace_ = workspace; }

private:
    void openLaunchDocuments();
    // The rest of the launch, once the session is back: the launch's own files, the timers.
    void sessionRestored();
    // The launch's files have landed (a large one is read on a worker): the welcome when
    // nothing opened, the early keys handed on, a quit asked for meanwhile.
    void launchDocumentsOpened();
    void openOrQueue(const QStringList &paths);
    // Keys typed before the editor had the focus are edits like any other: a quit waits until
    // they have reached it (and their document's dirty flag is settled) before it reads the
    // documents. True when the quit was put off.
    bool quitAfterEarlyKeys(bool signalled);
    void quitUploadEnded(const std::shared_ptr<EditorDocument> &document, bool uploaded);

    Workspace *workspace_ = nullptr;
    std::unique_ptr<WorkspaceExplorerHost> explorerHost_;
    std::unique_ptr<MainWindow> window_;
    QStringList pendingOpen_;
    QStringList pendingRefusals_;
    bool launched_ = false;
    bool terminated_ = false;
    bool declining_ = false; // a quit signal has the dialogs answered without asking
    bool quitRequested_ = false;
    bool quitAsked_ = false; // the quit command, before the launch has finished
    // A quit waiting for the uploads its "Guardar" answers started, and the documents it was
    // told not to save meanwhile (not asked again when it goes on).
    bool quitWaiting_ = false;
    int quitUploads_ = 0;
    QSet<QUuid> quitSkipped_;
    std::unique_ptr<EarlyKeys> earlyKeys_;
    // A quit put off until the early keys are handed on: none, the quit sequence, or a signal's.
    enum class KeyWait { none, asked, signalled };
    KeyWait keyWait_ = KeyWait::none;
    std::optional<AppearanceMode> lastAppearance_;
    NotificationCenter::Token preferencesObserver_;
    QTimer *sessionTimer_ = nullptr;
    std::vector<std::function<void()>> terminationSteps_;
    std::unique_ptr<QuitSignals> quitSignals_;
};
