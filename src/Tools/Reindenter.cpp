/*
 * Scans the text for strings, comments and regular expressions first, then walks it line by line
 * with a running bracket depth. Brackets outside those literals set the indentation of their own
 * line and the depth carried to the next. The depth never falls below zero, so surplus closing
 * brackets cannot push later lines out of step.
 */
#include "Tools/Reindenter.h"

#include <algorithm>
#include <vector>

#include "Syntax/Language.h"
#include "Syntax/SyntaxScanner.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QString Reindenter::reindent(const QString &text, const Language &language, const QString &unit)
{
    const qsizetype n = text.size();
    std::vector<bool> skip(size_t(n), false);
    {
        SyntaxScanner scanner;
        for (const Token &t : scanner.run(text, language).tokens) {
            if (t.kind != TokenKind::string && t.kind != TokenKind::comment && t.kind != TokenKind::regex)
                continue;
            const qsizetype end = std::min<qsizetype>(qsizetype(t.start) + t.length, n);
            for (qsizetype i = t.start; i < end; ++i)
                skip[size_t(i)] = true;
        }
    }
    QString out;
    out.reserve(n + n / 4);
    int depth = 0;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = n;
        // True when both the line feed before this line and its first character lie in a literal;
        // re-indenting such a line would change the literal's content.
        const bool continuesLiteral = start > 0 && start < n && skip[size_t(start)] && skip[size_t(start - 1)];
        qsizetype first = start;
        qsizetype stop = end;
        while (first < stop && isBlank(text[first]))
            ++first;
        while (stop > first && isBlank(text[stop - 1]))
            --stop;
        if (first < stop) {
            // Closers ahead of any other code pull their own line back; later brackets only count
            // for the next line. At depth 2, "} else {" has closers 1 and net 1: it is written at
            // depth 1 and leaves depth 2.
            int closers = 0;
            int net = 0;
            bool code = false;
            for (qsizetype i = first; i < stop; ++i) {
                if (skip[size_t(i)])
                    continue;
                const QChar c = text[i];
                if (c == u' ' || c == u'\t')
                    continue;
                if (c == u'(' || c == u'[' || c == u'{') {
                    ++net;
                    code = true;
                } else if (c == u')' || c == u']' || c == u'}') {
                    if (code)
                        --net;
                    else
                        ++closers;
                } else {
                    code = true;
                }
            }
            if (continuesLiteral) {
                out += QStringView(text).mid(start, end - start);
            } else {
                for (int k = std::max(depth - closers, 0); k > 0; --k)
                    out += unit;
                out += QStringView(text).mid(first, stop - first);
            }
            depth = std::max(depth - closers + net, 0);
        }
        if (last)
            break;
        // Written only between lines, so a text without a final line feed does not gain one.
        out += u'\n';
        start = end + 1;
    }
    return out;
}
