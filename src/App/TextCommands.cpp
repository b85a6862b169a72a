#include "App/TextCommands.h"

#include <QCalendar>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

#include <atomic>
#include <memory>

#include "App/Actions.h"
#include "App/CommandServices.h"
#include "Editor/CodeTextView.h"
#include "Editor/DocumentJob.h"
#include "Editor/EditorDocument.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Text/TextSnapshot.h"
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

const char *const converting = QT_TRANSLATE_NOOP("ZudeZAR", "Convirtiendo…");

// A row that rewrites text through the selection transform.
struct FrameRow {
    const char *id;
    bool wholeDocumentIfEmpty;
    bool linesMode;
    const char *name;
    bool localizedName; // technical names stand as written
    QString (*transform)(const QString &);
    // The document's busy status while a long text is transformed on a worker.
    const char *busy = converting;
    // The same transform reading the text where its pieces lie, when it can.
    TextSnapshot (*fromPieces)(const TextSnapshot &, TextRange) = nullptr;
};

// A transform over pieces that makes a string, as a text.
template <QString (*transform)(const TextSnapshot &, TextRange)>
TextSnapshot asText(const TextSnapshot &text, TextRange range)
{
    return TextSnapshot(transform(text, range));
}

const char *const sorting = QT_TRANSLATE_NOOP("ZudeZAR", "Ordenando…");
const char *const decoding = QT_TRANSLATE_NOOP("ZudeZAR", "Decodificando…");
const char *const digesting = QT_TRANSLATE_NOOP("ZudeZAR", "Calculando el resumen…");

QString sortAscending(const QString &t) { return TT::sortLines(t); }
QString sortDescending(const QString &t) { return TT::sortLines(t, true); }
QString sortCaseInsensitive(const QString &t) { return TT::sortLines(t, false, true); }
QString sortNumeric(const QString &t) { return TT::sortLines(t, false, false, true); }
QString sortAscendingIn(const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r); }
QString sortDescendingIn(const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r, true); }
QString sortCaseInsensitiveIn(const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r, false, true); }
QString sortNumericIn(const TextSnapshot &t, TextRange r) { return TT::sortLines(t, r, false, false, true); }
QString shuffle(const QString &t) { return TT::shuffleLines(t); }
QString shuffleIn(const TextSnapshot &t, TextRange r) { return TT::Pieces::shuffleLines(t, r); }

const FrameRow frameRows[] = {
    {"text.sortAsc", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortAscending, sorting, asText<sortAscendingIn>},
    {"text.sortDesc", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortDescending, sorting, asText<sortDescendingIn>},
    {"text.sortCI", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortCaseInsensitive, sorting, asText<sortCaseInsensitiveIn>},
    {"text.sortNum", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, sortNumeric, sorting, asText<sortNumericIn>},
    {"text.sortLen", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Ordenar"), true, TT::sortByLength, sorting, asText<TT::Pieces::sortByLength>},
    {"text.reverse", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Invertir"), true, TT::reverseLines, QT_TRANSLATE_NOOP("ZudeZAR", "Invirtiendo…"), asText<TT::Pieces::reverseLines>},
    {"text.shuffle", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Mezclar"), true, shuffle, QT_TRANSLATE_NOOP("ZudeZAR", "Mezclando…"), asText<shuffleIn>},
    {"text.unique", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar duplicadas"), true, TT::uniqueLines, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando duplicadas…"), asText<TT::Pieces::uniqueLines>},
    {"text.uniqueConsecutive", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar duplicadas"), true, TT::removeConsecutiveDuplicates, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando duplicadas…"), asText<TT::Pieces::removeConsecutiveDuplicates>},
    {"text.removeEmpty", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar vacías"), true, TT::removeEmptyLines, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando vacías…"), asText<TT::Pieces::removeEmptyLines>},
    {"text.trimLeading", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar espacios"), true, TT::trimLeading, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando espacios…"), asText<TT::Pieces::trimLeading>},
    {"text.trimBoth", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar espacios"), true, TT::trimBoth, QT_TRANSLATE_NOOP("ZudeZAR", "Quitando espacios…"), asText<TT::Pieces::trimBoth>},
    {"text.number", true, true, QT_TRANSLATE_NOOP("ZudeZAR", "Numerar"), true, TT::numberLines, QT_TRANSLATE_NOOP("ZudeZAR", "Numerando…"), asText<TT::Pieces::numberLines>},
    {"text.title", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Tipo título"), true, TT::title, converting, TT::Pieces::title},
    {"text.sentence", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Tipo oración"), true, TT::sentence, converting, TT::Pieces::sentence},
    {"text.invert", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Invertir mayúsculas"), true, TT::invert, converting, TT::Pieces::invert},
    {"text.camel", false, false, "camelCase", false, TT::camel, converting, asText<TT::Pieces::camel>},
    {"text.pascal", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "PascalCase"), true, TT::pascal, converting, asText<TT::Pieces::pascal>},
    {"text.snake", false, false, "snake_case", false, TT::snake, converting, asText<TT::Pieces::snake>},
    {"text.kebab", false, false, "kebab-case", false, TT::kebab, converting, asText<TT::Pieces::kebab>},
    {"text.constant", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "CONSTANTE"), true, TT::constantCase, converting, asText<TT::Pieces::constantCase>},
    {"text.slug", false, false, QT_TRANSLATE_NOOP("ZudeZAR", "Slug"), true, TT::slug, converting, asText<TT::Pieces::slug>},
    {"text.stripDiacritics", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar tildes"), true, TT::stripDiacritics, converting, TT::Pieces::stripDiacritics},
    {"text.stripTags", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar etiquetas"), true, TT::stripTags, converting, asText<TT::Pieces::stripTags>},
    {"enc.b64e", true, false, "Base64", false, TT::base64Encode, converting, TT::Pieces::base64Encode},
    {"enc.urle", true, false, "URL", false, TT::urlEncode, converting, TT::Pieces::urlEncode},
    {"enc.urld", true, false, "URL", false, TT::urlDecode, converting, asText<TT::Pieces::urlDecode>},
    {"enc.htmle", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Entidades"), true, TT::htmlEncode, converting, TT::Pieces::htmlEncode},
    {"enc.htmld", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Entidades"), true, TT::htmlDecode, converting, TT::Pieces::htmlDecode},
    {"enc.escape", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Escapar"), true, TT::escapeString, converting, TT::Pieces::escapeString},
    {"enc.unescape", true, false, QT_TRANSLATE_NOOP("ZudeZAR", "Quitar escapes"), true, TT::unescapeString, converting, TT::Pieces::unescapeString},
    {"enc.hexe", true, false, "Hex", false, TT::toHex, converting, TT::Pieces::toHex},
    {"enc.rot13", true, false, "ROT13", false, TT::rot13, converting, TT::Pieces::rot13},
};

void insertAtCaret(Workspace &workspace, const QString &text)
{
    if (CodeTextView *view = Actions::activeCodeView(workspace))
        view->insertAtCaret(text);
}

} // namespace

namespace Actions {

void decode(Workspace &workspace, const QString &name,
            const std::function<std::optional<QString>(const TextSnapshot &, TextRange)> &decoder)
{
    CodeTextView *view = activeCodeView(workspace);
    if (!view)
        return;
    // Counted where the ranges decode: on a worker for a long text.
    const auto failures = std::make_shared<std::atomic<int>>(0);
    view->transformSelectionFromPieces(
        true, false, name,
        [decoder, failures](const TextSnapshot &text, TextRange range) {
            std::optional<QString> decoded = decoder(text, range);
            if (decoded)
                return TextSnapshot(*decoded);
            failures->fetch_add(1, std::memory_order_relaxed);
            return TextSnapshot(text.text(range));
        },
        L(decoding),
        [failures, name] {
            // One alert for the command, shown once the edit is in place, however many ranges
            // failed; none for a decoding stopped or dropped.
            if (failures->load(std::memory_order_relaxed) > 0)
                MainQueue::async([name] { Alerts::error(L("No se pudo decodificar"), L("El texto no es %1 válido.").arg(name)); });
        });
}

void hash(Workspace &workspace, const QString &name, QCryptographicHash::Algorithm algorithm)
{
    PaneEditor *editor = workspace.activeEditor();
    if (!editor || !editor->document())
        return;
    EditorDocument &document = *editor->document();
    const TextRanges ranges = editor->selectedRanges();
    const qint64 length = document.storage().length();
    const TextRange primary = ranges.isEmpty() ? TextRange(0, 0) : ranges.front().clamped(length);
    const bool whole = primary.isEmpty();
    const TextRange range = whole ? TextRange(0, length) : primary;
    // The row in the output panel quotes the name on one literal line, as messages do.
    const QString of = whole ? LiteralText::isolatedLine(document.title()) : L("la selección");
    const QPointer<Workspace> ws(&workspace);
    const auto show = [ws, name, of](const QString &value) {
        if (!ws)
            return;
        QGuiApplication::clipboard()->setText(value);
        ws->showToast(L("%1 copiado: %2…").arg(name, value.left(16)));
        ws->log(L("%1 de %2: %3").arg(name, of, value));
    };
    if (range.length < DocumentJob::backgroundUnits) {
        show(TT::digest(document.storage().snapshot(), range, algorithm));
        return;
    }
    // A long text is read on a worker, a slice at a time; the digest is of the text as it was
    // when asked, so later edits do not drop it.
    DocumentJob::Job job;
    job.status = L(digesting);
    job.needsSameText = false;
    job.work = [range, algorithm, show](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        const QString value = TT::digest(text, range, algorithm);
        if (stop.requested() || value.isNull())
            return {};
        return [show, value] { show(value); };
    };
    DocumentJob::start(document, std::move(job));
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
            CodeTextView *view = activeCodeView(*ws);
            if (!view)
                return;
            const QString name = row.localizedName ? L(row.name) : QString::fromLatin1(row.name);
            if (row.fromPieces)
                view->transformSelectionFromPieces(row.wholeDocumentIfEmpty, row.linesMode, name, row.fromPieces, L(row.busy));
            else
                view->transformSelection(row.wholeDocumentIfEmpty, row.linesMode, name, row.transform, L(row.busy));
        };
    }
    services.actions[QStringLiteral("enc.b64d")] = [ws] { decode(*ws, QStringLiteral("Base64"), TT::Pieces::base64Decode); };
    services.actions[QStringLiteral("enc.hexd")] = [ws] { decode(*ws, QStringLiteral("hexadecimal"), TT::Pieces::fromHex); };

    const struct {
        const char *id;
        const char *name;
        QCryptographicHash::Algorithm algorithm;
    } digests[] = {
        {"hash.md5", "MD5", QCryptographicHash::Md5},
        {"hash.sha1", "SHA-1", QCryptographicHash::Sha1},
        {"hash.sha256", "SHA-256", QCryptographicHash::Sha256},
        {"hash.sha512", "SHA-512", QCryptographicHash::Sha512},
    };
    for (const auto &d : digests)
        services.actions[QString::fromLatin1(d.id)] = [ws, name = QString::fromLatin1(d.name), a = d.algorithm] { hash(*ws, name, a); };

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
