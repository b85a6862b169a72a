#include "Tools/DiffText.h"

#include <algorithm>
#include <cstring>
#include <limits>

DiffText::DiffText(TextSnapshot text) : data_(split(std::move(text))) {}

std::shared_ptr<const DiffText::Data> DiffText::split(TextSnapshot text)
{
    auto data = std::make_shared<Data>();
    data->text = std::move(text);
    const qint64 length = data->text.length();
    std::vector<QStringView> &pieces = data->pieces;
    std::vector<qint64> &starts = data->pieceStarts;
    // Counted first: a list grown by doubling would hold up to twice the room.
    size_t feeds = 0;
    qint64 at = 0;
    data->text.forEachChunk(TextRange(0, length), data->widened, [&](QStringView chunk) {
        pieces.push_back(chunk);
        starts.push_back(at);
        at += chunk.size();
        feeds += size_t(chunk.count(u'\n'));
        return true;
    });
    const auto fill = [&](auto push) {
        push(0);
        for (size_t k = 0; k < pieces.size(); ++k)
            for (qsizetype feed = pieces[k].indexOf(u'\n'); feed >= 0; feed = pieces[k].indexOf(u'\n', feed + 1))
                push(starts[k] + feed + 1);
    };
    if (length <= qint64(std::numeric_limits<std::uint32_t>::max())) {
        fill([&](qint64 start) { data->narrow.push(std::uint32_t(start)); });
        data->narrow.shrink();
    } else {
        data->wide.reserve(feeds + 1);
        fill([&](qint64 start) { data->wide.push_back(start); });
    }
    return data;
}

void DiffText::Starts::push(std::uint32_t start)
{
    open_.push_back(start);
    ++count_;
    if (qsizetype(open_.size()) == blockLines)
        close();
}

void DiffText::Starts::close()
{
    if (open_.empty())
        return;
    // A byte a line when each of its lines but the last, line feed counted, is under 256 units
    // (the last one's length is not needed: the next block's first start says where it ends).
    bool short_ = true;
    for (size_t i = 1; i < open_.size(); ++i)
        short_ = short_ && open_[i] - open_[i - 1] < 256;
    if (short_) {
        blocks_.push_back({open_.front(), std::uint32_t(lengths_.size()), true});
        for (size_t i = 1; i < open_.size(); ++i)
            lengths_.push_back(std::uint8_t(open_[i] - open_[i - 1]));
    } else {
        blocks_.push_back({open_.front(), std::uint32_t(offsets_.size()), false});
        for (size_t i = 1; i < open_.size(); ++i)
            offsets_.push_back(open_[i] - open_.front());
    }
    open_.clear();
}

void DiffText::Starts::shrink()
{
    close();
    std::vector<std::uint32_t>().swap(open_);
    blocks_.shrink_to_fit();
    lengths_.shrink_to_fit();
    offsets_.shrink_to_fit();
}

std::uint32_t DiffText::Starts::operator[](qsizetype index) const
{
    const Block &block = blocks_[size_t(index / blockLines)];
    const qsizetype within = index % blockLines;
    if (within == 0)
        return block.first;
    if (!block.lengths)
        return block.first + offsets_[size_t(block.at) + size_t(within) - 1];
    std::uint32_t start = block.first;
    const std::uint8_t *lengths = lengths_.data() + block.at;
    for (qsizetype i = 0; i < within; ++i)
        start += lengths[i];
    return start;
}

DiffText::DiffText(const TextSnapshot &text, const DiffText &reference)
{
    size_t feeds = 0;
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        feeds += size_t(chunk.count(u'\n'));
        return true;
    });
    if (!reference.data_ || reference.lineCount() >= qsizetype(ownBit) || feeds >= size_t(ownBit)) {
        data_ = split(text);
        return;
    }
    Matcher matcher(reference, qsizetype(feeds + 1));
    text.forEachChunk(TextRange(0, text.length()), [&](QStringView chunk) {
        matcher.add(chunk);
        return true;
    });
    *this = matcher.finish(&text);
}

DiffText::Matcher::Matcher(const DiffText &reference, std::optional<qsizetype> expectedLines, QString likely)
    : reference_(reference), theirs_(reference.lineCount()), likely_(std::move(likely))
{
    expected_ = size_t(expectedLines.value_or(theirs_ + theirs_ / 16 + 16));
    restart();
}

DiffText::Matcher::~Matcher() = default;

void DiffText::Matcher::restart()
{
    clear();
    likelyMatching_ = !likely_.isNull();
}

void DiffText::Matcher::clear()
{
    std::vector<std::uint32_t>().swap(lines_);
    std::vector<Stretch>().swap(stretches_);
    count_ = 0;
    own_ = QString();
    carry_ = QString();
    ownLines_ = 0;
    ownUnits_ = units_ = 0;
    next_ = 0;
    replaced_ = -1;
    wholeUnits_ = -1;
    keepWhole_ = false;
}

void DiffText::Matcher::add(QStringView units)
{
    if (likelyMatching_) {
        if (units_ + units.size() <= likely_.size()
            && std::memcmp(likely_.constData() + units_, units.data(), size_t(units.size()) * sizeof(QChar)) == 0) {
            units_ += units.size();
            return;
        }
        leaveLikely(units_);
    }
    units_ += units.size();
    qsizetype from = 0;
    for (qsizetype feed = units.indexOf(u'\n'); feed >= 0; feed = units.indexOf(u'\n', from)) {
        if (carry_.isEmpty()) {
            line(units.mid(from, feed - from));
        } else {
            carry_.append(units.mid(from, feed - from));
            line(carry_, &carry_);
            carry_.clear();
        }
        from = feed + 1;
    }
    carry_.append(units.mid(from));
}

void DiffText::Matcher::leaveLikely(qint64 matched)
{
    likelyMatching_ = false;
    const QString likely = std::exchange(likely_, QString());
    units_ = 0;
    if (matched > 0)
        add(QStringView(likely).first(matched));
}

void DiffText::Matcher::lines(QStringView text)
{
    qsizetype from = 0;
    for (qsizetype feed = text.indexOf(u'\n'); feed >= 0; feed = text.indexOf(u'\n', from)) {
        line(text.sliced(from, feed - from));
        from = feed + 1;
    }
    line(text.sliced(from));
}

DiffText::Matcher::Slot &DiffText::Matcher::find(const LineText &line, std::uint32_t hash)
{
    for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
        Slot &slot = slots_[i];
        if (slot.line == 0 || (slot.hash == hash && reference_.line(slot.line - 1) == line))
            return slot;
    }
}

// Never fuller than nine tenths, and far less where lines repeat, as lines of code do.
void DiffText::Matcher::fill()
{
    size_t capacity = 16;
    while (capacity < size_t(theirs_) + size_t(theirs_) / 8)
        capacity *= 2;
    slots_.resize(capacity);
    mask_ = capacity - 1;
    for (qsizetype j = 0; j < theirs_; ++j) {
        const LineText line = reference_.line(j);
        const auto hash = std::uint32_t(line.hash(0));
        Slot &slot = find(line, hash);
        if (slot.line == 0)
            slot = {hash, std::uint32_t(j + 1)};
    }
}

namespace {
// Lines of theirs below which the table is made at the first line not found nearby.
constexpr qsizetype smallTable = qsizetype(1) << 12;
}

void DiffText::Matcher::push(std::uint32_t at)
{
    const qsizetype index = count_++;
    if (lines_.capacity() > 0) {
        lines_.push_back(at);
        return;
    }
    if (!stretches_.empty()) {
        const Stretch &last = stretches_.back();
        // The same side as the stretch, and its next line.
        if ((last.at & ownBit) == (at & ownBit) && at - last.at == std::uint32_t(index) - last.line)
            return;
    }
    constexpr size_t few = 1024;
    if (stretches_.size() >= few && stretches_.size() > size_t(index) / 8) {
        // Scattered lines: a reference each takes less room.
        lines_.reserve(std::max(expected_, size_t(count_)));
        for (size_t k = 0; k < stretches_.size(); ++k) {
            const std::uint32_t end = k + 1 < stretches_.size() ? stretches_[k + 1].line : std::uint32_t(index);
            for (std::uint32_t i = stretches_[k].line; i < end; ++i)
                lines_.push_back(stretches_[k].at + (i - stretches_[k].line));
        }
        std::vector<Stretch>().swap(stretches_);
        lines_.push_back(at);
        return;
    }
    stretches_.push_back({std::uint32_t(index), at});
}

void DiffText::Matcher::line(QStringView line, QString *held)
{
    // Two versions of one text mostly run in step: their next line is tried before the table.
    if (next_ < theirs_ && reference_.line(next_) == line) {
        push(std::uint32_t(next_++));
        replaced_ = -1;
        return;
    }
    // Where the lines since the last one in step replaced as many of theirs: a changed line that
    // also stands a little further on (a closing brace) must not lead the matching out of step.
    if (replaced_ >= 0 && replaced_ < theirs_ && reference_.line(replaced_) == line) {
        push(std::uint32_t(replaced_));
        next_ = replaced_ + 1;
        replaced_ = -1;
        return;
    }
    replaced_ = (replaced_ >= 0 ? replaced_ : next_) + 1;
    // A few lines added on their side: the line a little further on.
    for (qsizetype k = next_ + 1; k < std::min(theirs_, next_ + 8); ++k) {
        if (reference_.line(k) == line) {
            push(std::uint32_t(k));
            next_ = k + 1;
            return;
        }
    }
    // The table of their lines costs about 18 bytes a line of theirs: for a large text it waits
    // until the lines kept as copies (found there or not) would cost an eighth of that.
    if (slots_.empty() && theirs_ > 0 && (theirs_ < smallTable || 16 * ownUnits_ >= 18 * qint64(theirs_)))
        fill();
    if (!slots_.empty()) {
        const Slot &slot = find(line, std::uint32_t(LineText(line).hash(0)));
        if (slot.line != 0) {
            push(slot.line - 1);
            next_ = slot.line;
            return;
        }
    }
    // A first line of its own that came in several slices (a whole file on one line) is taken
    // as it is, not copied beside itself.
    ownUnits_ += line.size() + 1;
    // Reading the likely string: once its own lines are most of it, it is kept as it is and
    // they are no longer copied.
    if (wholeUnits_ >= 0 && !keepWhole_ && 2 * ownUnits_ > wholeUnits_) {
        keepWhole_ = true;
        own_ = QString();
    }
    if (keepWhole_) {
    } else if (ownLines_ == 0 && held && own_.isEmpty()) {
        own_ = std::move(*held);
    } else {
        if (ownLines_ > 0)
            own_.append(u'\n');
        own_.append(line);
    }
    push(ownBit | ownLines_++);
}

DiffText DiffText::Matcher::finish(const TextSnapshot *whole)
{
    if (likelyMatching_ && units_ == likely_.size()) {
        // The text is the likely string: its lines are read where they lie, and when its own
        // ones are most of it, it is kept as it is, shared.
        const QString text = std::exchange(likely_, QString());
        likelyMatching_ = false;
        const qint64 units = units_;
        clear();
        units_ = wholeUnits_ = units;
        lines(text);
        if (keepWhole_) {
            DiffText out;
            out.data_ = split(TextSnapshot(text));
            restart();
            return out;
        }
        return finishLines(whole);
    }
    if (likelyMatching_)
        leaveLikely(units_);
    line(carry_, &carry_);
    carry_ = QString();
    return finishLines(whole);
}

DiffText DiffText::Matcher::finishLines(const TextSnapshot *whole)
{
    std::vector<Slot>().swap(slots_);
    DiffText out;
    // Mostly lines of its own: the text as it is takes less room than a copy of them.
    if (whole && 2 * ownUnits_ > units_) {
        out.data_ = split(*whole);
    } else if (ownLines_ == count_) {
        own_.squeeze();
        out.data_ = split(TextSnapshot(std::move(own_)));
    } else {
        if (lines_.capacity() - lines_.size() > lines_.size() / 8)
            lines_.shrink_to_fit();
        stretches_.shrink_to_fit();
        own_.squeeze();
        auto data = std::make_shared<Data>();
        data->lines = std::move(lines_);
        data->stretches = std::move(stretches_);
        data->held = count_;
        data->own = split(TextSnapshot(std::move(own_)));
        data->reference = reference_.data_;
        out.data_ = std::move(data);
    }
    restart();
    return out;
}

qsizetype DiffText::lineCount() const
{
    return data_ ? data_->count() : 0;
}

LineText DiffText::line(qsizetype index) const
{
    return data_->line(index);
}

bool DiffText::Data::beyondAscii() const
{
    if (reference)
        return reference->beyondAscii() || own->beyondAscii();
    for (QStringView piece : pieces) {
        char16_t bits = 0; // a loop without an early exit vectorises
        for (QChar c : piece)
            bits |= c.unicode();
        if (bits >= 0x80)
            return true;
    }
    return false;
}

qsizetype DiffText::Data::count() const
{
    if (reference)
        return held;
    return narrow.empty() ? qsizetype(wide.size()) : narrow.size();
}

LineText DiffText::Data::line(qsizetype index) const
{
    if (reference) {
        std::uint32_t at;
        if (stretches.empty()) {
            at = lines[size_t(index)];
        } else {
            const auto stretch = std::prev(std::upper_bound(stretches.begin(), stretches.end(), std::uint32_t(index),
                                                            [](std::uint32_t i, const Stretch &s) { return i < s.line; }));
            at = stretch->at + (std::uint32_t(index) - stretch->line);
        }
        return at & ownBit ? own->line(qsizetype(at & ~ownBit)) : reference->line(qsizetype(at));
    }
    const qint64 from = start(index);
    const qint64 to = index + 1 < count() ? start(index + 1) - 1 : text.length();
    if (pieces.empty())
        return {};
    const size_t k = size_t(std::upper_bound(pieceStarts.begin(), pieceStarts.end(), from) - pieceStarts.begin()) - 1;
    return LineText(pieces.data() + k, qsizetype(from - pieceStarts[k]), qsizetype(to - from));
}
