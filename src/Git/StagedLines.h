#pragma once
// The text a document's change marks compare with (its staged version), kept as the comparison
// needs it and no more: one 64-bit hash per line of the line as line comparisons see it (the
// keys of DiffLines, canonically equivalent lines alike), never the text, so what the marks keep
// between computations is eight bytes a line. Made from git's output as it comes: in an encoding
// that reads ASCII as itself the line feeds are counted on the bytes, and once the text has more
// lines than the limit its bytes are let go and the rest is only counted, so a large staged text
// is never held whole; otherwise the bytes are decoded once at the end and let go before the
// lines are hashed.
//
// Hashes are seeded once per run. Two different lines hash alike with a chance of about 2^-64 a
// pair, which at worst leaves one mark out. Any thread; a reader is used by one thread.
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

#include "Editor/TextEncoding.h"
#include "Text/TextSnapshot.h"

struct StagedLines {
    std::vector<std::uint64_t> keys; // one per line; empty when over the limit
    bool overLimit = false;          // more lines than the reader's limit

    // The keys of `text`'s lines (k line feeds make k + 1 lines); none when it has more than
    // `limit` lines, which is found without reading past them.
    static std::optional<std::vector<std::uint64_t>> keysOf(const TextSnapshot &text, qsizetype limit);
};

class StagedLinesReader
{
public:
    StagedLinesReader(TextEncodingOption encoding, TextCodec::Settings settings, qsizetype limit);

    // The next bytes of the staged file.
    void add(QByteArrayView bytes);
    // The lines of all the bytes added; the reader is spent.
    StagedLines finish();

private:
    TextEncodingOption encoding_;
    TextCodec::Settings settings_;
    qsizetype limit_;
    bool countFeeds_; // a 0x0A byte is a line feed wherever it stands
    qsizetype feeds_ = 0;
    bool over_ = false;
    QByteArray bytes_;
};
