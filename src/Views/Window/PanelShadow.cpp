#include "Views/Window/PanelShadow.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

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
    if (imageFor_ != box->size()) {
        imageFor_ = box->size();
        image_ = shadowOf(imageFor_);
        update();
    }
}

void PanelShadow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}
