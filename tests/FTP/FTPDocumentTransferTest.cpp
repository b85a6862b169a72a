// Remote documents' transfers against a real server: a text of several megabytes down into the
// local copy and decoded, and up encoded a slice at a time, in the document's encoding and line
// ending; a stopped transfer keeps the server's file and the local copy as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Editor/EncodedStream.h"
#include "FTPServer.h"
#include "Remote/FTPClient.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteTesting.h"

namespace {

using FTPTesting::Server;
using RemoteTesting::errorOf;
using RemoteTesting::offMain;

// Reads the file from the server's own folder on disk, not through FTP, so a fault in the client's
// download can't hide one in its upload. A file that can't be opened gives "(missing)", which
// differs from the bytes the tests expect and from an empty file.
QByteArray served(const QString &remotePath)
{
    QFile file(FTPTesting::servedRoot() + remotePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Two slices of the encoder, with characters outside ASCII on every line.
QString longText()
{
    QString text;
    // The length is counted in UTF-16 units and the loop ends with the first line past one and a
    // half slices, so the encoder has to cross a slice boundary. The run of 0 to 96 x's varies the
    // line lengths.
    for (int i = 0; text.size() < EncodedStream::sliceUnits * 3 / 2; ++i)
        text += QStringLiteral("línea %1: año, pingüino y 5 € ").arg(i) + QString(i % 97, u'x') + u'\n';
    return text;
}

// Lists the files one level down, in the folders directly under the cache root, without their
// folder names. Hidden files count too, so a leftover with a dot name would show up.
QStringList cacheEntries(const QString &root)
{
    QStringList names;
    for (const QString &site : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        names += QDir(root + u'/' + site).entryList(QDir::Files | QDir::Hidden);
    return names;
}

}

TEST(FTPDocumentTransferTest, ATextGoesUpAndDownInItsEncodingThroughTheLocalCopy)
{
    const QString text = longText();
    struct Case {
        const char *encoding;
        LineEnding ending;
    };
    // One encoding of variable width, one of a single byte and one of two-byte units. Every
    // character of longText, "€" included, exists in windows-1252, so the text can come back
    // unchanged from all three.
    for (const Case c : {Case{"utf-8", LineEnding::lf}, Case{"windows-1252", LineEnding::crlf},
                         Case{"utf-16le", LineEnding::crlf}}) {
        SCOPED_TRACE(c.encoding);
        // The result is dereferenced without a check, so a new case must name an encoding that
        // find knows.
        const TextEncodingOption option = *TextEncodingOption::find(QString::fromLatin1(c.encoding));
        const QByteArray bytes = TextCodec::encode(text, option, c.ending);
        const QString path = FTPTesting::scratchFolder() + "/page.txt";
        QTemporaryDir cache;
        const QUuid site = QUuid::createUuid();
        FTPClient ftp(FTPTesting::site(Server::plain));
        ftp.setPassword(FTPTesting::password);

        const quint64 sent = offMain([&] {
            RemoteCache::Writer copy(site, path, cache.path());
            const quint64 n = RemoteDocumentTransfer::send(ftp, path, {text, option, c.ending}, copy);
            // The copy becomes the cached one by this commit, after send has returned; the stamp
            // takes its size from send's count.
            copy.commit(EditorDocument::RemoteStamp{n, std::nullopt});
            return n;
        });
        EXPECT_EQ(sent, quint64(bytes.size()));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes on a failure.
        EXPECT_TRUE(served(path) == bytes);
        EXPECT_TRUE(RemoteCache::read(site, path, cache.path()) == bytes);

        // A second, empty cache: the read after the download can't be answered by the copy the
        // upload left.
        QTemporaryDir down;
        const auto fetched = offMain([&] {
            RemoteCache::Writer copy(site, path, down.path());
            auto result = RemoteDocumentTransfer::fetch(ftp, path, copy, std::nullopt, std::nullopt, {});
            copy.commit(result.stamp);
            return result;
        });
        EXPECT_TRUE(fetched.decoded.text == text);
        EXPECT_EQ(fetched.decoded.encoding.id, option.id);
        EXPECT_EQ(fetched.decoded.lineEnding, c.ending);
        EXPECT_EQ(fetched.stamp.size, quint64(bytes.size()));
        EXPECT_TRUE(RemoteCache::read(site, path, down.path()) == bytes);
        EXPECT_EQ(RemoteCache::readStamp(site, path, down.path()), std::optional(fetched.stamp));
    }
}

TEST(FTPDocumentTransferTest, AStoppedTransferKeepsTheServersFileAndTheLocalCopy)
{
    const QString path = FTPTesting::scratchFolder() + "/page.txt";
    const QByteArray old = "the server's text\n";
    {
        QFile file(FTPTesting::servedRoot() + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QTemporaryDir cache;
    const QUuid site = QUuid::createUuid();
    // The starting copy has a stamp of 18 bytes and 1000, values that neither stopped transfer
    // would produce, so the checks at the end can tell whether it was replaced.
    ASSERT_TRUE(RemoteCache::write(site, path, old, EditorDocument::RemoteStamp{quint64(old.size()), 1000}, cache.path()));
    FTPClient ftp(FTPTesting::site(Server::plain));
    ftp.setPassword(FTPTesting::password);
    const QString text = longText();
    const EditorDocument::TextToSave save{text, TextEncodingOption::utf8(), LineEnding::lf};

    std::stop_source stopUpload;
    const QString upload = errorOf([&] {
        RemoteCache::Writer copy(site, path, cache.path());
        // The stop is asked for from the progress callback, once more than 256 KiB are reported.
        // The text must stay well above that size, or the transfer would finish before being
        // stopped.
        RemoteDocumentTransfer::send(ftp, path, save, copy, [&](quint64 n) {
            if (n > 256 * 1024)
                stopUpload.request_stop();
        }, stopUpload.get_token());
    });
    EXPECT_EQ(upload, QStringLiteral("other exception: cancelled"));
    EXPECT_TRUE(served(path) == old);
    // Hidden files are included, so a partial upload left under a temporary name would fail here.
    EXPECT_EQ(QDir(FTPTesting::servedRoot() + RemotePath::parent(path)).entryList(QDir::Files | QDir::Hidden),
              QStringList{"page.txt"});

    // Now a large file on the server, stopped on the way down.
    offMain([&] {
        // This writer is deliberately left without a commit: the server gets the large text while
        // the cache keeps the old one, which the checks below rely on.
        RemoteCache::Writer copy(site, path, cache.path());
        RemoteDocumentTransfer::send(ftp, path, save, copy);
    });
    std::stop_source stopDownload;
    const QString download = errorOf([&] {
        RemoteCache::Writer copy(site, path, cache.path());
        RemoteDocumentTransfer::fetch(ftp, path, copy, std::nullopt, std::nullopt, {}, [&](quint64 n) {
            if (n > 256 * 1024)
                stopDownload.request_stop();
        }, stopDownload.get_token());
    });
    EXPECT_EQ(download, QStringLiteral("other exception: cancelled"));
    // Neither writer committed: the old copy and its stamp, and nothing half-written beside them.
    EXPECT_EQ(RemoteCache::read(site, path, cache.path()), std::optional(old));
    EXPECT_EQ(RemoteCache::readStamp(site, path, cache.path()),
              std::optional(EditorDocument::RemoteStamp{quint64(old.size()), 1000}));
    // One entry, the copy itself: an abandoned writer must take its temporary file with it.
    EXPECT_EQ(cacheEntries(cache.path()), QStringList{RemoteCache::fileName(path)});
}
