/*
 * Filters native X events to hold back a drop from another client until its data has been read.
 * The Enter message gives the source and the types it offers; the Drop message is kept from Qt
 * while readFiles() and, where needed, readText() gather the data. deliver() then sends the same
 * message to the window again, and the filter lets that one through, with the data ready for
 * take(). A Leave from the source, a new Enter or the watcher's end drops what is held.
 */
#include "Platform/X11Drops.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Platform/QtX11Connection.h"

namespace X11Drops {
namespace {

// Blocks for a round trip to the server. `false` lets the server make an atom that does not exist
// yet, so XCB_ATOM_NONE comes back only when there was no reply.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A list of web addresses alone answers false, and readFiles() then asks for the text as well.
bool holdsLocalFile(const QByteArray &uriList)
{
    for (const QByteArray &line : uriList.split('\n'))
        if (line.trimmed().startsWith("file:"))
            return true;
    return false;
}

class Watcher : public QObject, public QAbstractNativeEventFilter
{
public:
    Watcher(xcb_connection_t *connection, Start start) : QObject(qApp), connection_(connection), start_(std::move(start))
    {
        enter_ = internAtom(connection, "XdndEnter");
        leave_ = internAtom(connection, "XdndLeave");
        drop_ = internAtom(connection, "XdndDrop");
        typeList_ = internAtom(connection, "XdndTypeList");
        qApp->installNativeEventFilter(this);
    }
    ~Watcher() override;

    std::optional<Data> take() { return std::exchange(ready_, std::nullopt); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto &client = *reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (client.format != 32)
            return false;
        // Enter and Leave are only noted and still reach Qt; just a Drop can be kept back.
        if (client.type == enter_) {
            entered(client);
        } else if (client.type == leave_) {
            if (client.data.data32[0] == source_)
                abandon();
        } else if (client.type == drop_) {
            // Window, source and drop time together tell the message deliver() sent from a new
            // drop. Without this check it would be held and sent again without end.
            if (passing_ && passing_->window == client.window && passing_->data.data32[0] == client.data.data32[0]
                && passing_->data.data32[2] == client.data.data32[2]) {
                // Ours, sent again once its data was read: Qt's now.
                passing_.reset();
                return false;
            }
            return held(client);
        }
        return false;
    }

private:
    void entered(const xcb_client_message_event_t &enter)
    {
        abandon();
        // Data nobody took from an earlier drop must not pass for this one's.
        ready_.reset();
        source_ = enter.data.data32[0];
        types_.clear();
        std::vector<xcb_atom_t> atoms;
        if (enter.data.data32[1] & 1) {
            // More than three types: the source lists them on its window.
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                connection_, xcb_get_property(connection_, false, source_, typeList_, XCB_ATOM_ATOM, 0, 1024), nullptr);
            if (reply && reply->format == 32) {
                const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
                // The length is in bytes and an atom takes four: 12 bytes are three atoms.
                atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
            }
            std::free(reply);
        } else {
            for (int i = 2; i < 5; ++i)
                if (enter.data.data32[i] != XCB_ATOM_NONE)
                    atoms.push_back(enter.data.data32[i]);
        }
        // Only the types read are looked for, by their atoms: a list of any length costs no
        // question to the server.
        types_ = X11SelectionReader::among(atoms.data(), qsizetype(atoms.size()),
                                           QList<QByteArray>{QByteArrayLiteral("text/uri-list")} + X11SelectionReader::textTargets());
    }

    bool held(const xcb_client_message_event_t &drop)
    {
        // A drop whose Enter was not seen here has no known types, so it goes on to Qt at once.
        if (drop.data.data32[0] != source_ || source_ == XCB_WINDOW_NONE)
            return false;
        // Comes before `held_` is set, since abandon() clears it.
        abandon();
        ready_.reset();
        held_ = drop;
        time_ = drop.data.data32[2];
        gathered_ = Data{};
        if (types_.contains("text/uri-list"))
            readFiles();
        else
            readText();
        return true;
    }

    X11SelectionReader::Read read(const QList<QByteArray> &wanted)
    {
        X11SelectionReader::Read read;
        read.selection = X11SelectionReader::Selection::drop;
        read.time = time_;
        read.wanted = wanted;
        read.offered = types_;
        return read;
    }

    void readFiles()
    {
        X11SelectionReader::Read files = read({QByteArrayLiteral("text/uri-list")});
        files.done = [this](std::optional<X11SelectionReader::Data> data) {
            // Asked before `reading_` is let go. A cancelled read goes straight to deliver(), with
            // no second read for the text.
            const bool cancelled = reading_ && reading_->cancelled();
            reading_.reset();
            if (!held_)
                return; // abandoned
            const bool local = data && holdsLocalFile(data->bytes);
            gathered_.files = std::move(data);
            if (local || cancelled)
                deliver();
            else
                readText();
        };
        startRead(std::move(files));
    }

    void readText()
    {
        X11SelectionReader::Read text = read(X11SelectionReader::textTargets());
        text.done = [this](std::optional<X11SelectionReader::Data> data) {
            reading_.reset();
            if (!held_)
                return; // abandoned
            gathered_.text = std::move(data);
            deliver();
        };
        startRead(std::move(text));
    }

    void startRead(X11SelectionReader::Read read)
    {
        // The read may end before start() returns (nothing wanted is offered).
        auto pending = start_(std::move(read));
        // A read that ended at once may already have run its `done`, which can begin the text read
        // and store that one here; storing the finished read would overwrite it.
        if (pending && !pending->finished())
            reading_ = std::move(pending);
    }

    // The held message goes on to Qt with the data gathered.
    void deliver()
    {
        if (!held_)
            return;
        xcb_client_message_event_t message = *std::exchange(held_, std::nullopt);
        // In place before the message goes out, so that take() finds it when Qt handles the drop.
        ready_ = std::move(gathered_);
        gathered_ = Data{};
        // Events go out as 32 bytes.
        char bytes[32] = {};
        std::memcpy(bytes, &message, sizeof message);
        passing_ = message;
        // With an empty event mask the server sends the event to the client that made the window,
        // which is this program.
        xcb_send_event(connection_, false, message.window, XCB_EVENT_MASK_NO_EVENT, bytes);
        xcb_flush(connection_);
    }

    // The source gave up, or a new drag began: what was held is dropped.
    void abandon()
    {
        // Cleared before the cancel: a `done` called from there finds nothing held and returns
        // instead of delivering.
        held_.reset();
        if (const auto reading = std::exchange(reading_, nullptr))
            reading->cancel();
        gathered_ = Data{};
    }

    xcb_connection_t *connection_;
    Start start_;
    xcb_atom_t enter_, leave_, drop_, typeList_;
    xcb_window_t source_ = XCB_WINDOW_NONE;
    QList<QByteArray> types_;
    uint32_t time_ = 0;
    // `held_` is the drop kept from Qt while its data is read, `passing_` the copy sent out and
    // not yet seen coming back.
    std::optional<xcb_client_message_event_t> held_, passing_;
    std::shared_ptr<X11SelectionReader::Pending> reading_;
    Data gathered_;
    std::optional<Data> ready_;
};

Watcher *watcher = nullptr;

// The reads' callbacks capture `this`, so a pending read is cancelled before the members go. With
// `watcher` null, take() answers nothing.
Watcher::~Watcher()
{
    watcher = nullptr;
    abandon();
}

} // namespace

void watch(Start start)
{
    // A second call changes nothing while a watcher lives: its `start` is dropped and the first
    // stays in use.
    if (watcher || !qGuiApp)
        return;
    if (xcb_connection_t *connection = qtX11Connection())
        watcher = new Watcher(connection, std::move(start));
}

std::optional<Data> take() { return watcher ? watcher->take() : std::nullopt; }

}
