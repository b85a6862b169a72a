#include "App/Actions.h"

#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "App/Preferences.h"
#include "Platform/Localization.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

#include <QRegularExpression>

#include <cmath>

namespace Actions {

void zoom(Preferences &preferences, double step)
{
    double size = 13.0;
    if (step != 0) {
        size = std::min(preferences.fontSize() + step, 40.0);
        size = std::isnan(size) ? 8.0 : std::max(size, 8.0);
    }
    preferences.set_fontSize(size);
}

std::optional<int> replayCount(const QString &answer)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = answer.trimmed();
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < 1)
        return std::nullopt;
    return int(std::min<qlonglong>(n, 100000));
}

void macroTimes(CommandContext &context)
{
    const auto &macros = context.services.macros;
    const PaneEditor *editor = context.workspace.activeEditor();
    if (!editor || !macros.play)
        return;
    // The replay goes to this editor; the prompt runs the event loop, which may close it.
    const QUuid documentID = editor->document()->id(), paneID = editor->paneID();
    const auto answer = Alerts::prompt(L("Ejecutar la macro varias veces"), L("¿Cuántas veces?"), QStringLiteral("10"));
    if (!answer || answer->trimmed().isEmpty())
        return;
    const auto times = replayCount(*answer);
    if (!times)
        return;
    if (PaneEditor *held = context.workspace.cachedEditor(documentID, paneID))
        macros.play(*held, *times);
}

void saveMacro(CommandContext &context)
{
    const auto &macros = context.services.macros;
    if (!macros.stepCount || macros.stepCount() == 0 || !macros.saveCurrent)
        return;
    const size_t saved = macros.saved ? macros.saved().size() : 0;
    const auto answer = Alerts::prompt(L("Guardar macro"), L("Nombre:"), L("Macro %1").arg(saved + 1));
    if (!answer)
        return;
    const QString name = answer->trimmed();
    if (name.isEmpty())
        return;
    macros.saveCurrent(name);
}

}
