// Random texts made of the units these scanners react to: every token and fold region stays
// inside the scanned range, tokens stay ordered, and (under AddressSanitizer) nothing reads
// outside the buffer, also when the range ends before the buffer does, as it does for embedded
// scans.
#include <gtest/gtest.h>

#include "ScanTable.h"

#include <QString>

#include <random>

namespace {
// Joins randomly drawn pieces. A piece can be several characters long, so the text may be longer
// than the count.
QString randomText(std::mt19937 &rng, int pieces)
{
    // Whole delimiters stand beside their single characters, so a short text can reach tags,
    // fences and embedded PHP, and the loose characters can leave them broken or unclosed.
    static const char *const alphabet[] = {
        "<", ">", "/", "?", "!", "-", "[", "]", "&", ";", "#", "\"", "'", "=", " ", "\n", "\t", "a", "b", "1", ".",
        ":", "*", "_", "`", "~", "{", "}", "(", ")", "$", "@", "|", "\\", "+", "%", "é", "<?php ", "?>", "<?xml",
        "<!--", "-->", "<![CDATA[", "]]>", "<script>", "</script>", "<style>", "</style>", "<script type=text/html>",
        "&amp;", "```", "```md\n", "```html\n", "~~~", "---", "- ", "1. ", "url(", "/*", "*/", "//", "k: ", "&a ",
        "!!t ", "@@ ", "<div>", "</div>", "<p>", "'<?= $x ?>'", "\"<?php echo 1 ?>\""};
    std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1);
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += QString::fromUtf8(alphabet[pick(rng)]);
    return text;
}
}

TEST(ScannerRange, RandomTextsStayInsideTheirRange)
{
    const Language *const languages[] = {&Languages::html(), &Languages::php(),  &Languages::xml(),
                                         &Languages::css(),  &Languages::scss(), &Languages::markdown(),
                                         &Languages::ini(),  &Languages::yaml(), &Languages::diff()};
    // The fixed seed replays the same rounds on each run, so a failing text comes up again.
    std::mt19937 rng(20261212);
    for (int round = 0; round < 300; ++round) {
        const QString text = randomText(rng, 60);
        // Both bounds are possible cuts, so a range may be empty or touch either end of the text.
        std::uniform_int_distribution<qsizetype> cut(0, text.size());
        qsizetype from = cut(rng), to = cut(rng);
        if (from > to)
            std::swap(from, to);
        for (const Language *language : languages) {
            SyntaxScanner scanner;
            // The scanner reads the buffer of text directly, so text has to outlive the scan. n is
            // the full length, not to, which leaves real characters past the range to stray into.
            scanner.s = reinterpret_cast<const char16_t *>(text.utf16());
            scanner.n = text.size();
            scanner.scan(*language, from, to);
            // Starting at from rather than 0 also catches a first token that begins before the
            // range.
            qsizetype last = from;
            bool ordered = true;
            for (const Token &t : scanner.tokens) {
                ordered = ordered && t.length > 0 && t.start >= last && t.end() <= to;
                last = t.end();
            }
            EXPECT_TRUE(ordered) << language->id.toStdString() << " [" << from << ", " << to << ") of «"
                                 << text.toStdString() << "»";
            for (const FoldRegion &f : scanner.folds)
                EXPECT_TRUE(f.hideStart >= from && f.hideStart <= f.hideEnd && f.hideEnd <= to)
                    << language->id.toStdString() << " «" << text.toStdString() << "»";
            // Nesting has to be back at zero even when the cut falls inside an open block.
            EXPECT_EQ(scanner.nesting, 0);
        }
    }
}
