#include "Settings/QtSpanishWords.h"

#include <QRegularExpression>

namespace {

// The contexts of Qt's file dialog, its file system model and its icon provider.
bool ours(const char *context)
{
    static const char *const contexts[] = {"QFileDialog", "QFileSystemModel", "QAbstractFileIconProvider",
                                           "QFileIconProvider", "QFileInfoGatherer"};
    for (const char *c : contexts)
        if (context && qstrcmp(context, c) == 0)
            return true;
    return false;
}

// Texts of those contexts Qt's Spanish catalogue leaves in English.
QString untranslated(const char *sourceText)
{
    static const struct {
        const char *source;
        const char *spanish;
    } table[] = {
        {"Folder", "Carpeta"},
        {"File Folder", "Carpeta"},
        {"Drive", "Unidad"},
        {"File", "Archivo"},
        {"Alias", "Alias"},
        {"Shortcut", "Acceso directo"},
        {"Unknown", "Desconocido"},
    };
    for (const auto &entry : table)
        if (qstrcmp(sourceText, entry.source) == 0)
            return QString::fromUtf8(entry.spanish);
    return {};
}

}

QtSpanishWords::QtSpanishWords(const QTranslator *qt, QObject *parent) : QTranslator(parent), qt_(qt) {}

QString QtSpanishWords::withOurWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\b([Ff])icher(o|os)\\b"));
    QString result;
    qsizetype from = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(text).mid(from, m.capturedStart() - from);
        result += m.captured(1) == QLatin1String("F") ? QStringLiteral("Archiv") : QStringLiteral("archiv");
        result += m.captured(2);
        from = m.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString QtSpanishWords::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    if (!ours(context) || !sourceText)
        return {};
    const QString qt = qt_ ? qt_->translate(context, sourceText, disambiguation, n) : QString();
    if (!qt.isEmpty())
        return withOurWords(qt);
    return untranslated(sourceText);
}
