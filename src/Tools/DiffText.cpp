#include "Tools/DiffText.h"

#include <QHash>

#include <algorithm>
#include <limits>

DiffText::DiffText(TextSnapshot text) : data_(split(std::move(text))) {}

std::shared_ptr<const DiffText::Data> DiffText::split(TextSnapshot text)
{
    auto data = std::make_shared<Data>();
    data->text = std::move(text);
    const qint64 length = data->text.length();
    std::vector<Chunk> &chunks = data->chunks;
    // Counted first: a list grown by doubling would hold up to twice the room.
    size_t feeds = 0;
    data->text.forEachChunk(TextRange(0, length), [&](QStringView chunk) {
        chunks.push_back({chunks.empty() ? 0 : chunks.back().start + chunks.back().units.size(), chunk});
        feeds += size_t(chunk.count(u'\n'));
        return true;
    });
    const auto fill = [&](auto &starts) {
        using Start = typename std::decay_t<decltype(starts)>::value_type;
        starts.reserve(feeds + 1);
        starts.push_back(0);
        for (const Chunk &chunk : chunks)
            for (qsizetype feed = chunk.units.indexOf(u'\n'); feed >= 0; feed = chunk.units.indexOf(u'\n', feed + 1))
                starts.push_back(Start(chunk.start + feed + 1));
    };
    if (length <= qint64(std::numeric_limits<std::uint32_t>::max()))
        fill(data->narrow);
    else
        fill(data->wide);

    // A line whose units lie on both sides of where a piece ends is copied.
    const qsizetype count = data->count();
    for (size_t k = 1; k < chunks.size(); ++k) {
        const qint64 boundary = chunks[k].start;
        qsizetype low = 0, high = count;
        while (high - low > 1) {
            const qsizetype middle = low + (high - low) / 2;
            (data->start(middle) <= boundary ? low : high) = middle;
        }
        const qint64 from = data->start(low), to = low + 1 < count ? data->start(low + 1) - 1 : length;
        if (from < boundary && boundary < to && (data->joined.empty() || data->joined.back().first != low))
            data->joined.emplace_back(low, data->text.text(TextRange(from, to - from)));
    }
    return data;
}

namespace {

// Calls `f` with each line of `text` in order, without its line feed: k line feeds make k + 1
// lines. A line inside one piece is a view into it; one across pieces is joined into a copy.
template <class F>
void forEachLine(const TextSnapshot &text, F f)
{
    QString carry;
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        qsizetype from = 0;
        for (qsizetype feed = chunk.indexOf(u'\n'); feed >= 0; feed = chunk.indexOf(u'\n', from)) {
            if (carry.isEmpty()) {
                f(chunk.mid(from, feed - from));
            } else {
                carry.append(chunk.mid(from, feed - from));
                f(QStringView(carry));
                carry.clear();
            }
            from = feed + 1;
        }
        carry.append(chunk.mid(from));
        return true;
    });
    f(QStringView(carry));
}

}

DiffText::DiffText(const TextSnapshot &text, const DiffText &reference)
{
    const qsizetype theirs = reference.lineCount();
    size_t feeds = 0;
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        feeds += size_t(chunk.count(u'\n'));
        return true;
    });
    if (!reference.data_ || theirs >= qsizetype(ownBit) || feeds >= size_t(ownBit)) {
        data_ = split(text);
        return;
    }
    // Their distinct lines by hash, open addressing: a slot holds a hash and a line number + 1.
    // Never fuller than nine tenths, and far less where lines repeat, as lines of code do.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t line = 0;
    };
    std::vector<Slot> slots;
    size_t mask = 0;
    // The slot of a line equal to `line`, or the empty slot where it would go.
    const auto find = [&](QStringView line, std::uint32_t hash) -> Slot & {
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = slots[i];
            if (slot.line == 0 || (slot.hash == hash && reference.line(slot.line - 1) == line))
                return slot;
        }
    };
    // Made at the first line not found in step.
    const auto fill = [&] {
        size_t capacity = 16;
        while (capacity < size_t(theirs) + size_t(theirs) / 8)
            capacity *= 2;
        slots.resize(capacity);
        mask = capacity - 1;
        for (qsizetype j = 0; j < theirs; ++j) {
            const QStringView line = reference.line(j);
            const auto hash = std::uint32_t(qHash(line, 0));
            Slot &slot = find(line, hash);
            if (slot.line == 0)
                slot = {hash, std::uint32_t(j + 1)};
        }
    };

    auto data = std::make_shared<Data>();
    data->lines.reserve(feeds + 1);
    std::uint32_t ownLines = 0;
    qint64 ownUnits = 0;
    qsizetype next = 0; // their line after the last one found
    forEachLine(text, [&](QStringView line) {
        // Two versions of one text mostly run in step: their next line is tried before the table.
        if (next < theirs && reference.line(next) == line) {
            data->lines.push_back(std::uint32_t(next++));
            return;
        }
        // A few lines added on their side: the line a little further on.
        for (qsizetype k = next + 1; k < std::min(theirs, next + 8); ++k) {
            if (reference.line(k) == line) {
                data->lines.push_back(std::uint32_t(k));
                next = k + 1;
                return;
            }
        }
        if (slots.empty())
            fill();
        const Slot &slot = find(line, std::uint32_t(qHash(line, 0)));
        if (slot.line != 0) {
            data->lines.push_back(slot.line - 1);
            next = slot.line;
        } else {
            data->lines.push_back(ownBit | ownLines++);
            ownUnits += line.size() + 1;
        }
    });
    std::vector<Slot>().swap(slots);
    // Mostly lines of its own: the text as it is takes less room than a copy of them.
    if (2 * ownUnits > text.length()) {
        data_ = split(text);
        return;
    }
    QString own;
    own.reserve(qsizetype(std::max<qint64>(ownUnits - 1, 0)));
    size_t index = 0;
    forEachLine(text, [&](QStringView line) {
        const std::uint32_t at = data->lines[index++];
        if (!(at & ownBit))
            return;
        if ((at & ~ownBit) > 0)
            own.append(u'\n');
        own.append(line);
    });
    data->own = split(TextSnapshot(std::move(own)));
    data->reference = reference.data_;
    data_ = std::move(data);
}

qsizetype DiffText::lineCount() const
{
    return data_ ? data_->count() : 0;
}

QStringView DiffText::line(qsizetype index) const
{
    return data_->line(index);
}

qsizetype DiffText::Data::count() const
{
    if (reference)
        return qsizetype(lines.size());
    return qsizetype(narrow.empty() ? wide.size() : narrow.size());
}

QStringView DiffText::Data::line(qsizetype index) const
{
    if (reference) {
        const std::uint32_t at = lines[size_t(index)];
        return at & ownBit ? own->line(qsizetype(at & ~ownBit)) : reference->line(qsizetype(at));
    }
    const qint64 from = start(index);
    const qint64 to = index + 1 < count() ? start(index + 1) - 1 : text.length();
    if (chunks.empty())
        return {};
    const auto chunk = std::prev(std::upper_bound(chunks.begin(), chunks.end(), from,
                                                  [](qint64 at, const Chunk &c) { return at < c.start; }));
    if (to <= chunk->start + chunk->units.size())
        return chunk->units.mid(from - chunk->start, to - from);
    const auto found = std::lower_bound(joined.begin(), joined.end(), index,
                                        [](const auto &j, qsizetype i) { return j.first < i; });
    return found->second;
}
