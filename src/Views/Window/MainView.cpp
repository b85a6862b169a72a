#include "Views/Window/MainView.h"

#include "Platform/MainQueue.h"
#include "Platform/OutsideData.h"
#include "Settings/Preferences.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Views/Window/ActivityBar.h"
#include "Views/Window/EditorArea.h"
#include "Views/Window/PanelShadow.h"
#include "Views/Window/SplitHandle.h"
#include "Views/Window/StatusBar.h"
#include "Views/Window/ToastView.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Fills its slot and goes away with it.
void fillSlot(QWidget *slot, QWidget *content)
{
    content->setParent(slot);
    slot->layout()->addWidget(content);
    content->show();
}

void emptySlot(QPointer<QWidget> &content)
{
    if (!content)
        return;
    content->hide();
    content->deleteLater(); // it may be inside one of its own handlers
    content = nullptr;
}

QWidget *makeSlot(QWidget *parent)
{
    auto *slot = new QWidget(parent);
    auto *layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return slot;
}

}

MainView::MainView(Workspace &workspace, WindowServices &services, Preferences &preferences, MacroRecorder &macros,
                   QWidget *parent)
    : QWidget(parent), workspace_(workspace), services_(services)
{
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *mainRow = new QHBoxLayout;
    mainRow->setSpacing(0);
    column->addLayout(mainRow, 1);
    statusBar_ = new StatusBar(workspace_, services_, preferences, macros, this);
    column->addWidget(statusBar_);

    activityBar_ = new ActivityBar(workspace_, services_, this);
    mainRow->addWidget(activityBar_);
    sidebar_ = makeSlot(this);
    sidebar_->setObjectName(QStringLiteral("sidebar"));
    sidebar_->installEventFilter(this);
    mainRow->addWidget(sidebar_);
    sidebarHandle_ = new SplitHandle(SplitHandle::Axis::horizontal, [this](qreal d) {
        workspace_.setSidebarWidth(std::max(minSidebarWidth, std::min(workspace_.sidebarWidth() + d, maxSidebarWidth)));
    }, this);
    mainRow->addWidget(sidebarHandle_);

    auto *editorColumn = new QVBoxLayout;
    editorColumn->setSpacing(0);
    mainRow->addLayout(editorColumn, 1);
    editorArea_ = new EditorArea(workspace_, services_, this);
    editorColumn->addWidget(editorArea_, 1);
    bottomHandle_ = new SplitHandle(SplitHandle::Axis::vertical, [this](qreal d) {
        // The handle sits above the panel: dragging up makes it taller.
        workspace_.setBottomHeight(std::max(minBottomHeight, std::min(workspace_.bottomHeight() - d, maxBottomHeight)));
    }, this);
    editorColumn->addWidget(bottomHandle_);
    bottom_ = makeSlot(this);
    bottom_->setObjectName(QStringLiteral("bottomPanel"));
    bottom_->installEventFilter(this);
    editorColumn->addWidget(bottom_);

    overlayShadow_ = new PanelShadow(this);
    toast_ = new ToastView(this);

    // Where the keyboard is, for the commands that show a region again or hide it.
    services_.holdKeys = [self = QPointer<MainView>(this)] {
        if (self)
            KeyboardReturn::holdKeys(self);
    };
    services_.sidebarHasKeyboard = [self = QPointer<MainView>(this)] {
        return self && KeyboardReturn::hasKeyboard(self->sidebarContent_);
    };
    services_.bottomPanelHasKeyboard = [self = QPointer<MainView>(this)] {
        return self && KeyboardReturn::hasKeyboard(self->bottomContent_);
    };

    connect(&workspace_, &Workspace::sidebarModeChanged, this, &MainView::updateSidebar);
    connect(&workspace_, &Workspace::sidebarWidthChanged, this, [this] { sidebar_->setFixedWidth(qRound(workspace_.sidebarWidth())); });
    connect(&workspace_, &Workspace::bottomPanelChanged, this, &MainView::updateBottom);
    connect(&workspace_, &Workspace::bottomHeightChanged, this, [this] { bottom_->setFixedHeight(qRound(workspace_.bottomHeight())); });
    for (auto signal : {&Workspace::showCommandPaletteChanged, &Workspace::showGoToLineChanged, &Workspace::paletteModeChanged})
        connect(&workspace_, signal, this, &MainView::overlayAsked);
    connect(&workspace_, &Workspace::toastChanged, this, [this] { toast_->setMessage(workspace_.toast()); });

    sidebar_->setFixedWidth(qRound(workspace_.sidebarWidth()));
    bottom_->setFixedHeight(qRound(workspace_.bottomHeight()));
    updateSidebar();
    updateBottom();
    updateOverlay();
    if (workspace_.toast())
        toast_->setMessage(workspace_.toast());
}

QSize MainView::minimumSizeHint() const
{
    // The window keeps its own minimum; the sidebar and the panel never raise it.
    return {ActivityBar::barWidth, StatusBar::barHeight};
}

MainView::~MainView()
{
    qApp->removeEventFilter(this);
}

void MainView::updateSidebar()
{
    if (sidebarContent_)
        KeyboardReturn::current(workspace_).giveBackFrom(workspace_, sidebarContent_);
    emptySlot(sidebarContent_);
    const auto mode = workspace_.sidebarMode();
    sidebar_->setVisible(mode.has_value());
    sidebarHandle_->setVisible(mode.has_value());
    if (mode && services_.makeSidebar)
        if (QWidget *content = services_.makeSidebar(workspace_, *mode)) {
            sidebarContent_ = content;
            fillSlot(sidebar_, content);
        }
}

void MainView::updateBottom()
{
    const bool shown = workspace_.bottomPanel().has_value();
    // Before the slot hides: hiding what holds the keyboard hands it to the next widget.
    if (!shown && bottomContent_)
        KeyboardReturn::current(workspace_).giveBackFrom(workspace_, bottomContent_);
    bottom_->setVisible(shown);
    bottomHandle_->setVisible(shown);
    if (!shown) {
        emptySlot(bottomContent_);
        return;
    }
    // The panel follows the workspace's choice itself while it shows.
    if (!bottomContent_ && services_.makeBottomPanel)
        if (QWidget *content = services_.makeBottomPanel(workspace_)) {
            bottomContent_ = content;
            fillSlot(bottom_, content);
        }
}

void MainView::overlayAsked()
{
    const bool wanted = workspace_.showCommandPalette() || workspace_.showGoToLine();
    if (!wanted) {
        // Closing is at once: the keyboard goes back before another key arrives.
        updateOverlay();
        return;
    }
    if (!overlay_) {
        // The box shows on a later turn; what is typed meanwhile is for it.
        overlayOrigin_ = KeyboardReturn::current(workspace_);
        KeyboardReturn::holdKeys(this);
    }
    scheduleOverlay();
}

void MainView::scheduleOverlay()
{
    // Commands set the mode and the flag one after the other: build for where they end.
    overlayLater_.schedule(0, [this] { updateOverlay(); });
}

void MainView::updateOverlay()
{
    overlayLater_.cancel();
    OverlayKind wanted = OverlayKind::none;
    if (workspace_.showCommandPalette() && services_.makeCommandPalette)
        wanted = OverlayKind::palette;
    else if (workspace_.showGoToLine() && services_.makeGoToLine)
        wanted = OverlayKind::goToLine;
    const int mode = int(workspace_.paletteMode());
    const bool same = wanted == overlayKind_ && (wanted != OverlayKind::palette || mode == overlayPaletteMode_);
    if (same && (overlay_ || wanted == OverlayKind::none))
        return;
    // Each showing starts afresh; the one closing may be inside its own handler.
    if (overlay_) {
        overlay_->removeEventFilter(this);
        qApp->removeEventFilter(this);
        // Hiding the field that holds the keyboard would hand it to the next widget of the
        // window, perhaps the other pane's editor.
        if (wanted == OverlayKind::none)
            overlayOrigin_.giveBackFrom(workspace_, overlay_);
        emptySlot(overlay_);
    }
    overlayKind_ = wanted;
    overlayPaletteMode_ = mode;
    if (wanted == OverlayKind::palette)
        overlay_ = services_.makeCommandPalette(workspace_, workspace_.paletteMode());
    else if (wanted == OverlayKind::goToLine)
        overlay_ = services_.makeGoToLine(workspace_);
    if (!overlay_) {
        overlayShadow_->follow(nullptr);
        return;
    }
    overlay_->setParent(this);
    overlay_->installEventFilter(this);
    // A command that gives the keyboard elsewhere (the find bar, a sidebar, the terminal) closes
    // the box; the keyboard stays where the command put it.
    KeyboardReturn::closeWhenLeft(overlay_, [this, box = QPointer<QWidget>(overlay_)] {
        if (box != overlay_)
            return;
        workspace_.setShowCommandPalette(false);
        workspace_.setShowGoToLine(false);
    });
    // A click elsewhere in the window closes the box.
    qApp->installEventFilter(this);
    overlay_->show();
    if (overlay_)
        overlay_->raise();
    toast_->raise();
    placeOverlays();
}

void MainView::placeOverlays()
{
    if (overlay_) {
        QSize s = overlay_->sizeHint().expandedTo(overlay_->minimumSizeHint()).expandedTo(overlay_->minimumSize());
        s.setWidth(std::min(s.width(), width()));
        overlay_->setGeometry((width() - s.width()) / 2, overlayInset, s.width(), s.height());
    }
    overlayShadow_->follow(overlay_);
    toast_->placeIn(rect());
}

void MainView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}

bool MainView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && overlay_ && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == window() && widget != overlay_ && !overlay_->isAncestorOf(widget)) {
            // The keyboard goes back first; a click on a widget that takes it then moves it there.
            overlayOrigin_.giveBack(workspace_);
            workspace_.setShowCommandPalette(false);
            workspace_.setShowGoToLine(false);
        }
        return false;
    }
    if ((watched == sidebar_ || watched == bottom_) && event->type() == QEvent::KeyPress) {
        // An Escape no widget of the region wanted sends the keyboard back to the editor.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            KeyboardReturn::current(workspace_).giveBack(workspace_);
            return true;
        }
    }
    if (watched == overlay_ && event->type() == QEvent::LayoutRequest)
        MainQueue::async([self = QPointer<MainView>(this)] {
            if (self)
                self->placeOverlays();
        });
    return QWidget::eventFilter(watched, event);
}

// ---- Dropping files

void MainView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry files (another program's known by their formats: its data is read
    // once dropped). No highlight is drawn while one hovers.
    if (OutsideData::mayCarryFiles(*event))
        event->acceptProposedAction();
}

void MainView::dragMoveEvent(QDragMoveEvent *event)
{
    if (OutsideData::mayCarryFiles(*event))
        event->acceptProposedAction();
}

void MainView::dropEvent(QDropEvent *event)
{
    const QStringList paths = OutsideData::dropped(*event).localFiles();
    // A drop that brought no file (its read cancelled, a source that sent none) fails.
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    // The drop succeeds at once. Opening may ask questions, and a dialog inside the drop
    // would stall the program the files come from, so they open on the next turn, as every
    // hand-over of files does: the last ends up active.
    event->acceptProposedAction();
    MainQueue::async([ws = QPointer<Workspace>(&workspace_), paths] {
        if (ws)
            ws->handOver(paths);
    });
}
