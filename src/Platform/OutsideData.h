#pragma once
// Text and files that come from another program (the clipboard, the primary selection, a
// drop), read without the window waiting for that program. Every paste and every drop reads
// through here.
//
// What this program put on the clipboard itself, and everything off X11, is Qt's to hand over
// and comes at once, as before. Another X client's data is read through X11SelectionReader (a
// drop's through X11Drops): it lands on a later turn, when that client answers. Meanwhile the
// window answers as ever; the keys typed into the widget that asked wait for the text, in
// order, until it lands or noticeMs have passed (then they go on as typed and a notice says
// that the other program has not answered); Escape cancels every read under way. A text of
// askFromBytes or more is taken only once the user agrees, counted in the bytes taken: an owner
// that writes past what it announced is asked about again, the size then not known; one past the
// document limit is refused, whatever it announced. Data whose type is not text is not pasted. Whether «Pegar» is offered never reads the contents: it asks which formats the
// owner has, learnt without waiting when it took the clipboard; while they are not known the
// paste is offered and decides.
//
// Main thread only.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QDropEvent;
class QMimeData;
class QObject;

namespace OutsideData {

enum class Source { clipboard, primary };
enum class Kind { paste, drop };

// Starts what reading needs: the drop watcher and the clipboard's formats. Call once the
// application exists and before windows take drops; more calls do nothing.
void start();

// Whether the source may hold text: formats only, never waiting.
bool mayHoldText(Source source);
// Reads the source's text for `requester` (the widget the paste goes into, or none) and runs
// `done` once, with the text or with none (nothing there, refused, cancelled); at once when the
// text is at hand, else on a later turn. A read that loses its requester still ends.
void readText(Source source, QObject *requester, std::function<void(std::optional<QString> text)> done);

struct Dropped {
    QList<QUrl> urls;
    std::optional<QString> text;
    // The files of this computer among the URLs, in their order (file://otherhost/… names
    // another machine's file, file://localhost/… one of this).
    QStringList localFiles() const;
};
// What a drop carries, never waiting: read before it was delivered when another program
// dropped it, else from the event's own data.
Dropped dropped(const QDropEvent &event);
Dropped fromMimeData(const QMimeData &data);
// Whether a drag may carry local files, never waiting: by its formats when another program's
// data would have to be read for more.
bool mayCarryFiles(const QDropEvent &event);

// Whether a read is under way.
bool reading();
// Cancels every read under way; answers whether there was one.
bool cancelAll();

// The window's question before a large text is taken (true: take it), with the size the owner
// announced (`known`) or what is known to come so far, and its word when one is refused; none
// asks nothing and takes what the limit allows.
inline std::function<bool(qint64 bytes, bool known, Kind kind)> askToTake;
inline std::function<void(qint64 limit, Kind kind)> tellTooLarge;
// Shows (true) or takes away the notice that another program has not answered yet.
inline std::function<void(bool waiting)> showWaiting;

// Texts from this size on are asked about (tests lower it).
inline qint64 askFromBytes = qint64(16) << 20;
// How long keys typed into the widget that asked wait before the notice shows (tests change it).
inline int noticeMs = 500;

}
