#include "Platform/Localization.h"
#include "Settings/Preferences.h"
#include "Views/Settings/SettingsForm.h"
#include "Views/Settings/SettingsTabs.h"
#include "Views/Settings/ThemeGrid.h"

#include <QFormLayout>

namespace {
class ThemeSettings : public SettingsForm
{
public:
    explicit ThemeSettings(Preferences &p) : SettingsForm(p)
    {
        grid(section(L("Tema para la apariencia clara")), false, ZZ_SETTING(lightTheme));
        grid(section(L("Tema para la apariencia oscura")), true, ZZ_SETTING(darkTheme));
    }

private:
    void grid(QFormLayout *form, bool dark, const QString &key, const std::function<QString()> &read,
              const std::function<void(const QString &)> &write)
    {
        std::vector<EditorTheme> themes;
        for (const EditorTheme &theme : EditorTheme::all())
            if (theme.isDark == dark)
                themes.push_back(theme);
        auto *grid = new ThemeGrid(std::move(themes));
        grid->setObjectName(key);
        grid->chose = write;
        form->addRow(grid);
        follow(key, [grid, read] { grid->setSelection(read()); });
    }
};
}

SettingsForm *SettingsTabs::themes(Preferences &prefs)
{
    return new ThemeSettings(prefs);
}
