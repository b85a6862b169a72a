#include "Views/Shared/SymbolImage.h"

#include <QAbstractButton>
#include <QCache>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace {

const char *symbolProperty = "zudezarSymbol";

// Symbol name → icon of the set: "name" is icons/outline/name.svg, "filled/name" the filled one.
// Keep one entry per line, sorted by symbol name.
const std::map<QString, QString> &table()
{
    static const std::map<QString, QString> entries = {
        {QStringLiteral("arrow.clockwise"), QStringLiteral("refresh")},
        {QStringLiteral("arrow.down"), QStringLiteral("arrow-down")},
        {QStringLiteral("arrow.down.circle"), QStringLiteral("circle-arrow-down")},
        {QStringLiteral("arrow.left.arrow.right"), QStringLiteral("arrows-left-right")},
        {QStringLiteral("arrow.right.to.line"), QStringLiteral("arrow-bar-to-right")},
        {QStringLiteral("arrow.triangle.branch"), QStringLiteral("git-branch")},
        {QStringLiteral("arrow.turn.up.right"), QStringLiteral("arrow-forward-up")},
        {QStringLiteral("arrow.up.circle"), QStringLiteral("circle-arrow-up")},
        {QStringLiteral("arrow.up"), QStringLiteral("arrow-up")},
        {QStringLiteral("arrow.up.circle"), QStringLiteral("circle-arrow-up")},
        {QStringLiteral("bolt"), QStringLiteral("bolt")},
        {QStringLiteral("book.closed"), QStringLiteral("book-2")},
        {QStringLiteral("c.square"), QStringLiteral("square-letter-c")},
        {QStringLiteral("checkmark"), QStringLiteral("check")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("circle-check")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("filled/circle-check")},
        {QStringLiteral("chevron.down"), QStringLiteral("chevron-down")},
        {QStringLiteral("chevron.left"), QStringLiteral("chevron-left")},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), QStringLiteral("code")},
        {QStringLiteral("chevron.left.slash.chevron.right"), QStringLiteral("brackets-angle")},
        {QStringLiteral("chevron.right"), QStringLiteral("chevron-right")},
        {QStringLiteral("chevron.up"), QStringLiteral("chevron-up")},
        {QStringLiteral("circle.fill"), QStringLiteral("filled/circle")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("history")},
        {QStringLiteral("command"), QStringLiteral("command")},
        {QStringLiteral("curlybraces"), QStringLiteral("braces")},
        {QStringLiteral("curlybraces.square"), QStringLiteral("json")},
        {QStringLiteral("cylinder"), QStringLiteral("database")},
        {QStringLiteral("doc"), QStringLiteral("file")},
        {QStringLiteral("doc.badge.plus"), QStringLiteral("file-plus")},
        {QStringLiteral("doc.fill"), QStringLiteral("filled/file")},
        {QStringLiteral("doc.richtext"), QStringLiteral("file-description")},
        {QStringLiteral("doc.text"), QStringLiteral("file-text")},
        {QStringLiteral("doc.text.magnifyingglass"), QStringLiteral("file-search")},
        {QStringLiteral("doc.zipper"), QStringLiteral("file-zip")},
        {QStringLiteral("ellipsis.circle"), QStringLiteral("dots-circle-horizontal")},
        {QStringLiteral("exclamationmark.shield"), QStringLiteral("shield-exclamation")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("alert-triangle")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("filled/alert-triangle")},
        {QStringLiteral("externaldrive.connected.to.line.below"), QStringLiteral("server-2")},
        {QStringLiteral("eye"), QStringLiteral("eye")},
        {QStringLiteral("f.cursive"), QStringLiteral("math-function")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("folder.badge.gearshape"), QStringLiteral("folder-cog")},
        {QStringLiteral("folder.badge.plus"), QStringLiteral("folder-plus")},
        {QStringLiteral("folder.fill"), QStringLiteral("filled/folder")},
        {QStringLiteral("gearshape"), QStringLiteral("settings")},
        {QStringLiteral("globe"), QStringLiteral("world")},
        {QStringLiteral("hammer"), QStringLiteral("hammer")},
        {QStringLiteral("list.bullet.indent"), QStringLiteral("list-tree")},
        {QStringLiteral("lock"), QStringLiteral("lock")},
        {QStringLiteral("lock.fill"), QStringLiteral("filled/lock")},
        {QStringLiteral("lock.shield"), QStringLiteral("shield-lock")},
        {QStringLiteral("m.circle"), QStringLiteral("circle-letter-m")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
        {QStringLiteral("minus"), QStringLiteral("minus")},
        {QStringLiteral("network"), QStringLiteral("network")},
        {QStringLiteral("number"), QStringLiteral("hash")},
        {QStringLiteral("number.square"), QStringLiteral("square-asterisk")},
        {QStringLiteral("paintbrush"), QStringLiteral("brush")},
        {QStringLiteral("paintpalette"), QStringLiteral("palette")},
        {QStringLiteral("paragraphsign"), QStringLiteral("pilcrow")},
        {QStringLiteral("pencil"), QStringLiteral("pencil")},
        {QStringLiteral("pencil.and.scribble"), QStringLiteral("writing")},
        {QStringLiteral("person.crop.circle.badge.checkmark"), QStringLiteral("user-check")},
        {QStringLiteral("photo"), QStringLiteral("photo")},
        {QStringLiteral("play"), QStringLiteral("player-play")},
        {QStringLiteral("play.circle"), QStringLiteral("circle-caret-right")},
        {QStringLiteral("plus"), QStringLiteral("plus")},
        {QStringLiteral("plus.rectangle.on.folder"), QStringLiteral("library-plus")},
        {QStringLiteral("plus.square.on.square"), QStringLiteral("copy-plus")},
        {QStringLiteral("record.circle"), QStringLiteral("circle-dot")},
        {QStringLiteral("rectangle.compress.vertical"), QStringLiteral("fold")},
        {QStringLiteral("rectangle.split.2x1"), QStringLiteral("layout-columns")},
        {QStringLiteral("safari"), QStringLiteral("world")},
        {QStringLiteral("server.rack"), QStringLiteral("server")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("adjustments-horizontal")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("device-floppy")},
        {QStringLiteral("square.and.arrow.down.on.square"), QStringLiteral("files")},
        {QStringLiteral("square.stack"), QStringLiteral("stack-2")},
        {QStringLiteral("stop.circle"), QStringLiteral("circle-square")},
        {QStringLiteral("swift"), QStringLiteral("brand-swift")},
        {QStringLiteral("terminal"), QStringLiteral("terminal-2")},
        {QStringLiteral("text.alignleft"), QStringLiteral("align-left")},
        {QStringLiteral("text.badge.checkmark"), QStringLiteral("text-scan-2")},
        {QStringLiteral("text.cursor"), QStringLiteral("cursor-text")},
        {QStringLiteral("text.word.spacing"), QStringLiteral("text-wrap")},
        {QStringLiteral("trash"), QStringLiteral("trash")},
        {QStringLiteral("v.circle"), QStringLiteral("circle-letter-v")},
        {QStringLiteral("xmark"), QStringLiteral("x")},
        {QStringLiteral("xmark.circle.fill"), QStringLiteral("filled/circle-x")},
        {QStringLiteral("xmark.octagon.fill"), QStringLiteral("filled/circle-x")},
    };
    return entries;
}

struct Key {
    QString name;
    QRgb color;
    int size;
    qreal ratio;
    friend bool operator==(const Key &, const Key &) = default;
};

size_t qHash(const Key &k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.name, k.color, k.size, k.ratio);
}

QCache<Key, QPixmap> &pixmapCache()
{
    static QCache<Key, QPixmap> cache(512);
    return cache;
}

// The SVG text of each icon, read once.
const QByteArray &svgText(const QString &path)
{
    static QHash<QString, QByteArray> texts;
    auto it = texts.find(path);
    if (it == texts.end()) {
        QFile file(path);
        it = texts.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return *it;
}

class SymbolIconEngine final : public QIconEngine
{
public:
    SymbolIconEngine(QString name, QColor color) : name_(std::move(name)), color_(color) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        const QPixmap pm = SymbolImage::pixmap(name_, colorFor(mode), side, painter->device()->devicePixelRatioF());
        if (pm.isNull())
            return;
        const QRect target(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawPixmap(target, pm);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return SymbolImage::pixmap(name_, colorFor(mode), std::min(size.width(), size.height()), scale);
    }

    QIconEngine *clone() const override { return new SymbolIconEngine(name_, color_); }
    QString key() const override { return QStringLiteral("ZudeZARSymbol"); }

private:
    QColor colorFor(QIcon::Mode mode) const
    {
        if (mode != QIcon::Disabled)
            return color_;
        QColor faded = color_;
        faded.setAlphaF(color_.alphaF() * 0.35);
        return faded;
    }

    QString name_;
    QColor color_;
};

}

namespace SymbolImage {

QString resourcePath(const QString &name)
{
    const auto &entries = table();
    const auto it = entries.find(name);
    if (it == entries.end())
        return {};
    const QString &icon = it->second;
    if (icon.startsWith(QLatin1String("filled/")))
        return QStringLiteral(":/icons/") + icon + QStringLiteral(".svg");
    return QStringLiteral(":/icons/outline/") + icon + QStringLiteral(".svg");
}

QStringList names()
{
    QStringList list;
    for (const auto &[name, icon] : table())
        list << name;
    return list;
}

QPixmap pixmap(const QString &name, const QColor &color, int size, qreal ratio)
{
    if (size <= 0 || ratio <= 0)
        return {};
    const Key key{name, color.rgba(), size, ratio};
    auto &cache = pixmapCache();
    if (const QPixmap *hit = cache.object(key))
        return *hit;

    const QString path = resourcePath(name);
    if (path.isEmpty())
        return {};
    QByteArray svg = svgText(path);
    if (svg.isEmpty())
        return {};
    // The colour goes in opaque and its alpha is applied to the finished image, so strokes
    // that overlap do not show darker where they cross.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    const int device = std::max(1, qRound(size * ratio));
    QImage image(device, device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, device, device));
        if (color.alpha() < 255) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(image.rect(), QColor(0, 0, 0, color.alpha()));
        }
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(ratio);
    cache.insert(key, new QPixmap(result));
    return result;
}

QIcon icon(const QString &name, const QColor &color)
{
    return QIcon(new SymbolIconEngine(name, color));
}

void setSymbol(QAbstractButton *button, const QString &name)
{
    button->setProperty(symbolProperty, name);
}

void setIcon(QAbstractButton *button, const QColor &color)
{
    button->setIcon(icon(button->property(symbolProperty).toString(), color));
}

}
