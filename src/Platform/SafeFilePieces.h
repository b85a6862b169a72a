#pragma once
// SafeFile's read for a reader that takes the file a piece at a time, so that what it makes of
// the bytes (a document's text) need not sit in memory beside all of them. The same checks and
// answers as SafeFile::read: only a regular file within the limit, never blocking, and told
// when the file changed while it was read.
#include <QString>

#include <functional>

#include "Platform/SafeFile.h"

namespace SafeFile {

class Pieces;

// Opens the file with read()'s checks and hands it to `consume`, which reads what it needs;
// the answer is read()'s, without bytes: `changing` when the file changed meanwhile or ended
// elsewhere than where it ends now, `tooLarge` or `unreadable` when a read found that. What
// `consume` made is to be dropped unless the answer is `ok`.
ReadResult readPieces(const QString &path, const std::function<void(Pieces &)> &consume,
                      qint64 maxSize = documentLimit(), bool followLinks = true);
// The same, again (up to three times) while another program is writing the file.
ReadResult readPiecesSettled(const QString &path, const std::function<void(Pieces &)> &consume,
                             qint64 maxSize = documentLimit(), bool followLinks = true);

// An open regular file, read where its reader asks.
class Pieces
{
public:
    // The size the file had when it was opened.
    qint64 size() const { return size_; }
    // Reads up to `max` bytes from `offset` into `into`, any part of the file any number of
    // times: fewer only at the end of the file, 0 past it, -1 after an input error or once the
    // file has grown past the limit (the read then answers that).
    qint64 read(qint64 offset, char *into, qint64 max);
    // Lowers the limit to `maxSize` for the reads from now on (a reader that admitted more
    // bytes for one way of reading them reads them another way): a file already past it is
    // answered `tooLarge`, as if a read had found it so.
    void narrowTo(qint64 maxSize);

private:
    friend ReadResult readPieces(const QString &, const std::function<void(Pieces &)> &, qint64, bool);
    Pieces(int fd, qint64 size, qint64 maxSize) : fd_(fd), size_(size), maxSize_(maxSize) {}
    int fd_;
    qint64 size_;
    qint64 maxSize_;
    qint64 end_ = -1;    // where a read met the end of the file, -1 while none has
    qint64 beyond_ = -1; // a size past the limit that a read saw
    int error_ = 0;
};

}
