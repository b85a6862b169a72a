#pragma once
// What the markup and the style-sheet halves of abbreviation expansion share: tables written
// as plain pairs, turned into hashes once, and the code point that judges a cluster.
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringView>

namespace Emmet::Tables {

struct Pair {
    const char *key;
    const char *value;
};

template <size_t N>
QHash<QString, QString> hashOf(const Pair (&table)[N])
{
    QHash<QString, QString> h;
    for (const Pair &p : table)
        h.insert(QString::fromLatin1(p.key), QString::fromLatin1(p.value));
    return h;
}

// The first code point of a text; a lone surrogate stands for itself.
inline char32_t firstCodePoint(QStringView s)
{
    if (s.size() > 1 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s.isEmpty() ? 0 : s[0].unicode();
}

}
