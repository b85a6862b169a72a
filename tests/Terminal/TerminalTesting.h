#pragma once
// A terminal manager over a private workspace whose shells are /bin/sh, with delays the test
// runs by hand, and helpers that wait for what a terminal shows.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <memory>
#include <unistd.h>

#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Tools/TerminalManager.h"
#include "Views/Panel/TerminalScreens.h"
#include "Views/Panel/TerminalView.h"
#include "Workspace/Workspace.h"
#include "support/EventLoop.h"

namespace TerminalTesting {

// Every line of a terminal, scrollback and screen.
inline QString allText(const TerminalView &view)
{
    QStringList lines;
    TerminalLine line;
    for (int i = 0; i < view.emulator().lineCount(); ++i) {
        view.emulator().readLine(i, line);
        lines.append(line.text());
    }
    return lines.join(QLatin1Char('\n'));
}

inline bool waitForText(const TerminalView &view, const QString &text)
{
    return TestSupport::waitUntil([&] { return allText(view).contains(text); });
}

// Waits until no process has the id (a zombie still has it).
inline bool processGone(qint64 pid)
{
    return TestSupport::waitUntil([&] { return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; });
}

class TerminalFixture : public ::testing::Test
{
protected:
    TerminalFixture()
        : store(dir.filePath("defaults.conf")), prefs(store), ws(std::make_unique<Workspace>(store, prefs)),
          terminals(std::make_unique<TerminalManager>(*ws, prefs))
    {
        TerminalScreens::install(*terminals);
        terminals->environment = [] {
            ChildEnvironment env;
            env.set("PATH", "/usr/bin:/bin");
            env.set("SHELL", "/bin/sh");
            env.set("HOME", QDir::homePath().toLocal8Bit());
            env.set("ENV", "");
            env.set("PS1", "$ ");
            return env;
        };
        terminals->sitePassword = [](const RemoteSite &) { return std::optional<QString>(); };
        terminals->after = [this](int ms, std::function<void()> work) { delayed.push_back({ms, std::move(work)}); };
    }
    ~TerminalFixture() override
    {
        terminals.reset();
        TestSupport::flushEvents();
        ws.reset();
        TestSupport::flushEvents();
    }

    // Runs the delays asked for so far.
    void runDelays()
    {
        auto now = std::move(delayed);
        delayed.clear();
        for (auto &d : now)
            d.second();
    }

    QTemporaryDir dir;
    UserDefaults store;
    Preferences prefs;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<TerminalManager> terminals;
    std::vector<std::pair<int, std::function<void()>>> delayed;
};

}
