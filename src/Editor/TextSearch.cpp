#include "Editor/TextSearch.h"

#include <array>
#include <cstring>

namespace {

// Horspool's search with its shift table indexed by the low byte of a unit (the smallest shift
// of all units sharing that byte, so no match is skipped): long needles move by up to their
// length at each step instead of a unit.
class Finder
{
public:
    explicit Finder(QStringView needle) : needle_(needle)
    {
        const qsizetype m = needle.size();
        shift_.fill(m);
        for (qsizetype i = 0; i + 1 < m; ++i)
            shift_[needle[i].unicode() & 0xFF] = m - 1 - i;
    }
    // The first match in `hay` at or after `from`, or -1.
    qsizetype find(QStringView hay, qsizetype from) const
    {
        const qsizetype m = needle_.size();
        if (m < 4)
            return hay.indexOf(needle_, from);
        const char16_t *h = reinterpret_cast<const char16_t *>(hay.utf16());
        const char16_t *nd = reinterpret_cast<const char16_t *>(needle_.utf16());
        const char16_t last = nd[m - 1];
        const qsizetype n = hay.size();
        for (qsizetype pos = from; pos + m <= n;) {
            const char16_t c = h[pos + m - 1];
            if (c == last && std::memcmp(h + pos, nd, size_t(m - 1) * sizeof(char16_t)) == 0)
                return pos;
            pos += shift_[c & 0xFF];
        }
        return -1;
    }

private:
    QStringView needle_;
    std::array<qsizetype, 256> shift_;
};

} // namespace

void forEachMatch(const TextSnapshot &text, QStringView needle, TextRange within, const std::function<bool(qint64)> &found)
{
    const Finder finder(needle);
    const qsizetype m = needle.size();
    const TextRange range = within.clamped(text.length());
    if (m == 0 || range.length < m)
        return;
    qint64 allowed = range.location; // the next match may start here or later
    qint64 chunkStart = range.location;
    QString carry; // the last m - 1 units before the current chunk
    text.forEachChunk(range, [&](QStringView chunk) {
        if (!carry.isEmpty()) {
            // Matches that start in the carried units and end in this chunk.
            const qint64 carryStart = chunkStart - carry.size();
            QString joint = carry;
            joint.append(chunk.left(m - 1));
            qsizetype from = std::max<qint64>(0, allowed - carryStart);
            for (;;) {
                const qsizetype at = finder.find(joint, from);
                if (at < 0 || at >= carry.size())
                    break;
                if (!found(carryStart + at)) {
                    return false;
                }
                allowed = carryStart + at + m;
                from = at + m;
            }
        }
        qsizetype from = std::max<qint64>(0, allowed - chunkStart);
        for (;;) {
            const qsizetype at = from < chunk.size() ? finder.find(chunk, from) : -1;
            if (at < 0)
                break;
            if (!found(chunkStart + at)) {
                return false;
            }
            allowed = chunkStart + at + m;
            from = at + m;
        }
        if (m > 1) {
            if (chunk.size() >= m - 1) {
                carry = chunk.right(m - 1).toString();
            } else {
                carry.append(chunk);
                carry = carry.right(m - 1);
            }
        }
        chunkStart += chunk.size();
        return true;
    });
}

qint64 findText(const TextSnapshot &text, QStringView needle, TextRange within)
{
    qint64 result = -1;
    forEachMatch(text, needle, within, [&result](qint64 at) {
        result = at;
        return false;
    });
    return result;
}
