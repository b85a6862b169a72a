#include "Tools/DiffLines.h"

#include <algorithm>

#include "Editor/TextUnits.h"

namespace {

bool isBlank(QChar c)
{
    return c == u'\t' || c == u' ' || (c.unicode() >= 0x80 && c.category() == QChar::Separator_Space);
}

}

DiffLines::DiffLines(QStringView text)
{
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
    keys.clear();
    keys.reserve(views.size());
    for (QStringView line : views) {
        QStringView key = trimWhitespace ? TextUnits::trimmed(line, isBlank) : line;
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
        keys.push_back(key);
    }
}
