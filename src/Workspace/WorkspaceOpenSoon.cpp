// Opening a large file by name without holding the window: its bytes are read and decoded on a
// worker (for 200 MB, most of that time is the kernel handing over the text's fresh pages), and
// the document is made on the main thread once they are there. The session's large files are
// read likewise before it is restored. Opens land in the order asked. Before a large file is
// read, what it will take is weighed against the machine's available memory: several large files
// opened at once can take the program past what the machine has, and then the system swaps or
// ends programs; past the share, the user chooses.
#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <sys/stat.h>

#include "Editor/DecodedFile.h"
#include "Platform/AvailableMemory.h"
#include "Platform/ByteSize.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Platform/SerialQueue.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

// The most units a file of `size` bytes opens into: one a byte within the limit; past it the
// file opens only as UTF-16, two bytes a unit.
qint64 textUnitsAtMost(qint64 size)
{
    return size > SafeFile::documentLimit() ? size / 2 : size;
}

}

struct Workspace::PendingOpen {
    bool reading = false;        // the worker has not handed its reads over yet
    QString file;                // the file it reads, standardized; empty when it reads none
    qint64 estimate = 0;         // the memory its document will take
    std::function<void()> land;  // on the main thread, in the order asked
};

std::optional<qint64> Workspace::regularFileSize(const QString &path)
{
    struct stat st;
    if (::stat(PathBytes::toBytes(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return qint64(st.st_size);
}

bool Workspace::readsAhead(const QString &path)
{
    const std::optional<qint64> size = regularFileSize(path);
    return size && *size >= readAheadBytes;
}

void Workspace::landAfter(std::function<void()> readOnWorker, std::function<void()> land, qint64 estimate,
                          const QString &file)
{
    auto pending = std::make_shared<PendingOpen>();
    pending->land = std::move(land);
    pending->estimate = estimate;
    pending->file = file;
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
    const std::optional<qint64> size = regularFileSize(path);
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A file open already, or read for an open asked before, is only shown: reading 200 MB
    // again would take the time and memory of a second copy for nothing.
    const auto beingRead = [this, &file] {
        return std::any_of(opening_.begin(), opening_.end(), [&file](const auto &pending) { return pending->file == file; });
    };
    const bool large = size && *size >= readAheadBytes && !documentOnFile(file) && !beingRead();
    if (opening_.empty() && !large) {
        open(path, line, column);
        return;
    }
    // Weighed here, before the worker reads it; a small one queued is weighed as it lands.
    if (large && !roomToOpen(path, *size, true))
        return;
    if (!large) {
        landAfter({}, [this, path, line, column] { open(path, line, column); });
        return;
    }
    auto read = std::make_shared<std::optional<DecodedFile>>();
    auto readFile = [path, read, settings = TextCodec::Settings::current()] {
        *read = DecodedFile::read(path, std::nullopt, settings);
        (*read)->indexLines();
    };
    landAfter(
        std::move(readFile),
        [this, path, line, column, read] {
            openRead(path, read->has_value() ? &**read : nullptr, line, column, nullptr, true);
        },
        memoryEstimate(textUnitsAtMost(*size)), file);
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
    heavyOpensAllowed_ = false;
    const std::vector<std::function<void()>> then = std::exchange(afterOpening_, {});
    for (const auto &call : then)
        call();
}

bool Workspace::roomToOpen(const QString &path, qint64 size, bool queued)
{
    // A file past what any text within the limit takes is refused as it is read: nothing to weigh.
    if (size < weighFromBytes || size > DecodedFile::byteLimit(SafeFile::documentLimit()) || heavyOpensAllowed_)
        return true;
    // A file open already is shown, not read again.
    if (documentOnFile(path))
        return true;
    std::optional<qint64> available = AvailableMemory::bytes();
    if (!available)
        return true;
    available = std::min(*available, qint64(1) << 50); // the share's product stays in range
    qint64 waiting = 0;
    int waitingFiles = 0;
    for (const auto &pending : opening_) {
        if (pending->estimate > 0) {
            waiting += pending->estimate;
            ++waitingFiles;
        }
    }
    const qint64 estimate = memoryEstimate(textUnitsAtMost(size));
    if (waiting + estimate <= *available * memorySharePercent / 100)
        return true;

    QString message = L("Abrirlo ocupa unos %1 de memoria").arg(ByteSize::text(estimate));
    if (waitingFiles > 0) {
        const QString together = ByteSize::text(waiting + estimate);
        message += waitingFiles == 1
                       ? L(" (%1 junto con el archivo que se está abriendo)").arg(together)
                       : L(" (%1 junto con los %2 archivos que se están abriendo)").arg(together).arg(waitingFiles);
    }
    message += L(" y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento "
                 "o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.")
                   .arg(ByteSize::text(*available));
    const Alerts::Response answer =
        Alerts::run({Alerts::Kind::choose, Alerts::Style::warning,
                     L("Abrir %1 puede agotar la memoria").arg(LiteralText::isolatedLine(QFileInfo(path).fileName())), message,
                     {L("Abrir igual"), L("Cancelar")}, {}, {}});
    if (answer.button != 0)
        return false;
    // One yes for the files opened together: the rest of them are not asked about.
    if (queued)
        heavyOpensAllowed_ = true;
    return true;
}
