#pragma once
// The main window's content: the activity bar, the sidebar with its handle, the editor area
// over the bottom panel with its handle, the status bar across the full width, and over it
// all the command palette or the go-to-line field at the top and the toast at the bottom.
// Files dropped anywhere on it open (folders become project folders).
//
// It keeps no settings: which sidebar and panel show and their sizes are the workspace's. The
// sizes change only by dragging their handles, clamped after each step; resizing the window
// never changes them.
#include <QPointer>
#include <QWidget>

#include "Platform/MainQueue.h"
#include "Views/Shared/KeyboardReturn.h"

class ActivityBar;
class EditorArea;
class QHBoxLayout;
class QMimeData;
class QVBoxLayout;
class SplitHandle;
class StatusBar;
class ToastView;
class Workspace;
class MacroRecorder;
class PanelShadow;
class Preferences;
struct WindowServices;

class MainView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double minSidebarWidth = 170;
    static constexpr double maxSidebarWidth = 620;
    static constexpr double minBottomHeight = 90;
    static constexpr double maxBottomHeight = 800;
    static constexpr int overlayInset = 8;

    MainView(Workspace &workspace, WindowServices &services, Preferences &preferences, MacroRecorder &macros,
             QWidget *parent = nullptr);
    ~MainView() override;

    ActivityBar *activityBar() const { return activityBar_; }
    QWidget *sidebarSlot() const { return sidebar_; }
    SplitHandle *sidebarHandle() const { return sidebarHandle_; }
    EditorArea *editorArea() const { return editorArea_; }
    SplitHandle *bottomHandle() const { return bottomHandle_; }
    QWidget *bottomSlot() const { return bottom_; }
    StatusBar *statusBar() const { return statusBar_; }
    ToastView *toast() const { return toast_; }
    // The palette or the go-to-line field while one shows.
    QWidget *overlay() const { return overlay_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateSidebar();
    void updateBottom();
    // The palette or go-to-line flag changed: closing acts at once, opening holds the keys.
    void overlayAsked();
    void scheduleOverlay();
    void updateOverlay();
    void placeOverlays();

    Workspace &workspace_;
    WindowServices &services_;
    ActivityBar *activityBar_;
    QWidget *sidebar_;
    QPointer<QWidget> sidebarContent_;
    SplitHandle *sidebarHandle_;
    EditorArea *editorArea_;
    SplitHandle *bottomHandle_;
    QWidget *bottom_;
    QPointer<QWidget> bottomContent_;
    StatusBar *statusBar_;
    ToastView *toast_;
    QPointer<QWidget> overlay_;
    PanelShadow *overlayShadow_; // under overlay_
    enum class OverlayKind { none, palette, goToLine } overlayKind_ = OverlayKind::none;
    int overlayPaletteMode_ = -1;
    // The editor the palette or go-to-line field took the keyboard from.
    KeyboardReturn overlayOrigin_;
    DelayedCall overlayLater_;
};
