// Every reader that cuts a file's bytes by size, run with blocks and pieces of a few bytes, must
// read what the plain form reads over the whole buffer (ICU converting the bytes at once): the
// open's decoder, its slices (compare, find in files), a backup's conversion, a file read from
// disk both ways, a download's copy decoded as it lands, find in files' streamed search, a
// folder search that reads every file in pieces, and a backup written a few units at a time.
// The inputs put multi-byte sequences, CRLF, marks, surrogate pairs and invalid bytes at every
// offset, so some piece or block ends inside each of them.
#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <unistd.h>
#include <vector>

#include "FindFixture.h"
#include "Editor/ByteSource.h"
#include "Editor/DecodedFile.h"
#include "Editor/EncodedStream.h"
#include "Editor/ReadSizes.h"
#include "Editor/TextEncoding.h"
#include "Platform/Regex.h"
#include "Platform/SafeFile.h"
#include "Tools/FindInFiles.h"
#include "Remote/LandingFile.h"
#include "Tools/FindInFilesStream.h"
#include "support/PieceBytes.h"

using TestSupport::PieceBytes;

namespace {

struct Input {
    QByteArray bytes;
    std::optional<TextEncodingOption> forced;
};

// Line breaks as the open turns them: each "\r\n" and lone "\r" a "\n".
QString withLineFeeds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The mark decoding skips: the forced option's, or one that a guess starts from.
qsizetype markBytes(const Input &in)
{
    if (in.forced) {
        const QByteArray bom = in.forced->bomBytes();
        return in.forced->bom && !bom.isEmpty() && in.bytes.startsWith(bom) ? bom.size() : 0;
    }
    if (in.bytes.startsWith("\xEF\xBB\xBF"))
        return 3;
    return in.bytes.startsWith("\xFF\xFE") || in.bytes.startsWith("\xFE\xFF") ? 2 : 0;
}

// Every option a document can hold: the menu's and the two the UTF-16 guess gives.
QList<TextEncodingOption> everyOption()
{
    QList<TextEncodingOption> options = TextEncodingOption::all();
    options << TextEncodingOption::utf16LENoBOM() << TextEncodingOption::utf16BENoBOM();
    return options;
}

std::vector<Input> inputs()
{
    // Shapes placed after 0 to 5 letters, each twice so that the second falls elsewhere too.
    const QString shapes[] = {u"é"_qs, u"€"_qs, u"日本"_qs, u"\U0001F600"_qs, u"\r\n"_qs, u"\r"_qs, u"ñ\r\né"_qs};
    // Bytes no encoding or only some read: a lone continuation, a cut lead (at the end too),
    // a byte undefined in windows-1252, and an odd byte after UTF-16.
    const QByteArray invalid[] = {QByteArray("\x80"), QByteArray("\xE2\x82"), QByteArray("\x81"), QByteArray("\xC3")};
    std::vector<Input> out;
    for (const TextEncodingOption &option : everyOption()) {
        for (const QString &shape : shapes) {
            for (int before = 0; before <= 5; ++before) {
                const QString text = QString(before, u'a') + shape + u"b"_qs + shape + u"z"_qs;
                QByteArray bytes;
                try {
                    bytes = TextCodec::encode(text, option, LineEnding::lf, false, before % 2 == 0);
                } catch (const TextCodec::EncodeError &) {
                    continue;
                }
                out.push_back({bytes, option});
                out.push_back({bytes, std::nullopt});
                // Broken: a bad byte within, or one cut off at the end.
                const QByteArray &bad = invalid[size_t(before) % std::size(invalid)];
                out.push_back({bytes.left(bytes.size() / 2) + bad + bytes.mid(bytes.size() / 2), std::nullopt});
                out.push_back({bytes + bad, option});
                out.push_back({bytes.chopped(1), std::nullopt});
            }
        }
    }
    return out;
}

struct Sizes {
    qsizetype block;
    qint64 piece;
};

// A few bytes a block, a few blocks a piece; a piece shorter than a sequence too.
constexpr Sizes tinySizes[] = {{1, 1}, {1, 3}, {2, 5}, {3, 7}, {4, 4}, {4, 9}, {5, 16}};

struct Joined final : TextSlices {
    QString text;
    void restart() override { text.clear(); }
    void take(QStringView slice) override { text += slice; }
};

QList<LineMatch> withoutIDs(QList<LineMatch> found)
{
    for (LineMatch &m : found)
        m.id = QUuid();
    return found;
}

using TinySizes = FindTesting::SearchTest;

}

TEST_F(TinySizes, EveryReaderReadsWhatTheWholeBufferReads)
{
    const TextCodec::Settings settings;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file.txt"));
    const std::optional<Regex> regex = Regex::compile(QStringLiteral("b"), true, Regex::Source::literal);
    ASSERT_TRUE(regex);
    for (const Input &in : inputs()) {
        SCOPED_TRACE(testing::Message() << (in.forced ? in.forced->id.toStdString() : std::string("guessed")) << " "
                                        << in.bytes.toHex(' ').toStdString());
        // The plain form: the bytes whole, at the production sizes (one block, one piece).
        const DecodedText whole = TextCodec::decode(in.bytes, in.forced, settings);
        const QByteArrayView body = QByteArrayView(in.bytes).sliced(markBytes(in));
        const std::optional<QString> icu = TextCodec::convert(body, whole.encoding.encoding, false);
        ASSERT_TRUE(icu);
        ASSERT_EQ(whole.text, withLineFeeds(*icu));
        // A guess takes UTF-8 exactly when ICU reads the bytes whole as UTF-8 (bytes without
        // a mark or a NUL, which could be taken for UTF-16 first).
        if (!in.forced && markBytes(in) == 0 && !TextCodec::looksBinary(in.bytes)) {
            ASSERT_EQ(whole.encoding == TextEncodingOption::utf8(), TextCodec::convert(in.bytes, "UTF-8", false).has_value());
        }
        const std::optional<QString> converted = TextCodec::convert(in.bytes, whole.encoding.encoding, false);
        const auto sameAnswer = [&](const DecodedText &d) {
            return d.encoding == whole.encoding && d.lineEnding == whole.lineEnding && d.looksBinary == whole.looksBinary;
        };
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(in.bytes), in.bytes.size());
        }
        RegexMatcher wholeMatcher(*regex);
        const QList<LineMatch> wholeMatches = withoutIDs(FindInFiles::search(whole.text, wholeMatcher, 100));

        for (const Sizes sizes : tinySizes) {
            SCOPED_TRACE(testing::Message() << "blocks of " << sizes.block << ", pieces of " << sizes.piece);
            const ReadSizesForTesting tiny({sizes.block, sizes.piece, sizes.piece, 3, sizes.block, 0});

            PieceBytes source(in.bytes, qsizetype(sizes.piece));
            const DecodedText decoded = decodeSource(source, in.forced, settings);
            ASSERT_EQ(decoded.text, whole.text);
            ASSERT_TRUE(sameAnswer(decoded)) << decoded.encoding.id.toStdString();

            Joined joined;
            const DecodedText sliced = decodeSourceInSlices(source, in.forced, settings, joined);
            ASSERT_EQ(joined.text, whole.text);
            ASSERT_TRUE(sameAnswer(sliced)) << sliced.encoding.id.toStdString();

            ASSERT_EQ(convertSource(source, whole.encoding.encoding), converted);

            // From disk, in the pieces ReadSizes sets: the open, and a backup's conversion.
            const DecodedFile read = DecodedFile::read(path, in.forced, settings);
            ASSERT_TRUE(read.file.ok());
            ASSERT_EQ(read.decoded.text, whole.text);
            ASSERT_TRUE(sameAnswer(read.decoded)) << read.decoded.encoding.id.toStdString();
            const DecodedFile::Converted backup = DecodedFile::readConverted(path, "UTF-8", SafeFile::documentLimit(), false);
            ASSERT_EQ(backup.text, TextCodec::convert(in.bytes, "UTF-8", false));

            // A download's copy decoded while it lands, its bytes told a few at a time: each read
            // waits for a whole piece, as the open reads the finished file.
            {
                const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                const auto closeFd = qScopeGuard([fd] { ::close(fd); });
                LandingFile landing(fd, -1);
                std::thread download([&] {
                    for (qint64 n = 0; n < in.bytes.size();) {
                        n = std::min<qint64>(in.bytes.size(), n + 1 + n % 3);
                        landing.landed(n);
                    }
                    landing.finished();
                });
                const DecodedText landed = decodeSource(landing, in.forced, settings);
                download.join();
                ASSERT_TRUE(landing.whole());
                ASSERT_EQ(landed.text, whole.text);
                ASSERT_TRUE(sameAnswer(landed)) << landed.encoding.id.toStdString();
            }

            // A backup written as a save writes, a few units encoded at a time, is the bytes of
            // the text encoded whole, and reads back as the text (once a size: a thread a slice).
            if (in.forced && sizes.block == 3) {
                EncodedStream stream(whole.text, TextEncodingOption::utf8(), LineEnding::lf);
                QByteArray written;
                for (QByteArray bytes = stream.read(5); !bytes.isEmpty(); bytes = stream.read(5))
                    written += bytes;
                ASSERT_EQ(written, TextCodec::encode(whole.text, TextEncodingOption::utf8()));
                const QString backupPath = dir.filePath(QStringLiteral("backup.txt"));
                QFile file(backupPath);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(file.write(written), written.size());
                file.close();
                const DecodedFile::Converted restored = DecodedFile::readConverted(backupPath, "UTF-8", SafeFile::documentLimit(), false);
                ASSERT_TRUE(restored.text == whole.text);
            }

            // Find in files reads a large file this way, a few lines at a time.
            if (!in.forced) {
                RegexMatcher matcher(*regex);
                const FindInFilesStream::Result found = FindInFilesStream::search(source, settings, matcher, 100, nullptr, 2);
                ASSERT_EQ(found.binary, whole.looksBinary);
                if (!found.binary) {
                    ASSERT_EQ(withoutIDs(found.matches), wholeMatches);
                }
            }
        }
    }

    // A folder search, every file past the size read whole: a literal searched as the lines are
    // decoded (or told absent from plain ASCII without decoding), and an expression that may
    // hold a line feed, searched in the text decoded from the pieces. Each file's matches are
    // those of its bytes decoded whole, at the production sizes too.
    std::map<QString, QByteArray> files; // by the name the results show
    {
        std::set<QByteArray> seen;
        for (const Input &in : inputs())
            if (!in.forced && seen.insert(in.bytes).second) {
                const QString name = QStringLiteral("guessed-%1.txt").arg(files.size());
                write(name, in.bytes);
                files.emplace(QStringLiteral("proj/") + name, in.bytes);
            }
    }
    ws->setProjectFolders({root});
    const TextCodec::Settings walkSettings = TextCodec::Settings::from(prefs);
    struct Query {
        const char *text;
        bool regex;
    };
    for (const Query query : {Query{"b", false}, Query{"y", false}, Query{"b\\s", true}}) {
        SCOPED_TRACE(query.text);
        SearchQuery asked;
        asked.query = QString::fromUtf8(query.text);
        asked.useRegex = query.regex;
        const std::optional<Regex> compiled = asked.compile();
        ASSERT_TRUE(compiled);
        std::map<QString, QList<LineMatch>> expected;
        for (const auto &[name, bytes] : files) {
            const DecodedText whole = TextCodec::decode(bytes, std::nullopt, walkSettings);
            RegexMatcher matcher(*compiled);
            QList<LineMatch> found = withoutIDs(FindInFiles::search(whole.text, matcher, FindInFiles::maxMatchesPerFile));
            if (!whole.looksBinary && !found.isEmpty())
                expected.emplace(name, std::move(found));
        }
        model.setUseRegex(query.regex);
        std::vector<std::optional<Sizes>> runs{std::nullopt};
        runs.insert(runs.end(), std::begin(tinySizes), std::end(tinySizes));
        for (const std::optional<Sizes> &sizes : runs) {
            SCOPED_TRACE(sizes ? testing::Message() << "blocks of " << sizes->block << ", pieces of " << sizes->piece
                               : testing::Message() << "production sizes");
            std::optional<ReadSizesForTesting> tiny;
            if (sizes)
                tiny.emplace(ReadSizes{sizes->block, sizes->piece, sizes->piece, 3, sizes->block, 0});
            search(asked.query);
            std::map<QString, QList<LineMatch>> got;
            for (const FileMatches &file : model.results())
                got.emplace(file.display, withoutIDs(file.matches));
            ASSERT_EQ(got.size(), expected.size());
            for (const auto &[name, matches] : expected) {
                const auto it = got.find(name);
                ASSERT_NE(it, got.end()) << name.toStdString() << " " << files.at(name).toHex(' ').toStdString();
                ASSERT_EQ(it->second, matches) << name.toStdString() << " " << files.at(name).toHex(' ').toStdString();
            }
        }
    }
}
