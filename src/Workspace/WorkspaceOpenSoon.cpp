// Opening a large file by name without holding the window: its bytes are read and decoded on a
// worker (for 200 MB, most of that time is the kernel handing over the text's fresh pages), and
// the document is made on the main thread once they are there. Opens land in the order asked.
#include <QPointer>

#include <sys/stat.h>

#include "Editor/DecodedFile.h"
#include "Platform/MainQueue.h"
#include "Platform/PathBytes.h"
#include "Platform/SerialQueue.h"
#include "Workspace/Workspace.h"

struct Workspace::PendingOpen {
    QString path;
    std::optional<qint64> line;
    qint64 column = 0;
    bool reading = false;             // the worker has not handed the text over yet
    std::optional<DecodedFile> read;  // what it read (none: read when it lands)
};

namespace {

SerialQueue &openQueue()
{
    static SerialQueue *queue = new SerialQueue(QStringLiteral("zudezar.open"));
    return *queue;
}

bool isLargeFile(const QString &path)
{
    struct stat st;
    return ::stat(PathBytes::toBytes(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
           && st.st_size >= Workspace::readAheadBytes;
}

} // namespace

void Workspace::openSoon(const QString &path, std::optional<qint64> line, qint64 column)
{
    const bool large = isLargeFile(path);
    if (opening_.empty() && !large) {
        open(path, line, column);
        return;
    }
    auto pending = std::make_shared<PendingOpen>();
    pending->path = path;
    pending->line = line;
    pending->column = column;
    opening_.push_back(pending);
    if (!large) {
        landOpens(); // waits behind an earlier read
        return;
    }
    pending->reading = true;
    openQueue().async([self = QPointer<Workspace>(this), pending, settings = TextCodec::Settings::current()] {
        pending->read = DecodedFile::read(pending->path, std::nullopt, settings);
        MainQueue::async([self, pending] {
            pending->reading = false;
            if (self)
                self->landOpens();
        });
    });
}

void Workspace::whenOpened(std::function<void()> then)
{
    if (opening_.empty())
        then();
    else
        afterOpening_.push_back(std::move(then));
}

void Workspace::landOpens()
{
    // A question an open asks (a binary file) turns the event loop: later reads landing then
    // wait for this loop.
    if (landingOpens_)
        return;
    landingOpens_ = true;
    while (!opening_.empty() && !opening_.front()->reading) {
        const std::shared_ptr<PendingOpen> pending = opening_.front();
        opening_.pop_front();
        openRead(pending->path, pending->read ? &*pending->read : nullptr, pending->line, pending->column, nullptr,
                 true);
    }
    landingOpens_ = false;
    if (!opening_.empty())
        return;
    const std::vector<std::function<void()>> then = std::exchange(afterOpening_, {});
    for (const auto &call : then)
        call();
}
