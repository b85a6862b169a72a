#include "Platform/PathBytes.h"

namespace PathBytes {

namespace {

// The length of the valid UTF-8 sequence at `s` (of `n` bytes), or 0.
int validSequence(const unsigned char *s, qsizetype n)
{
    const unsigned char b = s[0];
    if (b < 0x80)
        return 1;
    int len;
    char32_t min;
    char32_t cp;
    if ((b & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    if (n < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// Only a lone surrogate is an escaped byte: a paired one is part of a real character.
bool escapedByteAt(QStringView path, qsizetype i)
{
    const char16_t u = path[i].unicode();
    return u >= 0xDC80 && u <= 0xDCFF && (i == 0 || !QChar::isHighSurrogate(path[i - 1].unicode()));
}

// Appends valid UTF-8. QString::fromUtf8 takes a byte-order mark at the start for a
// signature and drops it, but in a name it is a character: "\xEF\xBB\xBFa" and "a" are two files.
void appendUtf8(QString &out, QByteArrayView bytes)
{
    while (bytes.startsWith("\xEF\xBB\xBF")) {
        out.append(QChar(char16_t(0xFEFF)));
        bytes = bytes.sliced(3);
    }
    out.append(QString::fromUtf8(bytes));
}

} // namespace

QString fromBytes(QByteArrayView bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    qsizetype run = 0; // start of the valid bytes not yet appended
    while (i < n) {
        const int len = validSequence(s + i, n - i);
        if (len > 0) {
            i += len;
            continue;
        }
        appendUtf8(out, bytes.sliced(run, i - run));
        out.append(QChar(char16_t(0xDC00 + s[i])));
        run = ++i;
    }
    appendUtf8(out, bytes.sliced(run));
    return out;
}

QByteArray toBytes(QStringView path)
{
    QByteArray out;
    out.reserve(path.size());
    const qsizetype n = path.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (escapedByteAt(path, i)) {
            out.append(path.mid(start, i - start).toUtf8());
            out.append(char(path[i].unicode() - 0xDC00));
            start = i + 1;
        }
    }
    out.append(path.mid(start).toUtf8());
    return out;
}

QString shown(const QString &path)
{
    QString out = path;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (escapedByteAt(out, i))
            out[i] = QChar::ReplacementCharacter;
    return out;
}

QString escaped(const QString &path)
{
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!escapedByteAt(path, i)) {
            out.append(path[i]);
            continue;
        }
        const int byte = path[i].unicode() - 0xDC00;
        out.append(QStringLiteral("\\x"));
        out.append(QString::number(byte, 16).toUpper().rightJustified(2, u'0'));
    }
    return out;
}

}
