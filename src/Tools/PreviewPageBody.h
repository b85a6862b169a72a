#pragma once
// A preview page kept as what it is made of rather than as its bytes: literal UTF-8, and ranges of
// text snapshots written as UTF-8 or as the inside of a JSON string safe in a script element. A
// large document's page then holds no copy of its text, only its snapshot, whose pieces it shares
// with the document; the bytes are written as a reader takes them. The size is counted when a
// part is added, and every reader gives exactly bytes(), whatever the sizes it reads in.
// Made on one thread, then unchanged: readers may run on any thread, several at once.
#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <vector>

#include "Text/TextRange.h"
#include "Text/TextSnapshot.h"

class PreviewPageBody
{
public:
    void appendBytes(QByteArrayView bytes);
    // `range` of `text` as UTF-8 (a lone surrogate as U+FFFD), or with `json` as the inside of a
    // JSON string (a lone surrogate as its \u escape); a pair split between pieces stays one
    // character.
    void appendText(const TextSnapshot &text, TextRange range, bool json);
    // The same range as a JSON array of one string (PreviewRenderer::scriptJSON).
    void appendScriptJSON(const TextSnapshot &text, TextRange range);

    qint64 size() const { return size_; }
    // The whole page at once, in one block of its exact size.
    QByteArray bytes() const;

    // Writes `range` of `text` to `out` as appendText lays it out, sized exactly first.
    static void appendUtf8(QByteArray &out, const TextSnapshot &text, TextRange range, bool json);

    // Reads a body from its start, holding it while it reads.
    class Reader
    {
    public:
        explicit Reader(std::shared_ptr<const PreviewPageBody> body);
        ~Reader();
        Reader(const Reader &) = delete;
        Reader &operator=(const Reader &) = delete;
        // The next `max` bytes, fewer only at the end.
        QByteArray read(qint64 max);
        // Passes over the next `count` bytes.
        void skip(qint64 count);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

private:
    struct Part {
        QByteArray bytes;
        // Else this range of the text.
        bool isText = false;
        TextSnapshot text;
        TextRange range;
        bool json = false;
    };
    std::vector<Part> parts_;
    qint64 size_ = 0;
};
