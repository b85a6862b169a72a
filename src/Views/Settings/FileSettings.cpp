#include "Editor/TextEncoding.h"
#include "Platform/Localization.h"
#include "Settings/Preferences.h"
#include "Views/Settings/SettingsForm.h"
#include "Views/Settings/SettingsTabs.h"

#include <QFormLayout>

namespace {
class FileSettings : public SettingsForm
{
public:
    explicit FileSettings(Preferences &p) : SettingsForm(p)
    {
        std::vector<Entry> encodings;
        std::vector<Entry> fallbacks;
        for (const TextEncodingOption &option : TextEncodingOption::all()) {
            encodings.push_back({option.name, option.id});
            if (!option.id.startsWith(QLatin1String("utf")))
                fallbacks.push_back({option.name, option.id});
        }
        std::vector<Entry> endings;
        for (LineEnding ending : LineEndings::allCases)
            endings.push_back({LineEndings::longLabel(ending), LineEndings::rawValue(ending)});

        QFormLayout *fresh = section(L("Archivos nuevos"));
        picker(fresh, L("Codificación"), encodings, ZZ_SETTING(defaultEncoding));
        picker(fresh, L("Fin de línea"), endings, ZZ_SETTING(defaultLineEnding));

        QFormLayout *opening = section(L("Al abrir"));
        picker(opening, L("Si no es UTF-8, leer como"), fallbacks, ZZ_SETTING(fallbackEncoding));
        caption(opening, L("Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1."));

        QFormLayout *saving = section(L("Al guardar"));
        toggle(saving, L("Quitar los espacios al final de las líneas"), ZZ_SETTING(trimTrailingOnSave));
        toggle(saving, L("Terminar el archivo con un salto de línea"), ZZ_SETTING(finalNewlineOnSave));
    }
};
}

SettingsForm *SettingsTabs::files(Preferences &prefs)
{
    return new FileSettings(prefs);
}
