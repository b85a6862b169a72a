#include "Views/Remote/SiteListView.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/UrlOpener.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/PlainText.h"
#include "Views/Remote/RemoteSidebar.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Remote/SiteColor.h"
#include "Views/Remote/SiteListModel.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Alerts.h"

namespace {

QString badgeSymbol(RemoteProtocol proto)
{
    return proto == RemoteProtocol::sftp ? QStringLiteral("lock.shield")
                                         : QStringLiteral("externaldrive.connected.to.line.below");
}

// A site row: badge (20 px) with the connection dot, name over protocol and address, spinner;
// a section row: its title.
class SiteRowDelegate : public DenseRowDelegate
{
public:
    SiteRowDelegate(SiteListModel &model, QObject *parent) : DenseRowDelegate(parent), model_(model) {}
    int angle = 0;

protected:
    int contentHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (model_.row(index.row()).header)
            return 22;
        Q_UNUSED(option);
        return 32;
    }
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!model_.row(index.row()).header)
            DenseRowDelegate::paintBackground(painter, option, index);
    }
    void paintContent(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QRect &content) const override
    {
        const SiteListModel::Row &row = model_.row(index.row());
        const QPalette &palette = option.palette;
        p->save();
        if (row.header) {
            p->setFont(ViewStyle::systemFont(11, QFont::DemiBold));
            p->setPen(ViewStyle::secondary(palette));
            p->drawText(content, Qt::AlignLeft | Qt::AlignBottom,
                        DenseRowDelegate::oneLine(row.title, p->fontMetrics(), content.width()));
            p->restore();
            return;
        }
        const RemoteSite &site = row.site;
        const QColor tint = site.colorHex.isEmpty() ? ViewStyle::accent(palette) : colorFromHex(site.colorHex);
        const QRect badge(content.left(), content.center().y() - 9, 20, 18);
        p->drawPixmap(badge.topLeft() + QPoint(1, 0),
                      SymbolImage::pixmap(badgeSymbol(site.proto), tint, 18, p->device()->devicePixelRatioF()));
        if (row.connected) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(ViewStyle::named(ViewStyle::Named::green, palette));
            p->drawEllipse(QRect(badge.right() - 6, badge.bottom() - 6, 6, 6));
        }
        int right = content.right();
        if (row.busy) {
            const QRect spinner(right - 11, content.center().y() - 6, 12, 12);
            QPen pen(ViewStyle::secondary(palette), 1.5);
            pen.setCapStyle(Qt::RoundCap);
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(pen);
            p->setBrush(Qt::NoBrush);
            p->drawArc(QRectF(spinner).adjusted(1.5, 1.5, -1.5, -1.5), -angle * 16, 270 * 16);
            right = spinner.left() - 8;
        }
        const int left = badge.right() + 9;
        const int width = std::max(0, right - left);
        p->setFont(ViewStyle::systemFont(12, QFont::Medium));
        p->setPen(ViewStyle::primary(palette));
        const int nameHeight = p->fontMetrics().height();
        const int top = content.center().y() - (nameHeight + 1 + 12) / 2;
        p->drawText(QRect(left, top, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                    DenseRowDelegate::oneLine(ViewText::literalLine(site.name), p->fontMetrics(), width));
        p->setFont(ViewStyle::font(ViewStyle::TextStyle::caption2));
        p->setPen(ViewStyle::secondary(palette));
        const QString detail = RemoteProtocols::label(site.proto) + QStringLiteral(" · ") + site.label();
        p->drawText(QRect(left, top + nameHeight + 1, width, p->fontMetrics().height()), Qt::AlignLeft | Qt::AlignVCenter,
                    DenseRowDelegate::oneLine(ViewText::literalLine(detail), p->fontMetrics(), width));
        p->restore();
    }

private:
    SiteListModel &model_;
};

class SiteList : public QListView
{
public:
    std::function<void(const QPoint &global, const QModelIndex &index)> menuAt;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid() && menuAt)
            menuAt(event->globalPos(), index);
    }
};

}

SiteListView::SiteListView(RemoteBrowser &browser, RemoteSiteStore &store, RemoteManager &manager, WindowServices &window,
                           RemoteSidebarServices &services, QWidget *parent)
    : QWidget(parent), browser_(browser), store_(store), manager_(manager), window_(window), services_(services),
      header_(new SidebarHeader(L("Servidores"), this)), pages_(new QStackedWidget(this)), empty_(new QWidget(this)),
      list_(new SiteList), model_(new SiteListModel(store, manager, this)), spin_(new QTimer(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(new SidebarDivider(this));
    layout->addWidget(pages_, 1);

    auto showManager = [this](bool newSite) {
        if (window_.showSiteManager)
            window_.showSiteManager(newSite, std::nullopt);
    };
    header_->addButton(QStringLiteral("bolt"), L("Conexión rápida"), [this] {
        if (services_.quickConnect)
            services_.quickConnect();
    })->setEnabled(bool(services_.quickConnect));
    header_->addButton(QStringLiteral("plus"), L("Nuevo servidor"), [showManager] { showManager(true); })
        ->setEnabled(bool(window_.showSiteManager));
    header_->addButton(QStringLiteral("slider.horizontal.3"), L("Gestor de servidores"), [showManager] { showManager(false); })
        ->setEnabled(bool(window_.showSiteManager));

    // The empty state.
    auto *emptyLayout = new QVBoxLayout(empty_);
    emptyLayout->setContentsMargins(20, 20, 20, 20);
    emptyLayout->setSpacing(12);
    auto *symbol = new QLabel(empty_);
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("server.rack"), ViewStyle::secondary(palette()), 30, devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(L("Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente."), empty_);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    ViewStyle::setSecondaryTextColor(text);
    auto *add = new QPushButton(L("Añadir servidor…"), empty_);
    add->setObjectName(QStringLiteral("addSite"));
    add->setEnabled(bool(window_.showSiteManager));
    connect(add, &QPushButton::clicked, this, [showManager] { showManager(true); });
    auto *import = new QPushButton(L("Importar de FileZilla…"), empty_);
    import->setObjectName(QStringLiteral("importFileZilla"));
    import->setFlat(true);
    import->setCursor(Qt::PointingHandCursor);
    import->setStyleSheet(QStringLiteral("QPushButton { color: palette(highlight); border: none; }"));
    import->setEnabled(bool(services_.importFileZilla));
    connect(import, &QPushButton::clicked, this, [this] {
        if (services_.importFileZilla)
            services_.importFileZilla();
    });
    emptyLayout->addWidget(symbol);
    emptyLayout->addWidget(text);
    emptyLayout->addWidget(add, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(import, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);

    // The list.
    auto *delegate = new SiteRowDelegate(*model_, list_);
    list_->setModel(model_);
    list_->setItemDelegate(delegate);
    denseList(list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    static_cast<SiteList *>(list_)->menuAt = [this](const QPoint &global, const QModelIndex &index) {
        const SiteListModel::Row &row = model_->row(index.row());
        if (row.header)
            return;
        QMenu *menu = makeMenu(row.site, row.connected, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(global);
    };
    // A single click and a double click both open the site.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && !model_->row(index.row()).header)
            open(model_->row(index.row()).site);
    });
    pages_->addWidget(empty_);
    pages_->addWidget(list_);

    spin_->setInterval(80);
    connect(spin_, &QTimer::timeout, this, [this, delegate] {
        delegate->angle = (delegate->angle + 30) % 360;
        list_->viewport()->update();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, &SiteListView::showState);
    showState();
}

void SiteListView::showState()
{
    pages_->setCurrentWidget(store_.sites().isEmpty() ? empty_ : static_cast<QWidget *>(list_));
    if (model_->anyBusy())
        spin_->start();
    else
        spin_->stop();
}

void SiteListView::open(const RemoteSite &site)
{
    MainQueue::async([browser = QPointer<RemoteBrowser>(&browser_), site] {
        if (browser)
            browser->open(site);
    });
}

QMenu *SiteListView::makeMenu(const RemoteSite &site, bool connected, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(L("Conectar"), this, [this, site] { open(site); });
    if (site.proto == RemoteProtocol::sftp) {
        QAction *terminal = menu->addAction(L("Abrir terminal SSH"), this, [this, site] {
            if (services_.newSSHTerminal)
                services_.newSSHTerminal(site, std::nullopt);
        });
        terminal->setEnabled(bool(services_.newSSHTerminal));
    }
    if (!site.webURL.isEmpty())
        menu->addAction(L("Abrir sitio web"), this, [url = site.webURL] {
            const QUrl address(url, QUrl::StrictMode);
            if (address.isValid() && !address.scheme().isEmpty())
                UrlOpener::open(address);
        });
    menu->addSeparator();
    menu->addAction(L("Editar…"), this, [this, id = site.id] {
        if (window_.showSiteManager)
            window_.showSiteManager(false, id);
    })->setEnabled(bool(window_.showSiteManager));
    menu->addAction(L("Duplicar"), this, [this, site] { store_.duplicate(site); });
    if (connected)
        menu->addAction(L("Desconectar"), this, [this, id = site.id] { manager_.disconnect(id); });
    menu->addSeparator();
    menu->addAction(L("Eliminar…"), this, [this, site] { confirmDelete(site); });
    return menu;
}

void SiteListView::confirmDelete(const RemoteSite &site)
{
    Alerts::Request request;
    request.kind = Alerts::Kind::choose;
    request.style = Alerts::Style::critical;
    request.title = L("¿Eliminar el servidor «%1»?").arg(LiteralText::isolatedLine(site.name));
    request.message = L("Se borran también su contraseña guardada en el llavero.");
    request.buttons = {L("Eliminar"), L("Cancelar")};
    request.destructiveButton = 0;
    if (Alerts::run(request).button != 0)
        return;
    manager_.disconnect(site.id);
    store_.remove(site);
}
