#pragma once
// The sidebar's content for one mode: the mode's panel, filling all the height it is given,
// over the window background. The main view makes a new SidebarView on every change of mode,
// so the panel's own state (a filter text, a scroll position) starts fresh each time; the
// shared models keep theirs.
//
// The project explorer and the function list are built in; the search, source-control and
// remote panels register their factories when their parts start.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "Workspace/Workspace.h"

struct WindowServices;

class SidebarView : public QWidget
{
    Q_OBJECT
public:
    using PanelFactory = std::function<QWidget *(Workspace &workspace, WindowServices &services)>;

    SidebarView(Workspace &workspace, WindowServices &services, SidebarMode mode, QWidget *parent = nullptr);

    SidebarMode mode() const { return mode_; }
    // The panel shown; none when the mode has no panel yet.
    QWidget *panel() const { return panel_; }

    // Makes `factory` the panel of `mode` from now on (the search, source-control and remote
    // panels; tests); an empty one restores the built-in panel (explorer, symbols) or none.
    static void setPanelFactory(SidebarMode mode, PanelFactory factory);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SidebarMode mode_;
    QPointer<QWidget> panel_;
};
