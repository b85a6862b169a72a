#pragma once
// The bytes of a file a download is still writing, for decoding while they come: a read waits
// until a whole piece past its offset has landed (or the download ended), so decoding sees the
// same bytes, in the same pieces, as it would read from the finished file. The download tells
// how far the file is written; abandon() ends every read at once, empty, for a decoding whose
// answer will be dropped (a failed download, a copy no longer kept in the file). Reads come
// from one thread, the download's calls from another.
#include <QByteArray>

#include <condition_variable>
#include <mutex>

#include "Editor/ByteSource.h"

class LandingFile final : public ByteSource
{
public:
    // Reads through `fd` (not owned); `expected` is the file's likely size, when known (-1).
    // Pieces of `piece` bytes; 0 takes the open's (ReadSizes' `filePiece`, as a test set it).
    LandingFile(int fd, qint64 expected, qint64 piece = 0);

    // The download's side.
    void landed(qint64 size);
    void finished();
    void abandon();

    // Whether every read got the bytes it asked for, from the download's end.
    bool whole() const;

    QByteArrayView from(qint64 offset) override;
    qint64 expectedSize() const override;

private:
    int fd_;
    qint64 expected_;
    qint64 piece_;
    mutable std::mutex m_;
    std::condition_variable changed_;
    qint64 landed_ = 0;
    bool finished_ = false;
    bool abandoned_ = false;
    bool readFailed_ = false;
    // The reader's own: the piece last read.
    QByteArray buffer_;
    qint64 offset_ = -1;
    qsizetype length_ = 0;
};
