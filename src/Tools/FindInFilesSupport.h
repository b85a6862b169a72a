#pragma once
// Pieces the searches in files share between the main thread and their workers.
#include <QString>
#include <QStringView>
#include <QUuid>

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Regex.h"
#include "Text/TextSnapshot.h"
#include "Tools/FindInFiles.h"

class WorkerPool;

namespace FindInFilesSupport {

// The threads ("zudezar.search") searches start on: a folder's walk, the open documents' texts.
WorkerPool &searchPool();

// RegexMatcher::replaceAll over a document's text: in place when it is in one piece, in a flat
// copy up to FindInFiles::flatCopyLimit units, and past that where its pieces lie, so that an
// edited large document is not copied whole beside its text and the new one. A long new text is
// written to a file as it is made (Tools/ReplacedText.h).
std::optional<TextSnapshot> replaceAll(const TextSnapshot &text, RegexMatcher &matcher, const QString &replacementTemplate,
                                       qint64 *count, RegexMatcher::Status *status,
                                       qint64 flatCopyLimit = FindInFiles::flatCopyLimit);
// Whether a snapshot holds exactly `text`, compared piece by piece.
bool sameText(const TextSnapshot &snapshot, QStringView text);
// The same for a text made: `made` is read a slice at a time where it lies in a file, so a
// result compared is not faulted into memory.
bool sameText(const TextSnapshot &snapshot, const TextSnapshot &made);

// A fresh random identifier, cheap enough for thousands of matches (any thread).
QUuid freshID();

// The record of a match on the line [lineStart, lineEnd) of `text`.
LineMatch lineMatch(QStringView text, qint64 line, qint64 lineStart, qint64 lineEnd, RegexMatch match);
// The same read from a text in pieces: the line copied, or of a long line only the part shown.
LineMatch lineMatch(const TextSnapshot &text, qint64 line, qint64 lineStart, qint64 lineEnd, RegexMatch match);
// The first line feed at or after `from`, or the text's length.
qint64 lineFeedFrom(const TextSnapshot &text, qint64 from);

// A name pattern, tested against names as the file system gives them: plain ASCII names
// against plain ASCII patterns directly, every other name decoded and matched by the
// pattern's expression. Both ways give the same answers. One per thread.
class NamePattern
{
public:
    explicit NamePattern(const QString &glob, Regex regex);
    bool matches(std::string_view name);

private:
    bool plain_ = false; // the pattern is printable ASCII
    std::string ascii_;  // then, in lower case
    std::unique_ptr<RegexMatcher> matcher_;
    QString decoded_;
};

}
