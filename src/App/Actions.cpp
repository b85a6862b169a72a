#include "App/Actions.h"

#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "App/Preferences.h"
#include "Platform/Localization.h"
#include "Platform/NotificationCenter.h"
#include "Workspace/Alerts.h"
#include "Editor/TextStorage.h"
#include "Workspace/Workspace.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The text of the active editor's primary selection, when its length lies in [min, max].
std::optional<QString> primarySelection(Workspace &workspace, qint64 min, qint64 max)
{
    PaneEditor *editor = workspace.activeEditor();
    if (!editor)
        return std::nullopt;
    const TextRanges ranges = editor->selectedRanges();
    if (ranges.empty() || ranges.front().length < min || ranges.front().length > max)
        return std::nullopt;
    const TextStorage &storage = editor->document()->storage();
    return storage.text(ranges.front().clamped(storage.length()));
}

}

namespace Actions {

void showFind(CommandContext &context, bool replace)
{
    auto &find = context.services.find;
    find.clearSearchScope();
    if (const auto text = primarySelection(context.workspace, 1, 299); text && !text->contains(QLatin1Char('\n')))
        find.setQuery(*text);
    context.workspace.setFindVisible(true);
    context.workspace.setReplaceVisible(replace);
    NotificationCenter::shared().post(Notifications::focusFindField);
}

void useSelectionForFind(CommandContext &context)
{
    auto &find = context.services.find;
    const auto text = primarySelection(context.workspace, 1, 999);
    if (!text)
        return;
    find.setQuery(*text);
    find.setUseRegex(false);
    find.liveUpdate();
}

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
