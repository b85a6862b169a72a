#include "Views/Window/WelcomeView.h"

#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// ---- WelcomeButton

WelcomeButton::WelcomeButton(const QString &icon, const QString &title, const QString &shortcut, QWidget *parent)
    : QAbstractButton(parent), icon_(icon), shortcut_(shortcut)
{
    setText(title);
    setFixedSize(tileSize);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void WelcomeButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(shape, ViewStyle::withOpacity(ViewStyle::primary(pal), hover_ ? 0.08 : 0.04));
    if (!isEnabled())
        p.setOpacity(0.4);

    // Symbol, title and caption stacked 8 px apart, centred as a block.
    const QFont titleFont = ViewStyle::font(ViewStyle::TextStyle::callout);
    const QFont captionFont = ViewStyle::font(ViewStyle::TextStyle::caption2);
    const int iconSide = 22;
    const int titleHeight = QFontMetrics(titleFont).height();
    const int captionHeight = QFontMetrics(captionFont).height();
    const int block = iconSide + 8 + titleHeight + 8 + captionHeight;
    int y = (height() - block) / 2;
    const QPixmap symbol = SymbolImage::pixmap(icon_, ViewStyle::accent(pal), iconSide, devicePixelRatioF());
    p.drawPixmap((width() - iconSide) / 2, y, symbol);
    y += iconSide + 8;
    p.setFont(titleFont);
    p.setPen(ViewStyle::primary(pal));
    p.drawText(QRect(0, y, width(), titleHeight), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text());
    y += titleHeight + 8;
    p.setFont(captionFont);
    p.setPen(ViewStyle::secondary(pal));
    p.drawText(QRect(0, y, width(), captionHeight), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shortcut_);
}

void WelcomeButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    hover_ = true;
    update();
}

void WelcomeButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    hover_ = false;
    update();
}

// ---- Recent rows

namespace {

// The icon of a file's type, from its name alone: the file itself is never touched, so a
// missing or unreachable file costs nothing.
QIcon typeIcon(const QString &path, const QPalette &palette)
{
    static QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = SymbolImage::icon(QStringLiteral("doc"), ViewStyle::secondary(palette));
    return icon;
}

class RecentRow : public QAbstractButton
{
public:
    RecentRow(const QString &path, QWidget *parent) : QAbstractButton(parent), path_(path)
    {
        setObjectName(path);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        icon_ = new QLabel(this);
        icon_->setFixedSize(16, 16);
        name_ = new QLabel(this);
        folder_ = new QLabel(this);
        for (QLabel *label : {name_, folder_}) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(false);
        }
        folder_->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
        const QFileInfo info(path);
        name_->setText(ViewText::literalLine(info.fileName()));
        folder_->setText(ViewText::literalLine(ViewText::abbreviatingHome(info.path())));
        folder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        for (QLabel *label : {icon_, name_, folder_})
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon_);
        row->addWidget(name_);
        row->addWidget(folder_, 1);
        setText(info.fileName());
        applyColors();
    }

    QString path() const { return path_; }
    QString nameText() const { return name_->text(); }
    QString folderText() const { return folder_->text(); }

    void applyColors()
    {
        icon_->setPixmap(typeIcon(path_, palette()).pixmap(QSize(16, 16), devicePixelRatioF()));
        ViewStyle::setTextColor(name_, ViewStyle::primary(palette()));
        ViewStyle::setSecondaryTextColor(folder_);
    }

    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override {}
    void changeEvent(QEvent *event) override
    {
        QAbstractButton::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            applyColors();
    }

private:
    QString path_;
    QLabel *icon_;
    QLabel *name_;
    QLabel *folder_;
};

QLabel *label(const QString &text, const QFont &font, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}

// ---- WelcomeView

WelcomeView::WelcomeView(Workspace &workspace, WindowServices &services, QWidget *parent)
    : QWidget(parent), workspace_(workspace), services_(services)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(22);
    column->addStretch(1);

    logo_ = new QLabel(this);
    logo_->setAlignment(Qt::AlignCenter);
    column->addWidget(logo_);
    column->addWidget(label(QStringLiteral("ZudeZAR"), ViewStyle::systemFont(30, QFont::DemiBold), this));
    subtitle_ = label(L("Editor de código para archivos locales y servidores"), ViewStyle::font(ViewStyle::TextStyle::body), this);
    column->addWidget(subtitle_);

    auto *tileRow = new QHBoxLayout;
    tileRow->setSpacing(12);
    tileRow->addStretch(1);
    struct Tile {
        const char *icon;
        QString title;
        QString caption;
        std::function<void()> action;
        bool enabled;
    };
    const Tile tiles[] = {
        {"doc.badge.plus", L("Nuevo"), ViewText::shortcut("Ctrl+N"), [this] { workspace_.newDocument(); }, true},
        {"doc", L("Abrir archivo"), ViewText::shortcut("Ctrl+O"), [this] { workspace_.openPanel(); }, true},
        {"folder", L("Abrir carpeta"), ViewText::shortcut("Ctrl+Alt+O"), [this] { workspace_.openFolderPanel(); }, true},
        {"server.rack", L("Conectar a servidor"), ViewText::shortcut("Ctrl+Meta+K"),
         [this] {
             if (services_.showSiteManager)
                 services_.showSiteManager(false, std::nullopt);
         },
         bool(services_.showSiteManager)},
        {"arrow.down.circle", L("Clonar repositorio"), QString(),
         [this] {
             if (services_.showClone)
                 services_.showClone();
         },
         bool(services_.showClone)},
    };
    for (const Tile &tile : tiles) {
        auto *button = new WelcomeButton(QString::fromLatin1(tile.icon), tile.title, tile.caption, this);
        button->setEnabled(tile.enabled);
        connect(button, &QAbstractButton::clicked, this, tile.action);
        tileRow->addWidget(button);
        tiles_ << button;
    }
    tileRow->addStretch(1);
    column->addLayout(tileRow);

    // The recent files: at most 520 px wide, at the leading side of that width.
    recent_ = new QWidget(this);
    recent_->setMaximumWidth(520);
    recent_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *recentColumn = new QVBoxLayout(recent_);
    recentColumn->setContentsMargins(0, 0, 0, 0);
    recentColumn->setSpacing(6);
    recentHeading_ = new QLabel(L("Recientes"), recent_);
    recentHeading_->setFont(ViewStyle::font(ViewStyle::TextStyle::headline));
    recentColumn->addWidget(recentHeading_);
    recentRowsLayout_ = new QVBoxLayout;
    recentRowsLayout_->setSpacing(6);
    recentColumn->addLayout(recentRowsLayout_);
    auto *recentRow = new QHBoxLayout;
    recentRow->addStretch(1);
    recentRow->addWidget(recent_, 1000); // up to its 520 px; the sides share the rest
    recentRow->addStretch(1);
    column->addLayout(recentRow);

    hint_ = label(L("%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto")
                      .arg(ViewText::shortcut("Ctrl+Shift+P"), ViewText::shortcut("Ctrl+P")),
                  ViewStyle::font(ViewStyle::TextStyle::caption), this);
    hint_->setWordWrap(true);
    column->addWidget(hint_);
    column->addStretch(1);

    connect(&workspace_, &Workspace::recentFilesChanged, this, &WelcomeView::rebuildRecent);
    rebuildRecent();
    applyColors();
}

QList<QAbstractButton *> WelcomeView::recentRows() const
{
    QList<QAbstractButton *> rows;
    if (recent_->isHidden())
        return rows;
    for (int i = 0; i < recentRowsLayout_->count(); ++i)
        if (auto *row = qobject_cast<QAbstractButton *>(recentRowsLayout_->itemAt(i)->widget()))
            rows << row;
    return rows;
}

void WelcomeView::rebuildRecent()
{
    while (QLayoutItem *item = recentRowsLayout_->takeAt(0)) {
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater(); // the list may change while one of its rows is being clicked
        }
        delete item;
    }
    const QStringList &recent = workspace_.recentFiles();
    recent_->setVisible(!recent.isEmpty());
    for (const QString &path : recent.mid(0, maxRecent)) {
        auto *row = new RecentRow(path, recent_);
        // Opening may ask questions and reorders this list; the click has finished by the
        // time it runs.
        connect(row, &QAbstractButton::clicked, this, [ws = QPointer<Workspace>(&workspace_), path] {
            MainQueue::async([ws, path] {
                if (ws)
                    ws->openSoon(path);
            });
        });
        recentRowsLayout_->addWidget(row);
    }
}

void WelcomeView::applyColors()
{
    const QPalette &pal = palette();
    logo_->setPixmap(SymbolImage::pixmap(QStringLiteral("pencil.and.scribble"), ViewStyle::accent(pal), 54, devicePixelRatioF()));
    const std::pair<QLabel *, QColor> colored[] = {{subtitle_, ViewStyle::secondary(pal)},
                                                   {recentHeading_, ViewStyle::secondary(pal)},
                                                   {hint_, ViewStyle::tertiary(pal)}};
    for (const auto &[l, color] : colored)
        ViewStyle::setTextColor(l, color);
}

void WelcomeView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ViewStyle::textBackground(palette()));
}

void WelcomeView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}
