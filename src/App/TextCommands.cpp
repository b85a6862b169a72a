#include "App/TextCommands.h"

#include <QCalendar>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

#include "App/Actions.h"
#include "App/CommandServices.h"
#include "Editor/CodeTextView.h"
#include "Editor/EditorDocument.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Text/TextStorage.h"
#include "Tools/TextTransforms.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace TT = TextTransforms;

namespace {

const QString loremIpsum = QStringLiteral(
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore "
    "magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo "
    "consequat.");

// A row that rewrites text through the selection transform.
struct FrameRow {
    const char *id;
    bool wholeDocumentIfEmpty;
    bool linesMode;
    const char *name;
    bool localizedName; // technical names stand as written
    QString (*transform)(const QString &);
    // The document's busy status while a long text is transformed on a worker.
    const char *busy = QT_TRANSLATE_NOOP("ZudeZAR", "Convirtiendo…");
};

const char *const sorting = QT_TRANSLATE_NOOP("ZudeZAR", "Ordenando…");

QString sortAscending(const QString &t) { return TT::sortLines(t); }
QString sortDescending(const QString &t) { return TT::sortLines(t, true); }
QString sortCaseInsensitive(const QString &t) { return TT::sortLines(t, false, true); }
QString sortNumeric(const QString &t) { return TT::sortLines(t, false, false, true); }
QString shuffle(const QString &t) { return TT::shuffleLines(t); }

const FrameRow frameRows[] = {
    {"text.sortAsc", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortAscending, sorting},
    {"text.sortDesc", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortDescending, sorting},
    {"text.sortCI", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortCaseInsensitive, sorting},
    {"text.sortNum", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortNumeric, sorting},
    {"text.sortLen", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, TT::sortByLength, sorting},
    {"text.reverse", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Invertir"), true, TT::reverseLines, QT_TRANSLATE_NOOP("ZudeZAR", "Invirtiendo…")},
    {"text.shuffle", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Mezclar"), true, shuffle, QT_TRANSLATE_NOOP("ZudeZAR", "Mezclando…")},
    {"text.unique", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar duplicadas"), true, TT::uniqueLines, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando duplicadas…")},
    {"text.uniqueConsecutive", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar duplicadas"), true, TT::removeConsecutiveDuplicates, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando duplicadas…")},
    {"text.removeEmpty", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar vacías"), true, TT::removeEmptyLines, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando vacías…")},
    {"text.trimLeading", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar espacios"), true, TT::trimLeading, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando espacios…")},
    {"text.trimBoth", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar espacios"), true, TT::trimBoth, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando espacios…")},
    {"text.number", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Numerar"), true, TT::numberLines, QT_TRANSLATE_NOOP("ZudeZAR", "Numerando…")},
    {"text.title", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Tipo título"), true, TT::title},
    {"text.sentence", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Tipo oración"), true, TT::sentence},
    {"text.invert", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Invertir mayúsculas"), true, TT::invert},
    {"text.camel", false, false, "camelCase", false, TT::camel},
    {"text.pascal", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "PascalCase"), true, TT::pascal},
    {"text.snake", false, false, "snake_case", false, TT::snake},
    {"text.kebab", false, false, "kebab-case", false, TT::kebab},
    {"text.constant", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "CONSTANTE"), true, TT::constantCase},
    {"text.slug", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Slug"), true, TT::slug},
    {"text.stripDiacritics", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar tildes"), true, TT::stripDiacritics},
    {"text.stripTags", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar etiquetas"), true, TT::stripTags},
    {"enc.b64e", true, false, "Base64", false, TT::base64Encode},
    {"enc.urle", true, false, "URL", false, TT::urlEncode},
    {"enc.urld", true, false, "URL", false, TT::urlDecode},
    {"enc.htmle", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Entidades"), true, TT::htmlEncode},
    {"enc.htmld", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Entidades"), true, TT::htmlDecode},
    {"enc.escape", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Escapar"), true, TT::escapeString},
    {"enc.unescape", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar escapes"), true, TT::unescapeString},
    {"enc.hexe", true, false, "Hex", false, TT::toHex},
    {"enc.rot13", true, false, "ROT13", false, TT::rot13},
};

void insertAtCaret(Workspace &workspace, const QString &text)
{
    if (CodeTextView *view = Actions::activeCodeView(workspace))
        view->insertAtCaret(text);
}

} // namespace

namespace Actions {

void decode(Workspace &workspace, const QString &name, const std::function<std::optional<QString>(const QString &)> &decoder)
{
    CodeTextView *view = activeCodeView(workspace);
    if (!view)
        return;
    int failures = 0;
    view->transformSelection(true, false, name, [&](const QString &text) {
        std::optional<QString> decoded = decoder(text);
        if (decoded)
            return *decoded;
        ++failures;
        return text;
    });
    // One alert for the command, shown once the edit is in place, however many ranges failed.
    if (failures > 0)
        MainQueue::async([name] { Alerts::error(L("No se pudo decodificar"), L("El texto no es %1 válido.").arg(name)); });
}

void hash(Workspace &workspace, const QString &name, const std::function<QString(const QString &)> &digest)
{
    PaneEditor *editor = workspace.activeEditor();
    if (!editor || !editor->document())
        return;
    EditorDocument &document = *editor->document();
    const TextRanges ranges = editor->selectedRanges();
    const TextRange primary = ranges.isEmpty() ? TextRange(0, 0) : ranges.front().clamped(document.storage().length());
    const bool whole = primary.isEmpty();
    const QString value = digest(whole ? document.storage().string() : document.storage().text(primary));
    QGuiApplication::clipboard()->setText(value);
    workspace.showToast(L("%1 copiado: %2…").arg(name, value.left(16)));
    workspace.log(L("%1 de %2: %3").arg(name, whole ? document.title() : L("la selección"), value));
}

QString formatDate(const QDateTime &moment, const QString &pattern)
{
    return QLocale::c().toString(moment, pattern, QCalendar(QCalendar::System::Gregorian));
}

void insertDate(Workspace &workspace, const QString &pattern)
{
    insertAtCaret(workspace, formatDate(QDateTime::currentDateTime(), pattern));
}

void installTextCommands(CommandServices &services, Workspace &workspace)
{
    Workspace *ws = &workspace;
    for (const FrameRow &row : frameRows) {
        services.actions[QString::fromLatin1(row.id)] = [ws, row] {
            if (CodeTextView *view = activeCodeView(*ws))
                view->transformSelection(row.wholeDocumentIfEmpty, row.linesMode,
                                         row.localizedName ? L(row.name) : QString::fromLatin1(row.name), row.transform,
                                         L(row.busy));
        };
    }
    services.actions[QStringLiteral("enc.b64d")] = [ws] { decode(*ws, QStringLiteral("Base64"), TT::base64Decode); };
    services.actions[QStringLiteral("enc.hexd")] = [ws] { decode(*ws, QStringLiteral("hexadecimal"), TT::fromHex); };

    const struct {
        const char *id;
        const char *name;
        QString (*digest)(const QString &);
    } digests[] = {
        {"hash.md5", "MD5", TT::md5},
        {"hash.sha1", "SHA-1", TT::sha1},
        {"hash.sha256", "SHA-256", TT::sha256},
        {"hash.sha512", "SHA-512", TT::sha512},
    };
    for (const auto &d : digests)
        services.actions[QString::fromLatin1(d.id)] = [ws, name = QString::fromLatin1(d.name), f = d.digest] { hash(*ws, name, f); };

    services.actions[QStringLiteral("insert.date")] = [ws] { insertDate(*ws, QStringLiteral("yyyy-MM-dd")); };
    services.actions[QStringLiteral("insert.datetime")] = [ws] { insertDate(*ws, QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    services.actions[QStringLiteral("insert.timestamp")] = [ws] {
        insertAtCaret(*ws, QString::number(QDateTime::currentSecsSinceEpoch()));
    };
    services.actions[QStringLiteral("insert.uuid")] = [ws] {
        insertAtCaret(*ws, QUuid::createUuid().toString(QUuid::WithoutBraces));
    };
    services.actions[QStringLiteral("insert.lorem")] = [ws] { insertAtCaret(*ws, loremIpsum); };
}

}
