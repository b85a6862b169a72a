#pragma once
// Another client of the X server, on a connection and a thread of its own, as another program
// is: it takes a selection (the clipboard, the primary selection, a drag's) and answers the
// requests for it only once the test lets it, and it drags to a window and drops (XDND).
//
// A request is answered only after the program's main thread has run a queued call posted when
// the request arrived: an answer can reach the program only if it kept running while the request
// was outstanding. A program that waited for the answer instead gets none in time (its wait
// ends first), so what it asked for never lands. Nothing here depends on how long anything takes.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <xcb/xcb.h>

#include <memory>

namespace TestSupport {

class OtherXClient
{
public:
    // Connects to `display` (none: $DISPLAY); the caller checks connected().
    explicit OtherXClient(const QString &display = {});
    ~OtherXClient();
    bool connected() const;

    // What it offers: text (UTF8_STRING and STRING) and, when not empty, a list of files
    // (text/uri-list). With `increment`, what is longer goes in increments of that many bytes
    // (INCR), the first announcing the whole size.
    void offer(const QByteArray &text, const QByteArray &uriList = {}, qsizetype increment = 0);
    // The targets it lists and converts its text to (UTF8_STRING and STRING unless set; none:
    // back to those), answered with the type `type` when not empty (else the target's own);
    // `more` fresh atoms of no meaning are listed after them.
    void offerAs(const QList<QByteArray> &targets, const QByteArray &type = {}, int more = 0);
    // In increments, the size announced instead of the text's (below it: more follows than said).
    void announce(qint64 size);
    // Appends to each property it answered with whole, as an owner still writing.
    void appendToAnswers(const QByteArray &bytes);
    // Takes `selection` ("CLIPBOARD", "PRIMARY", "XdndSelection").
    void own(const char *selection);
    // Its window, and the window's end (the program that owned or asked went away).
    xcb_window_t window() const;
    void destroyWindow();
    // From now on the requests held and later ones are answered (true) or held (false).
    void setAnswering(bool answering);

    // The targets asked for so far, in order (TARGETS included).
    QList<QByteArray> requests() const;

    // As a requestor: asks the owner of `selection` for `target` into `property` of `requestor`
    // (its own window unless given), reading nothing; the properties the answers named
    // ("" for none), in order.
    void convert(const char *selection, const char *target, const char *property, xcb_window_t requestor = XCB_WINDOW_NONE);
    QList<QByteArray> answers() const;
    // What all clients together select on `window`, as the server tells any client.
    uint32_t allEventMasks(xcb_window_t window) const;
    // Waits until every event the server holds for this client has been read and every request
    // that may be answered has been; false if the client's thread is stuck.
    bool settle();

    // XDND: enters `target` (a top-level window) offering `types`, moves to `root` (screen
    // coordinates), then drops. The status and the end of the drop come back as events.
    void enter(xcb_window_t target, const QList<QByteArray> &types);
    void moveTo(xcb_window_t target, QPoint root);
    void drop(xcb_window_t target);
    // The XdndStatus answers (accepting or not) and XdndFinished messages received.
    int statuses() const;
    bool lastStatusAccepted() const;
    int finishes() const;
    bool lastFinishAccepted() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}
