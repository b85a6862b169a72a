// Digests of the UTF-8 bytes, and the statistics of a text.
#include "Tools/TextTransforms.h"

#include <QCryptographicHash>

#include "Tools/TextTransformsSupport.h"

using namespace TextTransforms::Support;

namespace TextTransforms {

namespace {

QString digest(const QString &text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(utf8(text), algorithm).toHex());
}

bool isWordCharacter(char32_t cp) { return QChar::isLetterOrNumber(cp) || cp == U'_' || cp == U'\''; }

qint64 utf8Length(QStringView s)
{
    qint64 bytes = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3; // the rest of the plane; a lone surrogate is written as U+FFFD
        }
    }
    return bytes;
}

bool isBlankPiece(QStringView s)
{
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

QString md5(const QString &text) { return digest(text, QCryptographicHash::Md5); }
QString sha1(const QString &text) { return digest(text, QCryptographicHash::Sha1); }
QString sha256(const QString &text) { return digest(text, QCryptographicHash::Sha256); }
QString sha512(const QString &text) { return digest(text, QCryptographicHash::Sha512); }

Stats stats(const QString &text)
{
    Stats s;
    bool inWord = false;
    forEachCharacter(text, [&](QStringView c) {
        const char32_t cp = firstCodePoint(c);
        ++s.characters;
        if (!QChar::isSpace(cp))
            ++s.charactersWithoutSpaces;
        const bool word = isWordCharacter(cp);
        if (word && !inWord)
            ++s.words;
        inWord = word;
    });
    s.lines = text.count(QLatin1Char('\n')) + 1;
    s.utf8Bytes = utf8Length(text);
    const QStringView all(text);
    qsizetype start = 0;
    for (;;) {
        const qsizetype separator = all.indexOf(QLatin1String("\n\n"), start);
        const QStringView piece = all.sliced(start, (separator < 0 ? all.size() : separator) - start);
        if (!isBlankPiece(piece))
            ++s.paragraphs;
        if (separator < 0)
            break;
        start = separator + 2;
    }
    return s;
}

}
