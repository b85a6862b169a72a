#pragma once
// The panel beneath the editors: a header with one flat tab per view (terminal, output,
// transfers), the tools of the view shown and a close button, and the view itself. It follows
// Workspace::bottomPanel while it lives; the terminals, the log and the transfers live on in
// their models when it goes.
#include <QAbstractButton>
#include <QAbstractListModel>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "Platform/NotificationCenter.h"
#include "Workspace/Workspace.h"

class Preferences;
class QListView;
class QStackedWidget;
class QToolButton;
class RemoteSiteStore;
class TerminalManager;
class TerminalSession;
class TerminalView;
struct WindowServices;

// What other parts put into the panel: the transfer list and its clearing tool. Empty hooks
// leave the transfers view with its empty-state sentence and the tool disabled.
struct BottomPanelHooks {
    // The transfers view, made anew with each panel.
    std::function<QWidget *()> makeTransfersPanel;
    // Removes the finished transfers.
    std::function<void()> clearFinishedTransfers;

    static BottomPanelHooks &shared();
};

// One flat tab of the header: the title in capitals, primary and underlined in the accent
// colour when it is the view shown.
class BottomPanelTab : public QAbstractButton
{
    Q_OBJECT
public:
    BottomPanelTab(const QString &title, QWidget *parent = nullptr);
    void setCurrent(bool current);
    bool isCurrent() const { return current_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool current_ = false;
};

// The sessions as rows: title, running and ssh flags.
class TerminalSessionModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { SessionIDRole = Qt::UserRole + 1, RunningRole, SSHRole };
    explicit TerminalSessionModel(TerminalManager &manager, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void rebuild();
    TerminalManager &manager_;
};

// The active terminal, or a button that opens one; beside it the session list when there are
// several sessions or an ssh one.
class TerminalPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int listWidth = 170;
    TerminalPanel(TerminalManager &manager, Preferences &preferences, QWidget *parent = nullptr);
    // Gives the hosted terminal view back to its session.
    ~TerminalPanel() override;

    TerminalView *hostedView() const;
    bool listShown() const;
    QListView *list() const { return list_; }

private:
    void refresh();
    void host(TerminalView *view);
    void applyBackground();

    TerminalManager &manager_;
    Preferences &preferences_;
    QStackedWidget *stack_;
    QWidget *hostArea_;
    QWidget *empty_;
    QWidget *divider_;
    QListView *list_;
    TerminalSessionModel *model_;
    QPointer<TerminalView> hosted_;
    NotificationCenter::Token preferencesToken_;
};

class BottomPanelView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int headerHeight = 28;
    BottomPanelView(Workspace &workspace, TerminalManager &terminals, Preferences &preferences,
                    RemoteSiteStore &sites, QWidget *parent = nullptr);

    // Fills the window's bottom panel factory with panels over the shared models.
    static void install(WindowServices &window);

    BottomPanelTab *tab(BottomPanel panel) const;
    QWidget *currentView() const;
    TerminalPanel *terminalPanel() const { return terminalPanel_; }
    // The "Nueva terminal" menu's entries as it shows them when opened now: texts, an empty
    // one per divider.
    QStringList newTerminalEntries();
    QToolButton *closeButton() const { return close_; }

private:
    void refresh();
    void choose(BottomPanel panel);
    void fillNewTerminalMenu();

    Workspace &workspace_;
    TerminalManager &terminals_;
    RemoteSiteStore &sites_;
    std::vector<BottomPanelTab *> tabs_;
    QStackedWidget *views_;
    QStackedWidget *tools_;
    TerminalPanel *terminalPanel_;
    QToolButton *newTerminal_;
    QToolButton *close_;
};
