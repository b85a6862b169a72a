#include "Views/Shared/ElidedLabel.h"

#include "Views/Shared/ViewText.h"

#include <QEvent>
#include <QPainter>

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget *parent) : QWidget(parent), mode_(mode)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString ElidedLabel::bounded(const QString &text) const
{
    if (text.size() <= maxLength)
        return text;
    qsizetype cut = maxLength;
    if (mode_ == Qt::ElideLeft) {
        if (text.at(text.size() - cut).isLowSurrogate())
            --cut;
        return QChar(char16_t(0x2026)) + text.right(cut);
    }
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(char16_t(0x2026));
}

void ElidedLabel::setText(const QString &text)
{
    setShown(ViewText::literalLine(bounded(text)));
}

void ElidedLabel::setFields(const QStringList &fields, const QString &separator)
{
    QStringList cut;
    cut.reserve(fields.size());
    for (const QString &field : fields)
        cut << bounded(field);
    setShown(ViewText::literalFields(cut, separator));
}

void ElidedLabel::setShown(const QString &shown)
{
    if (shown == text_)
        return;
    text_ = shown;
    updateGeometry();
    updateTip();
    update();
}

void ElidedLabel::setColor(const QColor &color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text_, mode_, width());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.horizontalAdvance(text_) + 1, fm.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {std::min(sizeHint().width(), fm.horizontalAdvance(QStringLiteral("…")) * 3), fm.height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(color_.isValid() ? color_ : palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shownText());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTip();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        updateTip();
    }
}

void ElidedLabel::updateTip()
{
    // The text is literal already; escaped, it can never read as markup.
    setToolTip(shownText() == text_ ? QString()
                                    : QStringLiteral("<p style='white-space:pre'>") + text_.toHtmlEscaped() + QStringLiteral("</p>"));
}
