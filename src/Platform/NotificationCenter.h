#pragma once
// A small notification centre keyed by name, like the platform one the program was designed
// around: posting delivers synchronously on the posting thread, to the observers registered
// for that name (and for that object, when an observer asked for one). Observers are held by
// tokens that remove them when destroyed.
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QObject;

struct Notification {
    QString name;
    const void *object = nullptr;
};

class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification &)>;

    // Removes its observer when destroyed or reset.
    class Token
    {
    public:
        Token() = default;
        Token(Token &&) noexcept = default;
        Token &operator=(Token &&) noexcept = default;
        ~Token() { reset(); }
        void reset();
        explicit operator bool() const { return center_ != nullptr; }

    private:
        friend class NotificationCenter;
        Token(NotificationCenter *c, quint64 id) : center_(c), id_(id) {}
        struct Null { void operator()(NotificationCenter *) const {} };
        std::unique_ptr<NotificationCenter, Null> center_;
        quint64 id_ = 0;
    };

    static NotificationCenter &shared();

    // `object` nullptr observes the name from any sender.
    [[nodiscard]] Token observe(const QString &name, const void *object, Handler handler);
    [[nodiscard]] Token observe(const QString &name, Handler handler) { return observe(name, nullptr, std::move(handler)); }

    void post(const QString &name, const void *object = nullptr);
    // Posts on the next turn of the main event loop.
    void postOnNextTurn(const QString &name, const void *object = nullptr);

    void removeObserver(quint64 id);

private:
    struct Entry {
        quint64 id;
        QString name;
        const void *object;
        std::shared_ptr<Handler> handler;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
    quint64 nextId_ = 1;
};

// Names posted through the centre.
namespace Notifications {
inline const QString preferencesChanged = QStringLiteral("ZudeZARPreferencesChanged");
inline const QString editorFoldsChanged = QStringLiteral("ZudeZAREditorFoldsChanged");
inline const QString editorDecorationsChanged = QStringLiteral("ZudeZAREditorDecorationsChanged");
inline const QString focusFindField = QStringLiteral("ZudeZARFocusFindField");
inline const QString focusSearchField = QStringLiteral("ZudeZARFocusSearchField");
inline const QString focusCommitMessage = QStringLiteral("ZudeZARFocusCommitMessage");
}
