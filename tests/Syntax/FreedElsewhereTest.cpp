#include <gtest/gtest.h>

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

#include "Syntax/LineIndex.h"
#include "Syntax/TokenList.h"
#include "Text/TextSnapshot.h"
#include "support/ReleaseThreadHeld.h"

#include "HeldHighlighter.h"

namespace {

QString javascriptLines(qsizetype units)
{
    const QString line = QStringLiteral("function f(a) { return a + \"s\"; } // c\n");
    QString text;
    text.reserve(units + line.size());
    while (text.size() < units)
        text += line;
    return text;
}

// What a case makes: the bytes it will let go of, the step that lets go of them, and what
// must live until the case ends.
struct Made {
    size_t bytes = 0;
    std::function<void()> letGo;
    std::shared_ptr<void> kept;
};

} // namespace

// A whole-text command replaces a large document's line index and colours as it lands: hundreds
// of thousands of blocks, whose freeing held the window. They go on the release thread; a small
// document's go at once.
TEST(FreedElsewhere, AReplacedLineIndexAndColoursOfALargeTextGoOnTheReleaseThread)
{
    const auto lineIndex = [](qsizetype units) {
        return [units] {
            auto index = std::make_shared<LineIndex>();
            index->rebuild(TextSnapshot(javascriptLines(units)));
            Made made;
            made.bytes = size_t(index->bytesHeld());
            made.letGo = [index] {
                LineIndex built;
                built.rebuild(QStringView(u"one line"));
                index->take(built);
            };
            made.kept = index;
            return made;
        };
    };
    const auto colours = [](qsizetype units) {
        return [units] {
            auto doc = std::make_shared<HeldDoc>(javascriptLines(units));
            doc->load();
            Made made;
            made.bytes = doc->highlighter->tokens().memoryBytes();
            made.letGo = [doc] { doc->replace(0, doc->storage.length(), QStringLiteral("x")); };
            made.kept = doc;
            return made;
        };
    };
    const struct {
        const char *what;
        std::function<Made()> make;
        bool elsewhere;
    } cases[] = {
        {"the line index of 2 M lines, taken over", lineIndex(qsizetype(2) << 20 << 5), true},
        {"a line index of 3,000 lines", lineIndex(3000 * 40), false},
        {"the colours of 4.5 M units, replaced whole", colours(qsizetype(9) << 19), true},
        {"the colours of 200,000 units", colours(200000), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReleaseElsewhere::queue().drain();
        const Made made = c.make();
        ASSERT_GT(made.bytes, size_t(4096));
        const size_t before = allocatedBytes();
        ReleaseThreadHeld held;
        made.letGo();
        const size_t letGoHere = before > allocatedBytes() ? before - allocatedBytes() : 0;
        if (c.elsewhere)
            EXPECT_LT(letGoHere, made.bytes / 2);
        else
            EXPECT_GE(letGoHere, made.bytes / 2);
        held.release();
        EXPECT_GE(before - std::min(before, allocatedBytes()), made.bytes / 2);
    }
}
