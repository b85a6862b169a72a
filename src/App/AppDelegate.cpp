#include "App/AppDelegate.h"

#include <QTimer>

#include <vector>

#include "App/Actions.h"
#include "Settings/AppLanguage.h"
#include "Settings/AppPaths.h"
#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "App/EarlierRunFolders.h"
#include "App/EarlyKeys.h"
#include "App/FindServices.h"
#include "App/FirstFrame.h"
#include "App/MainMenu.h"
#include "App/MainToolbar.h"
#include "App/MainWindow.h"
#include "App/OpenRefusal.h"
#include "App/QuitSignals.h"
#include "App/RunHooks.h"
#include "Tools/RunServices.h"
#include "App/TerminalCommands.h"
#include "App/ToolCommands.h"
#include "App/TextCommands.h"
#include "App/FormatCommands.h"
#include "Tools/Linter.h"
#include "App/WelcomeState.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorDocument.h"
#include "Editor/MacroRecorder.h"
#include "App/GitCommands.h"
#include "Git/GitHub.h"
#include "Git/GitManager.h"
#include "Git/GitServices.h"
#include "Tools/TerminalManager.h"
#include "Platform/Appearance.h"
#include "Platform/FileWrites.h"
#include "Platform/LargeBlocks.h"
#include "Platform/MainQueue.h"
#include "Platform/OutsideData.h"
#include "Platform/ProblemReports.h"
#include "Platform/SafeFile.h"
#include "Platform/UnplannedExit.h"
#include "Platform/UserDefaults.h"
#include "Platform/X11KeymapHistory.h"
#include "Platform/Localization.h"
#include "App/RemoteBrowsing.h"
#include "App/RemoteCommands.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SSHCommand.h"
#include "Remote/SSHQuestions.h"
#include "Tools/FindController.h"
#include "Tools/FindInFiles.h"
#include "Tools/LocalServer.h"
#include "Tools/ServerSearch.h"
#include "Views/Panel/BottomPanelView.h"
#include "Views/Search/CommandPalette.h"
#include "Views/Compare/CompareController.h"
#include "Views/Window/MainView.h"
#include "Views/Git/GitHubWindow.h"
#include "Views/Settings/SettingsTabs.h"
#include "Views/Settings/SettingsWindow.h"
#include "Views/Shared/WidgetPaste.h"
#include "Views/Shared/WindowKeys.h"
#include "Views/Sidebar/SidebarViews.h"
#include "Views/Remote/TransfersPanel.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Alerts.h"
#include "Workspace/InterruptedSaves.h"
#include "Workspace/OutsideDataQuestions.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceExplorerHost.h"
#include "Workspace/WorkspaceFiles.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QWindow>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <utility>

namespace {
AppDelegate *instance = nullptr;
}

AppDelegate *AppDelegate::shared() { return instance; }

AppDelegate::AppDelegate()
{
    if (!instance) {
        instance = this;
        AppLanguage::setQuitRequest([this] { requestQuit(); });
    }
    openPath = [this](const QString &path) { workspace().openSoon(path); };
    provisionalDataFolder = [] { return AppPaths::provisionalSupport(); };
    quitApplication = [] {
        // quit() closes the windows, which remember their frames; a window that refuses, or
        // a dialog's loop, must not keep running a program that has decided to end.
        QCoreApplication::quit();
        QCoreApplication::exit(0);
    };
    // A restart asked for in the settings starts only once the quit is certain.
    addTerminationStep([] { AppLanguage::startPendingRelaunch(); });
}

Workspace &AppDelegate::workspace() const
{
    return workspace_ ? *workspace_ : Workspace::shared();
}

AppDelegate::~AppDelegate()
{
    if (launched_) {
        UnplannedExit::setLastStep(nullptr);
        Appearance::onSystemChange(nullptr);
    }
    if (explorerHost_ && FileExplorer::shared().host() == explorerHost_.get())
        FileExplorer::shared().setHost(nullptr);
    if (declining_)
        Alerts::setDeclining(false);
    if (instance == this) {
        instance = nullptr;
        AppLanguage::setQuitRequest(nullptr);
    }
}

void AppDelegate::willFinishLaunching()
{
    returnLargeBlocksWhenFreed();
    // Writing to a child whose pipe has closed must fail, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    if (!quitSignals_)
        quitSignals_ = std::make_unique<QuitSignals>([this](int) { terminateWithoutQuestions(); });
    // The desktop entry that launches the program (the windows' application id on Wayland)
    // and the icon every window shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("zudezar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zudezar.svg")));
    Preferences::shared(); // registers the defaults and loads the stored values
    workspace().installFileOperations();
    // Problems with the program's own files (settings, sites, saved keyboard macros) reach the
    // user as a toast and in the log, an error line; their end (a file written at last) as a
    // plain one. The ends' reporter first: those that waited for the window go to it.
    ProblemReports::installSettled([self = QPointer<AppDelegate>(this)](const QString &message) {
        Workspace &ws = self ? self->workspace() : Workspace::shared();
        ws.log(message, false);
        ws.showToast(message);
    });
    ProblemReports::install([self = QPointer<AppDelegate>(this)](const QString &message) {
        Workspace &ws = self ? self->workspace() : Workspace::shared();
        ws.log(message, true);
        ws.showToast(message);
    });
    GitManager::shared().install();
    GitCommands::install(CommandServices::shared(), GitManager::shared(), workspace());
    // The GitHub token answers git's prompts for remotes on GitHub only.
    GitServices::shared().credentialEnvironment = [](const QString &url) {
        return GitHub::shared().credentialEnvironment(url);
    };
    GitHubWindow::install(WindowServices::shared());
    GitHub::shared(); // learns now whether a token is stored, for the GitHub windows
    RemoteManager::shared().install();
    BottomPanelHooks::shared().makeTransfersPanel = [] { return new TransfersPanel(RemoteManager::shared()); };
    BottomPanelHooks::shared().clearFinishedTransfers = [] { RemoteManager::shared().clearFinishedTransfers(); };
    RemoteCommands::install(RemoteManager::shared(), workspace());
    RemoteBrowsing::install(CommandServices::shared());
    // The command table (the workspace and the preferences first), and what its commands
    // reach in the editor layer.
    Actions::installCommandHooks(CommandRegistry::shared());
    CommandPalette::install(WindowServices::shared(), CommandRegistry::shared().all());
    WindowServices::shared().showSettings = [] { SettingsWindow::show(); };
    Actions::installTextCommands(CommandServices::shared(), workspace());
    Actions::installFormatCommands(CommandServices::shared(), workspace());
    // The PHP interpreter for running files, the local server and the settings' placeholder.
    RunServices::shared().phpPath = [] { return Linter::phpPath(); };
    SettingsTabs::phpFinder() = [] { return Linter::phpPath().value_or(QString()); };
    FindServices::install(CommandServices::shared(), workspace(), FindController::shared(), FindInFiles::shared());
    ServerSearch::shared().install();
    FindServices::installViews(WindowServices::shared(), FindController::shared(), FindInFiles::shared());
    // An address or file nothing outside the program opens is told, with the address to copy.
    OpenRefusal::install();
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
    // Installed from the resources now, so that git and ssh started later find it; on the files'
    // queue, as writing it syncs it (a first run, a new version); whoever needs it sooner
    // installs it, or waits for the install under way.
    FileWrites::queue([] { AppPaths::askpass(); });
    // What ssh asks beyond a site's saved secret is asked in a dialog.
    SSHCommand::setUserQuestions(SSHQuestions::inDialog);
    explorerHost_ = std::make_unique<WorkspaceExplorerHost>(workspace());
    FileExplorer::shared().setHost(explorerHost_.get());
    SidebarViews::install(WindowServices::shared(), workspace(), FileExplorer::shared(), this);
    // Comparison windows, and the tool commands (after the terminal and server parts have filled
    // their run hooks).
    CompareController::shared().install(WindowServices::shared(), GitServices::shared());
    CompareController::shared().remoteClient = [](const RemoteSite &site) {
        return RemoteManager::shared().clientWaiting(site);
    };
    RunHooks::installServer(LocalServer::shared(), RunServices::shared(), WindowServices::shared());
    RunHooks::installPreview(WindowServices::shared());
    TerminalCommands::install(TerminalManager::shared(), WindowServices::shared(), RunServices::shared(),
                              CommandServices::shared());
    ToolCommands::install(CommandRegistry::shared(), CompareController::shared(), RunServices::shared());
    // Pastes and drops from other programs are read without the window waiting for them.
    OutsideData::start();
    OutsideDataQuestions::install(workspace());
    WidgetPaste::install();
    window_ = std::make_unique<MainWindow>(UserDefaults::standard());
    window_->shouldClose = [this] {
        // Ending: the quit sequence has run already, and the window closes with the program.
        if (terminated_)
            return true;
        requestQuit();
        return false; // quitting closes the window; a cancelled quit leaves it as it was
    };
    window_->setRootView(
        new MainView(workspace(), WindowServices::shared(), Preferences::shared(), MacroRecorder::shared()));
    MainMenu::shared().build(window_->menuBar());
    MainToolbar::shared().install(window_.get());
    window_->restoreFrame();
    // The repository may have changed while the user was in another program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (focused && window_ && focused == window_->windowHandle())
            GitManager::shared().refresh();
    });
    // Characters typed through a keycode remapped for a moment land whole, however late the
    // window comes to them.
    X11KeymapHistory::start();
    window_->show();
    window_->raise();
    window_->activateWindow();

    // The window shows its first frame before any file of the session or of this launch is
    // read; keys typed meanwhile wait for the editor they were meant for.
    earlyKeys_ = std::make_unique<EarlyKeys>(*window_, workspace());
    FirstFrame::whenPainted(window_.get(), [self = QPointer<AppDelegate>(this)] {
        if (self)
            self->openLaunchDocuments();
    });
}

void AppDelegate::openLaunchDocuments()
{
    // A large file of the session is read on a worker first: the launch goes on once it is
    // restored (until then a quit waits, and files handed over queue), so nothing can write
    // the session over before it has come back. What earlier runs left in folders of their own
    // comes into it first.
    EarlierRunFolders::whenBroughtBack([self = QPointer<AppDelegate>(this)] {
        if (!self)
            return;
        self->workspace().restoreSessionSoon();
        self->workspace().whenOpened([self] {
            if (self)
                self->sessionRestored();
        });
    });
}

void AppDelegate::sessionRestored()
{
    FindInFiles::shared().tellInterruptedReplacements();
    // Saves in place a kill cut short, asked about over the restored tabs.
    MainQueue::async([self = QPointer<AppDelegate>(this)] {
        if (self)
            InterruptedSaves::settle(self->workspace());
    });
    FileExplorer::shared().reloadRoots();
    launched_ = true;
    const QStringList queued = pendingOpen_;
    pendingOpen_.clear();
    openOrQueue(queued);
    const QStringList refusals = pendingRefusals_;
    pendingRefusals_.clear();
    if (!refusals.isEmpty())
        Alerts::error(LaunchArguments::refusedTitle(), LaunchArguments::refusalsMessage(refusals));
    // A data or cache folder another user could change, or a link of the user's that leads
    // nowhere now, was not used: this run works in a private folder of its own, which the user
    // must know before relying on the session.
    if (const std::vector<AppPaths::RefusedFolder> unsafe = AppPaths::refusedFolders(); !unsafe.empty())
        Alerts::error(L("ZudeZAR no pudo usar su carpeta de datos"), AppPaths::refusalMessage(unsafe));
    // A linked data folder others could only read was made private: said once, as the next
    // start finds it so.
    if (const QString made = AppPaths::madePrivateMessage(AppPaths::madePrivateFolders()); !made.isEmpty()) {
        workspace().log(made);
        workspace().showToast(made);
    }

    preferencesObserver_ = NotificationCenter::shared().observe(Notifications::preferencesChanged, [this](const Notification &) {
        applyAppearance();
    });
    // The desktop turning dark or light while the look follows it: the editors and the open
    // terminals take their theme again, as after a change of the setting.
    Appearance::onSystemChange([] { NotificationCenter::shared().postOnNextTurn(Notifications::preferencesChanged); });

    // The display going away ends the program at once (Qt's X11 plugin exits): the unsaved
    // text and the session are written first, as for a termination signal, asking nothing.
    UnplannedExit::setLastStep([this] {
        if (terminated_)
            return;
        declining_ = true;
        Alerts::setDeclining(true);
        workspace().saveSessionNow();
    });
    UnplannedExit::watchDisplay();

    sessionTimer_ = new QTimer(this);
    sessionTimer_->setInterval(30 * 1000);
    connect(sessionTimer_, &QTimer::timeout, this, [this] { workspace().saveSession(); });
    sessionTimer_->start();
    // A large file of the launch is still being read: keys typed meanwhile wait for its
    // editor, and a quit for its document.
    workspace().whenOpened([self = QPointer<AppDelegate>(this)] {
        if (self)
            self->launchDocumentsOpened();
    });
}

void AppDelegate::launchDocumentsOpened()
{
    if (workspace().documents().empty() && workspace().projectFolders().isEmpty())
        WelcomeState::shared().setVisible(true);
    earlyKeys_->launchFinished();

    if (quitRequested_)
        terminateWithoutQuestions();
    else if (quitAsked_)
        requestQuit();
}

void AppDelegate::open(const QStringList &paths)
{
    // The window may already show while the launch reads its files: those come first.
    if (!launched_)
        pendingOpen_ << paths;
    else
        openOrQueue(paths);
    if (window_) {
        // Out of the task bar if it was minimised, then in front.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->show();
        window_->raise();
        window_->activateWindow();
    }
}

void AppDelegate::open(const LaunchArguments &arguments)
{
    if (!launched_)
        pendingRefusals_ << arguments.refused;
    else if (!arguments.refused.isEmpty())
        Alerts::error(LaunchArguments::refusedTitle(), LaunchArguments::refusalsMessage(arguments.refused));
    open(arguments.paths);
}

void AppDelegate::openOrQueue(const QStringList &paths)
{
    // An ending program opens nothing more (a later launch waits for it to end).
    if (!terminated_)
        workspace().handOver(paths, openPath);
}

QStringList AppDelegate::openQueue() const { return workspace().fileHandOver().waiting(); }

bool AppDelegate::shouldTerminate()
{
    Workspace &ws = workspace();
    const Preferences &prefs = Preferences::shared();
    // With both on, unsaved text survives in the backups and the session, so nothing is asked;
    // unless they cannot be written (a full or unwritable data folder): then the questions
    // are asked as if the settings were off.
    if (quitWaiting_)
        return false; // the uploads of the last attempt decide
    // A window's form holding edits (the site manager's record, kept by its close) is not in the
    // backups: it is asked about first, and staying there cancels the quit.
    if (!WindowKeys::settleAll())
        return false;
    // A save asked for before the quit is written before anything else is decided.
    ws.finishSavesUnderWay();
    bool keptAside = prefs.restoreSession() && prefs.backupUnsaved() && ws.saveSessionNow();
    // Kept in a folder of this run's own, the unsaved text comes back at the next start only if
    // the folder is still there then: the user decides.
    if (const QString provisional = keptAside && provisionalDataFolder ? provisionalDataFolder() : QString();
        !provisional.isEmpty()) {
        const auto documents = ws.documents();
        // Not again for what the user already answered in this quit (a quit waiting for uploads).
        if (std::any_of(documents.begin(), documents.end(),
                        [this](const auto &doc) { return doc->isDirty() && !quitSkipped_.contains(doc->id()); })) {
            const Alerts::Response answer = Alerts::run(
                {Alerts::Kind::choose, Alerts::Style::warning, L("¿Guardar los cambios antes de salir?"),
                 L("ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no "
                   "guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se "
                   "pierden si antes se apaga la computadora o se cierra tu sesión.")
                     .arg(provisional),
                 {L("Guardar…"), L("Salir sin guardar"), L("Cancelar")}, {}, {}, 1});
            if (answer.button == 2)
                return false;
            keptAside = answer.button == 1;
        }
    }
    if (!keptAside) {
        auto stop = [this] {
            quitSkipped_.clear();
            return false;
        };
        const auto documents = ws.documents();
        for (const auto &doc : documents) {
            if (!doc->isDirty() || quitSkipped_.contains(doc->id()))
                continue;
            ws.activate(doc);
            switch (Alerts::askSave(doc->title())) {
            case Alerts::SaveChoice::cancel: return stop();
            case Alerts::SaveChoice::dontSave: quitSkipped_.insert(doc->id()); continue;
            case Alerts::SaveChoice::save: break;
            }
            if (const auto path = doc->fileURL()) {
                if (!ws.writeLocal(*doc, *path))
                    return stop();
            } else if (doc->origin().isRemote()) {
                // The quit goes on when the server holds the text; one that cannot start stops it.
                const auto &upload = FileServices::shared().upload;
                std::weak_ptr<EditorDocument> weak = doc;
                if (!upload || !upload(*doc, [this, weak](bool uploaded) { quitUploadEnded(weak.lock(), uploaded); }))
                    return stop();
                ++quitUploads_;
            } else if (!ws.saveAs(*doc)) {
                return stop();
            }
        }
        if (quitUploads_ > 0) {
            quitWaiting_ = true;
            return false;
        }
    }
    quitSkipped_.clear();
    for (const auto &doc : ws.documents()) {
        // A job on the document's own text (a sort, a replace all) just ends with the program.
        if (!doc->statusBusy() || DocumentJob::isRunning(*doc))
            continue;
        const Alerts::Response answer = Alerts::run({Alerts::Kind::choose, Alerts::Style::warning,
                                                     L("Hay archivos subiéndose a un servidor"),
                                                     L("Si salís ahora puede que no terminen de subirse."),
                                                     {L("Salir igualmente"), L("Cancelar")}, {}, {}});
        if (answer.button != 0)
            return false;
        break;
    }
    ws.saveSessionNow();
    return true;
}

void AppDelegate::quitUploadEnded(const std::shared_ptr<EditorDocument> &doc, bool uploaded)
{
    --quitUploads_;
    if (!quitWaiting_)
        return;
    if (!uploaded) {
        quitWaiting_ = false;
        quitSkipped_.clear();
        if (doc && workspace().document(doc->id()))
            workspace().activate(doc);
        return;
    }
    if (quitUploads_ == 0) {
        quitWaiting_ = false;
        requestQuit();
    }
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
    workspace().fileHandOver().dropWaiting();
    UnplannedExit::setLastStep(nullptr);
    for (auto &step : terminationSteps_)
        step();
    TerminalManager::shared().terminateAll();
    RemoteManager::shared().disconnectAll();
    RemoteSiteStore::shared().waitForWrites();
    FileWrites::waitForWrites();
    UserDefaults::standard().sync();
}

void AppDelegate::requestQuit()
{
    if (window_ && !launched_) {
        // The window shows before the session is restored: quitting now would write an empty one.
        quitAsked_ = true;
        return;
    }
    if (quitAfterEarlyKeys(false))
        return;
    if (stopTakingLaunches)
        stopTakingLaunches();
    if (!shouldTerminate()) {
        // Waiting for the uploads of "Guardar" answers, the window works as usual meanwhile.
        if (resumeTakingLaunches)
            resumeTakingLaunches();
        if (!quitWaiting_)
            AppLanguage::cancelRelaunch();
        return;
    }
    willTerminate();
    if (quitApplication)
        quitApplication();
}

void AppDelegate::terminateWithoutQuestions()
{
    if (terminated_)
        return; // a second signal while the first one is being handled
    // Nobody may be waiting for an answer now: a question open (at launch, or in anything the
    // user was doing) ends as if cancelled, its caller going on from there, and later ones
    // are answered so at once.
    declining_ = true;
    Alerts::setDeclining(true);
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible() && dialog->isModal())
            dialog->reject();
    if (!launched_ && !quitRequested_) {
        // Until launch has finished the workspace is not yet the session's: quit right after.
        quitRequested_ = true;
        return;
    }
    if (launched_ && quitAfterEarlyKeys(true))
        return;
    if (stopTakingLaunches)
        stopTakingLaunches();
    // Launched, or a second signal during a launch that does not finish: then the session on
    // disk is left as it was rather than replaced by a half-restored one.
    if (launched_)
        workspace().saveSessionNow();
    willTerminate();
    if (quitApplication)
        quitApplication();
}

bool AppDelegate::quitAfterEarlyKeys(bool signalled)
{
    const KeyWait kind = signalled ? KeyWait::signalled : KeyWait::asked;
    if (keyWait_ != KeyWait::none) {
        keyWait_ = std::max(keyWait_, kind); // a signal's quit wins over the questions
        return true;
    }
    if (!earlyKeys_ || !earlyKeys_->isHolding() || earlyKeys_->heldCount() == 0)
        return false;
    keyWait_ = kind;
    earlyKeys_->whenReleased([self = QPointer<AppDelegate>(this)] {
        // Their edits mark the documents dirty on the next turn: the quit comes after that.
        MainQueue::async([self] {
            if (!self)
                return;
            switch (std::exchange(self->keyWait_, KeyWait::none)) {
            case KeyWait::none: break;
            case KeyWait::asked: self->requestQuit(); break;
            case KeyWait::signalled: self->terminateWithoutQuestions(); break;
            }
        });
    });
    return true;
}
