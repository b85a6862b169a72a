/*
 * FilesFixture gives each test a temporary folder, settings stored inside it and a workspace whose
 * editors are FakeEditor objects. A test puts bytes on disk with write(), opens them through ws,
 * edits with type() and checks the outcome with read(), backupFiles() or editor(). The support
 * folder and FileServices::shared() outlive a single test, so both are reset before the workspace
 * is made. Replacing ws with another makeWorkspace() plays the part of a next start over the same
 * settings.
 */
#pragma once
// A workspace over private stores with the file operations installed, scripted file panels,
// editors that remember their caret and scroll line without being widgets, and a fresh support
// folder (no session, no backups) for every test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Editor/DocumentTextView.h"
#include "Platform/SafeFile.h"
#include "Platform/UserDefaults.h"
#include "Syntax/Languages.h"
#include "Workspace/Session.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"
#include "support/EventLoop.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPanels.h"

namespace FilesTesting {

using TestSupport::flushEvents;

// The text view handle of a fake editor: it keeps a selection and edits nothing itself.
class FakeTextLink : public DocumentTextView
{
public:
    TextStorage *textStorage() const override { return nullptr; }
    bool shouldChangeText(TextRange, const QString &) override { return false; }
    void didChangeText() override {}
    TextRange selectedRange() const override { return selection; }
    void setSelectedRange(TextRange range) override { selection = range; }
    // Keeps the first range only; an empty list leaves a default TextRange.
    void setSelectedRanges(const TextRanges &ranges) override { selection = ranges.value(0); }
    TextRange selection;
};

class FakeEditor : public PaneEditor, public EditorNavigation
{
public:
    FakeEditor(std::shared_ptr<EditorDocument> d, QUuid pane) : doc(std::move(d)), pane(pane) {}
    EditorDocument *document() const override { return doc.get(); }
    QUuid paneID() const override { return pane; }
    QWidget *widget() override { return nullptr; }
    DocumentTextView *textLink() override { return &link; }
    TextRanges selectedRanges() const override { return {link.selection}; }
    // Counts each position as one column, tabs included: offset 12 on a line starting at 10 gives
    // 2.
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return offset - lineStart; }
    void focusTextView() override {}
    void tearDown() override {}
    // The editor deletes itself, so it must come from new, as the factory in makeWorkspace() does,
    // and must not be used afterwards.
    void dispose() override { delete this; }

    void goToLine(qint64 line, qint64 column) override { wentTo = {line, column}; }
    qint64 firstVisibleLine() const override { return top; }
    void scrollToLine(qint64 line) override { top = line; }
    // Changes the selection only when asked to select, and never moves top, so a test sees
    // scrolling only from scrollToLine().
    void reveal(TextRange range, bool select) override
    {
        if (select)
            link.selection = range;
    }

    std::shared_ptr<EditorDocument> doc;
    QUuid pane;
    FakeTextLink link;
    qint64 top = 0;
    std::optional<std::pair<qint64, qint64>> wentTo;
};

using TestSupport::ScriptedPanels;

// Lowers the opening limit while in scope, so that files past it can be small.
struct DocumentLimit {
    explicit DocumentLimit(qint64 bytes) { SafeFile::setDocumentLimit(bytes); }
    // Goes back to the built-in maximum, not to the limit set before, so keep one of these in
    // scope at a time.
    ~DocumentLimit() { SafeFile::setDocumentLimit(SafeFile::maxDocumentSize); }
};

class FilesFixture : public ::testing::Test
{
protected:
    FilesFixture() : store(dir.filePath(".defaults.conf")), prefs(store)
    {
        // Open to every user: the permission tests run their bodies as nobody.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        clearSupportFolder();
        FileServices::shared() = {};
        ws = makeWorkspace();
    }
    ~FilesFixture() override
    {
        // The workspace goes first, while store and prefs still exist; pending events then run
        // before the services are reset.
        ws.reset();
        flushEvents();
        FileServices::shared() = {};
    }

    std::unique_ptr<Workspace> makeWorkspace()
    {
        auto w = std::make_unique<Workspace>(store, prefs);
        w->installFileOperations();
        w->setEditorFactory([](const std::shared_ptr<EditorDocument> &d, const QUuid &p) { return new FakeEditor(d, p); });
        return w;
    }

    // Leaves the copies of interrupted in-place saves alone; tests that make them remove that
    // folder themselves.
    static void clearSupportFolder()
    {
        QFile::remove(SessionData::filePath());
        QDir support(AppPaths::support());
        for (const QString &name : support.entryList({"session.unreadable-*"}, QDir::Files))
            support.remove(name);
        QDir backups(AppPaths::backups());
        for (const QString &name : backups.entryList(QDir::Files | QDir::Hidden))
            backups.remove(name);
    }
    static QStringList backupFiles()
    {
        return QDir(AppPaths::backups()).entryList(QDir::Files, QDir::Name);
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    // Truncates an existing file rather than replacing it, so its other hard links show the new
    // bytes too.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path(name);
    }
    // A file that can't be opened gives a marker text, so it isn't mistaken for an empty one.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Types at the end of the document, as the editor would, and lets it turn dirty.
    static void type(EditorDocument &doc, const QString &text)
    {
        // A zero-length range at the end inserts: with "abc" stored, it is position 3, length 0.
        doc.storage().replace(TextRange(doc.storage().length(), 0), text);
        flushEvents();
    }
    FakeEditor *editor(const EditorDocument &doc, const Pane &pane, const Workspace *in = nullptr) const
    {
        // The cast holds because makeWorkspace() installs a factory that makes nothing but
        // FakeEditor.
        return static_cast<FakeEditor *>((in ? in : ws.get())->cachedEditor(doc.id(), pane.id()));
    }

    // Must stay declared before store and prefs: the store's path comes from it, and reverse
    // destruction removes the folder last.
    QTemporaryDir dir{QDir::tempPath() + "/zz-files-XXXXXX"};
    UserDefaults store;
    Preferences prefs;
    ScriptedPanels panels;
    std::unique_ptr<Workspace> ws;
};

}
