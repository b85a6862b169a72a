#include "Views/Shared/BusySpinner.h"

#include "Views/Shared/ViewStyle.h"

#include <QPainter>
#include <QTimer>

BusySpinner::BusySpinner(int side, QWidget *parent) : QWidget(parent), side_(side), timer_(new QTimer(this))
{
    setFixedSize(side, side);
    timer_->setInterval(80);
    connect(timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 30) % 360;
        update();
    });
}

void BusySpinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ViewStyle::secondary(palette()), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.drawArc(r, -angle_ * 16, 270 * 16);
}

void BusySpinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    timer_->start();
}

void BusySpinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    timer_->stop();
}
