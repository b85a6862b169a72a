/*
 * Acts as a second X client beside the program under test: it owns selections and answers requests
 * for them, asks for conversions, and plays the source of a drag. A thread reads the connection's
 * events and writes the answers, while the public methods set what to offer, send messages or read
 * what was recorded, all under one mutex. An incoming request is held until answering is on and
 * the program's main thread has run a call queued when the request was read. settle() brings both
 * connections and the thread up to date, so tests should call it before reading the records.
 */
#include "support/OtherXClient.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <thread>
#include <vector>

#include "Platform/QtX11Connection.h"
#include "support/EventLoop.h"

namespace TestSupport {

// Shared by the thread and the public methods. The helpers below take no lock and expect the
// caller to hold the mutex; run() is the exception and locks for itself.
struct OtherXClient::State {
    xcb_connection_t *c = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    std::thread thread;
    std::atomic<bool> stop{false};

    mutable std::mutex mutex;
    QHash<QByteArray, xcb_atom_t> atoms;
    QHash<xcb_atom_t, QByteArray> names;
    QByteArray text, uriList;
    // Largest number of bytes per property write; 0 sends everything in one piece.
    qsizetype increment = 0;
    QList<QByteArray> textTargets = {"UTF8_STRING", "STRING"};
    // The type given to the data; when empty, the requested target serves as the type.
    QByteArray answerType;
    int moreTargets = 0;
    // The size claimed when an incremental transfer starts; negative means the real one.
    qint64 announced = -1;
    struct Answered {
        xcb_window_t requestor;
        xcb_atom_t property, type;
    };
    // Properties written in one piece, remembered so that appendToAnswers() can add to them.
    std::vector<Answered> answeredWhole;
    // The property named by each SelectionNotify received, or an empty name when the conversion
    // was refused.
    QList<QByteArray> answers;
    bool answering = false;
    QList<QByteArray> requests;
    struct Held {
        xcb_selection_request_event_t event;
        int ping;
    };
    std::vector<Held> held;
    struct Transfer {
        xcb_window_t requestor;
        xcb_atom_t property, type;
        QByteArray data;
        qsizetype offset = 0;
    };
    std::vector<Transfer> transfers;
    // Queued calls posted to the main thread, and how many of them have run there.
    int pings = 0;
    // Shared with the queued calls, which may still run on the main thread after this State is
    // gone.
    std::shared_ptr<std::atomic<int>> pongs = std::make_shared<std::atomic<int>>(0);
    // Tickets: settle() raises the first, and the thread copies it into the second once it has
    // caught up.
    quint64 settleAsked = 0, settleDone = 0;
    int statuses = 0, finishes = 0;
    bool statusAccepted = false, finishAccepted = false;

    // Waits for the server on the first use of a name and answers from the cache afterwards. Both
    // directions are stored, so name() needs no trip for an atom made here.
    xcb_atom_t atom(const QByteArray &name)
    {
        if (const auto found = atoms.constFind(name); found != atoms.cend())
            return *found;
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        atoms.insert(name, a);
        names.insert(a, name);
        return a;
    }
    QByteArray name(xcb_atom_t a)
    {
        if (const auto found = names.constFind(a); found != names.cend())
            return *found;
        xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
        QByteArray n;
        // The name in the reply is not null-terminated, so its length must be passed.
        if (reply)
            n = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        names.insert(a, n);
        return n;
    }

    void run()
    {
        const int fd = xcb_get_file_descriptor(c);
        while (!stop.load()) {
            // Waits without the mutex so that callers can get in. The 20 ms limit lets the thread
            // notice a stop, a new ticket or a held request that became answerable, none of which
            // makes the descriptor readable. It also picks up events that a round trip on another
            // thread has already moved into xcb's own queue.
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 20);
            std::lock_guard lock(mutex);
            readEvents();
            if (settleAsked > settleDone) {
                // A round trip: every event the server queued for us before it is here now.
                std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
                readEvents();
                // No ticket can have been added since the test above, because the mutex is held
                // throughout.
                settleDone = settleAsked;
            }
            answerHeld();
            xcb_flush(c);
        }
    }

    void readEvents()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            handle(e);
            std::free(e);
        }
    }

    void handle(xcb_generic_event_t *e)
    {
        // The top bit marks events sent by another client with SendEvent, as selection answers and
        // drag messages are, so it is masked off before comparing.
        switch (e->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST: {
            const auto &request = *reinterpret_cast<xcb_selection_request_event_t *>(e);
            requests << name(request.target);
            // The request is numbered and a matching call is queued on the main thread. The third
            // request has ping 3 and can be answered once pongs reaches 3; if the main thread
            // blocks without running its event loop, the answer stays held.
            held.push_back({request, ++pings});
            QMetaObject::invokeMethod(qApp, [pongs = pongs] { ++*pongs; }, Qt::QueuedConnection);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto &notify = *reinterpret_cast<xcb_property_notify_event_t *>(e);
            // In an incremental transfer the requestor deletes the property once it has read it,
            // which is the signal to write the next piece.
            if (notify.state != XCB_PROPERTY_DELETE)
                break;
            for (auto it = transfers.begin(); it != transfers.end(); ++it)
                if (it->requestor == notify.window && it->property == notify.atom) {
                    // Past the end mid() gives an empty piece, and that empty write tells the
                    // requestor the transfer is complete. Ten bytes with an increment of 4 go out
                    // as 4, 4, 2 and 0 bytes.
                    const QByteArray chunk = it->data.mid(it->offset, increment);
                    it->offset += chunk.size();
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, it->requestor, it->property, it->type, 8,
                                        uint32_t(chunk.size()), chunk.constData());
                    if (chunk.isEmpty())
                        transfers.erase(it);
                    // erase() invalidates the iterator, so the loop must not continue after it.
                    break;
                }
            break;
        }
        case XCB_SELECTION_NOTIFY: {
            const auto &notify = *reinterpret_cast<xcb_selection_notify_event_t *>(e);
            answers << (notify.property == XCB_ATOM_NONE ? QByteArray() : name(notify.property));
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto &message = *reinterpret_cast<xcb_client_message_event_t *>(e);
            if (message.type == atom("XdndStatus")) {
                ++statuses;
                // Bit 0 of the second word carries the target's acceptance, both here and in
                // XdndFinished.
                statusAccepted = message.data.data32[1] & 1;
            } else if (message.type == atom("XdndFinished")) {
                ++finishes;
                finishAccepted = message.data.data32[1] & 1;
            }
            break;
        }
        default:
            break;
        }
    }

    void answerHeld()
    {
        if (!answering)
            return;
        for (auto it = held.begin(); it != held.end();) {
            // Requests whose queued call has not run yet stay in place for a later pass.
            if (pongs->load() < it->ping) {
                ++it;
                continue;
            }
            answer(it->event);
            it = held.erase(it);
        }
    }

    void answer(const xcb_selection_request_event_t &request)
    {
        // Old clients may leave the property unset; the convention is then to use the target atom
        // as the property.
        xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
        const QByteArray target = name(request.target);
        QByteArray data;
        bool has = true;
        if (target == "TARGETS") {
            std::vector<xcb_atom_t> list = {atom("TARGETS")};
            for (const QByteArray &t : textTargets)
                list.push_back(atom(t));
            if (!uriList.isEmpty())
                list.push_back(atom("text/uri-list"));
            for (int i = 0; i < moreTargets; ++i)
                list.push_back(atom("ZZ_OTHER_TARGET_" + QByteArray::number(i)));
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(list.size()), list.data());
            // The atom list is already written, so the data branch is skipped, but the property
            // stays set and the notification reports success.
            has = false;
        } else if (textTargets.contains(target)) {
            data = text;
        } else if (target == "text/uri-list" && !uriList.isEmpty()) {
            data = uriList;
        } else {
            // A notification without a property is how a refusal is told to the requestor.
            property = XCB_ATOM_NONE;
            has = false;
        }
        if (has) {
            const xcb_atom_t type = answerType.isEmpty() ? request.target : atom(answerType);
            // Only data larger than the increment is split: with an increment of 4, four bytes go
            // whole and five go in pieces.
            if (increment > 0 && data.size() > increment) {
                // Deletions on the requestor's window must be selected before the INCR property is
                // written, or the first one could be missed. Event masks are kept per client, so
                // the requestor's own selection is unaffected.
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &mask);
                const uint32_t size = uint32_t(announced >= 0 ? announced : data.size());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, atom("INCR"), 32, 1, &size);
                // No data is sent yet: the first piece follows when the requestor deletes the INCR
                // property.
                transfers.push_back({request.requestor, property, type, data});
            } else {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                                    uint32_t(data.size()), data.constData());
                answeredWhole.push_back({request.requestor, property, type});
            }
        }
        // xcb_send_event() reads 32 bytes whatever the event, and this event's struct is shorter,
        // so it is built in a zeroed buffer of full size. It goes out after the property is
        // written, since the requestor reads that on receiving it.
        char bytes[32] = {};
        auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(bytes);
        notify->response_type = XCB_SELECTION_NOTIFY;
        notify->time = request.time;
        notify->requestor = request.requestor;
        notify->selection = request.selection;
        notify->target = request.target;
        notify->property = property;
        xcb_send_event(c, false, request.requestor, XCB_EVENT_MASK_NO_EVENT, bytes);
    }

    void send(xcb_window_t target, const char *type, uint32_t d0, uint32_t d1, uint32_t d2, uint32_t d3, uint32_t d4)
    {
        char bytes[32] = {};
        auto *message = reinterpret_cast<xcb_client_message_event_t *>(bytes);
        message->response_type = XCB_CLIENT_MESSAGE;
        message->format = 32;
        message->window = target;
        message->type = atom(type);
        const uint32_t data[5] = {d0, d1, d2, d3, d4};
        std::memcpy(message->data.data32, data, sizeof data);
        xcb_send_event(c, false, target, XCB_EVENT_MASK_NO_EVENT, bytes);
        // Flushed here because the public methods call this from their own thread, outside the
        // loop's regular flush.
        xcb_flush(c);
    }
};

OtherXClient::OtherXClient(const QString &display) : state_(std::make_shared<State>())
{
    int screenNumber = 0;
    // An empty name falls back to the DISPLAY variable. On failure the constructor returns before
    // starting the thread, which is what connected() tests.
    state_->c = xcb_connect(display.isEmpty() ? nullptr : display.toLocal8Bit().constData(), &screenNumber);
    if (!state_->c || xcb_connection_has_error(state_->c))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(state_->c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    // The window is never mapped and selects no events: messages sent with an empty event mask go
    // to the client that created their window.
    state_->window = xcb_generate_id(state_->c);
    xcb_create_window(state_->c, XCB_COPY_FROM_PARENT, state_->window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The window is there before anyone names it.
    std::free(xcb_get_input_focus_reply(state_->c, xcb_get_input_focus(state_->c), nullptr));
    // The raw pointer is enough because the destructor joins the thread before state_ is released.
    state_->thread = std::thread([state = state_.get()] { state->run(); });
}

OtherXClient::~OtherXClient()
{
    if (state_->thread.joinable()) {
        state_->stop = true;
        // The thread uses the connection until it ends, so it must be joined before disconnecting.
        state_->thread.join();
    }
    if (state_->c)
        xcb_disconnect(state_->c);
}

bool OtherXClient::connected() const { return state_->thread.joinable(); }

// The offer is read when a request is answered, not when it arrives, so requests still held get
// the new data.
void OtherXClient::offer(const QByteArray &text, const QByteArray &uriList, qsizetype increment)
{
    std::lock_guard lock(state_->mutex);
    state_->text = text;
    state_->uriList = uriList;
    state_->increment = increment;
}

void OtherXClient::offerAs(const QList<QByteArray> &targets, const QByteArray &type, int more)
{
    std::lock_guard lock(state_->mutex);
    // An empty list restores the default targets.
    state_->textTargets = targets.isEmpty() ? QList<QByteArray>{"UTF8_STRING", "STRING"} : targets;
    state_->answerType = type;
    state_->moreTargets = more;
}

void OtherXClient::announce(qint64 size)
{
    std::lock_guard lock(state_->mutex);
    state_->announced = size;
}

void OtherXClient::appendToAnswers(const QByteArray &bytes)
{
    std::lock_guard lock(state_->mutex);
    // Appending requires the property's existing type and format, otherwise the server rejects the
    // change; hence the type kept with each answer.
    for (const State::Answered &a : state_->answeredWhole)
        xcb_change_property(state_->c, XCB_PROP_MODE_APPEND, a.requestor, a.property, a.type, 8, uint32_t(bytes.size()),
                            bytes.constData());
    // Written before the caller goes on.
    std::free(xcb_get_input_focus_reply(state_->c, xcb_get_input_focus(state_->c), nullptr));
}

xcb_window_t OtherXClient::window() const { return state_->window; }

void OtherXClient::destroyWindow()
{
    std::lock_guard lock(state_->mutex);
    // The server also drops ownership of any selection this window holds.
    xcb_destroy_window(state_->c, state_->window);
    std::free(xcb_get_input_focus_reply(state_->c, xcb_get_input_focus(state_->c), nullptr));
}

void OtherXClient::convert(const char *selection, const char *target, const char *property, xcb_window_t requestor)
{
    std::lock_guard lock(state_->mutex);
    // The answer goes to the requestor window, so answers() records it only when that window
    // belongs to this client.
    xcb_convert_selection(state_->c, requestor == XCB_WINDOW_NONE ? state_->window : requestor, state_->atom(selection),
                          state_->atom(target), state_->atom(property), XCB_CURRENT_TIME);
    xcb_flush(state_->c);
}

QList<QByteArray> OtherXClient::answers() const
{
    std::lock_guard lock(state_->mutex);
    return state_->answers;
}

uint32_t OtherXClient::allEventMasks(xcb_window_t window) const
{
    std::lock_guard lock(state_->mutex);
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(state_->c, xcb_get_window_attributes(state_->c, window), nullptr);
    // The union of what all clients selected on the window, or 0 when the window no longer exists.
    const uint32_t mask = reply ? reply->all_event_masks : 0;
    std::free(reply);
    return mask;
}

void OtherXClient::own(const char *selection)
{
    std::lock_guard lock(state_->mutex);
    xcb_set_selection_owner(state_->c, state_->window, state_->atom(selection), XCB_CURRENT_TIME);
    // Only sent, not confirmed; settle() then makes a round trip on this connection, after which
    // the server has processed it.
    xcb_flush(state_->c);
}

void OtherXClient::setAnswering(bool answering)
{
    std::lock_guard lock(state_->mutex);
    // While this is off, requests are still recorded and held; turning it on lets the thread
    // answer them on a following pass.
    state_->answering = answering;
}

QList<QByteArray> OtherXClient::requests() const
{
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

bool OtherXClient::settle()
{
    // What the program asked of the server has reached it.
    if (xcb_connection_t *program = qtX11Connection())
        std::free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
    // Taken after the program's round trip, so that the thread's own trip collects the events
    // which the program's requests caused.
    quint64 ticket;
    {
        std::lock_guard lock(state_->mutex);
        ticket = ++state_->settleAsked;
    }
    // waitUntil() runs the main thread's events, which held requests need for their queued calls.
    // The lock is taken only inside each check, leaving the thread free to work. With answering
    // off, held requests are not waited for.
    return waitUntil([&] {
        std::lock_guard lock(state_->mutex);
        return state_->settleDone >= ticket && (!state_->answering || state_->held.empty());
    });
}

void OtherXClient::enter(xcb_window_t target, const QList<QByteArray> &types)
{
    std::lock_guard lock(state_->mutex);
    uint32_t atoms[3] = {};
    for (int i = 0; i < 3 && i < types.size(); ++i)
        atoms[i] = state_->atom(types[i]);
    // The high byte carries protocol version 5. Bit 0, which would announce a longer type list in
    // a property, stays clear, and types after the third are ignored.
    state_->send(target, "XdndEnter", state_->window, 5u << 24, atoms[0], atoms[1], atoms[2]);
}

void OtherXClient::moveTo(xcb_window_t target, QPoint root)
{
    std::lock_guard lock(state_->mutex);
    // Packs x into the high 16 bits and y into the low ones: (300, 200) becomes 19661000.
    // Coordinates must not be negative, or the sign bits of y would overwrite x.
    state_->send(target, "XdndPosition", state_->window, 0, uint32_t(root.x()) << 16 | uint32_t(root.y()),
                 XCB_CURRENT_TIME, state_->atom("XdndActionCopy"));
}

void OtherXClient::drop(xcb_window_t target)
{
    std::lock_guard lock(state_->mutex);
    // By the protocol this follows enter() and moveTo() on the same target, which answers it with
    // XdndFinished.
    state_->send(target, "XdndDrop", state_->window, 0, XCB_CURRENT_TIME, 0, 0);
}

int OtherXClient::statuses() const
{
    std::lock_guard lock(state_->mutex);
    return state_->statuses;
}

bool OtherXClient::lastStatusAccepted() const
{
    std::lock_guard lock(state_->mutex);
    // Also false before any status has come, so statuses() is needed to tell a refusal from
    // silence.
    return state_->statusAccepted;
}

int OtherXClient::finishes() const
{
    std::lock_guard lock(state_->mutex);
    return state_->finishes;
}

bool OtherXClient::lastFinishAccepted() const
{
    std::lock_guard lock(state_->mutex);
    return state_->finishAccepted;
}

}
