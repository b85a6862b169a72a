#include "Views/Remote/SiteColor.h"

QColor colorFromHex(const QString &text)
{
    constexpr quint32 fallback = 0x0A84FF;
    qsizetype first = 0;
    qsizetype last = text.size();
    auto trimmed = [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char(' '); };
    while (first < last && trimmed(text[first]))
        ++first;
    while (last > first && trimmed(text[last - 1]))
        --last;
    QString digits = text.mid(first, last - first);
    if (digits.size() == 3)
        digits = QString(2, digits[0]) + QString(2, digits[1]) + QString(2, digits[2]);

    quint32 value = fallback;
    QStringView rest(digits);
    bool negative = false;
    if (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    quint64 read = 0;
    bool ok = !rest.isEmpty();
    for (const QChar c : rest) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
                          : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
                                                                              : -1;
        if (digit < 0 || (read = read * 16 + quint64(digit)) > 0xFFFFFFFFull) {
            ok = false;
            break;
        }
    }
    // A negative number reads only when it is zero.
    if (ok && (!negative || read == 0))
        value = quint32(read);
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}
