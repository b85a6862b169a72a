#include "Views/Window/PanelShadow.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

std::atomic<int> made{0};

// The pieces' image is the shadow of a box just wider than the blur reaches from both of its
// sides: its corners and a middle row and column that stretch (the blur of a long side is the
// same all along it), for any box at least as large.
constexpr int piecesBox = 2 * PanelShadow::blurRadius + 2;

// The darkest the shadow gets, under the middle of the box (of 255).
constexpr int darkest = 64;

// A row of `length` cells, 1 over [margin, length - margin) and 0 outside, blurred by three box
// blurs (close to a Gaussian) of half-width `radius / 3`: the shadow's profile along one side.
std::vector<double> profile(int length, int margin)
{
    std::vector<double> cells(size_t(std::max(0, length)), 0.0);
    for (int i = margin; i < length - margin; ++i)
        cells[size_t(i)] = 1.0;
    const int half = std::max(1, margin / 3);
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<double> sums(cells.size() + 1, 0.0);
        for (size_t i = 0; i < cells.size(); ++i)
            sums[i + 1] = sums[i] + cells[i];
        for (int i = 0; i < length; ++i) {
            const int from = std::max(0, i - half), to = std::min(length, i + half + 1);
            cells[size_t(i)] = (sums[size_t(to)] - sums[size_t(from)]) / double(2 * half + 1);
        }
        // The same on both sides, to the last bit.
        for (int i = 0; i < length / 2; ++i)
            cells[size_t(length - 1 - i)] = cells[size_t(i)];
    }
    return cells;
}

}

PanelShadow::PanelShadow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("overlayShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QImage PanelShadow::shadowOf(QSize size)
{
    made.fetch_add(1, std::memory_order_relaxed);
    const int w = size.width() + 2 * blurRadius, h = size.height() + 2 * blurRadius;
    QImage image(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty())
        return image;
    // A rectangle's blur is the product of its sides' blurs: two rows, not the whole image.
    const std::vector<double> across = profile(w, blurRadius), down = profile(h, blurRadius);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(0, 0, 0, int(darkest * across[size_t(x)] * down[size_t(y)] + 0.5));
    }
    return image;
}

void PanelShadow::follow(const QWidget *box)
{
    if (!box || !box->isVisible()) {
        hide();
        return;
    }
    setGeometry(box->geometry().adjusted(-blurRadius, -blurRadius + offsetY, blurRadius, blurRadius + offsetY));
    if (!isVisible())
        show();
    stackUnder(const_cast<QWidget *>(box));
    if (box_ != box->size()) {
        box_ = box->size();
        update();
    }
}

int PanelShadow::imagesMade() { return made.load(std::memory_order_relaxed); }

void PanelShadow::paintShadow(QPainter &painter, QSize size, const QRect &clip)
{
    const int r = blurRadius;
    if (size.width() < 2 * r || size.height() < 2 * r) {
        // Too small for the pieces (no panel is): made for its size.
        const QImage image = shadowOf(size);
        painter.drawImage(clip, image, clip);
        return;
    }
    static const QImage pieces = shadowOf(QSize(piecesBox, piecesBox));
    // Columns and rows of the pieces (corner, stretched middle, corner) and where each lands.
    const int side = 2 * r, middle = piecesBox + 2 * r - 2 * side;
    const int w = size.width() + 2 * r, h = size.height() + 2 * r;
    const int fromX[] = {0, side, side + middle}, fromW[] = {side, middle, side};
    const int toX[] = {0, side, w - side}, toW[] = {side, w - 2 * side, side};
    const int fromY[] = {0, side, side + middle}, fromH[] = {side, middle, side};
    const int toY[] = {0, side, h - side}, toH[] = {side, h - 2 * side, side};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRect to(toX[column], toY[row], toW[column], toH[row]);
            if (to.isEmpty() || !to.intersects(clip))
                continue;
            painter.drawImage(to, pieces, QRect(fromX[column], fromY[row], fromW[column], fromH[row]));
        }
}

QImage PanelShadow::paintedFor(QSize size)
{
    QImage image(size + QSize(2 * blurRadius, 2 * blurRadius), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    paintShadow(painter, size, image.rect());
    return image;
}

void PanelShadow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    paintShadow(painter, box_, event->rect());
}
