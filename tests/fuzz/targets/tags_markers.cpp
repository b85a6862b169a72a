// The tag scanner and the comment-marker index of markup. The scanner must find exactly the
// matches of the pattern it stands for; the index, patched through a row of edits, must hold
// what a new index of the final text holds.
// Input: piece 0 the text; every further piece an edit (location and length to remove in its
// first four bytes, then the text to insert).
#include "fuzz/FuzzTarget.h"

#include "Editor/CommentMarkerIndex.h"
#include "Editor/TagScanner.h"
#include "Platform/Regex.h"
#include "Text/TextStorage.h"

namespace {

// The pattern's own matches, searched again from the end of each; none when the engine gave up.
std::optional<std::vector<std::pair<qsizetype, qsizetype>>> patternMatches(const QString &text)
{
    static const std::optional<Regex> tag =
        Regex::compile(QStringLiteral(R"(<(/?)([A-Za-z][\w:.-]*)(?:[^>"']|"[^"]*"|'[^']*')*?(/?)>)"), true);
    RegexMatcher matcher(*tag);
    matcher.reset(text);
    std::vector<std::pair<qsizetype, qsizetype>> found;
    for (;;) {
        const RegexMatcher::Status status = matcher.findNext();
        if (status == RegexMatcher::Status::timedOut)
            return std::nullopt;
        if (status == RegexMatcher::Status::none)
            return found;
        found.emplace_back(matcher.match().start, matcher.match().end());
    }
}

}

ZUDEZAR_FUZZ_TARGET(tags_markers)
{
    const Fuzz::Input in(data, size);
    const QString text = in.text(0);
    const std::vector<TagMatch> tags = scanTags(text);
    if (text.size() <= 4000) {
        if (const auto expected = patternMatches(text)) {
            Fuzz::check(tags.size() == expected->size(), "as many tags as the pattern finds");
            for (size_t i = 0; i < tags.size() && i < expected->size(); ++i)
                Fuzz::check(tags[i].start == (*expected)[i].first && tags[i].end == (*expected)[i].second,
                            "each tag where the pattern finds it");
        }
    }

    TextStorage storage(text);
    CommentMarkerIndex &index = CommentMarkerIndex::of(storage);
    for (int i = 1; i < in.count(); ++i) {
        const qint64 length = storage.length();
        const qint64 at = in.number(i, 0) % (length + 1);
        const qint64 removed = in.number(i, 2) % (length - at + 1);
        storage.replace(TextRange(at, removed), QString::fromUtf8(in.bytes(i).mid(4)));
    }
    TextStorage fresh(storage.string());
    CommentMarkerIndex &expected = CommentMarkerIndex::of(fresh);
    for (int kind = 0; kind < CommentMarkerIndex::markerCount; ++kind) {
        const auto marker = CommentMarkerIndex::Marker(kind);
        Fuzz::check(index.all(marker) == expected.all(marker), "a patched index holds what a new one holds");
        const qint64 probe = in.number(0, 0) % (storage.length() + 1);
        Fuzz::check(index.lastEndingBy(marker, probe) == expected.lastEndingBy(marker, probe), "look-ups agree");
    }
    return 0;
}
