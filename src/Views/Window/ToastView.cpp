#include "Views/Window/ToastView.h"

#include "Platform/LiteralText.h"
#include "Views/Shared/ViewStyle.h"

#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
constexpr int padX = 14;
constexpr int padY = 8;
constexpr int shadow = 8; // room around the capsule for its shadow
}

ToastView::ToastView(QWidget *parent) : QWidget(parent), animation_(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    animation_->setDuration(durationMs);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        progress_ = value.toReal();
        placeIn(area_);
        update();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        if (progress_ <= 0)
            hide();
    });
    hide();
}

void ToastView::setMessage(const std::optional<QString> &message)
{
    const qreal target = message ? 1 : 0;
    if (message) {
        text_ = LiteralText::messageLine(*message);
        show();
        raise();
    }
    placeIn(area_);
    update();
    if (progress_ == target) {
        animation_->stop();
        if (target == 0)
            hide();
        return;
    }
    animation_->stop();
    animation_->setStartValue(progress_);
    animation_->setEndValue(target);
    animation_->start();
}

QSize ToastView::sizeHint() const
{
    // The text's exact width, rounded up: the whole-pixel advance may fall short of the width
    // the text is laid out in, and the text would then be cut to fit a capsule made for it.
    const QFontMetricsF fm(font());
    return {qCeil(fm.horizontalAdvance(text_)) + 1 + 2 * padX + 2 * shadow, qCeil(fm.height()) + 2 * padY + 2 * shadow};
}

QString ToastView::shownText() const
{
    // Cut only where the window is narrower than the text.
    const qreal room = width() - 2 * shadow - 2 * padX;
    const QFontMetricsF fm(font());
    return fm.horizontalAdvance(text_) <= room ? text_ : fm.elidedText(text_, Qt::ElideRight, room);
}

void ToastView::placeIn(const QRect &area)
{
    area_ = area;
    QSize s = sizeHint();
    s.setWidth(std::min(s.width(), std::max(0, area.width())));
    // From below the bottom edge to its resting place 40 px above it.
    const int rest = area.bottom() + 1 - bottomGap - (s.height() - shadow);
    const int below = area.bottom() + 1;
    const int y = qRound(below + (rest - below) * progress_);
    setGeometry(area.x() + (area.width() - s.width()) / 2, y, s.width(), s.height());
}

void ToastView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(progress_);
    const QRectF capsule = QRectF(rect()).adjusted(shadow, shadow, -shadow, -shadow);
    const qreal radius = capsule.height() / 2;
    // A soft shadow, black at a third, offset two pixels down.
    for (int i = 6; i >= 1; --i) {
        QPainterPath s;
        s.addRoundedRect(capsule.translated(0, 2).adjusted(-i, -i, i, i), radius + i, radius + i);
        p.fillPath(s, QColor(0, 0, 0, int(0.33 * 255 / 6 / (1 + i * 0.5))));
    }
    QPainterPath shape;
    shape.addRoundedRect(capsule, radius, radius);
    p.fillPath(shape, ViewStyle::withOpacity(ViewStyle::windowBackground(palette()), 0.92));
    p.setPen(ViewStyle::separator(palette()));
    p.drawPath(shape);
    p.setPen(ViewStyle::primary(palette()));
    p.drawText(capsule.adjusted(padX, 0, -padX, 0), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, shownText());
}
