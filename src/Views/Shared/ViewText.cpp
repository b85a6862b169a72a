#include "Views/Shared/ViewText.h"

#include <QDir>
#include <QKeySequence>

namespace ViewText {

namespace {

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}

QString literalLine(const QString &text)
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

QString literalFields(const QStringList &fields, const QString &separator)
{
    QStringList shown;
    shown.reserve(fields.size());
    for (const QString &field : fields)
        shown << isolated(literalLine(field));
    return shown.join(separator);
}

QString literalLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = literalLine(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString abbreviatingHome(const QString &path)
{
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QLatin1String("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home) && path.size() > home.size() && path[home.size()] == QLatin1Char('/'))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString shortcut(const char *portable)
{
    return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

}
