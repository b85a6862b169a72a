#pragma once
// The soft shadow under a box floating over the window (the command palette, the go-to-line
// field): a widget of its own just under the box, painting its corners and edges from one image
// made once (the palette changes its height at almost every key typed into it; an image made for
// each size cost the window a fresh allocation and a pass over every pixel each time).
// A graphics effect on the box itself renders the whole box into a pixmap and blurs it again at
// every repaint of anything in it (each key typed, each blink of the caret), tens of
// milliseconds of the window's time each on a screen drawn by software, more on a busy machine.
//
// Invariants: it takes no mouse and no focus; it lies under the box it follows, `blurRadius`
// wider on every side and `offsetY` lower; what it paints is shadowOf(the box's size), the
// pieces of a box too small for them aside (that one is made for its size).
#include <QImage>
#include <QWidget>

class QPainter;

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
    // The shadow as painted for a box of `size` (tests).
    static QImage paintedFor(QSize size);
    // Shadow images made since the program started, the pieces' one included (tests).
    static int imagesMade();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Draws the shadow of a box of `size` onto `painter`'s device at its origin.
    static void paintShadow(QPainter &painter, QSize size, const QRect &clip);
    QSize box_;
};
