#include "Tools/JSONText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include "Tools/CodeFormatter.h"

namespace JSONText {

bool isValid(const QString &text)
{
    // Wrapped in an array so that a lone string, number or literal is a document too; "1, 2"
    // would then pass as two elements, so exactly one is asked for.
    QJsonParseError error;
    const QJsonDocument wrapped = QJsonDocument::fromJson(CodeFormatter::jsonForQtParser(text), &error);
    return error.error == QJsonParseError::NoError && wrapped.isArray() && wrapped.array().size() == 1;
}

std::optional<QString> format(const QString &text, const QString &indent)
{
    if (!isValid(text))
        return std::nullopt;
    QString out;
    try {
        out = CodeFormatter::reindentJSON(text, indent);
    } catch (const FormatError &) {
        return std::nullopt; // too large to lay out
    }
    if (text.endsWith(u'\n'))
        out += u'\n';
    return out;
}

}
