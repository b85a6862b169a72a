#pragma once
// Reading what another X client holds (the clipboard, the primary selection, the data of a
// drop) without waiting for it.
//
// Qt's own reading waits on the main thread, up to five seconds a request, for an owner that
// may never answer (a program stopped with Ctrl+Z, one that hangs), and the window is held all
// that time. Here each read asks the X server for a conversion into a window of its own and goes
// on when the owner's answer arrives as an event: the owner's targets first (unless the caller
// knows them), then the first of the wanted targets that it offers, whole in one property or
// through the INCR protocol an increment at a time; either way a piece at a time, one piece a
// turn, each read with a length of at most `pieceBytes` and what the allowance has left.
//
// Every byte taken counts against the read's allowance. Before the bytes would pass it, `weigh`
// is asked with the size the owner announced (the property's size, or INCR's lower bound), or,
// once what is taken passes that (an owner that keeps writing, increments past their bound),
// with what is known to come so far, the size marked not known; it answers a new allowance, now
// or later, and nothing more is taken meanwhile (an owner sending increments waits). An
// allowance below what was weighed ends the read. A read ends once: with the data, with none
// (the owner has none of the targets, refused, went away, or its answer was malformed), or
// cancelled; after that nothing of it runs, and its window is gone. The owner's window is
// watched (X11WindowEvents.h): when it goes, the read ends at once. Main thread only; off X11
// nothing can be read (available() is false).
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
    // Asked for a new allowance once the bytes to take pass the current one: the size the owner
    // announced (`known`), or at least `bytes` when it did not say how many more come. `answer`
    // may be called later, once (below `bytes`: the read ends with none).
    std::function<void(qint64 bytes, bool known, std::function<void(qint64 allowance)> answer)> weigh;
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
    // The bytes of data taken so far (tests).
    virtual qint64 taken() const = 0;
};

bool available();
// Starts a read; none off X11.
std::shared_ptr<Pending> start(Read read);
// Which of `wanted` the owner of `selection` offers, asked for without waiting; `done` gets none
// when the owner does not answer the question with a list. The owner's list is compared with the
// wanted targets' atoms, never named atom by atom (it may hold any number).
std::shared_ptr<Pending> targets(Selection selection, QList<QByteArray> wanted,
                                 std::function<void(std::optional<QList<QByteArray>>)> done);
// Which of `wanted` a list of atoms holds, in the order wanted.
QList<QByteArray> among(const uint32_t *atoms, qsizetype count, const QList<QByteArray> &wanted);
// Whether someone owns `selection` now (a question to the X server, which always answers).
bool owned(Selection selection);
// The targets text is read from, the most wanted first.
const QList<QByteArray> &textTargets();
// The text of bytes read from one of textTargets(), by the type the owner gave them: STRING and
// ISO-8859-1 as Latin-1, COMPOUND_TEXT as such (CompoundText.h), the others as UTF-8; none for a
// type that is not text (INTEGER, ATOM …).
std::optional<QString> decodedText(const QByteArray &bytes, const QByteArray &type);
// Reads under way, for tests.
int underWay();

// The most bytes of a property taken in one turn (tests lower it; at least 4 are asked for).
inline qint64 pieceBytes = qint64(1) << 20;

}
