/*
 * Keeps a slot per key with at most one running and one waiting job. `submit` fills the waiting
 * side, `start` moves it to the running side, and the callback given to the job passes its outcome
 * to the callers and turns to what came in meanwhile.
 */
#include "Remote/UploadSerializer.h"

size_t qHash(const UploadSerializer::Key &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.site, key.path);
}

void UploadSerializer::submit(const Key &key, Job job, Finish done)
{
    auto &slot = slots_[key];
    if (!slot)
        slot = std::make_shared<Slot>();
    // With A running, B then C submitted: B is dropped unrun, and both callers get C's outcome.
    slot->waiting = std::move(job);
    slot->waitingDone.push_back(std::move(done));
    if (!slot->running)
        start(key);
}

bool UploadSerializer::isRunning(const Key &key) const
{
    const auto slot = slots_.value(key);
    return slot && slot->running;
}

void UploadSerializer::start(const Key &key)
{
    const auto slot = slots_.value(key);
    if (!slot || !slot->waiting) {
        slots_.remove(key);
        return;
    }
    slot->running = true;
    Job job = std::move(*slot->waiting);
    slot->waiting.reset();
    slot->runningDone = std::move(slot->waitingDone);
    slot->waitingDone.clear();
    auto finished = std::make_shared<bool>(false);
    job([this, key, slot, finished](const Outcome &outcome) {
        // A second call would otherwise finish the next run's callers.
        if (*finished)
            return;
        *finished = true;
        const auto done = std::move(slot->runningDone);
        slot->runningDone.clear();
        slot->running = false;
        for (const auto &call : done)
            if (call)
                call(outcome);
        start(key);
    });
}
