#include "Views/Window/StatusButton.h"

#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewText.h"

#include <QMenu>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int symbolSize = 12;
constexpr int gap = 4;
}

StatusButton::StatusButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusButton::setSymbol(const QString &symbol)
{
    if (symbol == symbol_)
        return;
    symbol_ = symbol;
    updateGeometry();
    update();
}

void StatusButton::setLabel(const QString &text)
{
    const QString shown = ViewText::literalLine(text);
    if (shown == this->text())
        return;
    setText(shown);
    updateGeometry();
}

void StatusButton::setColor(const QColor &color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

void StatusButton::setMenuFiller(std::function<void(QMenu &)> fill)
{
    fill_ = std::move(fill);
    if (!menu_) {
        menu_ = new QMenu(this);
        connect(this, &QAbstractButton::clicked, this, &StatusButton::openMenu);
    }
}

QMenu *StatusButton::builtMenu()
{
    if (!menu_)
        return nullptr;
    menu_->clear();
    if (fill_)
        fill_(*menu_);
    return menu_;
}

void StatusButton::openMenu()
{
    QMenu *menu = builtMenu();
    if (!menu)
        return;
    // The bar runs along the window's bottom: the menu opens upwards when it fits.
    const QSize size = menu->sizeHint();
    QPoint at = mapToGlobal(QPoint(0, 0)) - QPoint(0, size.height());
    if (const QScreen *s = screen(); s && at.y() < s->availableGeometry().top())
        at = mapToGlobal(QPoint(0, height()));
    menu->popup(at);
}

QSize StatusButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    int w = fm.horizontalAdvance(text());
    if (!symbol_.isEmpty())
        w += symbolSize + (text().isEmpty() ? 0 : gap);
    return {w + 2, std::max(fm.height(), symbolSize)};
}

void StatusButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QColor color = color_.isValid() ? color_ : palette().color(QPalette::WindowText);
    if (!isEnabled())
        color.setAlphaF(color.alphaF() * 0.5);
    int x = 1;
    if (!symbol_.isEmpty()) {
        p.drawPixmap(x, (height() - symbolSize) / 2, SymbolImage::pixmap(symbol_, color, symbolSize, devicePixelRatioF()));
        x += symbolSize + gap;
    }
    p.setPen(color);
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
}
