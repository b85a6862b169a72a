#include "Tools/DiffLines.h"

#include <algorithm>
#include <utility>

#include "Editor/TextUnits.h"

namespace {

bool isBlank(QChar c)
{
    return c == u'\t' || c == u' ' || (c.unicode() >= 0x80 && c.category() == QChar::Separator_Space);
}

}

DiffLines::DiffLines(QStringView text)
{
    // Counted first: a vector grown by doubling would hold up to twice the room.
    views.reserve(size_t(text.count(u'\n')) + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        views.push_back(text.mid(start, (end < 0 ? text.size() : end) - start));
        if (end < 0)
            break;
        start = end + 1;
    }
}

void DiffLines::makeKeys(bool trimWhitespace)
{
    keys = views;
    keyInPlace(trimWhitespace);
}

void DiffLines::takeKeys(bool trimWhitespace)
{
    keys = std::exchange(views, {});
    keyInPlace(trimWhitespace);
}

void DiffLines::keyInPlace(bool trimWhitespace)
{
    for (QStringView &key : keys) {
        if (trimWhitespace)
            key = TextUnits::trimmed(key, isBlank);
        char16_t bits = 0; // all units or'ed together: a loop without an early exit vectorises
        for (QChar c : key)
            bits |= c.unicode();
        if (bits >= 0x80) {
            QString normal = key.toString().normalized(QString::NormalizationForm_C);
            if (normal != key) {
                composed.push_back(std::move(normal));
                key = composed.back();
            }
        }
    }
}
