#pragma once
// Long text on the X11 clipboard handed to other programs a slice at a time.
//
// Qt's X11 plugin answers another program's request by asking the QMimeData for the whole
// format at once, on the main thread, and keeps those bytes until the transfer ends: for a long
// copy that is the whole text encoded while the window waits, and held beside it. Clipboard data
// that is also a SelectionText is served here instead, for its text targets ("UTF8_STRING" and
// "text/plain" as UTF-8, "STRING" and "TEXT" as Latin-1 with '?' for what Latin-1 lacks, as Qt
// gives them): in one property when the whole fits one increment (256 KiB), else through the
// X11 INCR protocol, each increment encoded when the reader asks for it, so no turn of the main
// thread encodes or writes more than that. Everything else
// (TARGETS, MULTIPLE, TIMESTAMP, other formats, Motif's CLIP_TEMPORARY) stays with Qt.
//
// A request is answered from the data on the clipboard when it arrives; a transfer under way
// keeps reading the text it started with, whatever is copied meanwhile. A reader that stops
// asking for increments is dropped after a while, one whose window goes at once; a requestor
// window takes a few transfers at a time, and never one of this program's (X11WindowEvents.h).
// Main thread only.
#include <QByteArray>

#include <memory>

class SelectionText
{
public:
    enum class Encoding { Utf8, Latin1 };

    // Reads the text from its start, a slice at a time.
    class Reader
    {
    public:
        virtual ~Reader() = default;
        // The next bytes, at most `maxBytes` (at least 8) and some unless the end is reached.
        virtual QByteArray read(qsizetype maxBytes) = 0;
        virtual bool atEnd() const = 0;
    };

    virtual ~SelectionText() = default;
    // A lower bound on the text's bytes in either encoding.
    virtual qint64 leastBytes() const = 0;
    // A reader that may outlive this object.
    virtual std::unique_ptr<Reader> reader(Encoding encoding) const = 0;
};

namespace X11Selections {

// Starts serving (once; nothing happens off X11). Call before such data goes on the clipboard.
void serve();
// The most bytes one property request carries on this display (0 before serve() or off X11).
qint64 largestProperty();

// For tests: when set, the most bytes put into one property (each increment, or a whole text).
inline qint64 propertyLimit = 0;
// How long a reader that takes no increment keeps its transfer (tests shorten it; it is looked
// at once a second).
inline int abandonAfterMs = 120000;
// Transfers under way (tests).
int transfersUnderWay();

}
