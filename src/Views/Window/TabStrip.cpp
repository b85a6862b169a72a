#include "Views/Window/TabStrip.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QEasingCurve>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QToolTip>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

#include "Editor/EditorDocument.h"
#include "Editor/TabDrag.h"
#include "Platform/FileOperations.h"
#include "Platform/KeyEquivalent.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/FileIcon.h"
#include "Views/Shared/PlainText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/TabDrop.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace {

QFont titleFont(bool active)
{
    return ViewStyle::systemFont(12, active ? QFont::Medium : QFont::Normal);
}

// Tabs grow with their titles; only a title no file system would hold is elided.
constexpr int maxTitleWidth = 640;

// Whether the literal rendering draws the title as it is.
bool isPlainLine(const QString &text)
{
    return LiteralText::line(text) == text;
}

}

TabStrip::TabStrip(Workspace &workspace, Pane &pane, FileExplorer &explorer, WindowServices &services, QWidget *parent)
    : QWidget(parent), workspace_(workspace), pane_(&pane), paneID_(pane.id()), explorer_(&explorer), services_(services),
      regularMetrics_(titleFont(false)), mediumMetrics_(titleFont(true)),
      listButton_(new QToolButton(this)), newTab_(new QToolButton(this)), scrollAnimation_(new QVariantAnimation(this))
{
    setFixedHeight(stripHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);

    listButton_->setAutoRaise(true);
    listButton_->setFocusPolicy(Qt::NoFocus);
    listButton_->setToolTip(L("Lista de pestañas"));
    // Built from the current state each time it opens; a button without a menu of its own
    // draws no menu arrow.
    connect(listButton_, &QToolButton::clicked, this, [this] {
        std::unique_ptr<QMenu> menu(listMenu());
        menu->exec(listButton_->mapToGlobal(QPoint(0, listButton_->height())));
    });

    newTab_->setAutoRaise(true);
    newTab_->setFocusPolicy(Qt::NoFocus);
    newTab_->setToolTip(L("Nueva pestaña (%1)").arg(KeyEquivalent::label(QStringLiteral("n"), KeyEquivalent::command)));
    connect(newTab_, &QToolButton::clicked, this, [this] {
        workspace_.setActivePaneID(paneID_);
        workspace_.newDocument();
    });

    scrollAnimation_->setDuration(scrollDurationMs);
    scrollAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scrollAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        scroll_ = std::clamp(value.toInt(), 0, maxScroll());
        // The tabs slide under a resting pointer.
        if (underMouse())
            updateHover(mapFromGlobal(QCursor::pos()));
        update();
    });

    connect(&pane, &Pane::tabsChanged, this, &TabStrip::invalidateLayout);
    connect(&pane, &Pane::activeIDChanged, this, &TabStrip::activeChanged);
    connect(&workspace_, &Workspace::documentsChanged, this, &TabStrip::invalidateLayout);
    connect(&workspace_, &Workspace::documentRetitled, this, &TabStrip::retitled);
    connect(&workspace_, &Workspace::documentDirtyChanged, this, [this](const QUuid &id) {
        if (widths_.contains(id)) // every tab laid out was measured
            update();
    });
    connect(&workspace_, &Workspace::activePaneIDChanged, this, [this] { update(); });
    // The window may outlive the workspace at the very end: the strip then shows nothing.
    connect(&workspace_, &QObject::destroyed, this, [this] {
        workspaceGone_ = true;
        scrollAnimation_->stop();
        settleSoon_.cancel();
        hide();
    });
    settle();
    placeControls();
    changeEvent(nullptr);
}

TabStrip::~TabStrip() = default;

// ---- The model

std::shared_ptr<EditorDocument> TabStrip::document(const QUuid &id) const
{
    return workspace_.document(id);
}

QUuid TabStrip::activeTab() const
{
    // A null identifier names no document, so it stands for "none" in comparisons.
    return pane_ && pane_->activeID() ? *pane_->activeID() : QUuid();
}

bool TabStrip::isActivePane() const
{
    return workspace_.activePaneID() == paneID_;
}

// ---- Layout

void TabStrip::invalidateLayout()
{
    layoutValid_ = false;
    if (!workspaceGone_)
        settleSoon_.schedule(0, [this] { settle(); });
    update();
}

void TabStrip::retitled(const QUuid &id)
{
    if (widths_.remove(id)) {
        reuseWidths_ = false;
        invalidateLayout();
    }
}

void TabStrip::settle()
{
    settleSoon_.cancel();
    if (workspaceGone_ || !pane_)
        return;
    scroll_ = std::clamp(scroll_, 0, maxScroll());
    if (std::exchange(revealActive_, false))
        revealActive();
    update();
}

QString TabStrip::titleText(const EditorDocument &doc, bool active) const
{
    const QString title = doc.title();
    const int width = titleWidth(doc, active);
    if (width < maxTitleWidth && isPlainLine(title))
        return title;
    return DenseRowDelegate::oneLine(title, active ? mediumMetrics_ : regularMetrics_, maxTitleWidth);
}

int TabStrip::titleWidth(const EditorDocument &doc, bool active) const
{
    Widths &w = widths_[doc.id()];
    const QString title = doc.title();
    if (w.title != title) { // measured for another title (or never)
        w.regular = w.medium = -1;
        w.title = title;
    }
    int &cached = active ? w.medium : w.regular;
    if (cached < 0) {
        const QFontMetrics &metrics = active ? mediumMetrics_ : regularMetrics_;
        cached = metrics.horizontalAdvance(title);
        if (cached >= maxTitleWidth || !isPlainLine(title))
            cached = metrics.horizontalAdvance(DenseRowDelegate::oneLine(title, metrics, maxTitleWidth));
    }
    return cached;
}

void TabStrip::ensureLayout() const
{
    if (layoutValid_)
        return;
    std::vector<Tab> before = std::exchange(tabs_, {});
    const QUuid activeBefore = std::exchange(laidOutActive_, QUuid());
    if (workspaceGone_ || !pane_) {
        contentWidth_ = 0;
        laidOutDocuments_ = 0;
        reuseWidths_ = false;
        return;
    }
    const bool reuse = std::exchange(reuseWidths_, true) && workspace_.documents().size() >= laidOutDocuments_;
    const QUuid active = activeTab();
    const QList<QUuid> &ids = pane_->tabs();
    laidOutActive_ = active;
    laidOutDocuments_ = workspace_.documents().size();
    // The tabs at the start and at the end that are those of the last layout keep their widths
    // (neither of them active then or now, which draws a title heavier): tabs added or closed
    // are measured, not all of them, and nothing is looked up for the others.
    const auto kept = [&](size_t old, qsizetype now) {
        const QUuid &id = before[old].id;
        return id == ids[now] && id != active && id != activeBefore;
    };
    size_t head = 0, tail = 0;
    if (reuse) {
        while (head < before.size() && qsizetype(head) < ids.size() && kept(head, qsizetype(head)))
            ++head;
        while (tail < before.size() - head && qsizetype(tail) < ids.size() - qsizetype(head)
               && kept(before.size() - 1 - tail, ids.size() - 1 - qsizetype(tail)))
            ++tail;
    }
    tabs_.reserve(size_t(ids.size()));
    tabs_.insert(tabs_.end(), before.begin(), before.begin() + qsizetype(head));
    for (qsizetype i = qsizetype(head); i < ids.size() - qsizetype(tail); ++i) {
        const QUuid &id = ids[i];
        const auto doc = workspace_.document(id);
        if (!doc)
            continue; // a tab without an open document shows nothing
        ++measuredTabs_;
        const int width =
            leadingSpace + iconSide + partSpacing + titleWidth(*doc, active == id) + partSpacing + closeSide + trailingSpace;
        tabs_.push_back({id, 0, width});
    }
    tabs_.insert(tabs_.end(), before.end() - qsizetype(tail), before.end());
    int x = 0;
    for (Tab &tab : tabs_) {
        tab.x = x;
        x += tab.width;
    }
    contentWidth_ = x;
    layoutValid_ = true;
}

const std::vector<TabStrip::Tab> &TabStrip::tabs() const
{
    ensureLayout();
    return tabs_;
}

QRect TabStrip::tabArea() const
{
    return {0, 0, std::max(0, width() - 2 * controlWidth), tabHeight};
}

int TabStrip::maxScroll() const
{
    ensureLayout();
    return std::max(0, contentWidth_ - tabArea().width());
}

QRect TabStrip::tabRect(const QUuid &id) const
{
    ensureLayout();
    // A plain walk: cheaper than keeping an index of thousands of tabs up to date each turn.
    const auto it = std::find_if(tabs_.begin(), tabs_.end(), [&id](const Tab &tab) { return tab.id == id; });
    if (it == tabs_.end())
        return {};
    return {it->x - scroll_, 0, it->width, tabHeight};
}

QRect TabStrip::closeRect(const QUuid &id) const
{
    const QRect tab = tabRect(id);
    if (tab.isNull())
        return {};
    return {tab.right() + 1 - trailingSpace - closeSide, (tabHeight - closeSide) / 2, closeSide, closeSide};
}

std::optional<QUuid> TabStrip::tabAt(const QPoint &pos) const
{
    if (!tabArea().contains(pos))
        return std::nullopt;
    ensureLayout();
    const int x = pos.x() + scroll_;
    const auto it = std::upper_bound(tabs_.begin(), tabs_.end(), x, [](int v, const Tab &t) { return v < t.x; });
    if (it == tabs_.begin())
        return std::nullopt;
    const Tab &tab = *(it - 1);
    if (x >= tab.x + tab.width)
        return std::nullopt;
    return tab.id;
}

QSize TabStrip::sizeHint() const
{
    return {400, stripHeight};
}

QSize TabStrip::minimumSizeHint() const
{
    return {2 * controlWidth, stripHeight};
}

void TabStrip::placeControls()
{
    listButton_->setGeometry(width() - 2 * controlWidth, (stripHeight - 1 - 30) / 2, controlWidth, 30);
    newTab_->setGeometry(width() - controlWidth, (stripHeight - 1 - 30) / 2, controlWidth, 30);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
    scroll_ = std::clamp(scroll_, 0, maxScroll());
}

void TabStrip::changeEvent(QEvent *event)
{
    if (event)
        QWidget::changeEvent(event);
    if (!event || event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        regularMetrics_ = QFontMetrics(titleFont(false));
        mediumMetrics_ = QFontMetrics(titleFont(true));
        widths_.clear();
        reuseWidths_ = false;
        invalidateLayout();
        const QColor secondary = ViewStyle::secondary(palette());
        listButton_->setIcon(SymbolImage::icon(QStringLiteral("chevron.down"), secondary));
        listButton_->setIconSize(QSize(10, 10));
        newTab_->setIcon(SymbolImage::icon(QStringLiteral("plus"), secondary));
        newTab_->setIconSize(QSize(12, 12));
    }
}

// ---- Scrolling

bool TabStrip::isScrolling() const
{
    return scrollAnimation_->state() == QAbstractAnimation::Running;
}

void TabStrip::finishScrolling()
{
    if (!isScrolling())
        return;
    const int end = scrollAnimation_->endValue().toInt();
    scrollAnimation_->stop();
    scroll_ = std::clamp(end, 0, maxScroll());
    update();
}

void TabStrip::scrollTo(int offset, bool animated)
{
    offset = std::clamp(offset, 0, maxScroll());
    scrollAnimation_->stop();
    if (!animated || offset == scroll_) {
        scroll_ = offset;
        update();
        return;
    }
    scrollAnimation_->setStartValue(scroll_);
    scrollAnimation_->setEndValue(offset);
    scrollAnimation_->start();
}

void TabStrip::activeChanged()
{
    revealActive_ = true;
    invalidateLayout(); // the active title is drawn heavier
}

void TabStrip::revealActive()
{
    if (!pane_ || !pane_->activeID())
        return;
    const QRect tab = tabRect(*pane_->activeID());
    const QRect area = tabArea();
    if (tab.isNull() || (tab.left() >= area.left() && tab.right() <= area.right()))
        return; // fully visible: no move
    const int target = tab.left() < area.left() ? scroll_ + tab.left() : scroll_ + tab.right() - area.right();
    scrollTo(target, true);
}

void TabStrip::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    const int step = std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
    scrollTo(scroll_ - step, false);
    updateHover(event->position().toPoint());
    event->accept();
}

// ---- Painting

TabStrip::CloseLook TabStrip::closeLook(const QUuid &id) const
{
    const auto doc = document(id);
    if (!doc)
        return CloseLook::none;
    const bool overClose = hover_ == id && hoverClose_;
    if (doc->isDirty() && !overClose)
        return CloseLook::dot;
    const bool active = pane_ && pane_->activeID() == id;
    if (hover_ == id || active)
        return overClose ? CloseLook::crossHighlighted : CloseLook::cross;
    return CloseLook::none;
}

void TabStrip::paintEvent(QPaintEvent *event)
{
    if (workspaceGone_)
        return;
    QPainter p(this);
    const QPalette &pal = palette();
    const qreal ratio = devicePixelRatioF();
    p.fillRect(rect(), ViewStyle::windowBackground(pal));
    ensureLayout();

    const QRect area = tabArea();
    p.save();
    p.setClipRect(area.intersected(event->rect()));
    const QUuid active = activeTab();
    const bool activePane = isActivePane();
    // Only the tabs that meet the visible part are drawn.
    auto first = std::upper_bound(tabs_.begin(), tabs_.end(), scroll_, [](int v, const Tab &t) { return v < t.x; });
    if (first != tabs_.begin())
        --first;
    for (auto it = first; it != tabs_.end() && it->x - scroll_ < area.right() + 1; ++it) {
        const auto doc = document(it->id);
        if (!doc)
            continue;
        const QRect r(it->x - scroll_, 0, it->width, tabHeight);
        const bool isActive = active == it->id;
        if (isActive)
            p.fillRect(r, ViewStyle::textBackground(pal));
        else if (hover_ == it->id)
            p.fillRect(r, ViewStyle::withOpacity(ViewStyle::primary(pal), 0.04));
        if (isActive)
            p.fillRect(QRect(r.left(), 0, r.width(), 2),
                       activePane ? ViewStyle::accent(pal) : ViewStyle::withOpacity(ViewStyle::secondary(pal), 0.5));
        p.fillRect(QRect(r.right(), 0, 1, r.height()), ViewStyle::withOpacity(ViewStyle::separator(pal), 0.6));

        int x = r.left() + leadingSpace;
        const int middle = r.center().y();
        QString symbol;
        QColor color;
        if (doc->remote()) {
            symbol = QStringLiteral("network");
            color = ViewStyle::named(ViewStyle::Named::green, pal);
        } else {
            const FileIcon::Icon icon = FileIcon::symbol(doc->title(), false);
            symbol = icon.symbol;
            color = icon.color(pal);
        }
        p.drawPixmap(x, middle - iconSide / 2, SymbolImage::pixmap(symbol, color, iconSide, ratio));
        x += iconSide + partSpacing;

        const int textWidth = titleWidth(*doc, isActive);
        p.setFont(titleFont(isActive));
        p.setPen(isActive ? ViewStyle::primary(pal) : ViewStyle::secondary(pal));
        p.drawText(QRect(x, r.top(), textWidth + 1, r.height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   titleText(*doc, isActive));

        const QRect close(r.right() + 1 - trailingSpace - closeSide, (tabHeight - closeSide) / 2, closeSide, closeSide);
        switch (closeLook(it->id)) {
        case CloseLook::none: break;
        case CloseLook::dot: {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(ViewStyle::withOpacity(ViewStyle::primary(pal), 0.65));
            p.drawEllipse(QRectF(close).center(), 3.5, 3.5);
            p.setRenderHint(QPainter::Antialiasing, false);
            break;
        }
        case CloseLook::crossHighlighted: {
            QPainterPath rounded;
            rounded.addRoundedRect(QRectF(close), 4, 4);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(rounded, ViewStyle::withOpacity(ViewStyle::primary(pal), 0.12));
            p.setRenderHint(QPainter::Antialiasing, false);
            [[fallthrough]];
        }
        case CloseLook::cross: {
            const int side = 9;
            p.drawPixmap(close.left() + (closeSide - side) / 2, close.top() + (closeSide - side) / 2,
                         SymbolImage::pixmap(QStringLiteral("xmark"), ViewStyle::secondary(pal), side, ratio));
            break;
        }
        }
        if (dropTarget_ == it->id)
            p.fillRect(QRect(r.left(), 0, 2, r.height()), ViewStyle::accent(pal));
    }
    p.restore();
    // The line under the strip lies over the tabs too.
    p.fillRect(QRect(0, height() - 1, width(), 1), ViewStyle::separator(pal));
}

// ---- Pointer

void TabStrip::setHover(std::optional<QUuid> tab, bool close)
{
    if (tab == hover_ && close == hoverClose_)
        return;
    hover_ = tab;
    hoverClose_ = tab && close;
    update();
}

void TabStrip::updateHover(const QPoint &pos)
{
    if (!rect().contains(pos)) {
        setHover(std::nullopt, false);
        return;
    }
    const auto tab = tabAt(pos);
    setHover(tab, tab && closeRect(*tab).contains(pos));
}

void TabStrip::leaveEvent(QEvent *)
{
    setHover(std::nullopt, false);
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    pressed_.reset();
    if (event->button() != Qt::LeftButton)
        return;
    pressPos_ = event->position().toPoint();
    pressed_ = tabAt(pressPos_);
    pressedClose_ = pressed_ && closeRect(*pressed_).contains(pressPos_);
}

void TabStrip::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    updateHover(pos);
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return;
    if ((pos - pressPos_).manhattanLength() < QApplication::startDragDistance())
        return;
    const QUuid id = *std::exchange(pressed_, std::nullopt);
    startDrag(id);
}

void TabStrip::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<QUuid> id = std::exchange(pressed_, std::nullopt);
    if (event->button() != Qt::LeftButton || !id || !pane_)
        return;
    const QPoint pos = event->position().toPoint();
    if (tabAt(pos) != id)
        return;
    const auto doc = document(*id);
    if (!doc)
        return;
    if (pressedClose_ && closeRect(*id).contains(pos)) {
        workspace_.close(doc, pane_, false);
        return;
    }
    workspace_.activate(doc, pane_);
    // Ctrl+click closes too, after the click's own activation.
    if (event->modifiers() & Qt::ControlModifier && pane_ && pane_->tabs().contains(*id))
        workspace_.close(doc, pane_, false);
}

bool TabStrip::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const auto tab = tabAt(help->pos());
        const auto doc = tab ? document(*tab) : nullptr;
        if (doc)
            QToolTip::showText(help->globalPos(), plainToolTip(doc->pathDescription()), this, tabRect(*tab));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TabStrip::contextMenuEvent(QContextMenuEvent *event)
{
    const auto tab = tabAt(event->pos());
    if (!tab)
        return;
    std::unique_ptr<QMenu> menu(tabMenu(*tab));
    menu->exec(event->globalPos());
}

// ---- Menus

QMenu *TabStrip::tabMenu(const QUuid &id)
{
    auto *menu = new QMenu(this);
    const auto doc = document(id);
    if (!doc || !pane_)
        return menu;
    QPointer<TabStrip> self(this);
    Workspace *ws = &workspace_;
    auto add = [&](const QString &title, bool enabled, std::function<void()> action) {
        QAction *item = menu->addAction(title);
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, menu, [self, action = std::move(action)] {
            if (self && self->pane_)
                action();
        });
    };
    const std::optional<QString> file = doc->fileURL();
    const bool local = file.has_value();

    add(L("Cerrar"), true, [self, ws, doc] { ws->close(doc, self->pane_, false); });
    add(L("Cerrar las demás"), true, [self, ws, doc] { ws->closeOthers(doc, *self->pane_); });
    add(L("Cerrar las de la derecha"), true, [self, id] { self->closeToTheRight(id); });
    add(L("Cerrar las guardadas"), true, [self, ws] { ws->closeSaved(*self->pane_); });
    menu->addSeparator();
    add(L("Guardar"), true, [ws, doc] { ws->saveInBackground(*doc); });
    add(L("Guardar como…"), true, [ws, doc] { ws->saveAs(*doc, true); });
    add(L("Renombrar…"), local, [ws, doc] { ws->renameFile(*doc); });
    menu->addSeparator();
    // An untitled document has no path: the entry would only empty the clipboard.
    add(L("Copiar ruta"), !doc->origin().isUntitled(), [ws, doc] { ws->copyPath(*doc); });
    add(L("Mostrar en el gestor de archivos"), local, [ws, doc] { ws->revealInFinder(*doc); });
    add(L("Mostrar en el explorador"), local, [self, ws, doc] {
        const auto path = doc->fileURL();
        if (!path)
            return;
        ws->setSidebarMode(SidebarMode::explorer);
        if (self->explorer_)
            self->explorer_->reveal(*path);
    });
    WindowServices *services = &services_;
    add(L("Abrir terminal aquí"), local && bool(services_.newLocalTerminalIn), [services, doc] {
        const auto path = doc->fileURL();
        if (services->newLocalTerminalIn)
            services->newLocalTerminalIn(path ? std::optional<QString>(FileOperations::parentPath(*path)) : std::nullopt);
    });
    menu->addSeparator();
    add(L("Mover a la otra vista"), true, [self, ws, doc] {
        ws->activate(doc, self->pane_);
        ws->moveToOtherPane();
    });
    add(L("Clonar en la otra vista"), true, [self, id] { self->cloneToOtherPane(id); });
    add(L("Comparar con la versión guardada"), !doc->origin().isUntitled() && bool(services_.compareWithSaved),
        [self, ws, services, doc] {
            ws->activate(doc, self->pane_);
            if (services->compareWithSaved)
                services->compareWithSaved();
        });
    menu->addSeparator();
    add(doc->readOnly() ? L("Permitir edición") : L("Solo lectura"), true, [doc] { doc->setReadOnly(!doc->readOnly()); });
    return menu;
}

QMenu *TabStrip::listMenu()
{
    auto *menu = new QMenu(this);
    if (!pane_)
        return menu;
    QPointer<TabStrip> self(this);
    for (const QUuid &id : pane_->tabs()) {
        const auto doc = document(id);
        if (!doc)
            continue;
        const QString title = (doc->isDirty() ? QStringLiteral("● ") : QString()) + doc->title();
        QAction *item = menu->addAction(plainMenuText(title));
        connect(item, &QAction::triggered, menu, [self, doc] {
            if (self && self->pane_)
                self->workspace_.activate(doc, self->pane_);
        });
    }
    if (!pane_->tabs().isEmpty())
        menu->addSeparator();
    connect(menu->addAction(L("Cerrar las guardadas")), &QAction::triggered, menu, [self] {
        if (self && self->pane_)
            self->workspace_.closeSaved(*self->pane_);
    });
    connect(menu->addAction(L("Cerrar todas")), &QAction::triggered, menu, [self] {
        if (self && self->pane_)
            self->workspace_.closeAll(self->pane_);
    });
    return menu;
}

void TabStrip::closeToTheRight(const QUuid &id)
{
    if (!pane_)
        return;
    const QList<QUuid> &tabs = pane_->tabs();
    const qsizetype at = tabs.indexOf(id);
    if (at < 0)
        return;
    // A cancelled question stops only that tab.
    workspace_.closeTabs(*pane_, tabs.mid(at + 1), false);
}

void TabStrip::cloneToOtherPane(const QUuid &id)
{
    const auto doc = document(id);
    if (!doc || !pane_)
        return;
    workspace_.activate(doc, pane_);
    const auto active = workspace_.activeDocument();
    if (!active)
        return;
    if (Pane *other = workspace_.otherPane(true))
        workspace_.add(active, other, true);
}

// ---- Dragging tabs

QMimeData *TabStrip::dragData(const QUuid &id) { return TabDrag::data(id); }

bool TabStrip::takesDrag(const QMimeData &data) { return TabDrag::offers(data); }

void TabStrip::startDrag(const QUuid &id)
{
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(id));
    const QRect tab = tabRect(id);
    if (!tab.isNull())
        drag->setPixmap(grab(tab.intersected(tabArea())));
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void TabStrip::dropEntered(const QUuid &target)
{
    dropTarget_ = target;
    update();
}

void TabStrip::dropExited(const QUuid &target)
{
    if (dropTarget_ != target)
        return; // the drag entered another tab first
    dropTarget_.reset();
    update();
}

bool TabStrip::performDrop(const QUuid &target, const QMimeData &data)
{
    return performDrop(target, TabDrag::tab(data));
}

bool TabStrip::performDrop(const QUuid &target, const std::optional<QUuid> &dragged)
{
    dropTarget_.reset();
    update();
    if (!dragged)
        return false;
    TabDrop::land(workspace_, paneID_, *dragged, target);
    return true;
}

void TabStrip::dragEnterEvent(QDragEnterEvent *event)
{
    if (!takesDrag(*event->mimeData())) {
        event->ignore(); // files go on to the window, which opens them; text is no tab
        return;
    }
    event->accept(tabArea());
    if (const auto tab = tabAt(event->position().toPoint()))
        dropEntered(*tab);
}

void TabStrip::dragMoveEvent(QDragMoveEvent *event)
{
    if (!takesDrag(*event->mimeData())) {
        event->ignore();
        return;
    }
    const auto tab = tabAt(event->position().toPoint());
    if (tab != dropTarget_) {
        if (dropTarget_)
            dropExited(*dropTarget_);
        if (tab)
            dropEntered(*tab);
    }
    if (!tab) {
        event->ignore(); // only tabs take the drop
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept(tabRect(*tab));
}

void TabStrip::dragLeaveEvent(QDragLeaveEvent *)
{
    if (dropTarget_)
        dropExited(*dropTarget_);
}

void TabStrip::dropEvent(QDropEvent *event)
{
    const auto tab = tabAt(event->position().toPoint());
    if (!tab || !takesDrag(*event->mimeData())) {
        event->ignore();
        dropTarget_.reset();
        update();
        return;
    }
    if (performDrop(*tab, TabDrag::dropped(*event))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
