#include "Platform/X11Selections.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "Platform/QtX11Connection.h"
#include "Platform/X11WindowEvents.h"

namespace {

// Increments stay small enough that encoding one and handing it to the X server, which may be
// slow to take a large request in (the main thread waits on the socket meanwhile), holds the
// window for a moment only; a text that fits one goes whole in one property.
constexpr qint64 incrementCap = 256 << 10;
// Transfers under way into one requestor's window; a request past them is refused.
constexpr int transfersPerWindow = 8;
// What a transfer selects on the requestor's window: the deletions that ask for increments,
// and its going.
constexpr uint32_t transferEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

qint64 largest = 0;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

class Server : public QObject, public QAbstractNativeEventFilter
{
public:
    // A child of the application: it goes before Qt's clipboard does, its filter taking
    // itself off the event dispatcher.
    explicit Server(xcb_connection_t *connection) : QObject(qApp), connection_(connection)
    {
        clipboard_ = internAtom(connection, "CLIPBOARD");
        utf8String_ = internAtom(connection, "UTF8_STRING");
        textPlain_ = internAtom(connection, "text/plain");
        text_ = internAtom(connection, "TEXT");
        incr_ = internAtom(connection, "INCR");
        clipTemporary_ = internAtom(connection, "CLIP_TEMPORARY");
        // A change of property carries 24 bytes of its own, 4 more as a big request.
        largest = qint64(xcb_get_maximum_request_length(connection)) * 4 - 28;
        watch_.setInterval(1000);
        connect(&watch_, &QTimer::timeout, this, &Server::dropAbandoned);
        qApp->installNativeEventFilter(this);
        instance = this;
    }
    ~Server() override { instance = nullptr; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST:
            return answer(*reinterpret_cast<const xcb_selection_request_event_t *>(event));
        case XCB_PROPERTY_NOTIFY:
            return advance(*reinterpret_cast<const xcb_property_notify_event_t *>(event));
        case XCB_DESTROY_NOTIFY:
            // Others may be watching that window too.
            windowGone(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            return false;
        default:
            return false;
        }
    }

    int count() const { return int(transfers_.size()); }

private:
    struct Transfer {
        xcb_window_t window;
        xcb_atom_t property, type;
        std::unique_ptr<SelectionText::Reader> reader;
        QByteArray first; // read while finding out whether the whole fits one property
        QElapsedTimer idle;
        uint32_t least = 0; // the size announced
        xcb_selection_request_event_t request{};
        quint64 id = 0;
        bool started = false; // its events added to the requestor's window, INCR written

    };

    static qint64 limit() { return X11Selections::propertyLimit > 0 ? X11Selections::propertyLimit : largest; }
    // The most bytes one turn of the main thread encodes and writes.
    static qint64 increment() { return std::min(limit(), incrementCap); }

    bool answer(const xcb_selection_request_event_t &request)
    {
        QClipboard::Mode mode;
        if (request.selection == clipboard_)
            mode = QClipboard::Clipboard;
        else if (request.selection == XCB_ATOM_PRIMARY)
            mode = QClipboard::Selection;
        else
            return false;
        SelectionText::Encoding encoding;
        if (request.target == utf8String_ || request.target == textPlain_)
            encoding = SelectionText::Encoding::Utf8;
        else if (request.target == XCB_ATOM_STRING || request.target == text_)
            encoding = SelectionText::Encoding::Latin1;
        else
            return false;
        // Motif takes no increments: Qt's own answer stands for it.
        if (request.property == clipTemporary_)
            return false;
        // Ours only while this program owns the selection with such data.
        const auto *text = dynamic_cast<const SelectionText *>(QGuiApplication::clipboard()->mimeData(mode));
        if (!text)
            return false;
        const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;

        auto transfer = std::make_unique<Transfer>();
        transfer->window = request.requestor;
        transfer->property = property;
        transfer->type = request.target;
        transfer->reader = text->reader(encoding);
        if (text->leastBytes() <= increment()) {
            transfer->first = transfer->reader->read(increment());
            if (transfer->reader->atEnd()) {
                put(*transfer, transfer->first);
                notify(request, property);
                return true;
            }
        }
        // In increments: the reader deletes the property to ask for each. A transfer it left
        // into the same property is over.
        for (auto it = transfers_.begin(); it != transfers_.end();) {
            if ((*it)->window != request.requestor || (*it)->property != property) {
                ++it;
                continue;
            }
            // One not begun yet is still owed an answer.
            if (!(*it)->started)
                notify((*it)->request, XCB_ATOM_NONE);
            it = close(it);
        }
        // A window of this program is never given increments: its events are Qt's.
        if (X11WindowEvents::ours(connection_, request.requestor))
            return true;
        const auto intoWindow = std::count_if(transfers_.begin(), transfers_.end(),
                                              [&](const auto &t) { return t->window == request.requestor; });
        // A window that already has its share of transfers is refused one more.
        if (intoWindow >= transfersPerWindow) {
            notify(request, XCB_ATOM_NONE);
            return true;
        }
        transfer->least = uint32_t(std::min<qint64>(text->leastBytes(), UINT32_MAX));
        transfer->request = request;
        transfer->id = ++lastId_;
        transfer->idle.start();
        const quint64 id = transfer->id;
        transfers_.push_back(std::move(transfer));
        watch_.start();
        // The window's events are learnt without waiting for the server, a window not seen
        // before on a later turn: any number of requests never holds the window.
        X11WindowEvents::addSoon(connection_, request.requestor, transferEvents,
                                 [self = QPointer<Server>(this), id, window = request.requestor](bool added) {
                                     if (self)
                                         self->begin(id, window, added);
                                 });
        return true;
    }

    // The transfer starts once what it selects on the requestor's window is added; a window that
    // is gone gets no answer.
    void begin(quint64 id, xcb_window_t window, bool added)
    {
        const auto found = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto &t) { return t->id == id; });
        if (found == transfers_.end()) {
            // Replaced or given up meanwhile.
            if (added)
                X11WindowEvents::remove(connection_, window, transferEvents);
            return;
        }
        Transfer &transfer = **found;
        if (!added) {
            transfers_.erase(found);
            if (transfers_.empty())
                watch_.stop();
            return;
        }
        transfer.started = true;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, transfer.window, transfer.property, incr_, 32, 1, &transfer.least);
        notify(transfer.request, transfer.property);
    }

    bool advance(const xcb_property_notify_event_t &event)
    {
        const auto found = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto &t) {
            return t->window == event.window && t->property == event.atom;
        });
        if (found == transfers_.end())
            return false;
        if (event.state != XCB_PROPERTY_DELETE || !(*found)->started)
            return true; // our own writing, or the requestor's before the transfer began
        Transfer &transfer = **found;
        transfer.idle.start();
        QByteArray next = transfer.first.isEmpty() ? transfer.reader->read(increment()) : std::exchange(transfer.first, {});
        put(transfer, next);
        // The empty property that ends the transfer is written.
        if (next.isEmpty())
            finish(found);
        else
            xcb_flush(connection_);
        return true;
    }

    void put(const Transfer &transfer, const QByteArray &bytes)
    {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, transfer.window, transfer.property, transfer.type, 8,
                            uint32_t(bytes.size()), bytes.constData());
    }

    void notify(const xcb_selection_request_event_t &request, xcb_atom_t property)
    {
        // Events go out as 32 bytes.
        char bytes[32] = {};
        auto *event = reinterpret_cast<xcb_selection_notify_event_t *>(bytes);
        event->response_type = XCB_SELECTION_NOTIFY;
        event->time = request.time;
        event->requestor = request.requestor;
        event->selection = request.selection;
        event->target = request.target;
        event->property = property;
        xcb_send_event(connection_, false, request.requestor, XCB_EVENT_MASK_NO_EVENT, bytes);
        xcb_flush(connection_);
    }

    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    // Ends a transfer: what it selected on the requestor's window is taken back.
    Transfers::iterator close(Transfers::iterator which)
    {
        if ((*which)->started)
            X11WindowEvents::remove(connection_, (*which)->window, transferEvents);
        return transfers_.erase(which);
    }

    void finish(Transfers::iterator which)
    {
        close(which);
        xcb_flush(connection_);
        if (transfers_.empty())
            watch_.stop();
    }

    void windowGone(xcb_window_t window)
    {
        const auto before = transfers_.size();
        std::erase_if(transfers_, [&](const auto &t) { return t->window == window; });
        if (transfers_.size() != before)
            X11WindowEvents::gone(window);
        if (transfers_.empty())
            watch_.stop();
    }

    void dropAbandoned()
    {
        for (auto it = transfers_.begin(); it != transfers_.end();)
            it = (*it)->idle.hasExpired(X11Selections::abandonAfterMs) ? close(it) : it + 1;
        xcb_flush(connection_);
        if (transfers_.empty())
            watch_.stop();
    }

    xcb_connection_t *connection_;
    xcb_atom_t clipboard_, utf8String_, textPlain_, text_, incr_, clipTemporary_;
    Transfers transfers_;
    quint64 lastId_ = 0;
    QTimer watch_;

public:
    static inline Server *instance = nullptr;
};

} // namespace

namespace X11Selections {

void serve()
{
    static bool started = false;
    if (started || !qApp)
        return;
    started = true;
    if (xcb_connection_t *connection = qtX11Connection())
        new Server(connection);
}

int transfersUnderWay() { return Server::instance ? Server::instance->count() : 0; }

qint64 largestProperty() { return largest; }

}
