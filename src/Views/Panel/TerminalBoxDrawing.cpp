#include "Views/Panel/TerminalBoxDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

// The lines of U+2500...U+257F, four digits a character: up, right, down, left, each 0 (none),
// 1 (light), 2 (heavy) or 3 (double). The dashed ones, arcs and diagonals are drawn apart.
constexpr char lineTable[] =
    "0101020210102020010102021010202001010202101020200110021001200220" // U+2500
    "0011001200210022110012002100220010011002200120021110121021101120" // U+2510
    "2120221012202220101110122011102120212012102220220111011202110212" // U+2520
    "0121012202210222110111021201120221012102220122021111111212111212" // U+2530
    "2111112121212112221111221221221212222122222122220101020210102020" // U+2540
    "0303303003100130033000130031003313003100330010033001300313103130" // U+2550
    "3330101330313033031301310333130331013303131331313333011000111001" // U+2560
    "1100000000000000000110000100001000022000020000200201102001022010"; // U+2570
static_assert(sizeof(lineTable) == 128 * 4 + 1);

enum Side { up, right, down, left };
enum Weight { none = 0, light = 1, heavy = 2, twin = 3 };

// The number of dashes of a dashed line, or 0.
int dashes(char32_t c)
{
    if (c >= 0x2504 && c <= 0x2507)
        return 3;
    if (c >= 0x2508 && c <= 0x250B)
        return 4;
    if (c >= 0x254C && c <= 0x254F)
        return 2;
    return 0;
}

// [from, to) on one axis.
struct Span {
    int from;
    int to;
};

class Box
{
public:
    Box(QPainter &painter, const QRect &cell, const QColor &colour)
        : painter_(painter), cell_(cell), colour_(colour),
          // A light line one pixel thick at common sizes, thicker as the cell grows.
          light_(std::max(1, (cell.height() + 8) / 16)), heavy_(light_ * 2 + 1), gap_(light_ + 1),
          cx_(cell.left() + cell.width() / 2), cy_(cell.top() + cell.height() / 2)
    {
    }

    void lines(const std::array<int, 4> &weights)
    {
        weights_ = weights;
        for (Side side : {up, right, down, left}) {
            switch (weights_[side]) {
            case none: break;
            case twin: twinSegment(side); break;
            default: segment(side, 0, thickness(weights_[side]), singleTarget(side)); break;
            }
        }
    }

    void dashed(bool horizontal, int weight, int count)
    {
        const int t = thickness(weight);
        const int start = horizontal ? cell_.left() : cell_.top();
        const int extent = horizontal ? cell_.width() : cell_.height();
        for (int i = 0; i < count; ++i) {
            const int from = start + i * extent / count;
            const int to = start + (i + 1) * extent / count;
            const int end = to - std::max(1, (to - from) / 3);
            if (horizontal)
                fill(QRect(from, centred(cy_, t).from, end - from, t));
            else
                fill(QRect(centred(cx_, t).from, from, t, end - from));
        }
    }

    // A light corner rounded at the centre, from the two sides it joins.
    void arc(Side upDown, Side leftRight)
    {
        const qreal x = centred(cx_, light_).from + light_ / 2.0;
        const qreal y = centred(cy_, light_).from + light_ / 2.0;
        const qreal radius = cell_.width() / 2.0;
        const qreal vx = x;
        const qreal vy = upDown == up ? cell_.top() : cell_.top() + cell_.height();
        const qreal hx = leftRight == left ? cell_.left() : cell_.left() + cell_.width();
        const qreal hy = y;
        QPainterPath path(QPointF(vx, vy));
        path.lineTo(x, upDown == up ? y - radius : y + radius);
        path.quadTo(QPointF(x, y), QPointF(leftRight == left ? x - radius : x + radius, y));
        path.lineTo(hx, hy);
        stroke(path);
    }

    void diagonals(bool rising, bool falling)
    {
        QPainterPath path;
        const QRectF r(cell_);
        if (rising) {
            path.moveTo(r.bottomLeft());
            path.lineTo(r.topRight());
        }
        if (falling) {
            path.moveTo(r.topLeft());
            path.lineTo(r.bottomRight());
        }
        stroke(path);
    }

private:
    int thickness(int weight) const { return weight == heavy ? heavy_ : light_; }
    static Span centred(int centre, int size) { return {centre - size / 2, centre - size / 2 + size}; }
    static bool low(Side side) { return side == up || side == left; }
    static bool vertical(Side side) { return side == up || side == down; }
    static Side opposite(Side side) { return Side((side + 2) % 4); }
    static std::array<Side, 2> across(Side side) { return {Side((side + 1) % 4), Side((side + 3) % 4)}; }
    int centre(Side side) const { return vertical(side) ? cy_ : cx_; }
    // The line of a double pair on the side of `toward` (across the axis it runs along).
    Span twinLine(int at, bool toward) const { return centred(at + (toward ? -gap_ : gap_), light_); }

    // Where a light or heavy line from `side` ends, on its own axis: it runs through a line it
    // continues, stops at the near line of a double pair that crosses it on both sides, reaches
    // the far line of a double corner, and covers a single line it meets.
    Span singleTarget(Side side) const
    {
        const int c = centre(side);
        if (weights_[opposite(side)] != none)
            return {c, c};
        const auto [a, b] = across(side);
        const int wa = weights_[a], wb = weights_[b];
        if (wa == twin && wb == twin)
            return twinLine(c, low(side));
        if (wa == twin || wb == twin)
            return twinLine(c, !low(side));
        if (wa != none || wb != none)
            return centred(c, std::max(wa != none ? thickness(wa) : 0, wb != none ? thickness(wb) : 0));
        return {c, c};
    }

    void twinSegment(Side side)
    {
        const int c = centre(side);
        const auto [a, b] = across(side);
        for (const auto &[near, far] : {std::pair{a, b}, std::pair{b, a}}) {
            Span target{c, c};
            if (weights_[near] == twin)
                target = twinLine(c, low(side));
            else if (weights_[near] == none && weights_[opposite(side)] == none) {
                if (weights_[far] == twin)
                    target = twinLine(c, !low(side));
                else if (weights_[far] != none)
                    target = centred(c, thickness(weights_[far]));
            }
            // The pair's line on the side of `near`.
            segment(side, low(near) ? -gap_ : gap_, light_, target);
        }
    }

    // A line from the cell's edge on `side` to `target` (through its far edge), `offset` off the
    // centre across its axis.
    void segment(Side side, int offset, int size, Span target)
    {
        const Span width = centred((vertical(side) ? cx_ : cy_) + offset, size);
        const int start = vertical(side) ? cell_.top() : cell_.left();
        const int end = start + (vertical(side) ? cell_.height() : cell_.width());
        const Span along = low(side) ? Span{start, target.to} : Span{target.from, end};
        if (along.to <= along.from)
            return;
        if (vertical(side))
            fill(QRect(width.from, along.from, size, along.to - along.from));
        else
            fill(QRect(along.from, width.from, along.to - along.from, size));
    }

    void fill(const QRect &r) { painter_.fillRect(r & cell_, colour_); }

    void stroke(const QPainterPath &path)
    {
        painter_.save();
        painter_.setClipRect(cell_, Qt::IntersectClip);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(colour_, light_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter_.drawPath(path);
        painter_.restore();
    }

    QPainter &painter_;
    QRect cell_;
    QColor colour_;
    int light_;
    int heavy_;
    int gap_;
    int cx_;
    int cy_;
    std::array<int, 4> weights_{};
};

// The block elements: eighths from the bottom and the left, halves, quadrants and shades.
void block(QPainter &painter, const QRect &cell, char32_t c, const QColor &colour)
{
    const int x = cell.left(), y = cell.top(), w = cell.width(), h = cell.height();
    // Parts that make a whole together (the lower half and the upper) meet without a gap.
    auto eighthsHigh = [&](int n) { return h - h * (8 - n) / 8; };
    auto eighthsWide = [&](int n) { return w * n / 8; };
    if (c == 0x2580) {
        painter.fillRect(QRect(x, y, w, h / 2), colour);
    } else if (c >= 0x2581 && c <= 0x2588) {
        const int high = eighthsHigh(int(c - 0x2580));
        painter.fillRect(QRect(x, y + h - high, w, high), colour);
    } else if (c >= 0x2589 && c <= 0x258F) {
        painter.fillRect(QRect(x, y, eighthsWide(int(0x2590 - c)), h), colour);
    } else if (c == 0x2590) {
        painter.fillRect(QRect(x + w / 2, y, w - w / 2, h), colour);
    } else if (c >= 0x2591 && c <= 0x2593) {
        QColor shade = colour;
        shade.setAlphaF(colour.alphaF() * qreal(c - 0x2590) / 4);
        painter.fillRect(cell, shade);
    } else if (c == 0x2594) {
        painter.fillRect(QRect(x, y, w, h / 8), colour);
    } else if (c == 0x2595) {
        const int wide = w - eighthsWide(7);
        painter.fillRect(QRect(x + w - wide, y, wide, h), colour);
    } else {
        // Quadrants: upper left 1, upper right 2, lower left 4, lower right 8.
        static constexpr std::array<int, 10> quadrants = {4, 8, 1, 13, 9, 7, 11, 2, 6, 14};
        const int q = quadrants[size_t(c - 0x2596)];
        const int half = w / 2, middle = h / 2;
        if (q & 1)
            painter.fillRect(QRect(x, y, half, middle), colour);
        if (q & 2)
            painter.fillRect(QRect(x + half, y, w - half, middle), colour);
        if (q & 4)
            painter.fillRect(QRect(x, y + middle, half, h - middle), colour);
        if (q & 8)
            painter.fillRect(QRect(x + half, y + middle, w - half, h - middle), colour);
    }
}

}

namespace TerminalBoxDrawing {

bool covers(char32_t c)
{
    return c >= 0x2500 && c <= 0x259F;
}

bool draw(QPainter &painter, const QRect &cell, char32_t c, const QColor &colour)
{
    if (!covers(c) || cell.isEmpty())
        return false;
    if (c >= 0x2580) {
        block(painter, cell, c, colour);
        return true;
    }
    std::array<int, 4> weights{};
    for (size_t side = 0; side < 4; ++side)
        weights[side] = lineTable[(c - 0x2500) * 4 + side] - '0';
    Box box(painter, cell, colour);
    if (const int count = dashes(c)) {
        const bool horizontal = weights[up] == none;
        box.dashed(horizontal, horizontal ? weights[right] : weights[up], count);
    } else if (c >= 0x256D && c <= 0x2570) {
        box.arc(weights[up] != none ? up : down, weights[left] != none ? left : right);
    } else if (c >= 0x2571 && c <= 0x2573) {
        box.diagonals(c != 0x2572, c != 0x2571);
    } else {
        box.lines(weights);
    }
    return true;
}

}
