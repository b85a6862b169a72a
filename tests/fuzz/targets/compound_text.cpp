// COMPOUND_TEXT from another X client, any bytes: some text always, never more units than bytes,
// no lone surrogate; bytes with no escape and no CSI read as Latin-1, as the text starts.
#include "fuzz/FuzzTarget.h"

#include "Platform/CompoundText.h"

ZUDEZAR_FUZZ_TARGET(compound_text)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = CompoundText::decoded(bytes);
    Fuzz::check(text.size() <= bytes.size(), "no more units than bytes");
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else
            Fuzz::check(!text[i].isSurrogate(), "no lone surrogate");
    }
    if (!bytes.contains('\x1B') && !bytes.contains('\x9B'))
        Fuzz::check(text == QString::fromLatin1(bytes), "plain bytes read as Latin-1");
    return 0;
}
