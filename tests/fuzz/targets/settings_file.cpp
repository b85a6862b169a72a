// The settings file (an INI file) as the preferences read it at start: every setting takes a
// value of its type whatever the file holds, and what the editor derives from them works.
#include "fuzz/FuzzTarget.h"

#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"

ZUDEZAR_FUZZ_TARGET(settings_file)
{
    const QString path = Fuzz::scratchFile(QStringLiteral("ZudeZAR.conf"), QByteArrayView(data, qsizetype(size)));
    UserDefaults store(path);
    Preferences preferences(store);
    (void)preferences.themeID();
    (void)preferences.theme();
    (void)preferences.editorFont();
    (void)preferences.indentUnit();
    for (const QString &key : Preferences::keys()) {
        (void)store.string(key);
        (void)store.integer(key);
        (void)store.doubleValue(key);
        (void)store.stringList(key);
    }
    return 0;
}
