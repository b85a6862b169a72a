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
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>

#include "Editor/DecodedFile.h"
#include "Editor/EncodedStream.h"
#include "Platform/ByteSize.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteTesting.h"
#include "support/TestEnvironment.h"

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
            const quint64 n = RemoteDocumentTransfer::send(this->fs(), path, {TextSnapshot(text), option, c.ending, {}}, copy);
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
    const EditorDocument::TextToSave save{TextSnapshot(this->longText()), TextEncodingOption::utf8(), LineEnding::lf, {}};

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

    // A saved UTF-16 document whose bytes pass the limit, its text within it, goes up as it
    // opens: a document's file may take twice the limit in bytes.
    const QString text(qsizetype(1) << 20, QChar(0x00f1));
    const QByteArray wide(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const QString wideFile = local.filePath("wide.txt");
    {
        QFile out(wideFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(wide);
    }
    {
        SafeFile::setDocumentLimit(text.size());
        const auto restore = qScopeGuard([] { SafeFile::setDocumentLimit(SafeFile::maxDocumentSize); });
        EXPECT_EQ(offMain([&] { return RemoteDocumentTransfer::sendFile(this->fs(), wideFile, this->at("wide.txt")); }),
                  quint64(wide.size()));
    }
    const QString wideTarget = this->at("wide.txt");
    EXPECT_TRUE(this->served(wideTarget) == wide);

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
    // The file grows past the size limit (twice the document limit, as a UTF-16 document's bytes
    // may be) while it goes up: what went is not the file.
    SafeFile::setDocumentLimit((bytes.size() + 1024) / 2);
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
    const QString most = ByteSize::text(DecodedFile::byteLimit(SafeFile::documentLimit()));
    SafeFile::setDocumentLimit(SafeFile::maxDocumentSize);
    EXPECT_TRUE(grown);
    EXPECT_EQ(error, TestSupport::named("site.css") + " pesa más de " + most + ".");
    EXPECT_TRUE(this->served(target) == old);
    EXPECT_EQ(this->servedFiles(this->backend.root()), QStringList{"site.css"});
}

// A client whose uploads let another client write between the upload and the rename.
class WriteBeforeRename : public RemoteFileSystem
{
public:
    WriteBeforeRename(RemoteFileSystem &inner, std::function<void()> other) : inner_(inner), other_(std::move(other)) {}
    bool isConnected() const override { return inner_.isConnected(); }
    void connect(std::stop_token stop = {}) override { inner_.connect(std::move(stop)); }
    QString home() override { return inner_.home(); }
    std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) override
    {
        return inner_.list(path, stop);
    }
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override
    {
        return inner_.read(path, progress, stop);
    }
    void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
               std::stop_token stop = {}) override
    {
        inner_.write(data, path, progress, stop);
    }
    std::optional<RemoteFileInfo> stat(const QString &path) override { return inner_.stat(path); }
    void mkdir(const QString &path) override { inner_.mkdir(path); }
    void rename(const QString &from, const QString &to) override { inner_.rename(from, to); }
    void remove(const QString &path, bool isDirectory) override { inner_.remove(path, isDirectory); }
    void chmod(const QString &path, quint32 mode) override { inner_.chmod(path, mode); }
    void close() override { inner_.close(); }
    quint64 download(const QString &path, const Sink &sink, const RemoteProgress &progress = {},
                     std::stop_token stop = {}) override
    {
        return inner_.download(path, sink, progress, stop);
    }
    quint64 upload(const QString &path, const Source &source, const RemoteProgress &progress = {},
                   std::stop_token stop = {}) override
    {
        Source seam = source;
        seam.beforeReplace = [&] {
            ++checks;
            other_();
            if (source.beforeReplace)
                source.beforeReplace();
        };
        return inner_.upload(path, seam, progress, stop);
    }
    int checks = 0;

private:
    RemoteFileSystem &inner_;
    std::function<void()> other_;
};

// Another client's write between the upload and the rename: the save stops there, the other
// text stays and nothing is left beside it. A copy put back with its old time and size (as
// `cp -p` or `rsync -t` do) is told by its bytes when the stamp was read within its second.
TYPED_TEST_P(DocumentTransferContract, ASaveNeverReplacesWhatAnotherClientWroteWhileItWent)
{
    using RemoteTesting::offMain;
    const QString path = this->at("shared.txt");
    const QByteArray opened = "the text as it was opened\n";
    // A second in the past, so the server's time of the text is known exactly.
    const QDateTime then = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600, Qt::UTC);
    const auto serveAt = [&](const QByteArray &bytes, bool keepTime) {
        this->serve(path, bytes);
        if (keepTime) {
            QFile file(this->backend.local(path));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(then, QFileDevice::FileModificationTime));
        }
    };
    struct Case {
        const char *what;
        QByteArray other; // empty: nobody writes
        bool keepsTime;
        bool readWithinItsSecond;
    };
    const Case cases[] = {
        {"another client's longer text", "another client's text, written while the save went\n", false, false},
        {"the same size put back with the old time", "THE TEXT AS IT WAS OPENED\n", true, true},
        {"nobody wrote, read within its second", {}, true, true},
        {"nobody wrote", {}, true, false},
    };
    const QString text = QStringLiteral("the text as saved, longer than the one opened\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        serveAt(opened, true);
        QTemporaryDir cache;
        const QUuid site = QUuid::createUuid();
        const auto stamp = offMain([&] {
            RemoteCache::Writer copy(site, path, cache.path());
            auto fetched = RemoteDocumentTransfer::fetch(this->fs(), path, copy, this->fs().stat(path), std::nullopt, {});
            copy.commit(fetched.stamp);
            return fetched.stamp;
        });
        ASSERT_EQ(stamp.modified, std::optional(then.toMSecsSinceEpoch()));
        RemoteDocumentTransfer::SendOptions options;
        options.known = RemoteDocumentTransfer::Known{
            stamp, *stamp.modified + (c.readWithinItsSecond ? 500 : 10000), site, cache.path()};
        WriteBeforeRename seam(this->fs(), [&] {
            if (!c.other.isEmpty())
                serveAt(c.other, c.keepsTime);
        });
        std::optional<RemoteFileInfo> changed;
        const QString error = RemoteTesting::errorOf([&] {
            RemoteCache::Writer copy(site, path, cache.path());
            try {
                RemoteDocumentTransfer::send(seam, path, {TextSnapshot(text), TextEncodingOption::utf8(), LineEnding::lf, {}},
                                             copy, {}, {}, options);
            } catch (const RemoteDocumentTransfer::ChangedMeanwhile &e) {
                changed = e.server();
                throw;
            }
        });
        EXPECT_EQ(seam.checks, 1);
        if (c.other.isEmpty()) {
            EXPECT_EQ(error, "no error");
            EXPECT_EQ(this->served(path), text.toUtf8());
        } else {
            ASSERT_TRUE(changed);
            EXPECT_EQ(changed->size, quint64(c.other.size()));
            EXPECT_EQ(error, TestSupport::named("shared.txt") + " cambió en el servidor mientras se subía; no se reemplazó.");
            EXPECT_EQ(this->served(path), c.other);
        }
        EXPECT_EQ(this->servedFiles(this->backend.root()), QStringList{"shared.txt"});
    }
}

// A file only its owner may read is never readable by others through its temporary file, not
// even while the bytes go, and keeps its mode.
TYPED_TEST_P(DocumentTransferContract, ATemporaryFileShowsNoMoreThanTheFileItReplaces)
{
    const QString path = this->at("private.conf");
    this->serve(path, "password = old\n");
    const QString local = this->backend.local(path);
    ASSERT_TRUE(QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray bytes = RemoteTesting::randomBytes(200000, 11);
    QList<uint> modes;
    auto source = RemoteFileSystem::sourceOf(bytes);
    RemoteFileSystem::Source watched = [&](qsizetype max) {
        for (const QFileInfo &entry : QDir(QFileInfo(local).path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            struct stat st {};
            if (entry.fileName() != QStringLiteral("private.conf")
                && ::stat(QFile::encodeName(entry.filePath()).constData(), &st) == 0)
                modes << (st.st_mode & 07777);
        }
        return source(max);
    };
    watched.rewind = source.rewind;
    RemoteTesting::offMain([&] { this->fs().upload(path, watched); });
    EXPECT_FALSE(modes.isEmpty());
    for (uint mode : modes)
        EXPECT_EQ(mode & 077, 0u) << mode;
    EXPECT_TRUE(this->served(path) == bytes);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(local).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

REGISTER_TYPED_TEST_SUITE_P(DocumentTransferContract, ATextGoesUpAndDownInItsEncodingThroughTheLocalCopy,
                            AStoppedTransferKeepsTheServersFileAndTheLocalCopy, LocalFilesAndParkedCopiesGoUpWhole,
                            ALocalFileThatFailsOnTheWayKeepsTheServersFile,
                            ASaveNeverReplacesWhatAnotherClientWroteWhileItWent,
                            ATemporaryFileShowsNoMoreThanTheFileItReplaces);
