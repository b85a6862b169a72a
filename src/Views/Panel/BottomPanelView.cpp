#include "Views/Panel/BottomPanelView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "Settings/Preferences.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Remote/RemoteSiteStore.h"
#include "Syntax/EditorTheme.h"
#include "Tools/TerminalManager.h"
#include "Views/Panel/OutputPanel.h"
#include "Views/Shared/SymbolButton.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Panel/TerminalView.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"

namespace {

constexpr int horizontalInset = 8;
constexpr int hostInset = 6;
constexpr int rowHeight = 24;
constexpr int closeSide = 16;

// A title the program in the terminal chose, as a row shows it: literal, as every name is
// shown (a direction mark written out, so "tit<U+202E>exe.txt" cannot read as another name),
// and isolated, so nothing in it reorders the row.
QString shownTitle(const QString &title)
{
    return LiteralText::isolatedLine(title);
}

QWidget *line(QWidget *parent, bool vertical)
{
    auto *divider = new QWidget(parent);
    divider->setAutoFillBackground(true);
    QPalette p = divider->palette();
    p.setColor(QPalette::Window, ViewStyle::separator(parent->palette()));
    divider->setPalette(p);
    if (vertical)
        divider->setFixedWidth(1);
    else
        divider->setFixedHeight(1);
    return divider;
}

// A session row: its symbol (primary while running), its title and a close mark.
class SessionDelegate : public QStyledItemDelegate
{
public:
    SessionDelegate(TerminalManager &manager, QObject *parent) : QStyledItemDelegate(parent), manager_(manager) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), rowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        const QPalette &palette = option.palette;
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, ViewStyle::withOpacity(ViewStyle::accent(palette), 0.25));
        const bool running = index.data(TerminalSessionModel::RunningRole).toBool();
        const QString symbol = index.data(TerminalSessionModel::SSHRole).toBool() ? QStringLiteral("network")
                                                                                 : QStringLiteral("terminal");
        const QColor iconColour = running ? ViewStyle::primary(palette) : ViewStyle::secondary(palette);
        const QRect r = option.rect.adjusted(horizontalInset, 0, -4, 0);
        const int iconSide = 12;
        painter->drawPixmap(QRect(r.left(), r.center().y() - iconSide / 2, iconSide, iconSide),
                            SymbolImage::pixmap(symbol, iconColour, iconSide, painter->device()->devicePixelRatioF()));
        const QRect close = closeRect(option.rect);
        painter->setFont(ViewStyle::systemFont(11));
        painter->setPen(ViewStyle::primary(palette));
        const QRect text(r.left() + iconSide + 6, r.top(), close.left() - 6 - (r.left() + iconSide + 6), r.height());
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->drawPixmap(close.adjusted(4, 4, -4, -4),
                            SymbolImage::pixmap(QStringLiteral("xmark"), ViewStyle::secondary(palette), 8,
                                                painter->device()->devicePixelRatioF()));
        painter->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !closeRect(option.rect).contains(mouse->position().toPoint()))
            return false;
        if (TerminalSession *session = manager_.session(index.data(TerminalSessionModel::SessionIDRole).toUuid()))
            manager_.close(*session);
        return true;
    }

    static QRect closeRect(const QRect &row)
    {
        return QRect(row.right() - 4 - closeSide, row.center().y() - closeSide / 2, closeSide, closeSide);
    }

private:
    TerminalManager &manager_;
};

}

// ---- Hooks.

BottomPanelHooks &BottomPanelHooks::shared()
{
    static BottomPanelHooks hooks;
    return hooks;
}

// ---- Tabs.

BottomPanelTab::BottomPanelTab(const QString &title, QWidget *parent) : QAbstractButton(parent)
{
    setText(title.toUpper());
    setFocusPolicy(Qt::NoFocus);
    setFont(ViewStyle::systemFont(11, QFont::DemiBold));
    setAccessibleName(title);
}

void BottomPanelTab::setCurrent(bool current)
{
    if (current_ == current)
        return;
    current_ = current;
    update();
}

QSize BottomPanelTab::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * horizontalInset, metrics.height() + 8};
}

void BottomPanelTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(current_ ? ViewStyle::primary(palette()) : ViewStyle::secondary(palette()));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (current_)
        painter.fillRect(QRect(0, height() - 2, width(), 2), ViewStyle::accent(palette()));
}

// ---- Session rows.

TerminalSessionModel::TerminalSessionModel(TerminalManager &manager, QObject *parent)
    : QAbstractListModel(parent), manager_(manager)
{
    connect(&manager_, &TerminalManager::sessionsChanged, this, &TerminalSessionModel::rebuild);
    rebuild();
}

void TerminalSessionModel::rebuild()
{
    beginResetModel();
    // Each row follows its session's title and state.
    for (const auto &session : manager_.sessions()) {
        TerminalSession *s = session.get();
        disconnect(s, nullptr, this, nullptr);
        auto changed = [this, s] {
            const auto &all = manager_.sessions();
            for (size_t row = 0; row < all.size(); ++row)
                if (all[row].get() == s)
                    Q_EMIT dataChanged(index(int(row)), index(int(row)));
        };
        connect(s, &TerminalSession::titleChanged, this, changed);
        connect(s, &TerminalSession::runningChanged, this, changed);
    }
    endResetModel();
}

int TerminalSessionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(manager_.sessions().size());
}

QVariant TerminalSessionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(manager_.sessions().size()))
        return {};
    const TerminalSession &session = *manager_.sessions()[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return shownTitle(session.title());
    case SessionIDRole: return session.id;
    case RunningRole: return session.running();
    case SSHRole: return session.isSSH;
    default: return {};
    }
}

// ---- The terminal view.

TerminalPanel::TerminalPanel(TerminalManager &manager, Preferences &preferences, QWidget *parent)
    : QWidget(parent), manager_(manager), preferences_(preferences)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    stack_ = new QStackedWidget(this);
    hostArea_ = new QWidget(stack_);
    hostArea_->setAutoFillBackground(true);
    auto *hostLayout = new QHBoxLayout(hostArea_);
    hostLayout->setContentsMargins(hostInset, 0, 0, 0);
    hostLayout->setSpacing(0);
    empty_ = new QWidget(stack_);
    auto *emptyLayout = new QVBoxLayout(empty_);
    auto *open = new QPushButton(L("Abrir una terminal"), empty_);
    connect(open, &QPushButton::clicked, this, [this] { manager_.newLocal(); });
    emptyLayout->addStretch();
    emptyLayout->addWidget(open, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    stack_->addWidget(hostArea_);
    stack_->addWidget(empty_);
    row->addWidget(stack_, 1);

    divider_ = line(this, true);
    row->addWidget(divider_);
    list_ = new QListView(this);
    list_->setFixedWidth(listWidth);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMouseTracking(true);
    model_ = new TerminalSessionModel(manager_, list_);
    list_->setModel(model_);
    list_->setItemDelegate(new SessionDelegate(manager_, list_));
    row->addWidget(list_);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            manager_.setActiveID(current.data(TerminalSessionModel::SessionIDRole).toUuid());
    });

    connect(&manager_, &TerminalManager::sessionsChanged, this, &TerminalPanel::refresh);
    connect(&manager_, &TerminalManager::activeIDChanged, this, &TerminalPanel::refresh);
    QPointer<TerminalPanel> self(this);
    preferencesToken_ = NotificationCenter::shared().observe(Notifications::preferencesChanged, [self](const Notification &) {
        if (self)
            self->applyBackground();
    });
    applyBackground();
    refresh();
}

TerminalPanel::~TerminalPanel()
{
    host(nullptr);
}

void TerminalPanel::applyBackground()
{
    QPalette p = hostArea_->palette();
    p.setColor(QPalette::Window, preferences_.theme().background);
    hostArea_->setPalette(p);
}

TerminalView *TerminalPanel::hostedView() const
{
    return hosted_.data();
}

bool TerminalPanel::listShown() const
{
    return !list_->isHidden();
}

void TerminalPanel::host(TerminalView *view)
{
    if (hosted_ == view)
        return;
    if (hosted_) {
        hostArea_->layout()->removeWidget(hosted_);
        hosted_->setParent(nullptr);
    }
    hosted_ = view;
    if (view) {
        view->setParent(hostArea_);
        hostArea_->layout()->addWidget(view);
        view->show();
    }
}

void TerminalPanel::refresh()
{
    TerminalSession *active = manager_.active();
    host(active ? active->view() : nullptr);
    stack_->setCurrentWidget(active ? hostArea_ : empty_);

    const auto &sessions = manager_.sessions();
    const bool showList = sessions.size() >= 2 || (sessions.size() == 1 && sessions.front()->isSSH);
    list_->setVisible(showList);
    divider_->setVisible(showList);
    for (size_t row = 0; row < sessions.size(); ++row)
        if (active && sessions[row].get() == active) {
            const QModelIndex index = model_->index(int(row));
            if (list_->currentIndex() != index)
                list_->setCurrentIndex(index);
        }
}

// ---- The panel.

BottomPanelView::BottomPanelView(Workspace &workspace, TerminalManager &terminals, Preferences &preferences,
                                 RemoteSiteStore &sites, QWidget *parent)
    : QWidget(parent), workspace_(workspace), terminals_(terminals), sites_(sites)
{
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget(this);
    header->setFixedHeight(headerHeight);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(horizontalInset, 0, horizontalInset, 0);
    row->setSpacing(2);
    for (BottomPanel panel : BottomPanels::allCases) {
        auto *tab = new BottomPanelTab(BottomPanels::title(panel), header);
        connect(tab, &QAbstractButton::clicked, this, [this, panel] { choose(panel); });
        row->addWidget(tab, 0, Qt::AlignVCenter);
        tabs_.push_back(tab);
    }
    row->addStretch(1);

    tools_ = new QStackedWidget(header);
    // Terminal: the "new terminal" menu.
    newTerminal_ = makeSymbolButton(QStringLiteral("plus"), L("Nueva terminal"), tools_);
    newTerminal_->setPopupMode(QToolButton::InstantPopup);
    newTerminal_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    auto *menu = new QMenu(newTerminal_);
    connect(menu, &QMenu::aboutToShow, this, &BottomPanelView::fillNewTerminalMenu);
    newTerminal_->setMenu(menu);
    tools_->addWidget(newTerminal_);
    // Output: clearing the log.
    QToolButton *clear = makeSymbolButton(QStringLiteral("trash"), L("Limpiar"), tools_);
    connect(clear, &QToolButton::clicked, this, [this] { workspace_.clearOutput(); });
    tools_->addWidget(clear);
    // Transfers: removing the finished ones.
    QToolButton *clearTransfers = makeSymbolButton(QStringLiteral("trash"), L("Quitar las terminadas"), tools_);
    clearTransfers->setEnabled(bool(BottomPanelHooks::shared().clearFinishedTransfers));
    connect(clearTransfers, &QToolButton::clicked, this, [] {
        if (BottomPanelHooks::shared().clearFinishedTransfers)
            BottomPanelHooks::shared().clearFinishedTransfers();
    });
    tools_->addWidget(clearTransfers);
    tools_->setFixedSize(22, 22);
    row->addWidget(tools_, 0, Qt::AlignVCenter);

    close_ = makeSymbolButton(QStringLiteral("xmark"), L("Cerrar panel"), header);
    connect(close_, &QToolButton::clicked, this, [this] { workspace_.setBottomPanel(std::nullopt); });
    row->addWidget(close_, 0, Qt::AlignVCenter);
    column->addWidget(header);
    column->addWidget(line(this, false));

    views_ = new QStackedWidget(this);
    terminalPanel_ = new TerminalPanel(terminals_, preferences, views_);
    views_->addWidget(terminalPanel_);
    views_->addWidget(new OutputPanel(workspace_, views_));
    QWidget *transfers = BottomPanelHooks::shared().makeTransfersPanel ? BottomPanelHooks::shared().makeTransfersPanel()
                                                                        : nullptr;
    if (!transfers) {
        auto *empty = new QLabel(L("No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos."));
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        ViewStyle::setSecondaryTextColor(empty);
        transfers = empty;
    }
    views_->addWidget(transfers);
    column->addWidget(views_, 1);

    connect(&workspace_, &Workspace::bottomPanelChanged, this, &BottomPanelView::refresh);
    refresh();
}

void BottomPanelView::install(WindowServices &window)
{
    window.makeBottomPanel = [](Workspace &workspace) -> QWidget * {
        return new BottomPanelView(workspace, TerminalManager::shared(), Preferences::shared(), RemoteSiteStore::shared());
    };
}

BottomPanelTab *BottomPanelView::tab(BottomPanel panel) const
{
    return tabs_[size_t(panel)];
}

QWidget *BottomPanelView::currentView() const
{
    return views_->currentWidget();
}

void BottomPanelView::refresh()
{
    const BottomPanel shown = workspace_.bottomPanel().value_or(BottomPanel::terminal);
    for (BottomPanel panel : BottomPanels::allCases)
        tab(panel)->setCurrent(panel == shown);
    views_->setCurrentIndex(int(shown));
    tools_->setCurrentIndex(int(shown));
}

void BottomPanelView::choose(BottomPanel panel)
{
    workspace_.setBottomPanel(panel);
    if (panel == BottomPanel::terminal && terminals_.sessions().empty())
        terminals_.newLocal();
}

QStringList BottomPanelView::newTerminalEntries()
{
    fillNewTerminalMenu();
    QStringList entries;
    for (const QAction *action : newTerminal_->menu()->actions()) {
        // As drawn: an "&" marks the next character as the mnemonic, "&&" is one "&".
        QString shown;
        const QString text = action->isSeparator() ? QString() : action->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && ++i == text.size())
                break;
            shown += text[i];
        }
        entries.append(shown);
    }
    return entries;
}

void BottomPanelView::fillNewTerminalMenu()
{
    QMenu *menu = newTerminal_->menu();
    menu->clear();
    menu->addAction(L("Terminal local"), this, [this] { terminals_.newLocal(); });
    bool first = true;
    for (const RemoteSite &site : sites_.sites()) {
        if (site.proto != RemoteProtocol::sftp)
            continue;
        if (first)
            menu->addSeparator();
        first = false;
        const QUuid id = site.id;
        const QString name = ViewText::isolated(ViewText::literalLine(site.name)).replace(QLatin1Char('&'), QLatin1String("&&"));
        menu->addAction(QStringLiteral("SSH · ") + name, this, [this, id] {
            if (const std::optional<RemoteSite> chosen = sites_.site(id))
                terminals_.newSSH(*chosen);
        });
    }
}
