// The one rendering of names and texts from outside, over any name's bytes or any UTF-16 units:
// the bytes come back from their path, and what line() gives is final (line() leaves it as it
// is) and holds nothing drawn as nothing or reordering but the joiners and selectors of the
// sequences it keeps, and no stack of marks higher than it allows.
// Input: byte 0 chooses: bit 0 set, the rest is UTF-16 units (lone surrogates allowed); clear,
// the rest is a file name's bytes.
#include "fuzz/FuzzTarget.h"

#include <unicode/uchar.h>

#include "Platform/LiteralText.h"
#include "Platform/PathBytes.h"

namespace {

bool keptInvisible(char32_t c)
{
    return c == 0x200C || c == 0x200D || c == 0xFE0E || c == 0xFE0F || (c >= 0xE0020 && c <= 0xE007F);
}

}

ZUDEZAR_FUZZ_TARGET(literal_text)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString text;
    if (data[0] & 1) {
        text = QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    } else {
        text = PathBytes::fromBytes(bytes);
        Fuzz::check(PathBytes::toBytes(text) == bytes, "a name's bytes come back from its path");
    }
    const QString shown = LiteralText::line(text);
    Fuzz::check(LiteralText::line(shown) == shown, "the rendering is final");
    int marks = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        char32_t c = shown[i].unicode();
        if (QChar::isHighSurrogate(char16_t(c)) && i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), shown[++i].unicode());
        else
            Fuzz::check(!QChar::isSurrogate(c), "no lone surrogate");
        Fuzz::check(c >= 0x20 && (c < 0x7F || c > 0x9F) && c != 0x2028 && c != 0x2029, "no control or separator");
        Fuzz::check(!LiteralText::isBidiControl(c), "no mark of direction");
        Fuzz::check(!LiteralText::isInvisible(c) || keptInvisible(c), "nothing invisible but what a sequence keeps");
        const int type = u_charType(UChar32(c));
        marks = (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) && !LiteralText::isInvisible(c) ? marks + 1 : 0;
        Fuzz::check(marks <= LiteralText::maxStackedMarks, "no stack of marks too high");
    }
    const QString isolated = LiteralText::isolated(shown);
    Fuzz::check(isolated.startsWith(QChar(0x2068)) && isolated.endsWith(QChar(0x2069)), "isolated");
    return 0;
}
