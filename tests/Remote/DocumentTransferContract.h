#pragma once
// What remote documents' transfers do with every real client, as typed tests: the bytes go
// between the connection and the text, a local file or scratch space a block at a time, and a
// transfer stopped or failed on the way keeps the server's file and the local copy as they were,
// with nothing half-written beside them. A test program instantiates them with its backends:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Sftp, DocumentTransferContract, ::testing::Types<MyBackend>);
//
// A backend is built once per test and offers:
//   RemoteFileSystem &fs();             a connected client
//   QString root();                     an empty scratch folder (absolute path) that fs() may change
//   QString local(QString remotePath);  where the server keeps that path on this machine
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include "Editor/EncodedStream.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteTesting.h"

template <class Backend>
class DocumentTransferContract : public ::testing::Test
{
protected:
    Backend backend;
    RemoteFileSystem &fs() { return backend.fs(); }
    QString at(const QString &name) { return RemotePath::join(backend.root(), name); }

    QByteArray served(const QString &remotePath)
    {
        QFile file(backend.local(remotePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void serve(const QString &remotePath, const QByteArray &bytes)
    {
        QFile file(backend.local(remotePath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Every file in the server's folder, hidden ones too.
    QStringList servedFiles(const QString &remoteFolder)
    {
        return QDir(backend.local(remoteFolder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Two slices of the encoder or more, with characters outside ASCII on every line, and far
    // more than the 256 KiB after which the transfers below are stopped.
    static QString longText()
    {
        QString text;
        for (int i = 0; text.size() < std::max(EncodedStream::sliceUnits * 3 / 2, qsizetype(3) << 19); ++i)
            text += QStringLiteral("línea %1: año, pingüino y 5 € ").arg(i) + QString(i % 97, u'x') + u'\n';
        return text;
    }
    static QStringList cacheEntries(const QString &root)
    {
        QStringList names;
        for (const QString &site : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            names += QDir(root + u'/' + site).entryList(QDir::Files | QDir::Hidden);
        return names;
    }
};

TYPED_TEST_SUITE_P(DocumentTransferContract);

TYPED_TEST_P(DocumentTransferContract, ATextGoesUpAndDownInItsEncodingThroughTheLocalCopy)
{
    using RemoteTesting::offMain;
    const QString text = this->longText();
    struct Case {
        const char *encoding;
        LineEnding ending;
    };
    for (const Case c : {Case{"utf-8", LineEnding::lf}, Case{"windows-1252", LineEnding::crlf},
                         Case{"utf-16le", LineEnding::crlf}}) {
        SCOPED_TRACE(c.encoding);
        const TextEncodingOption option = *TextEncodingOption::find(QString::fromLatin1(c.encoding));
        const QByteArray bytes = TextCodec::encode(text, option, c.ending);
        const QString path = this->at("page.txt");
        QTemporaryDir cache;
        const QUuid site = QUuid::createUuid();

        const quint64 sent = offMain([&] {
            RemoteCache::Writer copy(site, path, cache.path());
            const quint64 n = RemoteDocumentTransfer::send(this->fs(), path, {TextSnapshot(text), option, c.ending}, copy);
            copy.commit(EditorDocument::RemoteStamp{n, std::nullopt});
            return n;
        });
        EXPECT_EQ(sent, quint64(bytes.size()));
        EXPECT_TRUE(this->served(path) == bytes);
        EXPECT_TRUE(RemoteCache::read(site, path, cache.path()) == bytes);

        QTemporaryDir down;
        const auto fetched = offMain([&] {
            RemoteCache::Writer copy(site, path, down.path());
            auto result = RemoteDocumentTransfer::fetch(this->fs(), path, copy, std::nullopt, std::nullopt, {});
            copy.commit(result.stamp);
            return result;
        });
        EXPECT_TRUE(fetched.decoded.text == text);
        EXPECT_EQ(fetched.decoded.encoding.id, option.id);
        EXPECT_EQ(fetched.decoded.lineEnding, c.ending);
        EXPECT_EQ(fetched.stamp.size, quint64(bytes.size()));
        EXPECT_TRUE(RemoteCache::read(site, path, down.path()) == bytes);
        EXPECT_EQ(RemoteCache::readStamp(site, path, down.path()), std::optional(fetched.stamp));

        // The server's text of a comparison, in the encoding asked for; its scratch file goes.
        QTemporaryDir scratch;
        const DecodedText compared =
            offMain([&] { return RemoteDocumentTransfer::fetchText(this->fs(), path, option, {}, scratch.path()); });
        EXPECT_TRUE(compared.text == text);
        EXPECT_TRUE(QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

TYPED_TEST_P(DocumentTransferContract, AStoppedTransferKeepsTheServersFileAndTheLocalCopy)
{
    using RemoteTesting::errorOf;
    const QString path = this->at("page.txt");
    const QByteArray old = "the server's text\n";
    this->serve(path, old);
    QTemporaryDir cache;
    const QUuid site = QUuid::createUuid();
    ASSERT_TRUE(RemoteCache::write(site, path, old, EditorDocument::RemoteStamp{quint64(old.size()), 1000}, cache.path()));
    const EditorDocument::TextToSave save{TextSnapshot(this->longText()), TextEncodingOption::utf8(), LineEnding::lf};

    std::stop_source stopUpload;
    const QString upload = errorOf([&] {
        RemoteCache::Writer copy(site, path, cache.path());
        RemoteDocumentTransfer::send(this->fs(), path, save, copy, [&](quint64 n) {
            if (n > 256 * 1024)
                stopUpload.request_stop();
        }, stopUpload.get_token());
    });
    EXPECT_EQ(upload, QStringLiteral("other exception: cancelled"));
    EXPECT_TRUE(this->served(path) == old);
    EXPECT_EQ(this->servedFiles(this->backend.root()), QStringList{"page.txt"});

    // Now a large file on the server, stopped on the way down.
    RemoteTesting::offMain([&] {
        RemoteCache::Writer copy(site, path, cache.path());
        RemoteDocumentTransfer::send(this->fs(), path, save, copy);
    });
    std::stop_source stopDownload;
    const QString download = errorOf([&] {
        RemoteCache::Writer copy(site, path, cache.path());
        RemoteDocumentTransfer::fetch(this->fs(), path, copy, std::nullopt, std::nullopt, {}, [&](quint64 n) {
            if (n > 256 * 1024)
                stopDownload.request_stop();
        }, stopDownload.get_token());
    });
    EXPECT_EQ(download, QStringLiteral("other exception: cancelled"));
    // Neither writer committed: the old copy and its stamp, and nothing half-written beside them.
    EXPECT_EQ(RemoteCache::read(site, path, cache.path()), std::optional(old));
    EXPECT_EQ(RemoteCache::readStamp(site, path, cache.path()),
              std::optional(EditorDocument::RemoteStamp{quint64(old.size()), 1000}));
    EXPECT_EQ(this->cacheEntries(cache.path()), QStringList{RemoteCache::fileName(path)});
}

TYPED_TEST_P(DocumentTransferContract, LocalFilesAndParkedCopiesGoUpWhole)
{
    using RemoteTesting::offMain;
    // Three blocks and a bit, of every byte value.
    const QByteArray bytes = RemoteTesting::randomBytes(3 * 1024 * 1024 + 17, 7);
    QTemporaryDir local;
    const QString file = local.filePath("site.css");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // Into folders that do not exist yet.
    const QString target = this->at("css/deep/site.css");
    EXPECT_EQ(offMain([&] { return RemoteDocumentTransfer::sendFile(this->fs(), file, target); }), quint64(bytes.size()));
    EXPECT_TRUE(this->served(target) == bytes);

    // A copy made on the server through scratch space, as duplicating does.
    QTemporaryDir scratch;
    const QString copy = this->at("copy.css");
    offMain([&] {
        RemoteCache::Writer parked = RemoteCache::Writer::scratch(scratch.path());
        this->fs().download(target, [&](const char *data, qsizetype n) { parked.append({data, n}); });
        this->fs().upload(copy, parked.source());
    });
    EXPECT_TRUE(this->served(copy) == bytes);
    EXPECT_TRUE(QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TYPED_TEST_P(DocumentTransferContract, ALocalFileThatFailsOnTheWayKeepsTheServersFile)
{
    const QByteArray old = "the server's text\n";
    const QString target = this->at("site.css");
    this->serve(target, old);
    QTemporaryDir local;
    const QString file = local.filePath("site.css");
    const QByteArray bytes = RemoteTesting::randomBytes(3 * 1024 * 1024, 8);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // The file grows past the size limit while it goes up: what went is not the file.
    SafeFile::setDocumentLimit(bytes.size() + 1024);
    bool grown = false;
    const QString error = RemoteTesting::errorOf([&] {
        RemoteDocumentTransfer::sendFile(this->fs(), file, target, [&](quint64 n) {
            if (n > 1024 * 1024 && !grown) {
                grown = true;
                QFile out(file);
                if (out.open(QIODevice::Append))
                    out.write(QByteArray(4096, 'x'));
            }
        });
    });
    SafeFile::setDocumentLimit(SafeFile::maxDocumentSize);
    EXPECT_TRUE(grown);
    EXPECT_EQ(error, QStringLiteral("No se pudo leer el archivo."));
    EXPECT_TRUE(this->served(target) == old);
    EXPECT_EQ(this->servedFiles(this->backend.root()), QStringList{"site.css"});
}

REGISTER_TYPED_TEST_SUITE_P(DocumentTransferContract, ATextGoesUpAndDownInItsEncodingThroughTheLocalCopy,
                            AStoppedTransferKeepsTheServersFileAndTheLocalCopy, LocalFilesAndParkedCopiesGoUpWhole,
                            ALocalFileThatFailsOnTheWayKeepsTheServersFile);
