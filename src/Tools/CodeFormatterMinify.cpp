// Compaction of style sheets and pages. Strings, url(…) and the elements whose white space
// matters are copied as they stand.
#include "Tools/CodeFormatter.h"

#include <vector>

namespace {

bool isStructural(QChar c)
{
    return c == u'{' || c == u'}' || c == u':' || c == u';' || c == u',' || c == u'>';
}

// From a quote at `i`, the offset after its closing quote (or the end).
qsizetype skipQuoted(const QString &t, qsizetype i)
{
    const QChar q = t[i++];
    while (i < t.size() && t[i] != q) {
        if (t[i] == u'\\')
            ++i;
        ++i;
    }
    return std::min(i + 1, t.size());
}

qsizetype skipComment(const QString &t, qsizetype i)
{
    const qsizetype end = t.indexOf(QStringLiteral("*/"), i + 2);
    return end < 0 ? t.size() : end + 2;
}

bool startsURL(const QString &t, qsizetype i)
{
    return QStringView(t).mid(i, 4).compare(QStringLiteral("url("), Qt::CaseInsensitive) == 0;
}

// From "url(" at `i`, the offset after its ")" (or the end).
qsizetype skipURL(const QString &t, qsizetype i)
{
    i += 4;
    while (i < t.size() && t[i] != u')')
        i = (t[i] == u'"' || t[i] == u'\'') ? skipQuoted(t, i) : i + 1;
    return std::min(i + 1, t.size());
}

// Whether the ":" at `i` belongs to a selector: the next "{", ";" or "}" is a "{".
bool inSelector(const QString &t, qsizetype i)
{
    while (++i < t.size()) {
        const QChar c = t[i];
        if (c == u'"' || c == u'\'') {
            i = skipQuoted(t, i) - 1;
        } else if (c == u'/' && i + 1 < t.size() && t[i + 1] == u'*') {
            i = skipComment(t, i) - 1;
        } else if (c == u'{') {
            return true;
        } else if (c == u';' || c == u'}') {
            return false;
        }
    }
    return false;
}

struct Segment {
    QString text;
    bool verbatim;
};

// The name of a tag whose content is copied unchanged, when one starts at `i`.
QString verbatimTag(const QString &t, qsizetype i)
{
    static const char *const names[] = {"pre", "textarea", "script", "style"};
    for (const char *name : names) {
        const qsizetype len = qsizetype(qstrlen(name));
        if (QStringView(t).mid(i + 1, len).compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype after = i + 1 + len;
        if (after >= t.size() || t[after] == u'>' || t[after] == u'/' || t[after].isSpace())
            return QString::fromLatin1(name);
    }
    return {};
}

// The page cut into verbatim pieces (PHP blocks, pre, textarea, script, style) and the rest,
// comments other than conditional ones taken out of the rest.
std::vector<Segment> segments(const QString &t)
{
    std::vector<Segment> out;
    QString plain;
    auto flush = [&] {
        if (!plain.isEmpty())
            out.push_back({std::exchange(plain, QString()), false});
    };
    qsizetype i = 0;
    while (i < t.size()) {
        if (t[i] != u'<') {
            plain += t[i++];
            continue;
        }
        qsizetype end = -1;
        if (QStringView(t).mid(i, 2) == u"<?") {
            end = t.indexOf(QStringLiteral("?>"), i + 2);
            end = end < 0 ? t.size() : end + 2;
        } else if (QStringView(t).mid(i, 4) == u"<!--") {
            end = t.indexOf(QStringLiteral("-->"), i + 4);
            end = end < 0 ? t.size() : end + 3;
            if (QStringView(t).mid(i, 7) != u"<!--[if") {
                i = end; // a comment: dropped
                continue;
            }
            plain += QStringView(t).mid(i, end - i);
            i = end;
            continue;
        } else if (const QString tag = verbatimTag(t, i); !tag.isEmpty()) {
            end = t.indexOf(QStringLiteral("</") + tag, i, Qt::CaseInsensitive);
            if (end >= 0) {
                const qsizetype close = t.indexOf(u'>', end);
                end = close < 0 ? t.size() : close + 1;
            } else {
                end = t.size();
            }
        }
        if (end < 0) {
            plain += t[i++];
            continue;
        }
        flush();
        out.push_back({t.mid(i, end - i), true});
        i = end;
    }
    flush();
    return out;
}

} // namespace

namespace CodeFormatter {

QString minifyCSS(const QString &t)
{
    QString out;
    out.reserve(t.size());
    bool space = false;     // white space seen since the last character written
    bool afterMark = false; // the last character written was a brace, colon, semicolon, comma or ">"
    qsizetype semicolon = -1;
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c == u'/' && i + 1 < t.size() && t[i + 1] == u'*') {
            i = skipComment(t, i);
            continue;
        }
        if (c.isSpace()) {
            space = true;
            ++i;
            continue;
        }
        if (isStructural(c)) {
            // "div :hover" is another selector than "div:hover".
            if (c == u':' && space && !afterMark && !out.isEmpty() && inSelector(t, i))
                out += u' ';
            if (c == u'}' && semicolon >= 0 && semicolon == out.size() - 1)
                out.chop(1);
            out += c;
            semicolon = c == u';' ? out.size() - 1 : -1;
            space = false;
            afterMark = true;
            ++i;
            continue;
        }
        if (space && !afterMark && !out.isEmpty())
            out += u' ';
        space = false;
        afterMark = false;
        semicolon = -1;
        qsizetype end = i + 1;
        if (c == u'"' || c == u'\'')
            end = skipQuoted(t, i);
        else if (startsURL(t, i))
            end = skipURL(t, i);
        out += QStringView(t).mid(i, end - i);
        i = end;
    }
    return out;
}

QString minifyHTML(const QString &t)
{
    const std::vector<Segment> parts = segments(t);
    QString out;
    out.reserve(t.size());
    for (size_t k = 0; k < parts.size(); ++k) {
        const QString &s = parts[k].text;
        if (parts[k].verbatim) {
            out += s;
            continue;
        }
        const QChar next = k + 1 < parts.size() ? parts[k + 1].text.front() : QChar();
        qsizetype i = 0;
        while (i < s.size()) {
            if (!s[i].isSpace()) {
                out += s[i++];
                continue;
            }
            qsizetype end = i;
            while (end < s.size() && s[end].isSpace())
                ++end;
            const QChar before = out.isEmpty() ? QChar() : out.back();
            const QChar after = end < s.size() ? s[end] : next;
            if (before == u'>' && after == u'<') {
                i = end; // white space between two tags
                continue;
            }
            // Runs of spaces and tabs become one space; line breaks stay.
            bool blank = false;
            for (; i < end; ++i) {
                if (s[i] == u' ' || s[i] == u'\t') {
                    if (!blank)
                        out += u' ';
                    blank = true;
                } else {
                    out += s[i];
                    blank = false;
                }
            }
        }
    }
    qsizetype first = 0;
    while (first < out.size() && out[first].isSpace())
        ++first;
    qsizetype last = out.size();
    while (last > first && out[last - 1].isSpace())
        --last;
    return out.mid(first, last - first);
}

}
