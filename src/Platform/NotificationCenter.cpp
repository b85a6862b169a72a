/*
 * Observers sit in one list behind a mutex, and a Token holds the id that removes its entry.
 * post() picks the matches under the lock but calls them with it released, so a handler may call
 * back into the centre.
 */
#include "Platform/NotificationCenter.h"

#include "Platform/MainQueue.h"

void NotificationCenter::Token::reset()
{
    if (center_) {
        center_->removeObserver(id_);
        // The deleter does nothing: this only forgets the centre, so a second reset() has no
        // effect.
        center_.reset();
    }
}

NotificationCenter &NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::observe(const QString &name, const void *object, Handler handler)
{
    std::lock_guard lock(mutex_);
    const quint64 id = nextId_++;
    // Shared, so a handler removed during its own call lives until it returns.
    entries_.push_back({id, name, object, std::make_shared<Handler>(std::move(handler))});
    return Token(this, id);
}

void NotificationCenter::removeObserver(quint64 id)
{
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [id](const Entry &e) { return e.id == id; });
}

void NotificationCenter::post(const QString &name, const void *object)
{
    // Copy the matching handlers first: a handler may add or remove observers.
    std::vector<std::pair<quint64, std::shared_ptr<Handler>>> targets;
    {
        std::lock_guard lock(mutex_);
        for (const Entry &e : entries_)
            if (e.name == name && (e.object == nullptr || e.object == object))
                targets.emplace_back(e.id, e.handler);
    }
    const Notification note{name, object};
    for (auto &[id, handler] : targets) {
        // An earlier handler may have removed this one since the copy was made.
        bool stillThere;
        {
            std::lock_guard lock(mutex_);
            stillThere = std::any_of(entries_.begin(), entries_.end(), [id = id](const Entry &e) { return e.id == id; });
        }
        if (stillThere)
            (*handler)(note);
    }
}

void NotificationCenter::postOnNextTurn(const QString &name, const void *object)
{
    // Only the address of `object` is kept, to be compared when the post runs.
    MainQueue::async([this, name, object] { post(name, object); });
}
