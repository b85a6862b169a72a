// Editor document speed against floors measured in the same run.
//
//   zz-document-bench [FOLDER]
//
// 1. Saving a 200 MB document (windows-1252, CRLF) with writeLocal, against write(2) of the
//    same bytes into a new file of the same folder, with and without fsync (writeLocal syncs
//    the file before it replaces the old one). FOLDER (default: a temporary folder) should be
//    on the disk where documents live. Then the same save with "trimTrailingOnSave" on and
//    nothing to trim, after an edit in the middle (a text of several pieces): its time and how
//    far the resident peak rises above the document.
// 2. The symbol list of a 10 MB PHP file, against one line-index pass over the same text.
// 3. The symbol list of a 200 MB JavaScript document after an edit in its middle (a text of
//    several pieces): symbols() as it reads the pieces, against the earlier way (a flat copy of
//    the text, then the patterns over it) and the flat copy alone, in the same run; time and
//    the resident peak over the file's bytes.
// 4. The edit handler on a 200 MB document with 1000 bookmarks and 1000 collapsed folds:
//    the time of an edit through the document minus the same edit on a bare text storage.
//    Typing at one place and edits at random places (the line index's worst case) apart.
// 5. Reloading a 200 MB ASCII file whose document is windows-1252, which keeps windows-1252:
//    reloadFromDisk, and its decoding against the earlier way (the guess, then the document's
//    encoding decoding the file again, the two texts compared) and one guessing decode alone,
//    in the same run; time and how far the resident peak rises.
#include "BenchSupport.h"
#include "Editor/DecodedFile.h"
#include "Editor/EditorDocument.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

void writeBytes(const QByteArray &path, const QByteArray &bytes, bool sync)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror("open");
        std::exit(1);
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(std::min<qsizetype>(bytes.size() - done, 1 << 30)));
        if (n <= 0) {
            std::perror("write");
            std::exit(1);
        }
        done += n;
    }
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

// About `units` UTF-16 units of Spanish-looking prose in lines of 40 to 100 characters.
QString prose(qsizetype units)
{
    static const char16_t *const words[] = {u"el", u"código", u"función", u"año", u"señal", u"texto", u"línea",
                                            u"editor", u"archivo", u"guardar", u"más", u"canción"};
    QString s;
    s.reserve(units + 128);
    QRandomGenerator rng(7);
    qsizetype lineStart = 0;
    while (s.size() < units) {
        s += QString::fromUtf16(words[rng.bounded(12)]);
        if (s.size() - lineStart > 40 + qsizetype(rng.bounded(60))) {
            s += QLatin1Char('\n');
            lineStart = s.size();
        } else {
            s += QLatin1Char(' ');
        }
    }
    s.truncate(units);
    return s;
}

QString php(qsizetype units)
{
    QString s;
    s.reserve(units + 1024);
    s += QStringLiteral("<?php\n");
    for (int n = 0; s.size() < units; ++n) {
        s += QStringLiteral("/** Repository number %1. */\nfinal class Repository%1 extends Base\n{\n").arg(n);
        for (int m = 0; m < 6; ++m)
            s += QStringLiteral("    public static function find%1($id, array $options = [])\n    {\n"
                                "        $rows = $this->query('SELECT * FROM t WHERE id = ?', [$id]);\n"
                                "        foreach ($rows as $row) {\n            if ($row['ok']) { return $row; }\n"
                                "        }\n        return null;\n    }\n\n")
                     .arg(m);
        s += QStringLiteral("}\n\nfunction helper%1($value)\n{\n    return strtoupper(trim($value));\n}\n\n").arg(n);
    }
    return s;
}

void saving(const QString &folder)
{
    const QString text = prose(qsizetype(200) << 20);
    auto doc = std::make_unique<EditorDocument>(text, DocOrigin::untitled(), Languages::plain(),
                                                TextEncodingOption::byID(QStringLiteral("windows-1252")),
                                                LineEnding::crlf, [](std::function<void()>) {});
    const QString path = folder + QStringLiteral("/saved.txt");
    QByteArray encoded;
    const double encode = bestSeconds(3, [&] { encoded = doc->encodedData(false); });
    const double save = bestSeconds(3, [&] { doc->writeLocal(path, false); });
    doc->stopWatching();
    const QByteArray floorPath = QFile::encodeName(folder + QStringLiteral("/floor.txt"));
    const double plain = bestSeconds(3, [&] { writeBytes(floorPath, encoded, false); });
    const double synced = bestSeconds(3, [&] { writeBytes(floorPath, encoded, true); });
    std::printf("save %lld units -> %lld bytes (windows-1252, CRLF)\n", (long long)text.size(), (long long)encoded.size());
    std::printf("  encodedData %.3f s   writeLocal %.3f s   write(2) %.3f s   write(2)+fsync %.3f s\n", encode, save,
                plain, synced);
    std::printf("  SAVE/WRITE %.2fx   SAVE/WRITE+FSYNC %.2fx   (aim: within 3x)\n", save / plain, save / synced);

    Preferences::shared().set_trimTrailingOnSave(true);
    doc->storage().replace(TextRange(doc->storage().length() / 2, 0), QStringLiteral("x"));
    if (const qint64 end = doc->storage().length(); doc->storage().content().at(end - 1) == QLatin1Char(' '))
        doc->storage().replace(TextRange(end - 1, 1), QString());
    double trimming = 0;
    const double peak = residentGrowthMb([&] { trimming = bestSeconds(3, [&] { doc->writeLocal(path, false); }); });
    doc->stopWatching();
    Preferences::shared().set_trimTrailingOnSave(false);
    std::printf("  with trimming on, nothing to trim, %lld pieces: writeLocal %.3f s (%.2fx without), peak +%.0f MB\n",
                (long long)doc->storage().content().pieceCount(), trimming, trimming / save, peak);
}

void symbols()
{
    const QString text = php(qsizetype(10) << 20);
    LineIndex lines;
    const double floor = bestSeconds(3, [&] { lines.rebuild(QStringView(text)); });
    DocSymbols found;
    const double t = bestSeconds(3, [&] { found = DocSymbol::extract(text, Languages::php()); });
    std::printf("symbols of %lld units of PHP: %zu symbols\n", (long long)text.size(), found.size());
    std::printf("  extract %.3f s (%.1f MB/s of text)   line-index pass %.4f s   EXTRACT/INDEX %.1fx\n", t,
                double(text.size()) * 2 / t / 1e6, floor, t / floor);
}

void symbolsInPieces()
{
    QString text;
    text.reserve((qsizetype(200) << 20) + 4096);
    for (int i = 0; text.size() < (qsizetype(200) << 20); ++i)
        text += javaScriptModule(i, i % 1000);
    const double fileMb = double(text.size()) / 1e6; // ASCII: a byte a unit
    auto doc = std::make_unique<EditorDocument>(text, DocOrigin::untitled(), Languages::javascript(), std::nullopt,
                                                std::nullopt, [](std::function<void()>) {});
    text = QString();
    doc->storage().replace(TextRange(doc->storage().length() / 2, 0), QStringLiteral("x"));
    const qint64 pieces = doc->storage().content().pieceCount();

    size_t found = 0;
    double inPieces = 0;
    resetResidentPeak();
    const double growth = residentGrowthMb([&] { inPieces = seconds([&] { found = doc->symbols().size(); }); });
    const double peak = residentPeakMb();

    size_t foundFlat = 0;
    double flatTotal = 0;
    resetResidentPeak();
    const double flatGrowth = residentGrowthMb([&] {
        flatTotal = seconds([&] {
            const QString flat = doc->storage().string();
            foundFlat = DocSymbol::extract(flat, doc->language()).size();
        });
    });
    const double flatPeak = residentPeakMb();
    const double copy = bestSeconds(3, [&] { (void)doc->storage().string(); });

    std::printf("symbols of a %.0f MB JavaScript document in %lld pieces: %zu symbols (%zu from a flat copy)\n", fileMb,
                (long long)pieces, found, foundFlat);
    std::printf("  symbols() %.3f s, peak +%.0f MB, peak %.2fx the file   flat copy + extract %.3f s, peak +%.0f MB, "
                "peak %.2fx the file   flat copy alone %.3f s\n",
                inPieces, growth, peak / fileMb, flatTotal, flatGrowth, flatPeak / fileMb, copy);
    std::printf("  SYMBOLS/EARLIER %.2fx   SYMBOLS/COPY %.1fx\n", inPieces / flatTotal, inPieces / copy);
}

void editHandler()
{
    const QString text = prose(qsizetype(200) << 20);
    auto doc = std::make_unique<EditorDocument>(text, DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                                std::nullopt, [](std::function<void()>) {});
    const qint64 lineCount = doc->lines().count();
    QSet<qint64> marks;
    std::vector<FoldRegion> folds;
    for (int i = 0; i < 1000; ++i) {
        const qint64 line = lineCount * i / 1000;
        marks.insert(line);
        const qint64 start = doc->lines().start(line) + 1;
        folds.push_back({std::int32_t(start), std::int32_t(start + 200)});
    }
    doc->setBookmarks(marks);
    doc->setFolded(folds);
    // The floors: the same storage edits without a document (the snapshot shares the text),
    // and those edits with a line index kept up to date, as the handler's first step does.
    TextStorage bare;
    bare.setText(text);
    TextStorage indexed;
    indexed.setText(text);
    LineIndex lines;
    lines.rebuild(indexed.content());
    QObject::connect(&indexed, &TextStorage::edited, [&](int, TextRange range, qint64 delta) {
        lines.update(range, delta, indexed.content());
    });

    struct Run {
        const char *what;
        bool random;
    };
    for (const Run run : {Run{"typing at one place", false}, Run{"edits at random places", true}}) {
        constexpr int edits = 2000;
        std::vector<std::pair<qint64, QString>> plan;
        QRandomGenerator rng(11);
        qint64 at = doc->storage().length() / 2 + 3; // inside a line, away from the folds' starts
        for (int i = 0; i < edits; ++i) {
            const QString insert = (i % 10 == 9) ? QStringLiteral("\n") : QStringLiteral("x");
            if (run.random)
                at = qint64(rng.bounded(quint64(doc->storage().length() - 1)));
            plan.push_back({at, insert});
            ++at;
        }
        const auto apply = [&](TextStorage &storage) {
            return seconds([&] {
                for (const auto &[offset, insert] : plan)
                    storage.replace(TextRange(offset, 0), insert);
            });
        };
        // Undo registration would keep every edit: measure the bare edits without it too.
        doc->undoManager().disableUndoRegistration();
        const double withDoc = apply(doc->storage());
        doc->undoManager().enableUndoRegistration();
        const double floor = apply(bare);
        const double withIndex = apply(indexed);
        const auto us = [](double t) { return t / edits * 1e6; };
        std::printf("edit handler, %s, 200 MB, %lld lines, %d bookmarks, %zu folds left:\n", run.what,
                    (long long)doc->lines().count(), int(doc->bookmarks().size()), doc->folded().size());
        std::printf("  storage edit %.2f us   + line index %.2f us   with document %.2f us\n", us(floor),
                    us(withIndex), us(withDoc));
        std::printf("  HANDLER %.2f us per edit (aim: under 200 us), of which the line index %.2f us\n",
                    us(withDoc - floor), us(withIndex - floor));
    }
}

}

void reloading(const QString &folder)
{
    const QString path = folder + QStringLiteral("/reloaded.js");
    {
        QByteArray bytes;
        // 200 MB, within the documents' limit.
        bytes.reserve(qsizetype(200'000'000) + 4096);
        for (int i = 0; bytes.size() < qsizetype(200'000'000); ++i)
            bytes += javaScriptModule(i, i % 1000).toLatin1();
        writeBytes(QFile::encodeName(path), bytes, false);
    }
    const double fileMb = double(QFileInfo(path).size()) / 1e6;
    const TextEncodingOption latin = TextEncodingOption::byID(QStringLiteral("windows-1252"));
    const TextCodec::Settings settings = TextCodec::Settings::current();

    // An empty document: the text the reload replaces (kept for undo) adds nothing to the peak.
    auto doc = std::make_unique<EditorDocument>(QString(), DocOrigin::local(path), Languages::plain(), latin,
                                                LineEnding::lf, [](std::function<void()>) {});
    double reload = 0;
    // A large file is read on the open's worker: the reload ends when its answer lands.
    std::optional<SafeFile::ReadStatus> status;
    bool answered = false;
    const double growth = residentGrowthMb([&] {
        reload = seconds([&] {
            doc->reloadFromDisk(std::nullopt, [&](std::optional<SafeFile::ReadStatus> answer) {
                status = answer;
                answered = true;
            });
            while (!answered)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        });
    });
    if (status != SafeFile::ReadStatus::ok) {
        std::printf("reload failed\n");
        std::exit(1);
    }
    const bool kept = doc->encoding() == latin;
    doc.reset();

    double now = 0;
    const double nowGrowth = residentGrowthMb([&] {
        now = seconds([&] {
            SafeFile::readPieces(path, [&](SafeFile::Pieces &file) { (void)DecodedFile::decodeKeeping(file, latin, settings); });
        });
    });
    double earlier = 0;
    const double earlierGrowth = residentGrowthMb([&] {
        earlier = seconds([&] {
            SafeFile::readPieces(path, [&](SafeFile::Pieces &file) {
                DecodedText decoded = DecodedFile::decode(file, std::nullopt, settings);
                DecodedText own = DecodedFile::decode(file, latin, settings);
                if (own.encoding == latin && own.text == decoded.text && own.lineEnding == decoded.lineEnding)
                    decoded = std::move(own);
            });
        });
    });
    const double once = bestSeconds(3, [&] { (void)DecodedFile::read(path, std::nullopt, settings); });
    QFile::remove(path);

    std::printf("reload of %.0f MB of ASCII into a windows-1252 document (%s kept)\n", fileMb, kept ? "encoding" : "NOT");
    std::printf("  reloadFromDisk %.3f s, peak +%.0f MB (%.2fx the file)\n", reload, growth, growth / fileMb);
    std::printf("  its decoding %.3f s, peak +%.0f MB (%.2fx)   the earlier way %.3f s, peak +%.0f MB (%.2fx)   "
                "one decode %.3f s\n",
                now, nowGrowth, nowGrowth / fileMb, earlier, earlierGrowth, earlierGrowth / fileMb, once);
    std::printf("  DECODING/EARLIER %.2fx   DECODING/DECODE %.2fx\n", now / earlier, now / once);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    // The settings this bench turns on stay in its own folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.path() + QStringLiteral("/config")));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    saving(folder);
    symbols();
    symbolsInPieces();
    editHandler();
    reloading(folder);
    QFile::remove(folder + QStringLiteral("/saved.txt"));
    QFile::remove(folder + QStringLiteral("/floor.txt"));
    return 0;
}
