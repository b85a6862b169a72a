#pragma once
// The project explorer: a header with new file, new folder, refresh, collapse all and add
// folder; the open documents; then the project tree, or with no project folder a short empty
// state offering to open or clone one. It keeps nothing of its own: the tree lives in the
// FileExplorer, the documents in the workspace, the section's expansion in the defaults.
// The open documents take their full height while it fits in half of the explorer below its
// header; more documents scroll within that half, so the tree or empty state stays whole.
#include <QWidget>

class FileExplorer;
class OpenEditorsSection;
class ProjectTree;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class SidebarHeader;
class UserDefaults;
class Workspace;
struct WindowServices;

class ExplorerView : public QWidget
{
    Q_OBJECT
public:
    ExplorerView(Workspace &workspace, FileExplorer &explorer, WindowServices &services, UserDefaults &defaults,
                 QWidget *parent = nullptr);

    SidebarHeader *header() const { return header_; }
    OpenEditorsSection *openEditors() const { return openEditors_; }
    // What holds the open documents: its height is theirs, or half the room when they do not fit.
    QScrollArea *openEditorsArea() const { return openEditorsArea_; }
    ProjectTree *tree() const { return tree_; }
    QWidget *emptyState() const { return empty_; }
    // Whether the tree shows (there is a project folder) rather than the empty state.
    bool showsTree() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makeEmptyState(WindowServices &services);
    // Sizes the open documents' area for their height and the explorer's.
    void fitOpenEditors();
    void followFolders();

    Workspace &workspace_;
    SidebarHeader *header_;
    QToolButton *newFile_;
    QToolButton *newFolder_;
    OpenEditorsSection *openEditors_;
    QScrollArea *openEditorsArea_;
    QStackedWidget *content_;
    ProjectTree *tree_;
    QWidget *empty_;
};
