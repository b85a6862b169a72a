#pragma once
// The soft shadow under a box floating over the window (the command palette, the go-to-line
// field): a widget of its own just under the box, painting an image made once for each size.
// A graphics effect on the box itself renders the whole box into a pixmap and blurs it again at
// every repaint of anything in it (each key typed, each blink of the caret), tens of
// milliseconds of the window's time each on a screen drawn by software, more on a busy machine.
//
// Invariants: it takes no mouse and no focus; it lies under the box it follows, `blurRadius`
// wider on every side and `offsetY` lower.
#include <QImage>
#include <QWidget>

class PanelShadow : public QWidget
{
public:
    static constexpr int blurRadius = 18;
    static constexpr int offsetY = 8;

    explicit PanelShadow(QWidget *parent);
    // Placed under `box` (a widget of the same parent), or hidden when it is null.
    void follow(const QWidget *box);
    // The shadow of a box of `size`: an image `blurRadius` larger on every side, black with the
    // alpha of a blurred rectangle (tests).
    static QImage shadowOf(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_; // for the box's current size
    QSize imageFor_;
};
