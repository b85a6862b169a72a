#include "Views/Settings/SettingsView.h"

#include "Platform/Localization.h"
#include "Views/Settings/SettingsForm.h"
#include "Views/Settings/SettingsTabs.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

SettingsView::SettingsView(Preferences &prefs, QWidget *parent) : QTabWidget(parent)
{
    const QColor color = ViewStyle::primary(palette());
    addTab(SettingsTabs::general(prefs), SymbolImage::icon(QStringLiteral("gearshape"), color), L("General"));
    addTab(SettingsTabs::editor(prefs), SymbolImage::icon(QStringLiteral("text.cursor"), color), L("Editor"));
    addTab(SettingsTabs::themes(prefs), SymbolImage::icon(QStringLiteral("paintpalette"), color), L("Temas"));
    addTab(SettingsTabs::files(prefs), SymbolImage::icon(QStringLiteral("doc"), color), L("Archivos"));
    addTab(SettingsTabs::tools(prefs), SymbolImage::icon(QStringLiteral("hammer"), color), L("Herramientas"));
    // Never narrower than the widest tab's rows (an explicit minimum would hide their width).
    setMinimumSize(minimumSizeHint().expandedTo(QSize(600, 500)));
}
