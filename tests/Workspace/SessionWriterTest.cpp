// Backups written by the session writer: the bytes on disk for texts held in many pieces, and a
// text UTF-8 cannot hold leaving the previous backup as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Text/TextSnapshot.h"
#include "Workspace/SessionWriter.h"

namespace {

// `parts` joined, each part a piece of its own.
TextSnapshot inPieces(const std::vector<QString> &parts)
{
    TextSnapshot text;
    for (const QString &part : parts)
        text = text.replaced(TextRange(text.length(), 0), TextSnapshot(part));
    return text;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class SessionWriterTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    SessionWriter writer{dir.filePath("session.json"), dir.path()};

    // A session naming the untitled document `id`, so that its backup is kept.
    static SessionData naming(const QUuid &id)
    {
        SessionData session;
        SessionData::Doc doc;
        doc.id = id;
        doc.kind = QStringLiteral("untitled");
        session.docs = {doc};
        return session;
    }
    SessionWriter::Result save(const QUuid &id, const TextSnapshot &text)
    {
        return writer.saveAndWait({{id, text, 1}}, naming(id));
    }
    QByteArray backupOf(const TextSnapshot &text, const QUuid &id = QUuid::createUuid())
    {
        EXPECT_TRUE(save(id, text).complete());
        return readAll(writer.backupPath(id));
    }
};

}

// The expected bytes were written by the writer as it encoded the flat text whole: UTF-8, no
// byte-order mark, every unit as it stands (a CR stays, line feeds stay line feeds).
TEST_F(SessionWriterTest, BackupBytesDoNotDependOnHowTheTextIsCut)
{
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // U+1D11E, a surrogate pair
    const struct {
        const char *name;
        std::vector<QString> parts;
        QByteArray expected;
    } cases[] = {
        {"empty", {}, QByteArray()},
        {"pair split between pieces",
         {QStringLiteral("a"), QString(clef[0]), QString(clef[1]) + QStringLiteral("b\n")},
         QByteArray("a\xF0\x9D\x84\x9E" "b\n")},
        {"CR and CRLF kept, accents, no final line feed",
         {QStringLiteral("uno\r\n"), QString::fromUtf8("dos ñandú\r"), QStringLiteral("\ntres")},
         QByteArray("uno\r\ndos \xC3\xB1" "and\xC3\xBA\r\ntres")},
        {"many one-unit pieces", {"x", "\n", "y", "\n", "\n", "z"}, QByteArray("x\ny\n\nz")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(backupOf(inPieces(c.parts)), c.expected) << c.name;
}

// Longer than one slice of the streaming encoder, with the pair split where a slice ends and
// the text cut into many pieces: the same bytes as the whole text encoded at once.
TEST_F(SessionWriterTest, ALongTextInPiecesIsWrittenWhole)
{
    QString line = QStringLiteral("función ") + QString::fromUtf8("\xF0\x9D\x84\x9E") + QStringLiteral("\n");
    QString flat;
    while (flat.size() < (qsizetype(3) << 20))
        flat += line;
    std::vector<QString> parts;
    for (qsizetype at = 0; at < flat.size(); at += 100'003)
        parts.push_back(flat.mid(at, 100'003));
    ASSERT_GT(parts.size(), 30u);
    EXPECT_EQ(backupOf(inPieces(parts)), flat.toUtf8());
}

TEST_F(SessionWriterTest, ALoneSurrogateLeavesTheOldBackup)
{
    const QUuid id = QUuid::createUuid();
    ASSERT_EQ(backupOf(TextSnapshot(QStringLiteral("guardado")), id), "guardado");
    QString lone = QStringLiteral("nuevo ");
    lone += QChar(0xD800);
    for (const TextSnapshot &text : {TextSnapshot(lone), inPieces({QStringLiteral("a\n"), QString(QChar(0xDC00))})}) {
        EXPECT_TRUE(save(id, text).failed.contains(id));
        EXPECT_EQ(readAll(writer.backupPath(id)), "guardado");
        // Nothing is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // the backup and the session
    }
}

// The data folder removed while the program runs: the next write makes it and its backups
// folder again (owner only), and writes the backup and the session into them.
TEST_F(SessionWriterTest, RemovedDataFolderIsMadeAgainAtTheNextWrite)
{
    const QString data = dir.filePath("data");
    SessionWriter inData(data + "/session.json", data + "/Backups");
    const QUuid id = QUuid::createUuid();
    ASSERT_TRUE(inData.saveAndWait({{id, TextSnapshot(QStringLiteral("first")), 1}}, naming(id)).complete());
    ASSERT_TRUE(QDir(data).removeRecursively());

    const SessionWriter::Result result = inData.saveAndWait({{id, TextSnapshot(QStringLiteral("second")), 2}}, naming(id));
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(readAll(inData.backupPath(id)), "second");
    EXPECT_TRUE(QFile::exists(data + "/session.json"));
    for (const QString &folder : {data, data + "/Backups"})
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x7777,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)
            << folder.toStdString();
}

// Edits are appended to the journal only of the backup this writer wrote and still on disk as
// it wrote it; otherwise the whole text is written and no journal is left to follow it.
TEST_F(SessionWriterTest, EditsGoToTheJournalOnlyOfTheBackupAsThisWriterWroteIt)
{
    const struct {
        const char *name;
        bool writtenBefore;
        bool changedBehind;
        bool journaled;
    } cases[] = {
        {"written before, untouched", true, false, true},
        {"never written by this writer", false, false, false},
        {"replaced behind its back", true, true, false},
    };
    for (const auto &c : cases) {
        const QUuid id = QUuid::createUuid();
        const QString journal = BackupJournal::pathFor(writer.backupPath(id));
        if (c.writtenBefore)
            ASSERT_TRUE(save(id, TextSnapshot(QStringLiteral("abc"))).complete()) << c.name;
        else
            ASSERT_TRUE(QFile(writer.backupPath(id)).open(QIODevice::WriteOnly)) << c.name; // an earlier run's
        if (c.changedBehind) {
            QFile::remove(writer.backupPath(id));
            QFile file(writer.backupPath(id));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("abc");
        }
        SessionWriter::Backup backup{id, TextSnapshot(QStringLiteral("abcd")), 2};
        backup.edits = std::vector<BackupJournal::Edit>{{3, 0, QStringLiteral("d")}};
        EXPECT_TRUE(writer.saveAndWait({backup}, naming(id)).complete()) << c.name;
        EXPECT_EQ(QFile::exists(journal), c.journaled) << c.name;
        EXPECT_EQ(readAll(writer.backupPath(id)), c.journaled ? "abc" : "abcd") << c.name;
    }
}
