#include "Views/Shared/ViewText.h"

#include "Platform/LiteralText.h"

#include <QDir>
#include <QKeySequence>

namespace ViewText {

QString literalLine(const QString &text)
{
    return LiteralText::line(text);
}

QString isolated(const QString &text)
{
    return LiteralText::isolated(text);
}

QString literalFields(const QStringList &fields, const QString &separator)
{
    QStringList shown;
    shown.reserve(fields.size());
    for (const QString &field : fields)
        shown << isolated(literalLine(field));
    return shown.join(separator);
}

QString literalLines(const QString &text)
{
    return LiteralText::lines(text);
}

QString abbreviatingHome(const QString &path)
{
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QLatin1String("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home) && path.size() > home.size() && path[home.size()] == QLatin1Char('/'))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString shortcut(const char *portable)
{
    return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

}
