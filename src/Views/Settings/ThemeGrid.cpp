#include "Views/Settings/ThemeGrid.h"

#include "Platform/Localization.h"
#include "Views/Shared/ViewStyle.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>

namespace {
constexpr int minimumColumn = 170;
constexpr int gap = 10;
constexpr int tileInset = 6;
constexpr int sampleInset = 8;
constexpr int lineGap = 1;
constexpr int captionGap = 3;

QFont sampleFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    return font;
}

QFont captionFont()
{
    return ViewStyle::font(ViewStyle::TextStyle::caption);
}

struct Piece
{
    const char *text;
    std::optional<TokenKind> kind;
};
}

ThemeGrid::ThemeGrid(std::vector<EditorTheme> themes, QWidget *parent) : QWidget(parent), themes_(std::move(themes))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ThemeGrid::setSelection(const QString &id)
{
    if (selection_ == id)
        return;
    selection_ = id;
    update();
}

int ThemeGrid::columns(int width)
{
    return std::max(1, (width + gap) / (minimumColumn + gap));
}

std::vector<std::vector<ThemeGrid::Fragment>> ThemeGrid::sample(const EditorTheme &theme)
{
    static const std::vector<std::vector<Piece>> lines{
        {{QT_TRANSLATE_NOOP("ZudeZAR", "<?php "), TokenKind::meta},
         {QT_TRANSLATE_NOOP("ZudeZAR", "function "), TokenKind::keyword},
         {QT_TRANSLATE_NOOP("ZudeZAR", "saludar"), TokenKind::function},
         {QT_TRANSLATE_NOOP("ZudeZAR", "("), std::nullopt},
         {QT_TRANSLATE_NOOP("ZudeZAR", "$n"), TokenKind::variable},
         {QT_TRANSLATE_NOOP("ZudeZAR", ") {"), std::nullopt}},
        {{QT_TRANSLATE_NOOP("ZudeZAR", "  echo "), TokenKind::keyword},
         {QT_TRANSLATE_NOOP("ZudeZAR", "\"Hola \""), TokenKind::string},
         {QT_TRANSLATE_NOOP("ZudeZAR", " . "), TokenKind::operatorSym},
         {QT_TRANSLATE_NOOP("ZudeZAR", "42"), TokenKind::number},
         {QT_TRANSLATE_NOOP("ZudeZAR", ";"), std::nullopt}},
        {{QT_TRANSLATE_NOOP("ZudeZAR", "  // comentario"), TokenKind::comment}},
        {{QT_TRANSLATE_NOOP("ZudeZAR", "}"), std::nullopt}},
    };
    std::vector<std::vector<Fragment>> out;
    for (const auto &line : lines) {
        std::vector<Fragment> fragments;
        for (const Piece &piece : line) {
            QColor color = theme.foreground;
            if (piece.kind)
                if (const auto &c = theme.colors[size_t(*piece.kind)])
                    color = *c;
            fragments.push_back({L(piece.text), color});
        }
        out.push_back(std::move(fragments));
    }
    return out;
}

int ThemeGrid::tileHeight() const
{
    const int line = QFontMetrics(sampleFont()).height();
    const int sampleHeight = 4 * line + 3 * lineGap + 2 * sampleInset;
    return tileInset + sampleHeight + captionGap + QFontMetrics(captionFont()).height() + tileInset;
}

int ThemeGrid::heightForWidth(int width) const
{
    if (themes_.empty())
        return 0;
    const int cols = columns(width);
    const int rows = (int(themes_.size()) + cols - 1) / cols;
    return rows * tileHeight() + (rows - 1) * gap;
}

QSize ThemeGrid::sizeHint() const
{
    const int width = 2 * minimumColumn + gap;
    return {width, heightForWidth(width)};
}

QSize ThemeGrid::minimumSizeHint() const
{
    return {minimumColumn, heightForWidth(minimumColumn)};
}

QRect ThemeGrid::tileRect(int index) const
{
    return tileRect(index, width());
}

QRect ThemeGrid::tileRect(int index, int width) const
{
    const int cols = columns(width);
    const int tileWidth = std::max(1, (width - (cols - 1) * gap) / cols);
    const int row = index / cols;
    const int col = index % cols;
    return {col * (tileWidth + gap), row * (tileHeight() + gap), tileWidth, tileHeight()};
}

void ThemeGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = sampleFont();
    const QFontMetrics metrics(font);
    const QFont caption = captionFont();
    for (int i = 0; i < int(themes_.size()); ++i) {
        const EditorTheme &theme = themes_[size_t(i)];
        const QRectF tile = tileRect(i);
        const bool chosen = theme.id == selection_;
        const qreal pen = chosen ? 2 : 1;
        painter.setPen(QPen(chosen ? ViewStyle::accent(palette())
                                   : ViewStyle::withOpacity(ViewStyle::secondary(palette()), 0.2),
                            pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(tile.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), 8, 8);

        const QRectF inner = tile.adjusted(tileInset, tileInset, -tileInset, -tileInset);
        const int sampleHeight = 4 * metrics.height() + 3 * lineGap + 2 * sampleInset;
        const QRectF sampleRect(inner.left(), inner.top(), inner.width(), sampleHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.background);
        painter.drawRoundedRect(sampleRect, 5, 5);

        painter.save();
        painter.setClipRect(sampleRect.adjusted(sampleInset, 0, -sampleInset, 0));
        painter.setFont(font);
        qreal y = sampleRect.top() + sampleInset;
        for (const auto &line : sample(theme)) {
            qreal x = sampleRect.left() + sampleInset;
            for (const Fragment &fragment : line) {
                painter.setPen(fragment.color);
                painter.drawText(QPointF(x, y + metrics.ascent()), fragment.text);
                x += metrics.horizontalAdvance(fragment.text);
            }
            y += metrics.height() + lineGap;
        }
        painter.restore();

        painter.setFont(caption);
        painter.setPen(ViewStyle::primary(palette()));
        const QRectF captionRect(inner.left(), sampleRect.bottom() + captionGap, inner.width(),
                                 QFontMetrics(caption).height());
        painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(caption).elidedText(theme.name, Qt::ElideRight, int(inner.width())));
    }
}

void ThemeGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int i = 0; i < int(themes_.size()); ++i)
        if (tileRect(i).contains(event->position().toPoint())) {
            const QString id = themes_[size_t(i)].id;
            setSelection(id);
            if (chose)
                chose(id);
            return;
        }
}
