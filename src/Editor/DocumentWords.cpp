#include "Editor/DocumentWords.h"

#include <algorithm>
#include <deque>

#include "Platform/SerialQueue.h"
#include "Text/TextSnapshot.h"

namespace {

constexpr qint64 scanLimit = 3000000;
constexpr qsizetype maxWords = 20000;
constexpr qsizetype shortest = 3, longest = 60;

bool isWordUnit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'$' || c == u'_' || c >= 128;
}

} // namespace

namespace {

// The distinct words met so far, as views into the snapshot's pieces, widened ones included
// (or into `joined` for a word split across two pieces): open addressing over a fixed table, large enough for the
// most words a scan keeps, with the hash computed while the run is read.
class WordSet
{
public:
    WordSet() : slots_(tableSize) {}
    size_t size() const { return count_; }
    void insert(const char16_t *units, qsizetype length, quint64 hash)
    {
        size_t i = size_t(hash) & (tableSize - 1);
        for (;; i = (i + 1) & (tableSize - 1)) {
            Slot &s = slots_[i];
            if (!s.units) {
                s = Slot{hash, units, length};
                ++count_;
                return;
            }
            if (s.hash == hash && s.length == length && std::equal(units, units + length, s.units))
                return;
        }
    }
    template <typename F>
    void forEach(F f) const
    {
        for (const Slot &s : slots_)
            if (s.units)
                f(QStringView(s.units, s.length));
    }

private:
    static constexpr size_t tableSize = 65536; // more than three times the most words kept
    struct Slot {
        quint64 hash = 0;
        const char16_t *units = nullptr;
        qsizetype length = 0;
    };
    std::vector<Slot> slots_;
    size_t count_ = 0;
};

quint64 hashOf(const char16_t *units, qsizetype length)
{
    quint64 h = 1469598103934665603ull;
    for (qsizetype i = 0; i < length; ++i)
        h = (h ^ units[i]) * 1099511628211ull;
    return h;
}

QString lowered(QStringView word)
{
    for (QChar c : word)
        if (c.unicode() >= 128)
            return word.toString().toLower();
    QString out(word.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        d[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    }
    return out;
}

} // namespace

DocumentWords DocumentWords::scan(const TextSnapshot &text)
{
    WordSet seen;
    std::deque<QString> joined; // words split across two pieces, copied whole
    QString carry;              // the start of a run that reached the end of the previous piece
    const auto take = [&](const char16_t *units, qsizetype length) {
        if (length < shortest || length > longest || (units[0] >= u'0' && units[0] <= u'9'))
            return;
        seen.insert(units, length, hashOf(units, length));
    };
    const auto full = [&seen] { return seen.size() > size_t(maxWords); };
    // The set keeps views into the chunks: a text read back from the history's files comes in
    // pieces of one-byte units, widened where they stay until the words are copied out.
    TextSnapshot::Widened widened;
    text.forEachChunk(TextRange(0, std::min(text.length(), scanLimit)), widened, [&](QStringView chunk) {
        const char16_t *u = reinterpret_cast<const char16_t *>(chunk.utf16());
        const qsizetype n = chunk.size();
        qsizetype i = 0;
        if (!carry.isEmpty()) {
            while (i < n && isWordUnit(u[i]))
                ++i;
            if (i == n) {
                if (carry.size() <= longest)
                    carry.append(chunk);
                return true;
            }
            carry.append(chunk.left(i));
            joined.push_back(carry);
            take(reinterpret_cast<const char16_t *>(joined.back().utf16()), joined.back().size());
            carry.clear();
            if (full())
                return false;
        }
        while (i < n) {
            while (i < n && !isWordUnit(u[i]))
                ++i;
            const qsizetype start = i;
            while (i < n && isWordUnit(u[i]))
                ++i;
            if (i == n && start < n) {
                // May go on in the next piece; past the longest word only its length matters.
                carry = chunk.mid(start, std::min(n - start, longest + 1)).toString();
                break;
            }
            if (i > start) {
                take(u + start, i - start);
                if (full())
                    return false;
            }
        }
        return true;
    });
    if (!carry.isEmpty() && !full()) {
        joined.push_back(carry);
        take(reinterpret_cast<const char16_t *>(joined.back().utf16()), joined.back().size());
    }
    // Ordered by lower-case form, so that the words beginning with a prefix are one run.
    std::vector<std::pair<QString, QString>> pairs;
    pairs.reserve(seen.size());
    seen.forEach([&pairs](QStringView w) { pairs.push_back({lowered(w), w.toString()}); });
    std::sort(pairs.begin(), pairs.end());
    DocumentWords result;
    result.words.reserve(pairs.size());
    result.lower.reserve(pairs.size());
    for (auto &[lower, word] : pairs) {
        result.lower.push_back(std::move(lower));
        result.words.push_back(std::move(word));
    }
    return result;
}

std::pair<size_t, size_t> DocumentWords::startingWith(const QString &key) const
{
    const auto first = std::lower_bound(lower.begin(), lower.end(), key);
    // Past the run: the first form that does not begin with the key.
    const auto last = std::partition_point(first, lower.end(), [&key](const QString &w) { return w.startsWith(key); });
    return {size_t(first - lower.begin()), size_t(last - lower.begin())};
}

DocumentWords::Worker &DocumentWords::worker()
{
    static Worker worker = [](std::function<void()> job) {
        // Never destroyed: a scan may still run while the process exits.
        static SerialQueue *queue = new SerialQueue(QStringLiteral("zudezar.words"));
        queue->async(std::move(job));
    };
    return worker;
}
