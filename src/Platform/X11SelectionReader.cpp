#include "Platform/X11SelectionReader.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "Platform/CompoundText.h"
#include "Platform/MainQueue.h"
#include "Platform/QtX11Connection.h"
#include "Platform/X11WindowEvents.h"

namespace X11SelectionReader {
namespace {

class Transfer;

// Owns the reads under way: their windows' events come through its filter.
class Hub : public QObject, public QAbstractNativeEventFilter
{
public:
    // None once the program quits: the connection goes before the application's children, so
    // no read may start that would outlive it.
    static Hub *get()
    {
        if (!tried_ && qGuiApp) {
            tried_ = true;
            if (xcb_connection_t *connection = qtX11Connection())
                hub_ = new Hub(connection);
        }
        return hub_;
    }

    xcb_connection_t *connection() const { return connection_; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atom(const QByteArray &name)
    {
        if (const auto found = atoms_.constFind(name); found != atoms_.cend())
            return *found;
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, false, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        if (atom != XCB_ATOM_NONE) {
            atoms_.insert(name, atom);
            names_.insert(atom, name);
        }
        return atom;
    }

    QByteArray name(xcb_atom_t atom)
    {
        if (const auto found = names_.constFind(atom); found != names_.cend())
            return *found;
        xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr);
        QByteArray name;
        if (reply)
            name = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        if (!name.isEmpty()) {
            names_.insert(atom, name);
            atoms_.insert(name, atom);
        }
        return name;
    }

    xcb_atom_t selectionAtom(Selection selection)
    {
        switch (selection) {
        case Selection::clipboard: return atom("CLIPBOARD");
        case Selection::primary: return XCB_ATOM_PRIMARY;
        case Selection::drop: return atom("XdndSelection");
        }
        return XCB_ATOM_NONE;
    }

    void add(xcb_window_t window, std::shared_ptr<Transfer> transfer) { transfers_.insert(window, std::move(transfer)); }
    std::shared_ptr<Transfer> take(xcb_window_t window) { return transfers_.take(window); }
    int count() const { return int(transfers_.size()); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    explicit Hub(xcb_connection_t *connection) : QObject(qApp), connection_(connection)
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        qApp->installNativeEventFilter(this);
        // Reads still under way end with the program; their windows go while the connection
        // is there.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            endAll();
            hub_ = nullptr;
        });
    }
    ~Hub() override
    {
        endAll();
        if (hub_ == this)
            hub_ = nullptr;
    }

    void endAll();

    xcb_connection_t *connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    QHash<QByteArray, xcb_atom_t> atoms_;
    QHash<xcb_atom_t, QByteArray> names_;
    QHash<xcb_window_t, std::shared_ptr<Transfer>> transfers_;
    static inline Hub *hub_ = nullptr;
    static inline bool tried_ = false;
};

class Transfer final : public Pending, public std::enable_shared_from_this<Transfer>
{
public:
    Transfer(Hub &hub, Read read) : hub_(hub), read_(std::move(read)) {}

    void begin()
    {
        xcb_connection_t *c = hub_.connection();
        window_ = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, hub_.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        property_ = hub_.atom("ZUDEZAR_SELECTION");
        hub_.add(window_, shared_from_this());
        if (!watchOwner()) {
            end(std::nullopt);
            return;
        }
        if (read_.offered) {
            candidates_ = offeredWanted(*read_.offered);
            convertNext();
        } else {
            stage_ = Stage::targets;
            convert(hub_.atom("TARGETS"));
        }
    }

    void cancel() override
    {
        if (stage_ != Stage::done)
            cancelled_ = true;
        end(std::nullopt);
    }
    bool finished() const override { return stage_ == Stage::done; }
    bool cancelled() const override { return cancelled_; }
    qint64 taken() const override { return data_.size(); }

    xcb_window_t owner() const { return owner_; }

    void selectionNotify(const xcb_selection_notify_event_t &event)
    {
        if (stage_ == Stage::targets) {
            if (event.property == XCB_ATOM_NONE) {
                // An owner that does not list its targets: each wanted one is tried.
                candidates_ = read_.wanted;
            } else {
                const QByteArray bytes = whole();
                candidates_ = among(reinterpret_cast<const uint32_t *>(bytes.constData()), bytes.size() / 4, read_.wanted);
            }
            convertNext();
            return;
        }
        if (stage_ != Stage::converting)
            return;
        if (event.property == XCB_ATOM_NONE) {
            convertNext();
            return;
        }
        // The size first: nothing is taken before it is weighed.
        xcb_connection_t *c = hub_.connection();
        xcb_get_property_reply_t *head =
            xcb_get_property_reply(c, xcb_get_property(c, false, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
        if (!head) {
            end(std::nullopt);
            return;
        }
        type_ = head->type;
        const qint64 size = head->bytes_after;
        std::free(head);
        if (type_ == hub_.atom("INCR")) {
            // The owner's lower bound on the size; the property's deletion starts the transfer.
            xcb_get_property_reply_t *bound = xcb_get_property_reply(
                c, xcb_get_property(c, false, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
            qint64 least = 0;
            if (bound && bound->format == 32 && xcb_get_property_value_length(bound) >= 4) {
                uint32_t value = 0;
                std::memcpy(&value, xcb_get_property_value(bound), 4);
                least = value;
            }
            std::free(bound);
            stage_ = Stage::incremental;
            type_ = XCB_ATOM_NONE; // the increments'
            weighThen(least, true, [this] {
                xcb_delete_property(hub_.connection(), window_, property_);
                xcb_flush(hub_.connection());
                if (std::exchange(incrementWaiting_, false))
                    startIncrement();
            });
            return;
        }
        stage_ = Stage::whole;
        left_ = announced_ = size;
        takePiece();
    }

    void propertyNotify(const xcb_property_notify_event_t &event)
    {
        if (event.atom != property_ || event.state != XCB_PROPERTY_NEW_VALUE || stage_ != Stage::incremental)
            return;
        // An owner that writes again into the increment being read only makes it longer.
        if (reading_)
            return;
        if (weighing_) {
            incrementWaiting_ = true;
            return;
        }
        startIncrement();
    }

    // The owner's window is gone: nothing more will come.
    void ownerGone()
    {
        owner_ = XCB_WINDOW_NONE;
        end(std::nullopt);
    }

    // Ends without running `done`: the program is ending.
    void drop()
    {
        read_.done = nullptr;
        end(std::nullopt);
    }

private:
    enum class Stage { targets, converting, whole, incremental, done };

    QList<QByteArray> offeredWanted(const QList<QByteArray> &offered) const
    {
        QList<QByteArray> out;
        for (const QByteArray &wanted : read_.wanted)
            if (offered.contains(wanted))
                out << wanted;
        return out;
    }

    // Watches the selection's owner for going away; false when there is none.
    bool watchOwner()
    {
        xcb_connection_t *c = hub_.connection();
        xcb_get_selection_owner_reply_t *reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, hub_.selectionAtom(read_.selection)), nullptr);
        const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        if (owner == XCB_WINDOW_NONE)
            return false;
        // One of ours answers without going away; another's must still be there.
        if (X11WindowEvents::ours(c, owner))
            return true;
        if (!X11WindowEvents::add(c, owner, XCB_EVENT_MASK_STRUCTURE_NOTIFY))
            return false;
        owner_ = owner;
        return true;
    }

    void convert(xcb_atom_t target)
    {
        xcb_connection_t *c = hub_.connection();
        xcb_delete_property(c, window_, property_);
        xcb_convert_selection(c, window_, hub_.selectionAtom(read_.selection), target, property_, read_.time);
        xcb_flush(c);
    }

    void convertNext()
    {
        if (candidates_.isEmpty()) {
            end(std::nullopt);
            return;
        }
        target_ = candidates_.takeFirst();
        stage_ = Stage::converting;
        convert(hub_.atom(target_));
    }

    // The whole property at once, deleted (small answers: a list of targets).
    QByteArray whole()
    {
        xcb_connection_t *c = hub_.connection();
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, true, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr);
        QByteArray bytes;
        if (reply)
            bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return bytes;
    }

    // Runs `then` once `size` bytes are allowed; ends the read when they are not. `known`: the
    // size is the owner's word, not only what is known to come so far.
    void weighThen(qint64 size, bool known, std::function<void()> then)
    {
        if (size <= read_.allowance || !read_.weigh) {
            then();
            return;
        }
        weighing_ = true;
        weighed_ = true;
        std::weak_ptr<Transfer> weak = weak_from_this();
        read_.weigh(size, known, [weak, size, then = std::move(then)](qint64 allowance) {
            const auto self = weak.lock();
            if (!self || self->finished())
                return;
            self->weighing_ = false;
            if (allowance < size) {
                self->end(std::nullopt);
                return;
            }
            self->read_.allowance = allowance;
            then();
        });
    }

    void startIncrement()
    {
        reading_ = true;
        offset_ = 0;
        left_ = -1; // its length is learnt with its first piece
        takePiece();
    }

    void nextTurn()
    {
        std::weak_ptr<Transfer> weak = weak_from_this();
        MainQueue::async([weak] {
            if (const auto self = weak.lock())
                self->takePiece();
        });
    }

    // One piece of the property (the whole answer, or the increment under way), never past the
    // allowance: what the property still holds is weighed before it would pass it.
    void takePiece()
    {
        if (stage_ != Stage::whole && (stage_ != Stage::incremental || !reading_))
            return;
        const qint64 taken = data_.size();
        if (const qint64 coming = taken + std::max<qint64>(left_, 0); coming > read_.allowance) {
            // The property's size as the owner answered, until it writes more.
            const bool known = stage_ == Stage::whole && !weighed_ && coming == announced_;
            weighThen(coming, known, [this] { nextTurn(); });
            return;
        }
        if (left_ == 0) {
            // All of it, or the empty increment that ends the transfer.
            finish();
            return;
        }
        // In 32-bit units, as the server counts; an increment of unknown length asked for with
        // nothing left to allow tells its length only.
        const qint64 want = std::min(pieceBytes, read_.allowance - taken);
        uint32_t words = uint32_t(std::max<qint64>(want, 0) / 4);
        if (words == 0 && left_ > 0)
            words = 1; // at most 3 bytes, all the property still holds
        xcb_connection_t *c = hub_.connection();
        // Deleted once the last byte is taken.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, true, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, uint32_t(offset_ / 4), words), nullptr);
        if (!reply) {
            end(std::nullopt);
            return;
        }
        if (stage_ == Stage::incremental && reply->type == XCB_ATOM_NONE) {
            // Not there: an owner's writing seen after the increment was taken; its next
            // writing goes on.
            std::free(reply);
            reading_ = false;
            return;
        }
        if (type_ == XCB_ATOM_NONE)
            type_ = reply->type;
        const qsizetype length = xcb_get_property_value_length(reply); // in bytes
        data_.append(static_cast<const char *>(xcb_get_property_value(reply)), length);
        offset_ += length;
        left_ = reply->bytes_after;
        std::free(reply);
        if (length == 0 && left_ > 0 && words > 0) {
            // Nothing where more was said to be: malformed.
            end(std::nullopt);
            return;
        }
        if (stage_ == Stage::incremental && left_ == 0 && offset_ > 0) {
            // This increment is taken and its property deleted: the owner's next writing, which
            // may come before another turn, starts the next one.
            reading_ = false;
            xcb_flush(c);
            return;
        }
        if (words == 0)
            takePiece(); // only its length was asked for
        else
            nextTurn();
    }

    void finish()
    {
        Data data;
        data.target = target_;
        data.type = hub_.name(type_);
        data.bytes = std::move(data_);
        end(std::move(data));
    }

    void end(std::optional<Data> data)
    {
        if (stage_ == Stage::done)
            return;
        stage_ = Stage::done;
        // Kept alive until `done` has returned.
        const std::shared_ptr<Transfer> keep = hub_.take(window_);
        xcb_connection_t *c = hub_.connection();
        if (owner_ != XCB_WINDOW_NONE)
            X11WindowEvents::remove(c, std::exchange(owner_, XCB_WINDOW_NONE), XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        if (window_ != XCB_WINDOW_NONE) {
            xcb_destroy_window(c, window_);
            xcb_flush(c);
        }
        data_.clear();
        if (const auto done = std::exchange(read_.done, nullptr))
            done(std::move(data));
    }

    Hub &hub_;
    Read read_;
    Stage stage_ = Stage::converting;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    xcb_atom_t type_ = XCB_ATOM_NONE;
    QByteArray target_;
    QList<QByteArray> candidates_;
    QByteArray data_;
    // Where the next piece starts in the property, and what it held past the last piece taken
    // (-1: not known yet, a new increment).
    qint64 offset_ = 0;
    qint64 left_ = -1;
    qint64 announced_ = 0;
    bool weighing_ = false;
    bool weighed_ = false;
    bool reading_ = false;
    bool incrementWaiting_ = false;
    bool cancelled_ = false;
};

bool Hub::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || transfers_.isEmpty())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7F) {
    case XCB_SELECTION_NOTIFY: {
        const auto &notify = *reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        const auto found = transfers_.constFind(notify.requestor);
        if (found == transfers_.cend())
            return false;
        const std::shared_ptr<Transfer> transfer = *found;
        transfer->selectionNotify(notify);
        return true;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto &notify = *reinterpret_cast<const xcb_property_notify_event_t *>(event);
        const auto found = transfers_.constFind(notify.window);
        if (found == transfers_.cend())
            return false;
        const std::shared_ptr<Transfer> transfer = *found;
        transfer->propertyNotify(notify);
        return true;
    }
    case XCB_DESTROY_NOTIFY: {
        // An owner's window: others may watch it too.
        const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
        std::vector<std::shared_ptr<Transfer>> orphans;
        for (const auto &transfer : std::as_const(transfers_))
            if (transfer->owner() == window)
                orphans.push_back(transfer);
        if (!orphans.empty())
            X11WindowEvents::gone(window);
        for (const auto &transfer : orphans)
            transfer->ownerGone();
        return false;
    }
    default:
        return false;
    }
}

void Hub::endAll()
{
    // Each takes itself out as it ends.
    while (!transfers_.isEmpty()) {
        const std::shared_ptr<Transfer> transfer = transfers_.begin().value();
        transfer->drop();
    }
}

} // namespace

bool available() { return Hub::get() != nullptr; }

std::shared_ptr<Pending> start(Read read)
{
    Hub *hub = Hub::get();
    if (!hub)
        return nullptr;
    auto transfer = std::make_shared<Transfer>(*hub, std::move(read));
    transfer->begin();
    return transfer;
}

std::shared_ptr<Pending> targets(Selection selection, QList<QByteArray> wanted,
                                 std::function<void(std::optional<QList<QByteArray>>)> done)
{
    Hub *hub = Hub::get();
    if (!hub)
        return nullptr;
    Read read;
    read.selection = selection;
    read.wanted = {QByteArrayLiteral("TARGETS")};
    read.offered = read.wanted;
    read.allowance = qint64(1) << 20;
    read.weigh = [](qint64, bool, std::function<void(qint64)> answer) { answer(0); };
    read.done = [wanted = std::move(wanted), done = std::move(done)](std::optional<Data> data) {
        if (!data || (data->type != "ATOM" && data->type != "TARGETS")) {
            done(std::nullopt);
            return;
        }
        done(among(reinterpret_cast<const uint32_t *>(data->bytes.constData()), data->bytes.size() / 4, wanted));
    };
    return start(std::move(read));
}

QList<QByteArray> among(const uint32_t *atoms, qsizetype count, const QList<QByteArray> &wanted)
{
    QList<QByteArray> out;
    Hub *hub = Hub::get();
    if (!hub)
        return out;
    for (const QByteArray &name : wanted)
        if (const xcb_atom_t atom = hub->atom(name); atom != XCB_ATOM_NONE && std::find(atoms, atoms + count, atom) != atoms + count)
            out << name;
    return out;
}

bool owned(Selection selection)
{
    Hub *hub = Hub::get();
    if (!hub)
        return false;
    xcb_connection_t *c = hub->connection();
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, hub->selectionAtom(selection)), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

const QList<QByteArray> &textTargets()
{
    static const QList<QByteArray> targets = {"UTF8_STRING", "text/plain;charset=utf-8", "COMPOUND_TEXT", "STRING",
                                              "text/plain;charset=ISO-8859-1", "text/plain"};
    return targets;
}

std::optional<QString> decodedText(const QByteArray &bytes, const QByteArray &type)
{
    // The type the owner gave, which names the encoding; a target's own name stands for itself,
    // as owners give it.
    const QByteArray lower = type.toLower();
    if (type == "STRING" || lower == "text/plain;charset=iso-8859-1")
        return QString::fromLatin1(bytes);
    if (type == "COMPOUND_TEXT")
        return CompoundText::decoded(bytes);
    if (type == "UTF8_STRING" || type == "TEXT" || lower == "text/plain;charset=utf-8" || lower == "text/plain")
        return QString::fromUtf8(bytes);
    return std::nullopt;
}

int underWay()
{
    Hub *hub = Hub::get();
    return hub ? hub->count() : 0;
}

}
