// The line difference of two texts, as the comparison window and the change marks compute it:
// the checkpointed Myers script must equal the published algorithm's, with and without the
// vector instructions, and the rows must give back both texts line by line.
// The right text in pieces, as an edited document gives it, must give the same rows. The
// changed span found in units must be the one counted in characters. The left text read in
// slices against the right one keeps its lines.
// Input: piece 0 the left text, piece 1 the right; piece 2's first bit ignores white space, its
// other bits size the right text's pieces.
#include "fuzz/FuzzTarget.h"

#include "Tools/DiffLines.h"
#include "Tools/LineDiff.h"
#include "support/PlainMyers.h"
#include "support/TextPieces.h"

ZUDEZAR_FUZZ_TARGET(line_diff)
{
    const Fuzz::Input in(data, size);
    const QString left = in.text(0);
    const QString right = in.text(1);
    const bool ignoreWhitespace = in.byte(2, 0) & 1;

    const LineDiff::Rows rows = LineDiff::rows(left, right, ignoreWhitespace);
    QStringList leftLines, rightLines;
    for (int id = 0; id < rows.size(); ++id) {
        const DiffRow row = rows.row(id);
        if (row.left)
            leftLines.push_back(row.left->text.toString());
        if (row.right)
            rightLines.push_back(row.right->text.toString());
        if (row.kind == DiffRow::Kind::changed && row.left && row.right) {
            const QString leftLine = row.left->text.toString(), rightLine = row.right->text.toString();
            const auto [l, r] = LineDiff::changedSpan(leftLine, rightLine);
            const LineDiff::Range lu = LineDiff::utf16Range(leftLine, l);
            const LineDiff::Range ru = LineDiff::utf16Range(rightLine, r);
            Fuzz::check(lu.start >= 0 && lu.end <= leftLine.size() && ru.start >= 0 && ru.end <= rightLine.size(),
                        "a changed span lies inside its line");
            Fuzz::check(LineDiff::changedUnits(leftLine, rightLine) == std::pair(lu, ru),
                        "the span found in units is the one counted in characters");
        }
    }
    Fuzz::check(leftLines.join(u'\n') == left && rightLines.join(u'\n') == right, "the rows hold both texts");

    const int piece = 1 + (in.byte(2, 0) >> 1) % 7;
    const LineDiff::Rows inPieces = LineDiff::rows(TextSnapshot(left), TestSupport::inPieces(right, {piece, piece + 2}), ignoreWhitespace);
    bool same = inPieces.runs == rows.runs;
    for (int id = 0; same && id < rows.size(); ++id) {
        const DiffRow row = rows.row(id), pieced = inPieces.row(id);
        same = pieced == row;
        if (same && row.kind == DiffRow::Kind::changed)
            same = LineDiff::changedUnits(pieced.left->text, pieced.right->text) == LineDiff::changedUnits(row.left->text, row.right->text);
    }
    Fuzz::check(same, "a text in pieces gives the rows and changed units of the text in one");

    // The left text read in slices against the right one, as a saved copy is, with a string it
    // may be (itself, or one that parts from it half way): the same lines.
    const DiffText reference{TextSnapshot(right)};
    for (const QString &guess : {left, left.left(left.size() / 2) + right}) {
        DiffText::Matcher matcher(reference, std::nullopt, guess);
        for (qsizetype at = 0; at < left.size(); at += piece)
            matcher.add(QStringView(left).mid(at, piece));
        const DiffText read = matcher.finish();
        const QStringList expected = left.split(u'\n');
        bool sameLines = read.lineCount() == expected.size();
        for (qsizetype i = 0; sameLines && i < read.lineCount(); ++i)
            sameLines = read.line(i) == expected[i];
        Fuzz::check(sameLines, "a text read against a likely string keeps its lines");
    }

    DiffLines a(left), b(right);
    a.makeKeys(ignoreWhitespace);
    b.makeKeys(ignoreWhitespace);
    const MyersDiff::Keys keys = MyersDiff::intern(a.keys, b.keys);
    const auto best = MyersDiff::diff(keys.a, keys.b);
    const auto portable = MyersDiff::diff(keys.a, keys.b, MyersDiff::defaultBudget, MyersDiff::Instructions::portable);
    Fuzz::check(best == portable, "the vector search gives the plain search's script");
    if (best && keys.a.size() + keys.b.size() <= 2000)
        Fuzz::check(*best == TestSupport::plainMyers(keys.a, keys.b), "the script is the published algorithm's");
    return 0;
}
