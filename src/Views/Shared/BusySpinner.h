#pragma once
// A small indeterminate progress indicator: a turning arc, animated only while visible.
#include <QWidget>

class QTimer;

class BusySpinner : public QWidget
{
    Q_OBJECT
public:
    explicit BusySpinner(int side, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {side_, side_}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int side_;
    int angle_ = 0;
    QTimer *timer_;
};
