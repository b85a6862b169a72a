#include "Platform/OutsideData.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/MainQueue.h"
#include "Platform/SafeFile.h"
#include "Platform/SerialQueue.h"
#include "Platform/X11Drops.h"
#include "Platform/X11Selections.h"
#include "Platform/X11SelectionReader.h"

namespace OutsideData {
namespace {

using X11SelectionReader::Selection;

// Texts from this size on are decoded on a worker.
constexpr qsizetype workerDecodeBytes = 1 << 20;

SerialQueue &decodeQueue()
{
    static SerialQueue queue(QStringLiteral("zudezar.paste"));
    return queue;
}

QClipboard::Mode modeOf(Source source) { return source == Source::clipboard ? QClipboard::Clipboard : QClipboard::Selection; }
Selection selectionOf(Source source) { return source == Source::clipboard ? Selection::clipboard : Selection::primary; }

// Whether this program holds what the mode names: Qt then hands it over at once.
bool ours(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
}

struct Reading {
    Kind kind = Kind::paste;
    std::optional<Source> source; // none for a drop
    QPointer<QObject> requester;
    bool hasRequester = false;
    std::function<void(std::optional<QString>)> done;
    std::shared_ptr<X11SelectionReader::Pending> pending;
    // Keys typed into the requester while it waits, in order.
    std::vector<std::unique_ptr<QEvent>> held;
    bool holding = true;
    bool ended = false;
    // Each read of the source started for it (a new owner starts another); only the last lands.
    quint64 attempt = 0;
};

// What is known of an owner's formats without asking for its data.
enum class Formats { unknown, text, none };

class Guard : public QObject
{
public:
    Guard() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        if (X11SelectionReader::available()) {
            connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &Guard::changed);
            learnFormats();
        }
    }

    std::vector<std::shared_ptr<Reading>> readings;
    // The clipboard's, when another program holds it.
    Formats formats = Formats::unknown;

    void add(const std::shared_ptr<Reading> &reading)
    {
        readings.push_back(reading);
        if (readings.size() == 1) {
            const quint64 generation = ++generation_;
            MainQueue::after(noticeMs, [self = QPointer<Guard>(this), generation] {
                if (self && self->generation_ == generation && !self->readings.empty())
                    self->notice();
            });
        }
    }

    void remove(const Reading *reading)
    {
        std::erase_if(readings, [&](const auto &r) { return r.get() == reading; });
        if (readings.empty()) {
            ++generation_;
            if (noticeShown_) {
                noticeShown_ = false;
                if (showWaiting)
                    showWaiting(false);
            }
        }
    }

    void changed(QClipboard::Mode mode)
    {
        if (mode != QClipboard::Clipboard && mode != QClipboard::Selection)
            return;
        const Source source = mode == QClipboard::Clipboard ? Source::clipboard : Source::primary;
        // Only the clipboard's formats are offered in menus; the primary selection, which
        // changes with every selection in every program, is never asked about.
        if (source == Source::clipboard)
            learnFormats();
        restartReadsOf(source);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (readings.empty())
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && escapeCancels(watched)) {
                if (event->type() == QEvent::ShortcutOverride) {
                    event->accept(); // the key comes to us as a key press
                    return true;
                }
                cancelAll();
                return true;
            }
            if (event->type() == QEvent::KeyPress)
                return hold(watched, event);
            return false;
        }
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            return hold(watched, event);
        default:
            return false;
        }
    }

private:
    // Escape typed where the user works cancels; one for a dialog or a menu is theirs.
    static bool escapeCancels(QObject *watched)
    {
        const QWindow *window = QGuiApplication::focusWindow();
        return watched == QGuiApplication::focusObject() && !QGuiApplication::modalWindow() && window
               && window->type() != Qt::Popup;
    }

    void learnFormats()
    {
        if (auto pending = std::exchange(asking_, nullptr))
            pending->cancel();
        if (ours(QClipboard::Clipboard)) {
            formats = Formats::unknown; // ours: Qt answers
        } else if (!X11SelectionReader::owned(Selection::clipboard)) {
            formats = Formats::none;
        } else {
            formats = Formats::unknown;
            auto pending = X11SelectionReader::targets(
                Selection::clipboard, X11SelectionReader::textTargets(), [this](std::optional<QList<QByteArray>> targets) {
                    asking_.reset();
                    if (!targets)
                        return; // an owner that lists nothing may still convert: unknown
                    formats = targets->isEmpty() ? Formats::none : Formats::text;
                });
            if (pending && !pending->finished())
                asking_ = std::move(pending);
        }
    }

    bool hold(QObject *watched, QEvent *event)
    {
        for (const auto &reading : readings)
            if (reading->holding && reading->hasRequester && reading->requester == watched) {
                reading->held.emplace_back(event->clone());
                return true;
            }
        return false;
    }

    void notice()
    {
        // The keys that waited go on as typed; the paste lands where it finds the caret.
        for (const auto &reading : std::vector(readings))
            release(*reading);
        noticeShown_ = true;
        if (showWaiting)
            showWaiting(true);
    }

public:
    static void release(Reading &reading)
    {
        reading.holding = false;
        auto held = std::exchange(reading.held, {});
        for (auto &event : held)
            if (reading.requester)
                QCoreApplication::sendEvent(reading.requester, event.get());
    }

    void restartReadsOf(Source source);

private:
    std::shared_ptr<X11SelectionReader::Pending> asking_;
    quint64 generation_ = 0;
    bool noticeShown_ = false;
};

Guard *guard()
{
    static QPointer<Guard> made;
    if (!made && qApp)
        made = new Guard;
    return made;
}

void end(const std::shared_ptr<Reading> &reading, std::optional<QString> text)
{
    if (reading->ended)
        return;
    reading->ended = true;
    reading->pending.reset();
    if (Guard *g = guard())
        g->remove(reading.get());
    if (const auto done = std::exchange(reading->done, nullptr))
        done(std::move(text));
    Guard::release(*reading);
}

// Lands the bytes read as text, decoding a long text on a worker.
void land(const std::shared_ptr<Reading> &reading, std::optional<X11SelectionReader::Data> data)
{
    if (!data) {
        end(reading, std::nullopt);
        return;
    }
    if (data->bytes.size() < workerDecodeBytes) {
        end(reading, X11SelectionReader::decodedText(data->bytes, data->type));
        return;
    }
    decodeQueue().async([reading, data = std::move(*data)]() mutable {
        std::optional<QString> text = X11SelectionReader::decodedText(data.bytes, data.type);
        data.bytes.clear();
        MainQueue::async([reading, text = std::move(text)]() mutable { end(reading, std::move(text)); });
    });
}

// How much is taken before the user is asked, and the question. What the user agrees to is the
// size asked about; when the owner did not say the size, whatever comes up to the document limit.
// Past the limit nothing is taken, whatever the owner announced.
void weighed(X11SelectionReader::Read &read, Kind kind)
{
    read.allowance = std::min(askFromBytes - 1, SafeFile::documentLimit());
    read.weigh = [kind](qint64 bytes, bool known, std::function<void(qint64)> answer) {
        // Questions run their own event loop: never inside the X event that brought the size.
        MainQueue::async([kind, bytes, known, answer = std::move(answer)] {
            const qint64 limit = SafeFile::documentLimit();
            if (bytes > limit) {
                if (tellTooLarge)
                    tellTooLarge(limit, kind);
                answer(-1);
            } else if (!askToTake || askToTake(bytes, known, kind)) {
                answer(known ? bytes : limit);
            } else {
                answer(-1);
            }
        });
    };
}

void startRead(const std::shared_ptr<Reading> &reading)
{
    const Source source = *reading->source;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!X11SelectionReader::available() || ours(modeOf(source))) {
        const QMimeData *data = clipboard->mimeData(modeOf(source));
        end(reading, data && data->hasText() ? std::optional<QString>(data->text()) : std::nullopt);
        return;
    }
    X11SelectionReader::Read read;
    read.selection = selectionOf(source);
    read.wanted = X11SelectionReader::textTargets();
    weighed(read, reading->kind);
    std::weak_ptr<Reading> weak = reading;
    read.done = [weak, attempt = ++reading->attempt](std::optional<X11SelectionReader::Data> data) {
        const auto reading = weak.lock();
        if (!reading || reading->ended || reading->attempt != attempt)
            return;
        reading->pending.reset();
        land(reading, std::move(data));
    };
    auto pending = X11SelectionReader::start(std::move(read));
    if (pending && !pending->finished())
        reading->pending = std::move(pending);
}

void Guard::restartReadsOf(Source source)
{
    // A new owner: what is pasted is what it holds.
    for (const auto &reading : std::vector(readings))
        if (reading->source == source && reading->pending && !reading->pending->finished()) {
            const auto old = std::exchange(reading->pending, nullptr);
            startRead(reading);
            old->cancel(); // an earlier attempt: lands nothing
        }
}

} // namespace

void start()
{
    if (!guard())
        return;
    X11Drops::watch([](X11SelectionReader::Read read) -> std::shared_ptr<X11SelectionReader::Pending> {
        auto reading = std::make_shared<Reading>();
        reading->kind = Kind::drop;
        weighed(read, Kind::drop);
        std::weak_ptr<Reading> weak = reading;
        read.done = [weak, done = std::move(read.done)](std::optional<X11SelectionReader::Data> data) {
            if (const auto reading = weak.lock()) {
                reading->ended = true;
                if (Guard *g = guard())
                    g->remove(reading.get());
            }
            done(std::move(data));
        };
        auto pending = X11SelectionReader::start(std::move(read));
        if (pending && !pending->finished()) {
            reading->pending = pending;
            // A drop's reading ends through its read: cancelling the reading cancels the read.
            if (Guard *g = guard())
                g->add(reading);
        }
        return pending;
    });
}

bool mayHoldText(Source source)
{
    Guard *g = guard();
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QClipboard::Mode mode = modeOf(source);
    if (!g || !X11SelectionReader::available() || ours(mode)) {
        const QMimeData *data = clipboard->mimeData(mode);
        // A long copy of ours is not made a string just to see whether it is empty.
        if (const auto *ours = dynamic_cast<const SelectionText *>(data))
            return ours->leastBytes() > 0;
        return data && data->hasText();
    }
    if (source == Source::primary)
        return true; // never asked: the paste decides
    return g->formats != Formats::none;
}

void readText(Source source, QObject *requester, std::function<void(std::optional<QString>)> done)
{
    auto reading = std::make_shared<Reading>();
    reading->source = source;
    reading->requester = requester;
    reading->hasRequester = requester != nullptr;
    reading->done = std::move(done);
    startRead(reading);
    if (!reading->ended) {
        if (Guard *g = guard())
            g->add(reading);
    }
}

QStringList Dropped::localFiles() const
{
    QStringList paths;
    for (QUrl url : urls) {
        if (!url.isLocalFile())
            continue;
        if (url.host() == QLatin1String("localhost"))
            url.setHost(QString());
        else if (!url.host().isEmpty())
            continue;
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

Dropped fromMimeData(const QMimeData &data)
{
    Dropped out;
    if (data.hasUrls())
        out.urls = data.urls();
    if (data.hasText())
        out.text = data.text();
    return out;
}

namespace {
// Qt has a drag's data at hand: one of this program, or any off X11.
bool atHand(const QDropEvent &event) { return event.source() || !X11SelectionReader::available(); }
}

bool mayCarryFiles(const QDropEvent &event)
{
    const QMimeData *data = event.mimeData();
    if (!data || !data->hasUrls())
        return false;
    return !atHand(event) || !fromMimeData(*data).localFiles().isEmpty();
}

Dropped dropped(const QDropEvent &event)
{
    if (!event.mimeData())
        return {};
    if (atHand(event))
        return fromMimeData(*event.mimeData());
    Dropped out;
    const std::optional<X11Drops::Data> read = X11Drops::take();
    if (!read)
        return out; // never read here: that would wait for the other program
    if (read->files)
        for (const QByteArray &line : read->files->bytes.split('\n')) {
            const QByteArray uri = line.trimmed();
            if (!uri.isEmpty() && !uri.startsWith('#'))
                out.urls << QUrl(QString::fromUtf8(uri));
        }
    if (read->text)
        out.text = X11SelectionReader::decodedText(read->text->bytes, read->text->type);
    if (!out.text && !out.urls.isEmpty()) {
        // As Qt gives a drag of addresses alone as text.
        QStringList addresses;
        for (const QUrl &url : out.urls)
            addresses << url.toDisplayString();
        out.text = addresses.join(QLatin1Char('\n'));
    }
    return out;
}

bool reading()
{
    Guard *g = guard();
    return g && !g->readings.empty();
}

bool cancelAll()
{
    Guard *g = guard();
    if (!g || g->readings.empty())
        return false;
    for (const auto &reading : std::vector(g->readings)) {
        const auto pending = reading->pending;
        end(reading, std::nullopt);
        // A drop's read then delivers the drop with nothing.
        if (pending)
            pending->cancel();
    }
    return true;
}

}
