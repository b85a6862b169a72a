#pragma once
// A document's file read straight into its text: the bytes go through decoding a piece at a
// time instead of being read whole first, so opening a 200 MB file holds its text and one
// piece, not the file's bytes beside the text they become. The checks and answers are those
// of SafeFile::readSettled: only a regular file within the limit, read again while another
// program is writing it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "Editor/ByteSource.h"
#include "Editor/ReadSizes.h"
#include "Editor/TextEncoding.h"
#include "Platform/SafeFilePieces.h"

class LineIndex;
class SerialQueue;

struct DecodedFile {
    SafeFile::ReadResult file; // status and stamp; never bytes
    DecodedText decoded;       // empty unless file.ok()
    // The text's line index, once indexLines() built it (null before, and for a failed read).
    std::shared_ptr<LineIndex> lines;

    // Builds `lines` from the text: on the worker that read it, so that the document made of it
    // on the main thread takes the index instead of reading the whole text again there.
    void indexLines();

    // Bytes read at a time, unless a test set ReadSizes' `filePiece` (a `piece` of 0 takes it).
    static constexpr qint64 defaultPiece = ReadSizes().filePiece;
    // A file this large is read on the open worker, so that the window keeps answering.
    static constexpr qint64 readAheadBytes = qint64(16) << 20;
    // The worker ("zudezar.open") that reads large files for opening and reloading, in order.
    static SerialQueue &openQueue();

    // The most bytes read for a text within `maxSize` units: twice as many, for a file read as
    // UTF-16 (two bytes a unit); read any other way it is held to `maxSize` bytes (a unit or
    // more each), so no text passes `maxSize` units and every read stays bounded.
    static constexpr qint64 byteLimit(qint64 maxSize) { return maxSize * 2; }
    // The bytes a reading admits under `maxSize` units, as it goes: byteLimit(maxSize) while it
    // may be read as UTF-16, `maxSize` once read any other way, never widened again by a later
    // reading as UTF-16 (the fallback). For byte sources other than SafeFile's pieces.
    class ReadingLimit
    {
    public:
        explicit ReadingLimit(qint64 maxSize) : maxSize_(maxSize), most_(byteLimit(maxSize)) {}
        void readingAs(bool wide)
        {
            if (!wide)
                most_ = std::min(most_, maxSize_);
        }
        qint64 most() const { return most_; }

    private:
        qint64 maxSize_;
        qint64 most_;
    };

    // `maxSize` limits the text's units (see byteLimit); a file past it is `tooLarge`. Without
    // `followLinks`, a link at `path` is refused (SafeFile::read).
    static DecodedFile read(const QString &path, const std::optional<TextEncodingOption> &forced,
                            const TextCodec::Settings &settings, qint64 maxSize = SafeFile::documentLimit(),
                            qint64 piece = 0, bool followLinks = true);
    // `read`, the text handed to `out` a slice at a time instead (see decodeSourceInSlices): the
    // answer's text is empty, and a file read again starts `out` again.
    static DecodedFile readInSlices(const QString &path, const std::optional<TextEncodingOption> &forced,
                                    const TextCodec::Settings &settings, TextSlices &out,
                                    qint64 maxSize = SafeFile::documentLimit(), qint64 piece = 0);
    // With the shared preferences (main thread).
    static DecodedFile read(const QString &path, const std::optional<TextEncodingOption> &forced = std::nullopt);
    // A file of the program's own that holds text in `charset` (a backup), converted as it is
    // read: TextCodec::convert's answer (none when a byte does not convert; no mark or line break
    // touched) without the bytes held whole beside it. `text` is none unless `file.ok()`.
    struct Converted {
        SafeFile::ReadResult file; // status and stamp; never bytes
        std::optional<QString> text;
    };
    static Converted readConverted(const QString &path, const QByteArray &charset, qint64 maxSize, bool followLinks,
                                   qint64 piece = 0);
    // Decodes a file that SafeFile::readPieces opened (with byteLimit(maxSize) for a UTF-16
    // file past maxSize bytes to be read); whether the text stands is its answer. A reading other
    // than UTF-16 holds the file to `maxSize` bytes.
    static DecodedText decode(SafeFile::Pieces &file, const std::optional<TextEncodingOption> &forced,
                              const TextCodec::Settings &settings, qint64 piece = 0,
                              qint64 maxSize = SafeFile::documentLimit());
    // Bytes read whole, within byteLimit(maxSize), decoded as a file is opened (no encoding
    // forced): none when a reading other than UTF-16 takes them and they pass `maxSize`, as the
    // open holds such a reading. For text only, bytes that open as binary come back without
    // their text (TextCodec::decodeText).
    static std::optional<DecodedText> decodeBytes(QByteArrayView bytes, const TextCodec::Settings &settings,
                                                  qint64 maxSize = SafeFile::documentLimit(),
                                                  DecodeFor purpose = DecodeFor::document);
    // The guess, unless `own` reads the bytes the same way (ASCII written over a windows-1252
    // file): then `own`, so that saving does not change the file's encoding. Bytes that are
    // all ASCII are decoded once; others are decoded again with `own` and compared.
    static DecodedText decodeKeeping(SafeFile::Pieces &file, const TextEncodingOption &own,
                                     const TextCodec::Settings &settings, qint64 piece = 0,
                                     qint64 maxSize = SafeFile::documentLimit());
    // `guessed`, unless `own` reads the same bytes (`readOwn` decodes them in it) as the same
    // text and line ending: then that reading. The rule decodeKeeping ends with, for bytes read
    // from elsewhere than a file.
    static DecodedText keepingOwn(DecodedText guessed, const TextEncodingOption &own,
                                  const std::function<DecodedText()> &readOwn);
};
