#pragma once
// The tree pane of the open site: a title bar with the site's menu, a path bar (up, the top
// folder's path or a field to type one, refresh), then the browser's status or its rows.
// Rows open on a click (what opens takes the keyboard: ListOpening), take an outline's keys
// (TreeKeys), have their menu, and take dropped local files as uploads.
#include <QWidget>

#include "Remote/RemoteSite.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class BusySpinner;
class RemoteBrowser;
class RemoteNode;
class RemoteTreeModel;
struct RemoteSidebarServices;
struct WindowServices;

class RemoteBrowserView : public QWidget
{
    Q_OBJECT
public:
    RemoteBrowserView(RemoteBrowser &browser, const RemoteSite &site, WindowServices &window,
                      RemoteSidebarServices &services, QWidget *parent = nullptr);

    const RemoteSite &site() const { return site_; }
    // The site as stored now (the title follows edits).
    void setSite(const RemoteSite &site);

    // The site menu's entries; a row's menu (the caller owns it).
    void fillSiteMenu(QMenu *menu);
    QMenu *makeRowMenu(const RemoteNode &node, QWidget *parent);
    // The path bar: shows the field with the top folder's path / navigates / gives up.
    void editPath();
    void commitPath();
    void cancelPath();
    bool editingPath() const;
    // Uploads local files dropped on a row (none: the list's empty area); false when refused.
    bool dropFiles(const QStringList &localPaths, const RemoteNode *row);

    // For tests.
    QToolButton *backButton() const { return back_; }
    QToolButton *upButton() const { return up_; }
    QToolButton *refreshButton() const { return refresh_; }
    QLineEdit *pathField() const { return pathField_; }
    QWidget *pathLabel() const { return pathLabel_; }
    QStackedWidget *content() const { return content_; }
    QWidget *statusPage() const { return statusPage_; }
    QLabel *statusText() const { return statusText_; }
    BusySpinner *spinner() const { return spinner_; }
    QLabel *warning() const { return warning_; }
    QPushButton *retryButton() const { return retry_; }
    QPushButton *cancelButton() const { return cancel_; }
    QListView *list() const { return list_; }
    RemoteTreeModel *model() const { return model_; }

private:
    void showState();
    void restoreSelection();
    // A key on the current row; false when it is the list's.
    bool rowKey(const QKeyEvent &event);
    // What a click on the row at `path` does, on the next turn.
    void activateLater(const QString &path);
    // Runs `action` on the row at `path` on the next turn, if it is still a row then.
    void later(const QString &path, std::function<void(RemoteNode &)> action);

    RemoteBrowser &browser_;
    RemoteSite site_;
    WindowServices &window_;
    RemoteSidebarServices &services_;
    QLabel *name_;
    QLabel *address_;
    QToolButton *back_;
    QToolButton *menuButton_;
    QToolButton *up_;
    QStackedWidget *pathStack_;
    QWidget *pathLabel_;
    QLineEdit *pathField_;
    QToolButton *refresh_;
    QStackedWidget *content_;
    QWidget *statusPage_;
    BusySpinner *spinner_;
    QLabel *warning_;
    QLabel *statusText_;
    QPushButton *retry_;
    QPushButton *cancel_;
    QListView *list_;
    RemoteTreeModel *model_;
    QTimer *spin_;
};
