#pragma once
// The main window's root view until the real one (activity bar, sidebar, tabs, status bar)
// exists: every pane shows its active document in the workspace's cached editor, side by side
// or stacked, and follows activation, so the program can be used by hand.
#include <QPointer>
#include <QWidget>

#include <vector>

class QSplitter;
class Workspace;

class PlaceholderRootView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderRootView(Workspace &workspace, QWidget *parent = nullptr);
    ~PlaceholderRootView() override;

    // The widgets shown, one per pane in pane order (editors or empty-pane labels).
    std::vector<QWidget *> shownWidgets() const;
    // Brings the shown widgets in line with the workspace now.
    void refresh();

private:
    void scheduleRefresh();
    void detachEditors();

    Workspace &workspace_;
    QSplitter *splitter_;
    std::vector<QPointer<QWidget>> shown_;
    std::vector<QPointer<QWidget>> hostedEditors_; // owned by the workspace, only hosted here
    bool refreshPending_ = false;
};
