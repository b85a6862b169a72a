#pragma once
// Small tests and trims over UTF-16 units that the code view's commands share.
#include <QStringView>

namespace TextUnits {

inline bool isSpaceOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Spaces, tabs and the other Unicode space separators.
inline bool isBlank(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

// The length of the run of units at the start of `s` that `test` accepts.
template <typename Test>
qsizetype leadingRun(QStringView s, Test test)
{
    qsizetype n = 0;
    while (n < s.size() && test(s[n]))
        ++n;
    return n;
}

// `s` without the units `test` accepts at either end.
template <typename Test>
QStringView trimmed(QStringView s, Test test)
{
    qsizetype a = 0, b = s.size();
    while (a < b && test(s[a]))
        ++a;
    while (b > a && test(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

}
