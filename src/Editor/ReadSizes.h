#pragma once
// The sizes the readers and writers of files and backups cut their work by: the decoder's
// block, a file's piece (the open's, and a download's as it lands), find in files' piece and
// the size past which it reads a file in pieces, the slice of a line that runs on, the slice a
// save encodes. A reader reads the same text
// whatever these are; tests and fuzz targets set them to a few bytes (ReadSizesForTesting) so
// that small inputs reach every edge of a block and a piece. Never a setting users see.
// Any thread; the sizes are read once a reading.
#include <QtGlobal>

struct ReadSizes {
    // Bytes decoded at a time before their units are handed on, small enough that the units
    // are still in the cache when the line breaks are looked at.
    qsizetype decodeBlock = qsizetype(64) << 10;
    // Bytes of a file read at a time for opening, restoring and comparing.
    qint64 filePiece = qint64(2) << 20;
    // Bytes of a file find in files reads at a time.
    qint64 searchPiece = qint64(4) << 20;
    // Units of a line that runs on (a whole file on one line) handed out at a time.
    qsizetype longLineSlice = qsizetype(1) << 20;
    // Units of text encoded at a time for a save or a backup (EncodedStream): a slice runs on
    // to its line feed, up to four times this.
    qsizetype encodeSlice = qsizetype(1) << 18;
    // Bytes of a file find in files reads whole; a larger one is read a piece at a time (0:
    // every file).
    qint64 searchWholeUpTo = qint64(8) << 20;

    // The sizes in force: these defaults unless a test set others.
    static ReadSizes current();
};

// Sets `sizes` (each at least 1, the size read whole at least 0) until it ends, then puts back
// what was in force.
class ReadSizesForTesting
{
public:
    explicit ReadSizesForTesting(const ReadSizes &sizes);
    ~ReadSizesForTesting();
    ReadSizesForTesting(const ReadSizesForTesting &) = delete;
    ReadSizesForTesting &operator=(const ReadSizesForTesting &) = delete;

private:
    ReadSizes before_;
};
