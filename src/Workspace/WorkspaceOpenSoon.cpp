// Opening a large file by name without holding the window: its bytes are read and decoded on a
// worker (for 200 MB, most of that time is the kernel handing over the text's fresh pages), and
// the document is made on the main thread once they are there. The session's large files are
// read likewise before it is restored. Opens land in the order asked.
#include <QPointer>

#include <sys/stat.h>

#include "Editor/DecodedFile.h"
#include "Platform/MainQueue.h"
#include "Platform/PathBytes.h"
#include "Platform/SerialQueue.h"
#include "Workspace/Workspace.h"

struct Workspace::PendingOpen {
    bool reading = false;        // the worker has not handed its reads over yet
    std::function<void()> land;  // on the main thread, in the order asked
};

bool Workspace::readsAhead(const QString &path)
{
    struct stat st;
    return ::stat(PathBytes::toBytes(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
           && st.st_size >= readAheadBytes;
}

void Workspace::landAfter(std::function<void()> readOnWorker, std::function<void()> land)
{
    auto pending = std::make_shared<PendingOpen>();
    pending->land = std::move(land);
    opening_.push_back(pending);
    if (!readOnWorker) {
        landOpens(); // waits behind an earlier read
        return;
    }
    pending->reading = true;
    DecodedFile::openQueue().async([self = QPointer<Workspace>(this), pending, read = std::move(readOnWorker)] {
        read();
        MainQueue::async([self, pending] {
            pending->reading = false;
            if (self)
                self->landOpens();
        });
    });
}

void Workspace::openSoon(const QString &path, std::optional<qint64> line, qint64 column)
{
    const bool large = readsAhead(path);
    if (opening_.empty() && !large) {
        open(path, line, column);
        return;
    }
    if (!large) {
        landAfter({}, [this, path, line, column] { open(path, line, column); });
        return;
    }
    auto read = std::make_shared<std::optional<DecodedFile>>();
    auto readFile = [path, read, settings = TextCodec::Settings::current()] {
        *read = DecodedFile::read(path, std::nullopt, settings);
    };
    landAfter(std::move(readFile), [this, path, line, column, read] {
        openRead(path, read->has_value() ? &**read : nullptr, line, column, nullptr, true);
    });
}

void Workspace::whenOpened(std::function<void()> then)
{
    if (opening_.empty())
        then();
    else
        afterOpening_.push_back(std::move(then));
}

void Workspace::afterOpensSoFar(std::function<void()> then)
{
    if (opening_.empty())
        then();
    else
        landAfter({}, std::move(then));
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
        pending->land();
    }
    landingOpens_ = false;
    if (!opening_.empty())
        return;
    const std::vector<std::function<void()>> then = std::exchange(afterOpening_, {});
    for (const auto &call : then)
        call();
}
