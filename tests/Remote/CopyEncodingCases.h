#pragma once
// A remote document's text read back into it from what the server or the local copy holds,
// over a real server: files whose bytes a guess reads in another encoding than the one the
// document has (windows-1252 that reads as UTF-8, ISO-8859-15 chosen over the fallback,
// UTF-16 without a mark whose text has no NUL). Each is opened (and reopened with an encoding,
// or saved, as the user did), then its text comes back by each way there is: as it stands, from
// the session at the next start, and as the server's side of a comparison. The encoding shown
// and the text are the document's, and a save sends the bytes as they were with only the new
// ones added.
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteManager.h"
#include "Workspace/Alerts.h"
#include "Workspace/WindowServices.h"
#include "Workspace/WorkspaceFiles.h"
#include "Workspace/WorkspaceFixture.h"
#include "support/EventLoop.h"

namespace RemoteTesting {

// The server as a test program reaches it.
struct CopyEncodingServer {
    std::function<QString(const QString &name)> pathOf; // a remote path in a scratch folder
    std::function<void(const QString &path, const QByteArray &bytes)> serve;
    std::function<QByteArray(const QString &path)> served;
    std::function<std::shared_ptr<EditorDocument>(const QString &path)> open;
};

inline QByteArray utf16LE(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The table runs each case every way its text comes back. The manager's workspace is `ws`;
// `again` makes the workspace of the next start.
inline void checkCopyEncodings(RemoteManager &manager, Workspace &ws, const QUuid &siteID, const QString &cacheRoot,
                               const std::function<std::unique_ptr<Workspace>()> &again,
                               const CopyEncodingServer &server)
{
    struct Case {
        const char *what;
        QByteArray served;                 // the server's file when it is opened
        std::optional<QString> reopenedAs; // the encoding the user reopens it with
        std::optional<QString> saved;      // a text the user saves then
        QString encoding;                  // the document's encoding after that
        QString text;                      // its text
        QByteArray held;                   // what the server holds then
        QByteArray bang;                   // "!" in that encoding
    };
    const QByteArray cp1252 = "caf\xC3\xA9 \xC3\xB1\n"; // "café ñ" in UTF-8
    const QByteArray latin9 = "precio: 10 \xA4\n";      // "¤" in windows-1252, "€" in ISO-8859-15
    const QString russian = QStringLiteral("привет");     // no unit with a NUL byte in UTF-16
    const Case cases[] = {
        {"windows-1252 that reads as UTF-8", cp1252, QStringLiteral("windows-1252"), std::nullopt,
         QStringLiteral("windows-1252"), QStringLiteral("cafÃ© Ã±\n"), cp1252, "!"},
        {"ISO-8859-15 chosen over the fallback", latin9, QStringLiteral("iso-8859-15"), std::nullopt,
         QStringLiteral("iso-8859-15"), QStringLiteral("precio: 10 €\n"), latin9, "!"},
        {"UTF-16 without a mark and without a NUL", utf16LE(QStringLiteral("hola mundo\n")), std::nullopt, russian,
         QStringLiteral("utf-16le-nobom"), russian, utf16LE(russian), QByteArray("!\0", 2)},
    };
    enum class Way { asItStands, restored, compared };
    const struct {
        Way way;
        const char *what;
    } ways[] = {{Way::asItStands, "as it stands"}, {Way::restored, "restored at the next start"},
                {Way::compared, "the server's side of a comparison"}};

    std::vector<Alerts::Request> asked;
    std::vector<int> answers;
    Alerts::setResponder([&](const Alerts::Request &request) {
        asked.push_back(request);
        // Unless told otherwise, the first button (a connection's password question).
        const int button = answers.empty() ? 0 : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return Alerts::Response{button, {}};
    });
    QStringList compared;
    WindowServices::shared().compare = [&](const QString &server, const QString &, const QString &, const QString &) {
        compared << server;
    };
    FileServices &files = FileServices::shared();
    files.siteExists = [siteID](const QUuid &id) { return id == siteID; };
    files.cachedRemoteText = [&manager](const RemoteRef &ref, const std::optional<TextEncodingOption> &recorded) {
        return manager.cachedText(ref, recorded);
    };
    files.cachedRemoteStamp = [cacheRoot](const RemoteRef &ref) {
        return RemoteCache::readStamp(ref.siteID, ref.path, cacheRoot);
    };
    const auto restore = qScopeGuard([] {
        Alerts::setResponder(nullptr);
        WindowServices::shared().compare = nullptr;
        FileServices &files = FileServices::shared();
        files.siteExists = nullptr;
        files.cachedRemoteText = nullptr;
        files.cachedRemoteStamp = nullptr;
    });
    const auto idle = [](EditorDocument &doc) { return TestSupport::waitUntil([&] { return !doc.statusBusy(); }); };
    const auto save = [&](EditorDocument &doc, const QString &text) {
        doc.setText(text, false);
        doc.noteUnsavedChange();
        return manager.upload(doc) && idle(doc);
    };

    int n = 0;
    for (const Case &c : cases) {
        for (const auto &w : ways) {
            SCOPED_TRACE(std::string(c.what) + ", " + w.what);
            const QString path = server.pathOf(QStringLiteral("copy-%1.txt").arg(++n));
            server.serve(path, c.served);
            std::shared_ptr<EditorDocument> doc = server.open(path);
            ASSERT_TRUE(doc);
            asked.clear();
            if (c.reopenedAs) {
                const auto chosen = TextEncodingOption::find(*c.reopenedAs);
                ASSERT_TRUE(chosen);
                manager.reload(*doc, *doc->remote(), *chosen);
                ASSERT_TRUE(idle(*doc));
            }
            if (c.saved) {
                ASSERT_TRUE(save(*doc, *c.saved));
            }
            ASSERT_EQ(server.served(path), c.held);
            std::unique_ptr<Workspace> next;
            if (w.way == Way::restored) {
                ASSERT_TRUE(ws.saveSessionNow());
                ws.close(doc, nullptr, true);
                TestSupport::flushEvents();
                next = again();
                next->restoreSession();
                TestSupport::flushEvents();
                ASSERT_EQ(next->documents().size(), 1u);
                doc = next->documents()[0];
            }
            if (w.way == Way::compared) {
                // Someone adds a "!" on the server: its side of the comparison is read as the
                // document reads its file, and nothing is written.
                server.serve(path, c.held + c.bang);
                answers = {1}; // Comparar
                compared.clear();
                ASSERT_TRUE(save(*doc, doc->text() + QStringLiteral("?")));
                ASSERT_EQ(asked.size(), 1u);
                EXPECT_EQ(compared, QStringList{c.text + QStringLiteral("!")});
                EXPECT_EQ(server.served(path), c.held + c.bang);
            } else {
                EXPECT_EQ(doc->encoding().id, c.encoding);
                EXPECT_EQ(doc->text(), c.text);
                // The bytes that were there stay as they were; only the new "!" is added.
                ASSERT_TRUE(save(*doc, doc->text() + QStringLiteral("!")));
                EXPECT_TRUE(asked.empty()) << asked.front().title.toStdString();
                EXPECT_EQ(server.served(path), c.held + c.bang);
                EXPECT_FALSE(doc->isDirty());
            }
            if (next) {
                next->close(doc, nullptr, true);
                next.reset();
            } else {
                ws.close(doc, nullptr, true);
            }
            TestSupport::flushEvents();
        }
    }
}

}
