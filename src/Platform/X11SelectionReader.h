#pragma once
// Reading what another X client holds (the clipboard, the primary selection, the data of a
// drop) without waiting for it.
//
// Qt's own reading waits on the main thread, up to five seconds a request, for an owner that
// may never answer (a program stopped with Ctrl+Z, one that hangs), and the window is held all
// that time. Here each read asks the X server for a conversion into a window of its own and goes
// on when the owner's answer arrives as an event: the owner's targets first (unless the caller
// knows them), then the first of the wanted targets that it offers, whole in one property (taken
// a piece at a time, one piece a turn) or through the INCR protocol an increment at a time.
//
// Before more than a read's allowance is taken, `weigh` is asked with the size the owner
// announces, or the bytes taken so far, and answers a new allowance, now or later; nothing more
// is taken meanwhile (an owner sending increments waits). An allowance below the size ends the
// read. A read ends once: with the data, with none (the owner has none of the targets, refused,
// or its answer was malformed), or cancelled; after that nothing of it runs, and its window is
// gone. Main thread only; off X11 nothing can be read (available() is false).
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace X11SelectionReader {

enum class Selection { clipboard, primary, drop };

struct Data {
    QByteArray target; // the target that was converted
    QByteArray type;   // the type the owner gave the bytes (UTF8_STRING, STRING, …)
    QByteArray bytes;
};

struct Read {
    Selection selection = Selection::clipboard;
    // The time of the user's action; 0 for the present (what the owner holds now).
    uint32_t time = 0;
    // The targets wanted, the most wanted first.
    QList<QByteArray> wanted;
    // The targets the owner offers, when already known (a drop's types): none asks the owner.
    std::optional<QList<QByteArray>> offered;
    // The bytes taken without asking `weigh`.
    qint64 allowance = 0;
    // Asked for a new allowance once the size is known to pass the current one; `answer` may be
    // called later, once (below `bytes`: the read ends with none).
    std::function<void(qint64 bytes, std::function<void(qint64 allowance)> answer)> weigh;
    std::function<void(std::optional<Data> data)> done;
};

class Pending
{
public:
    virtual ~Pending() = default;
    // Ends the read with none, at once (its `done` runs).
    virtual void cancel() = 0;
    virtual bool finished() const = 0;
    // Whether it ended through cancel().
    virtual bool cancelled() const = 0;
};

bool available();
// Starts a read; none off X11.
std::shared_ptr<Pending> start(Read read);
// The targets the owner of `selection` offers, asked for without waiting; `done` gets none when
// the owner does not answer the question with a list.
std::shared_ptr<Pending> targets(Selection selection, std::function<void(std::optional<QList<QByteArray>>)> done);
// Whether someone owns `selection` now (a question to the X server, which always answers).
bool owned(Selection selection);
// The targets text is read from, the most wanted first.
const QList<QByteArray> &textTargets();
// The text of bytes read from one of textTargets(), by the type the owner gave them.
QString decodedText(const QByteArray &bytes, const QByteArray &type);
// Reads under way, for tests.
int underWay();

// Pieces of a property taken in one turn, in bytes (tests lower it).
inline qint64 pieceBytes = qint64(1) << 20;

}
