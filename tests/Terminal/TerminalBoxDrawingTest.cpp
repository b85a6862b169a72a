#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <vector>

#include "Views/Panel/TerminalBoxDrawing.h"

namespace {

// A cell drawn in black on white, alone or as a grid of copies.
QImage drawn(char32_t c, QSize cell, int columns = 1, int rows = 1)
{
    QImage image(cell.width() * columns, cell.height() * rows, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            EXPECT_TRUE(TerminalBoxDrawing::draw(painter, QRect(QPoint(column * cell.width(), row * cell.height()), cell),
                                                 c, Qt::black));
    return image;
}

bool ink(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// Runs of ink along one edge of the image: top, right, bottom, left.
std::array<int, 4> edgeRuns(const QImage &image)
{
    const int w = image.width(), h = image.height();
    auto runs = [&](int count, auto at) {
        int found = 0;
        bool in = false;
        for (int i = 0; i < count; ++i) {
            const bool now = at(i);
            found += now && !in;
            in = now;
        }
        return found;
    };
    return {runs(w, [&](int x) { return ink(image, x, 0); }), runs(h, [&](int y) { return ink(image, w - 1, y); }),
            runs(w, [&](int x) { return ink(image, x, h - 1); }), runs(h, [&](int y) { return ink(image, 0, y); })};
}

// Separate pieces of ink (4-connected).
int pieces(const QImage &image)
{
    const int w = image.width(), h = image.height();
    std::vector<bool> seen(size_t(w * h), false);
    int count = 0;
    for (int start = 0; start < w * h; ++start) {
        if (seen[size_t(start)] || !ink(image, start % w, start / w))
            continue;
        ++count;
        std::vector<int> stack{start};
        seen[size_t(start)] = true;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % w, y = p / w;
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny * w + nx)] || !ink(image, nx, ny))
                    continue;
                seen[size_t(ny * w + nx)] = true;
                stack.push_back(ny * w + nx);
            }
        }
    }
    return count;
}

}

// Each line reaches the edges it names and nothing else, and the parts of a character join
// where they meet: one piece for single lines, one for each stroke of a double line's pair.
// Drawn from a font, these left gaps between rows, and tmux's borders read as dashed.
TEST(TerminalBoxDrawing, LinesReachTheirEdgesAndJoinAtTheCentre)
{
    const struct {
        char32_t c;
        std::array<int, 4> edges; // runs of ink on the top, right, bottom and left edges
        int pieces;
    } cases[] = {
        {U'─', {0, 1, 0, 1}, 1}, {U'│', {1, 0, 1, 0}, 1}, {U'┌', {0, 1, 1, 0}, 1}, {U'┐', {0, 0, 1, 1}, 1},
        {U'└', {1, 1, 0, 0}, 1}, {U'┘', {1, 0, 0, 1}, 1}, {U'├', {1, 1, 1, 0}, 1}, {U'┤', {1, 0, 1, 1}, 1},
        {U'┬', {0, 1, 1, 1}, 1}, {U'┴', {1, 1, 0, 1}, 1}, {U'┼', {1, 1, 1, 1}, 1}, {U'━', {0, 1, 0, 1}, 1},
        {U'┃', {1, 0, 1, 0}, 1}, {U'┏', {0, 1, 1, 0}, 1}, {U'┍', {0, 1, 1, 0}, 1}, {U'╋', {1, 1, 1, 1}, 1},
        {U'╼', {0, 1, 0, 1}, 1}, {U'╴', {0, 0, 0, 1}, 1}, {U'╷', {0, 0, 1, 0}, 1}, {U'╭', {0, 1, 1, 0}, 1},
        {U'╯', {1, 0, 0, 1}, 1}, {U'═', {0, 2, 0, 2}, 2}, {U'║', {2, 0, 2, 0}, 2}, {U'╔', {0, 2, 2, 0}, 2},
        {U'╝', {2, 0, 0, 2}, 2}, {U'╠', {2, 2, 2, 0}, 3}, {U'╦', {0, 2, 2, 2}, 3}, {U'╬', {2, 2, 2, 2}, 4},
        {U'╒', {0, 2, 1, 0}, 1}, {U'╓', {0, 1, 2, 0}, 1}, {U'╞', {1, 2, 1, 0}, 1}, {U'╟', {2, 1, 2, 0}, 2},
        {U'╤', {0, 2, 1, 2}, 2}, {U'╫', {2, 1, 2, 1}, 1}, {U'╪', {1, 2, 1, 2}, 1},
    };
    for (const QSize cell : {QSize(7, 15), QSize(9, 18), QSize(16, 33)}) {
        for (const auto &t : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << "U+" << uint32_t(t.c) << std::dec << " in " << cell.width()
                                            << "x" << cell.height());
            ASSERT_TRUE(TerminalBoxDrawing::covers(t.c));
            const QImage image = drawn(t.c, cell);
            EXPECT_EQ(edgeRuns(image), t.edges);
            EXPECT_EQ(pieces(image), t.pieces);
            // Copies side by side and stacked join into the same pieces: no gap between cells.
            if (t.pieces == 1 && t.edges[0] && t.edges[2]) {
                EXPECT_EQ(pieces(drawn(t.c, cell, 1, 3)), 1) << "stacked";
            }
            if (t.pieces == 1 && t.edges[1] && t.edges[3]) {
                EXPECT_EQ(pieces(drawn(t.c, cell, 3, 1)), 1) << "side by side";
            }
        }
    }
    // A heavy line is thicker than a light one.
    const QImage lightLine = drawn(U'─', QSize(9, 18)), heavyLine = drawn(U'━', QSize(9, 18));
    int lightInk = 0, heavyInk = 0;
    for (int y = 0; y < 18; ++y) {
        lightInk += ink(lightLine, 0, y);
        heavyInk += ink(heavyLine, 0, y);
    }
    EXPECT_GT(heavyInk, lightInk);
}

// Dashes leave gaps within the cell, blocks fill their part of it, and characters outside the
// two ranges are left to the font.
TEST(TerminalBoxDrawing, DashesBlocksAndWhatIsLeftToTheFont)
{
    const QSize cell(9, 16);
    EXPECT_EQ(pieces(drawn(U'┄', cell)), 3);
    EXPECT_EQ(pieces(drawn(U'┋', cell)), 4);
    EXPECT_EQ(pieces(drawn(U'╌', cell)), 2);

    const struct {
        char32_t c;
        QRect inked; // every pixel inside is ink, every pixel outside is not
    } blocks[] = {
        {U'█', QRect(0, 0, 9, 16)}, {U'▀', QRect(0, 0, 9, 8)},  {U'▄', QRect(0, 8, 9, 8)},
        {U'▌', QRect(0, 0, 4, 16)}, {U'▐', QRect(4, 0, 5, 16)}, {U'▁', QRect(0, 14, 9, 2)},
        {U'▗', QRect(4, 8, 5, 8)},
    };
    for (const auto &b : blocks) {
        SCOPED_TRACE(testing::Message() << std::hex << "U+" << uint32_t(b.c));
        const QImage image = drawn(b.c, cell);
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                ASSERT_EQ(ink(image, x, y), b.inked.contains(x, y)) << x << "," << y;
    }
    const QImage shade = drawn(U'▒', cell);
    EXPECT_NE(shade.pixel(4, 8), qRgb(255, 255, 255));
    EXPECT_NE(shade.pixel(4, 8), qRgb(0, 0, 0));

    QImage image(9, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    for (char32_t c : {U'\u24FF', U'\u25A0', U'a', U'|'}) {
        EXPECT_FALSE(TerminalBoxDrawing::covers(c));
        EXPECT_FALSE(TerminalBoxDrawing::draw(painter, QRect(0, 0, 9, 16), c, Qt::black));
    }
}
