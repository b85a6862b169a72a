#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Settings/SettingRanges.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Views/Settings/SettingsForm.h"
#include "Views/Settings/SettingsTabs.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>

std::function<QString()> &SettingsTabs::phpFinder()
{
    static std::function<QString()> finder = [] { return QStandardPaths::findExecutable(QStringLiteral("php")); };
    return finder;
}

namespace {
class ToolSettings : public SettingsForm
{
public:
    explicit ToolSettings(Preferences &p) : SettingsForm(p)
    {
        QFormLayout *php = section(L("PHP"));
        auto *path = new QLineEdit;
        path->setObjectName(QStringLiteral("phpPath"));
        const QString found = SettingsTabs::phpFinder() ? SettingsTabs::phpFinder()() : QString();
        path->setPlaceholderText(found.isEmpty() ? L("No encontrado — por ejemplo /usr/bin/php") : found);
        php->addRow(L("Ruta de php"), path);
        follow(QStringLiteral("phpPath"), [&p, path] {
            // Only a change made elsewhere replaces the text, so the cursor stays while typing.
            if (path->text() != p.phpPath()) {
                const QSignalBlocker blocker(path);
                path->setText(p.phpPath());
            }
        });
        // Stored as typed: the path is started as a program, never read by a shell.
        connect(path, &QLineEdit::textEdited, this, [&p](const QString &text) { p.set_phpPath(text); });
        caption(php, L("Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S)."));

        QFormLayout *git = section(L("Git"));
        toggle(git, L("Marcar en el margen las líneas cambiadas respecto de Git"), ZZ_SETTING(gitGutter));

        QFormLayout *terminal = section(L("Terminal"));
        stepper(
            terminal, [](double v) { return L("Tamaño de letra: %1 pt").arg(qint64(std::trunc(v))); },
            SettingRanges::terminalFontSize.low, SettingRanges::terminalFontSize.high, 1,
            ZZ_SETTING(terminalFontSize));

        QFormLayout *data = section(L("Datos"));
        auto *show = new QPushButton(L("Mostrar la carpeta de datos de ZudeZAR"));
        show->setObjectName(QStringLiteral("showData"));
        data->addRow(show);
        connect(show, &QPushButton::clicked, this, [] { UrlOpener::open(QUrl::fromLocalFile(AppPaths::support())); });
    }
};
}

SettingsForm *SettingsTabs::tools(Preferences &prefs)
{
    return new ToolSettings(prefs);
}
