#pragma once
// A command table over a private workspace, preferences and services, with helpers to put a
// document (with or without its editor) in front and to fill every hook with a recorder.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "Workspace/WorkspaceFixture.h"

namespace CommandTesting {

// One row of the product's command list (tests/data/App/commands.tsv).
struct ListedCommand {
    int position = 0;
    QString id, title, category, shortcut, rule, menu;
    bool checkMark = false;
};

inline std::vector<ListedCommand> listedCommands()
{
    std::vector<ListedCommand> rows;
    QFile file(QStringLiteral(ZUDEZAR_TEST_DATA "/App/commands.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 8)
            continue;
        rows.push_back({f[0].toInt(), f[1], f[2], f[3], f[4] == "-" ? QString() : f[4], f[5], f[7], f[6] == "✓"});
    }
    return rows;
}

class CommandFixture : public WorkspaceTesting::WorkspaceFixture
{
protected:
    CommandFixture() : registry(*ws, prefs, services) {}

    // Fills the whole-action hook of every row that has none of its own, counting runs by id.
    void fillEveryAction()
    {
        for (const auto &c : registry.all())
            services.actions[c.id] = [this, id = c.id] { ran << id; };
    }
    // A local document with its editor made, in front.
    std::shared_ptr<EditorDocument> documentWithEditor(const QString &name, const QString &text = {})
    {
        auto doc = localDocument(name, text);
        ws->add(doc, nullptr, true);
        ws->editorView(doc, ws->activePane());
        return doc;
    }
    bool enabled(const QString &id) const
    {
        const AppCommand *c = registry.find(id);
        return c && c->isEnabled();
    }
    void run(const QString &id)
    {
        const AppCommand *c = registry.find(id);
        ASSERT_NE(c, nullptr) << id.toStdString();
        c->run();
    }

    CommandServices services;
    CommandRegistry registry;
    QStringList ran;
};

}
