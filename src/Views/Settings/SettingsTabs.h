#pragma once
// The five tabs of the settings window, each bound to the given settings.
#include <QString>

#include <functional>

class Preferences;
class SettingsForm;
class QWidget;

namespace SettingsTabs {
SettingsForm *general(Preferences &prefs);
SettingsForm *editor(Preferences &prefs);
SettingsForm *themes(Preferences &prefs);
SettingsForm *files(Preferences &prefs);
SettingsForm *tools(Preferences &prefs);

// The PHP interpreter the program finds on its own, or "" (the syntax checker fills this in;
// until then, php on the PATH).
std::function<QString()> &phpFinder();
}
