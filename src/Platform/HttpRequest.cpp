/*
 * Turns raw bytes into a checked request head and resolves a byte range against a body size.
 * Parsing keeps no state between calls: it looks for the blank line from the start of the buffer
 * each time, so a caller holding an incomplete head passes the whole of it again with more bytes
 * added. Once the end is found, the head is cut into lines, and views into the buffer are checked
 * by the small character tests before being copied into the request. Field names are stored in
 * lower case, which the lookups by name rely on.
 */
#include "Platform/HttpRequest.h"

#include <limits>

namespace {

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+': case '-': case '.':
    case '^': case '_': case '`': case '|': case '~':
        return true;
    default:
        return false;
    }
}

bool isToken(QByteArrayView text)
{
    // The loop below would accept empty text, so it is ruled out first.
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!isTokenChar(c))
            return false;
    return true;
}

// Visible characters only: a target with spaces or controls is no path of ours.
bool isTarget(QByteArrayView text)
{
    if (text.isEmpty() || text.front() != '/')
        return false;
    for (char c : text)
        if (uchar(c) <= 0x20 || uchar(c) >= 0x7f)
            return false;
    return true;
}

bool isFieldValue(QByteArrayView text)
{
    // The casts keep bytes from 0x80 up out of the control range where char is signed; such bytes
    // are accepted in values.
    for (char c : text)
        if ((uchar(c) < 0x20 && c != '\t') || uchar(c) == 0x7f)
            return false;
    return true;
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// A decimal of at most 18 digits (no sign, no spaces): it fits a qint64.
std::optional<qint64> number(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}

QList<QByteArray> HttpRequest::values(QByteArrayView name) const
{
    QList<QByteArray> found;
    // The comparison is exact, so a name passed with capitals finds nothing.
    for (const auto &[field, value] : fields)
        if (field == name)
            found << value;
    return found;
}

std::optional<QByteArray> HttpRequest::only(QByteArrayView name) const
{
    const QList<QByteArray> found = values(name);
    if (found.size() != 1)
        return std::nullopt;
    return found.front();
}

namespace HttpRequestHead {

Parsed parse(QByteArrayView buffer)
{
    Parsed parsed;
    qsizetype start = 0;
    while (buffer.sliced(start).startsWith("\r\n"))
        start += 2;
    const QByteArrayView rest = buffer.sliced(start);
    const qsizetype end = rest.indexOf(QByteArrayView("\r\n\r\n"));
    // Empty lines before the head count too: a stream of them must not grow the buffer for good.
    if (end < 0 || start + end + 4 > maxHeadBytes) {
        // Without a blank line, 16384 buffered bytes are still incomplete, while 16385 are too
        // large.
        parsed.status = (end < 0 ? buffer.size() : start + end + 4) > maxHeadBytes ? Status::tooLarge : Status::incomplete;
        return parsed;
    }
    // Set ahead of the checks, so that each early return below reports a malformed head; the
    // request may then be partly filled.
    parsed.status = Status::malformed;
    const QByteArrayView head = rest.first(end);
    // A lone CR or LF would end a line for one reader and not for another.
    qsizetype lineStart = 0;
    QList<QByteArrayView> lines;
    while (lineStart <= head.size()) {
        // The last line has no CRLF of its own within the head, so it runs to the end.
        qsizetype lineEnd = head.indexOf(QByteArrayView("\r\n"), lineStart);
        if (lineEnd < 0)
            lineEnd = head.size();
        const QByteArrayView line = head.sliced(lineStart, lineEnd - lineStart);
        if (line.contains('\r') || line.contains('\n'))
            return parsed;
        lines << line;
        lineStart = lineEnd + 2;
    }
    // The request line is not counted as a field.
    if (lines.size() - 1 > maxFields)
        return parsed;

    // METHOD SP target SP HTTP/1.x, one space each.
    const QByteArrayView requestLine = lines.front();
    const qsizetype firstSpace = requestLine.indexOf(' ');
    const qsizetype lastSpace = requestLine.lastIndexOf(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, giving a target of two bytes. A further
    // space would fall inside the target, which isTarget refuses.
    if (firstSpace <= 0 || lastSpace <= firstSpace + 1)
        return parsed;
    const QByteArrayView method = requestLine.first(firstSpace);
    const QByteArrayView target = requestLine.sliced(firstSpace + 1, lastSpace - firstSpace - 1);
    const QByteArrayView version = requestLine.sliced(lastSpace + 1);
    if (!isToken(method) || !isTarget(target))
        return parsed;
    if (version == "HTTP/1.1")
        parsed.request.minorVersion = 1;
    else if (version == "HTTP/1.0")
        parsed.request.minorVersion = 0;
    else
        return parsed;
    parsed.request.method = method.toByteArray();
    parsed.request.target = target.toByteArray();

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        // No space before the colon, no folded line (it starts with space), a name of token
        // characters.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.first(colon)))
            return parsed;
        const QByteArrayView value = trimmed(line.sliced(colon + 1));
        if (!isFieldValue(value))
            return parsed;
        parsed.request.fields.append({line.first(colon).toByteArray().toLower(), value.toByteArray()});
    }
    parsed.status = Status::complete;
    // Counts the skipped empty lines too, so it is an offset from the start of the buffer;
    // whatever follows the head is left unread.
    parsed.consumed = start + end + 4;
    return parsed;
}

// With a size of 1000, "bytes=-200" gives 800 to 999, "bytes=500-" gives 500 to 999 and
// "bytes=0-4999" gives 0 to 999. A form that cannot be read falls back to the whole body.
Range range(const std::optional<QByteArray> &field, qint64 size)
{
    Range whole;
    if (!field || !field->startsWith("bytes="))
        return whole;
    const QByteArrayView spec = trimmed(QByteArrayView(*field).sliced(6));
    // Several ranges: the whole body is an allowed answer.
    if (spec.contains(','))
        return whole;
    const qsizetype dash = spec.indexOf('-');
    if (dash < 0)
        return whole;
    const QByteArrayView from = spec.first(dash), to = spec.sliced(dash + 1);
    Range answer;
    answer.kind = Range::part;
    if (from.isEmpty()) {
        // The last n bytes.
        const std::optional<qint64> count = number(to);
        if (!count)
            return whole;
        if (*count == 0 || size == 0)
            return {Range::unsatisfiable};
        // Asking for more bytes than there are starts at 0 instead of going negative.
        answer.first = size - std::min(*count, size);
        answer.last = size - 1;
        return answer;
    }
    const std::optional<qint64> first = number(from);
    // An open end becomes the largest value, which the clamp to size - 1 below brings back to the
    // last byte.
    const std::optional<qint64> last = to.isEmpty() ? std::optional<qint64>(std::numeric_limits<qint64>::max()) : number(to);
    if (!first || !last || *last < *first)
        return whole;
    // Tested after the order of the two ends, so "bytes=9-5" means the whole body whatever the
    // size. An empty body satisfies no start.
    if (*first >= size)
        return {Range::unsatisfiable};
    answer.first = *first;
    answer.last = std::min(*last, size - 1);
    return answer;
}

}
