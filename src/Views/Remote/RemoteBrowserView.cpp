#include "Views/Remote/RemoteBrowserView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/OutsideData.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteManager.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/ListOpening.h"
#include "Views/Shared/FileIcon.h"
#include "Views/Shared/PlainText.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Views/Remote/RemoteTreeModel.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Shared/SymbolButton.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/TreeKeys.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"

namespace {

constexpr int indentStep = 12;

// Where a row's parts go.
struct RowGeometry {
    QRect disclosure, icon, name, warning, size, cancel;
};

// What the size column of a file being opened says: how far it got.
QString openingText(const RemoteManager::OpeningState &opening)
{
    if (opening.total == 0)
        return RemoteTreeModel::sizeText(opening.bytes);
    return QStringLiteral("%1 %").arg(std::min<quint64>(100, opening.bytes * 100 / opening.total));
}

// `busy`: the row waits on the server (a listing, an open) and has its cancel button; `sizeText`
// is what its size column shows.
RowGeometry rowGeometry(const QRect &content, const RemoteNode &node, const QFont &nameFont,
                        const QFontMetrics &sizeMetrics, bool busy = false, const QString &sizeText = {})
{
    RowGeometry g;
    int x = content.left() + std::max(0, node.depth) * indentStep;
    const int mid = content.center().y();
    g.disclosure = QRect(x, mid - 6, 12, 12);
    x += 12 + 4;
    g.icon = QRect(x, mid - 8, 16, 16);
    x += 16 + 4;
    int right = content.right();
    if (busy) {
        g.cancel = QRect(right - 13, mid - 7, 14, 14);
        right = g.cancel.left() - 4;
    }
    if (!node.info.isDirectory) {
        const QString text = sizeText.isEmpty() ? RemoteTreeModel::sizeText(node.info.size) : sizeText;
        const int width = sizeMetrics.horizontalAdvance(text);
        g.size = QRect(right - width + 1, content.top(), width, content.height());
        right = g.size.left() - 4;
    }
    const int nameWidth = std::min(DenseRowDelegate::textWidth(RemoteTreeModel::shownName(node.info), nameFont),
                                   std::max(0, right - x - (node.error ? 16 : 0)));
    g.name = QRect(x, content.top(), nameWidth, content.height());
    if (node.error)
        g.warning = QRect(g.name.right() + 5, mid - 6, 12, 12);
    return g;
}

class RemoteRowDelegate : public DenseRowDelegate
{
public:
    RemoteRowDelegate(RemoteTreeModel &model, RemoteBrowser &browser, QObject *parent)
        : DenseRowDelegate(parent), model_(model), browser_(browser)
    {
    }
    int angle = 0;

    // Where the parts of the row of `node` go in a row of `rect`.
    RowGeometry geometry(const QRect &rect, const RemoteNode &node) const
    {
        return geometryIn(contentRect(rect), node);
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const RemoteNode *node = model_.node(index);
        if (node && event->type() == QEvent::ToolTip) {
            const RowGeometry g = geometry(option.rect, *node);
            if (g.cancel.isValid() && g.cancel.adjusted(-2, -4, 2, 4).contains(event->pos())) {
                QToolTip::showText(event->globalPos(), L("Cancelar"), view);
                return true;
            }
            if (node->error && g.warning.adjusted(-2, -4, 2, 4).contains(event->pos())) {
                QToolTip::showText(event->globalPos(), plainToolTipMessage(*node->error), view);
                return true;
            }
        }
        return DenseRowDelegate::helpEvent(event, view, option, index);
    }

protected:
    static QFont nameFont() { return ViewStyle::systemFont(12); }
    static QFont sizeFont() { return ViewStyle::systemFont(10); }

    RowGeometry geometryIn(const QRect &content, const RemoteNode &node) const
    {
        const bool busy = browser_.busy(node);
        QString size;
        if (busy && !node.info.isDirectory && browser_.siteID())
            if (const auto opening = browser_.manager().opening({*browser_.siteID(), node.info.path}))
                size = openingText(*opening);
        return rowGeometry(content, node, nameFont(), QFontMetrics(sizeFont()), busy, size);
    }

    void paintContent(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QRect &content) const override
    {
        const RemoteNode *node = model_.node(index);
        if (!node)
            return;
        const QPalette &palette = option.palette;
        const qreal ratio = p->device()->devicePixelRatioF();
        const RowGeometry g = geometryIn(content, *node);
        const bool opening = g.cancel.isValid() && !node->info.isDirectory;
        p->save();
        if (node->loading || opening) {
            // A folder's listing, or a file's open, under way.
            QPen pen(ViewStyle::secondary(palette), 1.5);
            pen.setCapStyle(Qt::RoundCap);
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(pen);
            p->drawArc(QRectF(g.disclosure).adjusted(2, 2, -2, -2), -angle * 16, 270 * 16);
            p->restore();
        }
        if (g.cancel.isValid())
            p->drawPixmap(g.cancel.topLeft(), SymbolImage::pixmap(QStringLiteral("xmark.circle.fill"),
                                                                  ViewStyle::secondary(palette), 14, ratio));
        if (node->info.isDirectory && !node->loading) {
            const QString chevron = node->expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right");
            p->drawPixmap(g.disclosure.topLeft() + QPoint(1, 1),
                          SymbolImage::pixmap(chevron, ViewStyle::secondary(palette), 10, ratio));
        }
        const FileIcon::Icon icon = FileIcon::symbol(node->info.name, node->info.isDirectory);
        const QString symbol = node->info.isSymlink ? QStringLiteral("arrow.turn.up.right") : icon.symbol;
        p->drawPixmap(g.icon.topLeft() + QPoint(1, 1), SymbolImage::pixmap(symbol, icon.color(palette), 14, ratio));
        p->setFont(nameFont());
        p->setPen(option.state & QStyle::State_Selected ? palette.color(QPalette::HighlightedText) : ViewStyle::primary(palette));
        p->drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter,
                    DenseRowDelegate::oneLine(RemoteTreeModel::shownName(node->info), p->fontMetrics(), g.name.width()));
        if (node->error)
            p->drawPixmap(g.warning.topLeft(), SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle"),
                                                                   ViewStyle::named(ViewStyle::Named::orange, palette), 12, ratio));
        if (!node->info.isDirectory) {
            p->setFont(sizeFont());
            p->setPen(ViewStyle::tertiary(palette));
            QString size = RemoteTreeModel::sizeText(node->info.size);
            if (opening && browser_.siteID())
                if (const auto state = browser_.manager().opening({*browser_.siteID(), node->info.path}))
                    size = openingText(*state);
            p->drawText(g.size, Qt::AlignRight | Qt::AlignVCenter, size);
        }
        p->restore();
    }

private:
    RemoteTreeModel &model_;
    RemoteBrowser &browser_;
};

// The rows; they take dropped local files.
class RemoteList : public QListView
{
public:
    std::function<void(const QPoint &global, const QModelIndex &index)> menuAt;
    std::function<bool(const QStringList &paths, const QModelIndex &index)> dropped;
    std::function<bool(const QKeyEvent &event)> key;
    // A press on a row's cancel button: true when it was one (the row is then not clicked).
    std::function<bool(const QPoint &pos, const QModelIndex &index)> cancelAt;

    // Every item a local file, or none taken.
    static QStringList localFiles(const OutsideData::Dropped &dropped)
    {
        const QStringList paths = dropped.localFiles();
        return paths.size() == dropped.urls.size() ? paths : QStringList();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (key && key(*event))
            event->accept();
        else
            QListView::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton && cancelAt && cancelAt(at, indexAt(at))) {
            event->accept();
            return;
        }
        QListView::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton && cancelAt && cancelAt(at, indexAt(at))) {
            event->accept();
            return;
        }
        QListView::mouseDoubleClickEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid() && menuAt)
            menuAt(event->globalPos(), index);
    }
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (!OutsideData::mayCarryFiles(*event))
            return event->ignore();
        event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (!OutsideData::mayCarryFiles(*event))
            return event->ignore();
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        const QStringList paths = localFiles(OutsideData::dropped(*event));
        if (paths.isEmpty() || !dropped || !dropped(paths, indexAt(event->position().toPoint())))
            return event->ignore();
        event->acceptProposedAction();
    }
};

// The top folder's path, cut at the head; a click asks to type another.
class PathText : public QWidget
{
public:
    explicit PathText(QWidget *parent) : QWidget(parent)
    {
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPixelSize(11);
        setFont(mono);
        setCursor(Qt::IBeamCursor);
        setToolTip(L("Clic para escribir una ruta"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QString text;
    std::function<void()> clicked;
    QSize sizeHint() const override { return {40, fontMetrics().height() + 4}; }
    QSize minimumSizeHint() const override { return {10, fontMetrics().height() + 4}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(ViewStyle::primary(palette()));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(ViewText::literalLine(text), Qt::ElideLeft, width()));
    }
    void mousePressEvent(QMouseEvent *) override
    {
        if (clicked)
            clicked();
    }
};

// The path field: Escape gives up instead of reaching the window.
class PathField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    std::function<void()> escaped;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && escaped) {
            escaped();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

}

RemoteBrowserView::RemoteBrowserView(RemoteBrowser &browser, const RemoteSite &site, WindowServices &window,
                                     RemoteSidebarServices &services, QWidget *parent)
    : QWidget(parent), browser_(browser), site_(site), window_(window), services_(services), spin_(new QTimer(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Title bar.
    auto *title = new QWidget(this);
    title->setFixedHeight(38);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(8, 0, 8, 0);
    titleRow->setSpacing(4);
    back_ = makeSymbolButton(QStringLiteral("chevron.left"), L("Volver a la lista de servidores"), title);
    connect(back_, &QToolButton::clicked, this, [this] { browser_.close(); });
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    name_ = new QLabel(title);
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(ViewStyle::systemFont(12, QFont::DemiBold));
    address_ = new QLabel(title);
    address_->setTextFormat(Qt::PlainText);
    address_->setFont(ViewStyle::systemFont(10));
    ViewStyle::setSecondaryTextColor(address_);
    names->addWidget(name_);
    names->addWidget(address_);
    menuButton_ = makeSymbolButton(QStringLiteral("ellipsis.circle"), QString(), title);
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto *siteMenu = new QMenu(menuButton_);
    connect(siteMenu, &QMenu::aboutToShow, this, [this, siteMenu] { fillSiteMenu(siteMenu); });
    menuButton_->setMenu(siteMenu);
    titleRow->addWidget(back_);
    titleRow->addLayout(names, 1);
    titleRow->addWidget(menuButton_);
    layout->addWidget(title);
    layout->addWidget(new SidebarDivider(this));

    // Path bar.
    auto *pathBar = new QWidget(this);
    auto *pathRow = new QHBoxLayout(pathBar);
    pathRow->setContentsMargins(8, 4, 8, 4);
    pathRow->setSpacing(4);
    up_ = makeSymbolButton(QStringLiteral("arrow.up"), L("Carpeta superior"), pathBar);
    connect(up_, &QToolButton::clicked, this, [this] { browser_.goUp(); });
    pathStack_ = new QStackedWidget(pathBar);
    auto *pathText = new PathText(pathStack_);
    pathText->clicked = [this] { editPath(); };
    pathLabel_ = pathText;
    auto *field = new PathField(pathStack_);
    field->setPlaceholderText(L("Ruta"));
    field->setFont(pathText->font());
    field->escaped = [this] { cancelPath(); };
    connect(field, &QLineEdit::returnPressed, this, [this] { commitPath(); });
    pathField_ = field;
    pathStack_->addWidget(pathLabel_);
    pathStack_->addWidget(pathField_);
    pathStack_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pathStack_->setFixedHeight(pathField_->sizeHint().height());
    refresh_ = makeSymbolButton(QStringLiteral("arrow.clockwise"), L("Actualizar"), pathBar);
    connect(refresh_, &QToolButton::clicked, this, [this] { browser_.refresh(nullptr); });
    pathRow->addWidget(up_);
    pathRow->addWidget(pathStack_, 1);
    pathRow->addWidget(refresh_);
    layout->addWidget(pathBar);
    layout->addWidget(new SidebarDivider(this));

    // Content: the status, or the rows.
    content_ = new QStackedWidget(this);
    statusPage_ = new QWidget(content_);
    auto *statusColumn = new QVBoxLayout(statusPage_);
    statusColumn->setContentsMargins(12, 12, 12, 12);
    statusColumn->setSpacing(8);
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    spinner_ = new BusySpinner(14, statusPage_);
    warning_ = new QLabel(statusPage_);
    warning_->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle"),
                                            ViewStyle::named(ViewStyle::Named::orange, palette()), 14, devicePixelRatioF()));
    statusText_ = new QLabel(statusPage_);
    statusText_->setTextFormat(Qt::PlainText);
    statusText_->setWordWrap(true);
    statusText_->setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    ViewStyle::setSecondaryTextColor(statusText_);
    statusRow->addWidget(spinner_, 0, Qt::AlignTop);
    statusRow->addWidget(warning_, 0, Qt::AlignTop);
    statusRow->addWidget(statusText_, 1);
    retry_ = new QPushButton(L("Reintentar"), statusPage_);
    connect(retry_, &QPushButton::clicked, this, [this] {
        MainQueue::async([self = QPointer<RemoteBrowserView>(this)] {
            if (!self)
                return;
            const QString root = self->browser_.rootPath();
            self->browser_.open(self->site_, root.isEmpty() ? std::nullopt : std::optional<QString>(root));
        });
    });
    cancel_ = new QPushButton(L("Cancelar"), statusPage_);
    connect(cancel_, &QPushButton::clicked, this, [this] { browser_.cancel(nullptr); });
    statusColumn->addLayout(statusRow);
    statusColumn->addWidget(retry_, 0, Qt::AlignLeft);
    statusColumn->addWidget(cancel_, 0, Qt::AlignLeft);
    statusColumn->addStretch(1);

    auto *list = new RemoteList;
    list_ = list;
    model_ = new RemoteTreeModel(browser_, this);
    auto *delegate = new RemoteRowDelegate(*model_, browser_, list_);
    list_->setModel(model_);
    list_->setItemDelegate(delegate);
    denseList(list_);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAcceptDrops(true);
    list_->viewport()->setAcceptDrops(true);
    list_->setDropIndicatorShown(false);
    list->menuAt = [this](const QPoint &global, const QModelIndex &index) {
        if (RemoteNode *node = model_->node(index)) {
            QMenu *menu = makeRowMenu(*node, this);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(global);
        }
    };
    list->dropped = [this](const QStringList &paths, const QModelIndex &index) { return dropFiles(paths, model_->node(index)); };
    list->key = [this](const QKeyEvent &event) { return rowKey(event); };
    list->cancelAt = [this, delegate](const QPoint &pos, const QModelIndex &index) {
        RemoteNode *node = model_->node(index);
        if (!node || !browser_.busy(*node))
            return false;
        const RowGeometry g = delegate->geometry(list_->visualRect(index), *node);
        if (!g.cancel.adjusted(-3, -4, 3, 4).contains(pos))
            return false;
        browser_.cancel(node);
        return true;
    };
    ListOpening::install(list_, browser_.workspace());
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (const RemoteNode *node = model_->node(index))
            activateLater(node->info.path);
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (const RemoteNode *node = model_->node(current))
            browser_.setSelection(node->info.path);
    });
    connect(model_, &QAbstractItemModel::modelReset, this, &RemoteBrowserView::restoreSelection);
    content_->addWidget(statusPage_);
    content_->addWidget(list_);
    layout->addWidget(content_, 1);

    spin_->setInterval(80);
    connect(spin_, &QTimer::timeout, this, [this, delegate] {
        delegate->angle = (delegate->angle + 30) % 360;
        list_->viewport()->update();
    });
    connect(&browser_, &RemoteBrowser::stateChanged, this, &RemoteBrowserView::showState);
    const auto spinWhileLoading = [this] {
        const auto &rows = browser_.rows();
        const bool busy = std::any_of(rows.begin(), rows.end(), [this](const RemoteNode *n) { return browser_.busy(*n); });
        if (busy)
            spin_->start();
        else
            spin_->stop();
    };
    connect(&browser_, &RemoteBrowser::rowsChanged, this, spinWhileLoading);
    connect(&browser_, &RemoteBrowser::rowsUpdated, this, spinWhileLoading);
    setSite(site);
    showState();
    restoreSelection();
}

void RemoteBrowserView::setSite(const RemoteSite &site)
{
    site_ = site;
    name_->setText(ViewText::literalLine(site.name));
    address_->setText(ViewText::literalLine(site.label()));
}

void RemoteBrowserView::showState()
{
    const QString root = browser_.rootPath();
    static_cast<PathText *>(pathLabel_)->text = root;
    pathLabel_->update();
    up_->setEnabled(root != QStringLiteral("/"));
    const auto &status = browser_.status();
    if (status) {
        statusText_->setText(LiteralText::message(*status));
        spinner_->setVisible(browser_.loading());
        warning_->setVisible(!browser_.loading());
        retry_->setVisible(!browser_.loading());
        cancel_->setVisible(browser_.loading());
        content_->setCurrentWidget(statusPage_);
    } else {
        content_->setCurrentWidget(list_);
    }
}

void RemoteBrowserView::restoreSelection()
{
    const auto &selected = browser_.selection();
    const QModelIndex index = selected ? model_->indexOf(*selected) : QModelIndex();
    const QSignalBlocker block(list_->selectionModel());
    if (index.isValid())
        list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        list_->selectionModel()->clear();
}

void RemoteBrowserView::editPath()
{
    pathField_->setText(browser_.rootPath());
    pathStack_->setCurrentWidget(pathField_);
    pathField_->setFocus();
    pathField_->selectAll();
}

void RemoteBrowserView::commitPath()
{
    const QString typed = pathField_->text();
    pathStack_->setCurrentWidget(pathLabel_);
    MainQueue::async([browser = QPointer<RemoteBrowser>(&browser_), typed] {
        if (browser)
            browser->go(typed);
    });
}

void RemoteBrowserView::cancelPath()
{
    pathStack_->setCurrentWidget(pathLabel_);
}

bool RemoteBrowserView::editingPath() const
{
    return pathStack_->currentWidget() == pathField_;
}

bool RemoteBrowserView::dropFiles(const QStringList &localPaths, const RemoteNode *row)
{
    if (!row) {
        browser_.upload(localPaths, nullptr, site_);
        return true;
    }
    const auto site = browser_.site();
    if (!site)
        return false;
    const QString path = row->info.path;
    later(path, [this, localPaths, site = *site](RemoteNode &node) { browser_.upload(localPaths, &node, site); });
    return true;
}

bool RemoteBrowserView::rowKey(const QKeyEvent &event)
{
    const int row = list_->currentIndex().row();
    const RemoteNode *node = model_->node(model_->index(row));
    if (!node)
        return false;
    const RemoteNode *next = model_->node(model_->index(row + 1));
    // The root is no row: a node at depth 0 has no parent to go to.
    const RemoteNode *parent = node->depth > 0 ? node->parent : nullptr;
    const auto action = TreeKeys::actionFor(event, {node->info.isDirectory, node->expanded, next && next->parent == node, parent != nullptr});
    if (!action)
        return false;
    switch (*action) {
    case TreeKeys::Action::expand:
    case TreeKeys::Action::collapse:
        // Said as the state wanted, not as a toggle: a second key before the first has acted
        // (a held key) must not undo it.
        later(node->info.path, [this, open = *action == TreeKeys::Action::expand](RemoteNode &n) {
            if (n.expanded != open)
                browser_.toggle(n);
        });
        break;
    case TreeKeys::Action::firstChild:
        list_->setCurrentIndex(model_->index(row + 1));
        break;
    case TreeKeys::Action::parent:
        list_->setCurrentIndex(model_->indexOf(parent->info.path));
        break;
    case TreeKeys::Action::activate:
        activateLater(node->info.path);
        break;
    case TreeKeys::Action::none:
        break;
    }
    return true;
}

void RemoteBrowserView::activateLater(const QString &path)
{
    ListOpening::opening(list_);
    // As a click: selected, then a folder toggles and a file opens.
    later(path, [this, path](RemoteNode &n) {
        browser_.setSelection(path);
        browser_.activate(n);
    });
}

void RemoteBrowserView::later(const QString &path, std::function<void(RemoteNode &)> action)
{
    // The row may be gone by then (a reload dropped it): the action then does nothing.
    MainQueue::async([self = QPointer<RemoteBrowserView>(this), path, action = std::move(action)] {
        if (!self)
            return;
        for (RemoteNode *node : self->browser_.rows())
            if (node->info.path == path)
                return action(*node);
    });
}

void RemoteBrowserView::fillSiteMenu(QMenu *menu)
{
    menu->clear();
    menu->addAction(L("Nuevo archivo…"), this, [this] { browser_.newFile(nullptr); });
    menu->addAction(L("Nueva carpeta…"), this, [this] { browser_.newFolder(nullptr); });
    menu->addAction(L("Subir archivos…"), this, [this] { browser_.uploadFiles(nullptr); });
    menu->addSeparator();
    const bool sftp = site_.proto == RemoteProtocol::sftp;
    if (sftp)
        menu->addAction(L("Abrir terminal SSH aquí"), this, [this] {
            if (services_.newSSHTerminal)
                services_.newSSHTerminal(site_, browser_.rootPath());
        })->setEnabled(bool(services_.newSSHTerminal));
    menu->addAction(L("Buscar en el servidor…"), this, [this] {
        if (services_.searchOnServer)
            services_.searchOnServer();
    })->setEnabled(sftp && services_.searchOnServer);
    menu->addSeparator();
    menu->addAction(L("Editar servidor…"), this, [this] {
        if (window_.showSiteManager)
            window_.showSiteManager(false, site_.id);
    })->setEnabled(bool(window_.showSiteManager));
    menu->addAction(L("Desconectar"), this, [this] {
        const QUuid id = site_.id;
        RemoteBrowser &browser = browser_;
        browser.manager().disconnect(id);
        // Closing the tree replaces this pane.
        browser.close();
    });
}

QMenu *RemoteBrowserView::makeRowMenu(const RemoteNode &node, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QString path = node.info.path;
    const bool folder = node.info.isDirectory;
    auto deferred = [this, path](std::function<void(RemoteNode &)> action) {
        return [this, path, action] { later(path, action); };
    };
    if (!folder)
        menu->addAction(L("Abrir"), this, deferred([this](RemoteNode &n) { browser_.activate(n); }));
    else
        menu->addAction(L("Abrir como raíz"), this, [this, path] {
            MainQueue::async([browser = QPointer<RemoteBrowser>(&browser_), path] {
                if (browser)
                    browser->go(path);
            });
        });
    menu->addAction(L("Descargar…"), this, deferred([this](RemoteNode &n) { browser_.download(n); }));
    menu->addAction(L("Subir archivos aquí…"), this, deferred([this](RemoteNode &n) { browser_.uploadFiles(&n); }));
    menu->addSeparator();
    menu->addAction(L("Nuevo archivo…"), this, deferred([this](RemoteNode &n) { browser_.newFile(&n); }));
    menu->addAction(L("Nueva carpeta…"), this, deferred([this](RemoteNode &n) { browser_.newFolder(&n); }));
    menu->addSeparator();
    menu->addAction(L("Renombrar…"), this, deferred([this](RemoteNode &n) { browser_.rename(n); }));
    if (!folder)
        menu->addAction(L("Duplicar"), this, deferred([this](RemoteNode &n) { browser_.duplicate(n); }));
    menu->addAction(L("Permisos (chmod)…"), this, deferred([this](RemoteNode &n) { browser_.chmod(n); }));
    menu->addAction(L("Eliminar…"), this, deferred([this](RemoteNode &n) { browser_.remove(n); }));
    menu->addSeparator();
    menu->addAction(L("Copiar ruta"), this, [path] { QApplication::clipboard()->setText(path); });
    if (const auto site = browser_.site(); site && !site->webURL.isEmpty())
        menu->addAction(L("Abrir en el navegador"), this, [this, path] {
            for (RemoteNode *n : browser_.rows())
                if (n->info.path == path)
                    return browser_.openInBrowser(*n);
        });
    menu->addAction(L("Actualizar"), this, deferred([this](RemoteNode &n) { browser_.refresh(&n); }));
    return menu;
}
