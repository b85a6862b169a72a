// The desktop's lists of applications (mimeapps.list, defaults.list, mimeinfo.cache), read to
// know whether a web address has anywhere to go: any bytes, any size.
#include "fuzz/FuzzTarget.h"

#include "Platform/UrlOpener.h"

ZUDEZAR_FUZZ_TARGET(desktop_lists)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString list = Fuzz::scratchFile(QStringLiteral("mimeapps.list"), bytes);
    UrlOpener::listsWebHandler({list}, {});
    if (size > (1 << 20))
        return 0; // past the reader's limit a list is not read at all
    // Whatever came before, a later section naming a browser is read as one.
    const QString followed = Fuzz::scratchFile(
        QStringLiteral("followed.list"), bytes + "\n[Default Applications]\nx-scheme-handler/https=browser.desktop\n");
    Fuzz::check(UrlOpener::listsWebHandler({followed}, {}), "a later section's browser is found");
    Fuzz::check(UrlOpener::listsWebHandler({list}, QStringLiteral("firefox")), "$BROWSER names a browser");
    return 0;
}
