/*
 * Reduces a staged text to one hash per line. StagedLinesReader collects bytes through add, and
 * finish decodes them and has keysOf hash the lines. The line limit is tested on the raw bytes
 * where the encoding allows it, and again on the decoded text before hashing.
 */
#include "Git/StagedLines.h"

#include "Tools/DiffLines.h"
#include "Tools/DiffText.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace {

size_t seed()
{
    // Drawn once, on first use, so keys from different calls can be compared; they mean nothing in
    // another run.
    static const size_t value = size_t(QRandomGenerator::system()->generate64());
    return value;
}

bool moreLinesThan(const TextSnapshot &text, qsizetype limit)
{
    qsizetype feeds = 0;
    text.forEachChunk({0, text.length()}, [&](QStringView chunk) {
        feeds += chunk.count(u'\n');
        // Returning false ends the walk. With a limit of 3, the third feed already means 4 lines,
        // one too many.
        return feeds < limit;
    });
    return feeds >= limit;
}

}

std::optional<std::vector<std::uint64_t>> StagedLines::keysOf(const TextSnapshot &text, qsizetype limit)
{
    if (moreLinesThan(text, limit))
        return std::nullopt;
    const DiffText lines(text);
    const LineKeys keys(lines, false);
    std::vector<std::uint64_t> result;
    result.reserve(size_t(keys.count()));
    for (qsizetype i = 0; i < keys.count(); ++i)
        result.push_back(std::uint64_t(keys.key(i).hash(seed())));
    return result;
}

// countFeeds_ must read the member encoding_, as the parameter has been moved from by then; this
// relies on encoding_ being declared first.
StagedLinesReader::StagedLinesReader(TextEncodingOption encoding, TextCodec::Settings settings, qsizetype limit)
    : encoding_(std::move(encoding)), settings_(std::move(settings)), limit_(limit),
      countFeeds_(TextCodec::readsASCIIAsItself(encoding_))
{
}

void StagedLinesReader::add(QByteArrayView bytes)
{
    if (over_)
        return;
    if (countFeeds_) {
        // k line feeds make at least k + 1 lines once decoded (a lone carriage return adds one).
        feeds_ += qsizetype(std::count(bytes.begin(), bytes.end(), '\n'));
        if (feeds_ >= limit_) {
            over_ = true;
            bytes_ = QByteArray();
            return;
        }
    }
    bytes_.append(bytes);
}

StagedLines StagedLinesReader::finish()
{
    StagedLines lines;
    if (over_) {
        lines.overLimit = true;
        return lines;
    }
    const TextSnapshot text(TextCodec::decode(std::exchange(bytes_, QByteArray()), encoding_, settings_).text);
    if (auto keys = StagedLines::keysOf(text, limit_))
        lines.keys = std::move(*keys);
    else
        lines.overLimit = true;
    return lines;
}
