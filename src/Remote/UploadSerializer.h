#pragma once
// One write at a time to each remote file. While a job for a (site, path) runs, later jobs for
// it wait; of several waiting only the newest runs, and the ones it replaced finish with its
// result, so the server always ends with the newest bytes. Main thread only.
#include <QHash>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UploadSerializer
{
public:
    struct Key {
        QUuid site;
        QString path;
        friend bool operator==(const Key &, const Key &) = default;
    };
    // Empty on success, else the error text; `cancelled` when nothing was meant to be sent.
    struct Outcome {
        std::optional<QString> error;
        bool cancelled = false;
        bool ok() const { return !error && !cancelled; }
    };
    using Finish = std::function<void(const Outcome &)>;
    // Does the work and calls `finish` once, on the main thread, possibly later.
    using Job = std::function<void(Finish finish)>;

    void submit(const Key &key, Job job, Finish done);
    bool isRunning(const Key &key) const;

private:
    struct Slot {
        bool running = false;
        std::vector<Finish> runningDone;
        std::optional<Job> waiting;
        std::vector<Finish> waitingDone;
    };
    void start(const Key &key);

    QHash<Key, std::shared_ptr<Slot>> slots_;
};

size_t qHash(const UploadSerializer::Key &key, size_t seed = 0) noexcept;
