#include "Editor/TextSearch.h"

void forEachMatch(const TextSnapshot &text, QStringView needle, TextRange within, const std::function<bool(qint64)> &found)
{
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
                const qsizetype at = QStringView(joint).indexOf(needle, from);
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
            const qsizetype at = from < chunk.size() ? chunk.indexOf(needle, from) : -1;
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
