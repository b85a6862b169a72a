#include "Platform/Localization.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Views/Settings/LanguagePicker.h"
#include "Views/Settings/SettingsForm.h"
#include "Views/Settings/SettingsTabs.h"

#include <QComboBox>
#include <QFormLayout>

namespace {
class GeneralSettings : public SettingsForm
{
public:
    explicit GeneralSettings(Preferences &p) : SettingsForm(p)
    {
        QFormLayout *top = section();
        std::vector<Entry> modes;
        for (AppearanceMode m : AppearanceModes::allCases)
            modes.push_back({AppearanceModes::label(m), AppearanceModes::rawValue(m)});
        picker(
            top, L("Apariencia"), modes, QStringLiteral("appearance"),
            // The stored text, so that a value of no entry selects none.
            [&p] { return p.store().object(QStringLiteral("appearance")).toString(); },
            [&p](const QString &raw) {
                if (const auto mode = AppearanceModes::fromRawValue(raw))
                    p.set_appearance(*mode);
            });
        auto *language = new LanguagePicker(p.store(), this);
        top->addRow(L("Idioma"), language->picker());
        top->addRow(language->restartRow());

        QFormLayout *session = section(L("Sesión"));
        toggle(session, L("Al abrir, restaurar las pestañas y carpetas de la última vez"), ZZ_SETTING(restoreSession));
        toggle(session, L("Conservar lo no guardado entre sesiones (copias de seguridad automáticas)"),
               ZZ_SETTING(backupUnsaved));
        caption(session, L("Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste."));
        toggle(session, L("Guardar automáticamente los archivos locales al dejar de escribir"), ZZ_SETTING(autoSave));

        QFormLayout *external = section(L("Cambios externos"));
        toggle(external, L("Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)"),
               ZZ_SETTING(reloadChangedFiles));
        toggle(external, L("Mostrar archivos ocultos en el explorador"), ZZ_SETTING(showHiddenFiles));

        QFormLayout *servers = section(L("Servidores"));
        toggle(servers, L("Avisar si el archivo cambió en el servidor antes de sobrescribirlo"),
               ZZ_SETTING(checkRemoteConflicts));
    }
};
}

SettingsForm *SettingsTabs::general(Preferences &prefs)
{
    return new GeneralSettings(prefs);
}
