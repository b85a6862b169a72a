#pragma once
// What running a file and the browser commands need of parts built around them: the terminals,
// the local server and the PHP interpreter lookup. Each hook stays empty until its part fills
// it at start-up, before the tool commands are installed; a row whose hook is empty stays
// disabled. Main thread only.
#include <QString>

#include <functional>
#include <optional>

class EditorDocument;

struct RunServices {
    // Terminals: opens a new local terminal tab in `folder` titled `title`, shows the terminal
    // panel and types `commandLine` and a line feed once the shell is ready. `ended` runs on the
    // main thread when that terminal session ends. False when no tab opened.
    std::function<bool(const QString &commandLine, const QString &folder, const QString &title,
                       std::function<void()> ended)>
        runInTerminal;
    // Local server: opens the document in the web browser.
    std::function<void(EditorDocument &document)> openInBrowser;
    // Local server: stops the PHP server.
    std::function<void()> stopServer;
    // Linter: the PHP interpreter's path; none when none is found.
    std::function<std::optional<QString>()> phpPath;

    static RunServices &shared();
};
