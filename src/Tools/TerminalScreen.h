#pragma once
// What a terminal session needs of the terminal that runs its child on a pseudo-terminal and
// draws its screen. The views make it (TerminalManager::makeScreen, filled in at start-up), so
// the session, a model, sees no widget. Deleting a screen deletes its view and hangs up a child
// that still runs. Main thread only.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <sys/types.h>

class TerminalView;

class TerminalScreen
{
public:
    // What the terminal reports to its session.
    struct Events {
        // The program in the terminal set its title.
        std::function<void(const QString &title)> titleChanged;
        // The child ended by itself (not after hangUp).
        std::function<void()> ended;
    };
    using Factory = std::function<std::unique_ptr<TerminalScreen>(Events events)>;

    virtual ~TerminalScreen() = default;

    // The widget the bottom panel hosts.
    virtual TerminalView *view() const = 0;
    // Starts the child; `environment` holds "NAME=value" entries. A child that cannot start
    // writes why on the screen and ends at once.
    virtual bool startProcess(const QString &executable, const QStringList &arguments, const QStringList &environment,
                              const QString &argumentZero, const QString &folder) = 0;
    // The child's pid once started, until it is reaped; -1 otherwise.
    virtual pid_t processId() const = 0;
    // Bytes for the child, as if typed.
    virtual void send(const QByteArray &bytes) = 0;
    // Ends the child without reporting it as ended.
    virtual void hangUp() = 0;
    virtual void setTerminalFont(const QFont &font) = 0;
    virtual void setColors(const QColor &foreground, const QColor &background, const QColor &caret) = 0;
    virtual void setOptionAsMeta(bool on) = 0;
    // Takes the keyboard focus when it shows inside a window (not as a window of its own).
    virtual void focusIfShown() = 0;
};
