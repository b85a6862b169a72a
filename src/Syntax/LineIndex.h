#pragma once
// The UTF-16 offsets at which each line of a text starts (lines end after each "\n"; a
// carriage return is not a line break). Answers which line holds an offset and the range of a
// line, and is patched after every edit.
//
// The starts live in a gap buffer, and a shift that an edit applies to every later start is
// kept pending as one (index, amount) step, the way Scintilla partitions its line starts:
// starts after the step index are stored without the step amount. Edits near the previous one
// move the step over only the starts in between, so typing on a 5-million-line text touches a
// handful of entries instead of all the later ones; the answers are those of the plain list.
//
// Shared by a document and its highlighter by reference; main thread only.
#include <QList>
#include <QStringView>

#include <cstddef>

#include "Editor/TextRange.h"

class TextSnapshot;

class LineIndex
{
public:
    LineIndex(); // one empty line: starts [0]
    ~LineIndex();
    LineIndex(const LineIndex &) = delete;
    LineIndex &operator=(const LineIndex &) = delete;

    void rebuild(QStringView text);
    void rebuild(const TextSnapshot &text);

    // Patches the starts after one edit: `edited` is the range of the new text that the edit
    // produced, `delta` the new length minus the old one, `text` the text after the edit.
    void update(TextRange edited, qint64 delta, QStringView text);
    void update(TextRange edited, qint64 delta, const TextSnapshot &text);

    // The 0-based line holding `offset`; past the end the last line, below 0 line 0.
    qint64 line(qint64 offset) const;
    // The range of `line` without its line feed; `length` (the text's length) ends the last
    // line. Past the last line: the last line; below 0: an empty range at 0.
    TextRange range(qint64 line, qint64 length) const;

    qint64 count() const { return size_; }
    // The start of line `line` (0 <= line < count()).
    qint64 start(qint64 line) const;
    QList<qint64> starts() const;

private:
    void beginRebuild(qint64 length);
    void pushStart(qint64 value);
    void endRebuild();
    qint64 rawAt(qint64 i) const { return i < gapStart_ ? data_[i] : data_[i + gapLength_]; }
    qint64 &rawRef(qint64 i) { return i < gapStart_ ? data_[i] : data_[i + gapLength_]; }
    qint64 countAtMost(qint64 value) const; // number of starts <= value
    void applyStepUpTo(qint64 index);
    void addToStartsFrom(qint64 index, qint64 delta);
    void splice(qint64 from, qint64 to, const qint64 *values, qint64 n);
    void moveGap(qint64 to);
    void reserveGap(qint64 n);
    void addRaw(qint64 from, qint64 to, qint64 delta);

    // Entries [0, gapStart_) and [gapStart_ + gapLength_, capacity_) hold the starts.
    qint64 *data_ = nullptr;
    qint64 capacity_ = 0;
    qint64 size_ = 0;
    qint64 gapStart_ = 0;
    qint64 gapLength_ = 0;
    // Starts with an index above stepIndex_ lack stepAmount_.
    qint64 stepIndex_ = 0;
    qint64 stepAmount_ = 0;
};
