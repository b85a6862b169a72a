#include "Views/Window/SplitHandle.h"

#include "Platform/MainQueue.h"
#include "Views/Shared/ViewStyle.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

class SplitGrip : public QWidget
{
public:
    explicit SplitGrip(SplitHandle *handle) : handle_(handle)
    {
        setCursor(handle->axis() == SplitHandle::Axis::horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        setAttribute(Qt::WA_Hover);
        setObjectName(QStringLiteral("SplitGrip"));
    }

    bool hovering = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!hovering)
            return;
        QPainter p(this);
        p.fillRect(rect(), ViewStyle::withOpacity(ViewStyle::accent(palette()), 0.5));
    }

    void enterEvent(QEnterEvent *) override
    {
        hovering = true;
        update();
    }

    void leaveEvent(QEvent *) override
    {
        hovering = false;
        update();
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        pressed_ = true;
        dragging_ = false;
        start_ = event->globalPosition();
        last_ = 0;
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!pressed_ || !(event->buttons() & Qt::LeftButton))
            return;
        const QPointF moved = event->globalPosition() - start_;
        // The drag starts once the pointer has moved one pixel.
        if (!dragging_ && std::hypot(moved.x(), moved.y()) < 1)
            return;
        dragging_ = true;
        const qreal t = handle_->axis() == SplitHandle::Axis::horizontal ? moved.x() : moved.y();
        const qreal distance = t - last_;
        last_ = t;
        if (distance != 0 && handle_ && handle_->onDrag_)
            handle_->onDrag_(distance);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mouseReleaseEvent(event);
        pressed_ = false;
        dragging_ = false;
        last_ = 0;
    }

private:
    QPointer<SplitHandle> handle_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF start_;
    qreal last_ = 0;
};

SplitHandle::SplitHandle(Axis axis, std::function<void(qreal)> onDrag, QWidget *parent)
    : QWidget(parent), axis_(axis), onDrag_(std::move(onDrag))
{
    if (axis == Axis::horizontal) {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    grip_ = new SplitGrip(this);
    grip_->hide();
    attachGrip();
}

SplitHandle::~SplitHandle()
{
    delete grip_.data();
}

QWidget *SplitHandle::grip() const
{
    return grip_;
}

bool SplitHandle::hovering() const
{
    return grip_ && static_cast<SplitGrip *>(grip_.data())->hovering;
}

void SplitHandle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ViewStyle::separator(palette()));
}

void SplitHandle::attachGrip()
{
    QWidget *parent = parentWidget();
    if (watchedParent_ == parent)
        return;
    if (watchedParent_)
        watchedParent_->removeEventFilter(this);
    watchedParent_ = parent;
    if (!grip_)
        return;
    grip_->setParent(parent);
    if (parent)
        parent->installEventFilter(this);
    placeGrip();
}

void SplitHandle::placeGrip()
{
    if (!grip_)
        return;
    if (!parentWidget() || isHidden()) {
        grip_->hide();
        return;
    }
    const int spread = (gripThickness - 1) / 2;
    const QRect line = geometry();
    grip_->setGeometry(axis_ == Axis::horizontal ? line.adjusted(-spread, 0, spread, 0) : line.adjusted(0, -spread, 0, spread));
    grip_->show();
    grip_->raise();
}

void SplitHandle::raiseGripLater()
{
    // A sibling added later is stacked above the grip; raise it again once that settles.
    if (raisePending_)
        return;
    raisePending_ = true;
    MainQueue::async([self = QPointer<SplitHandle>(this)] {
        if (!self)
            return;
        self->raisePending_ = false;
        if (self->grip_ && self->grip_->isVisible())
            self->grip_->raise();
    });
}

void SplitHandle::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeGrip();
}

void SplitHandle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeGrip();
}

void SplitHandle::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeGrip();
}

void SplitHandle::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (grip_)
        grip_->hide();
}

bool SplitHandle::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        attachGrip();
    return QWidget::event(event);
}

bool SplitHandle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watchedParent_ && event->type() == QEvent::ChildAdded) {
        auto *child = static_cast<QChildEvent *>(event)->child();
        if (child != grip_ && child->isWidgetType())
            raiseGripLater();
    }
    return QWidget::eventFilter(watched, event);
}
