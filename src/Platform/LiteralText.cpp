#include "Platform/LiteralText.h"

#include <QStringList>

namespace LiteralText {

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString line(const QString &text)
{
    bool plain = true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || isBidiControl(u) || u == 0x2028 || u == 0x2029) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            out += QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            out += QChar(char16_t(0x2421));
        else if ((u >= 0x80 && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            out += QChar(char16_t(0xFFFD));
        else if (isBidiControl(u))
            out += QStringLiteral("<U+%1>").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString isolated(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QChar(char16_t(0x2068));
    int open = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x2066 || u == 0x2067 || u == 0x2068) {
            ++open;
        } else if (u == 0x2069) {
            if (open == 0)
                continue; // would close the run around the text
            --open;
        } else if (u == u'\n' || u == u'\r' || (u >= 0x1C && u <= 0x1E) || u == 0x85 || u == 0x2029) {
            // A new paragraph would end the run early.
            out += QChar(char16_t(0xFFFD));
            continue;
        }
        out += c;
    }
    for (; open > 0; --open)
        out += QChar(char16_t(0x2069));
    out += QChar(char16_t(0x2069));
    return out;
}

QString lines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &one : lines) {
        if (one.endsWith(QLatin1Char('\r')))
            one.chop(1);
        one = line(one);
    }
    return lines.join(QLatin1Char('\n'));
}

}
