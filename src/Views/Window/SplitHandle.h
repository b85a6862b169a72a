#pragma once
// The divider between two resizable regions: a 1-px line that takes its place in the layout,
// and a 5-px grip laid over it as a raised sibling, which shows the resize cursor, lights up
// while the pointer is over it and turns drags into distances. Each drag event reports only
// the distance moved since the previous one (measured in global coordinates, so the handle
// moving with its neighbour does not feed back); the owner applies and clamps it.
#include <QPointer>
#include <QWidget>

#include <functional>

class SplitHandle : public QWidget
{
    Q_OBJECT
public:
    // horizontal: separates left from right, follows horizontal drags (a vertical line);
    // vertical: separates top from bottom, follows vertical drags (a horizontal line).
    enum class Axis { horizontal, vertical };
    static constexpr int gripThickness = 5;

    SplitHandle(Axis axis, std::function<void(qreal distance)> onDrag, QWidget *parent = nullptr);
    ~SplitHandle() override;

    Axis axis() const { return axis_; }
    // The pointer target laid over the line.
    QWidget *grip() const;
    bool hovering() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SplitGrip;
    void attachGrip();
    void placeGrip();
    void raiseGripLater();

    Axis axis_;
    std::function<void(qreal)> onDrag_;
    QPointer<QWidget> grip_;
    QPointer<QWidget> watchedParent_;
    bool raisePending_ = false;
};
