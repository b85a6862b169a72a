#pragma once
// The settings window's content: five tabs (General, Editor, Temas, Archivos, Herramientas),
// each a form bound to the settings.
#include <QTabWidget>

class Preferences;

class SettingsView : public QTabWidget
{
    Q_OBJECT
public:
    explicit SettingsView(Preferences &prefs, QWidget *parent = nullptr);
};
