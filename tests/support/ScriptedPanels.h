#pragma once
// File panels that answer from a script and record what they were asked. While one lives it
// is the program's panels, so a test that stops half-way never leaves a dangling one behind.
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "Workspace/WorkspaceFiles.h"

namespace TestSupport {

class ScriptedPanels : public FilePanels
{
public:
    ScriptedPanels() { FilePanels::setShared(this); }
    ~ScriptedPanels() override { FilePanels::setShared(nullptr); }
    ScriptedPanels(const ScriptedPanels &) = delete;
    ScriptedPanels &operator=(const ScriptedPanels &) = delete;

    QStringList chooseToOpen(const OpenOptions &options) override
    {
        opened.push_back(options);
        return openAnswer;
    }
    // The next answer of `saveAnswers`, one per panel; a none in it, or none left, cancels.
    std::optional<QString> chooseToSave(const SaveOptions &options) override
    {
        saved.push_back(options);
        if (saveAnswers.empty())
            return std::nullopt;
        std::optional<QString> answer = std::move(saveAnswers.front());
        saveAnswers.pop_front();
        return answer;
    }
    void reveal(const QString &path) override { revealed << path; }
    void print(const QString &title, const QString &text) override { printed.push_back({title, text}); }

    // What every open panel answers; empty: cancelled.
    QStringList openAnswer;
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<OpenOptions> opened;
    std::vector<SaveOptions> saved;
    QStringList revealed;
    std::vector<std::pair<QString, QString>> printed;
};

}
