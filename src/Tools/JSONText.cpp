#include "Tools/JSONText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace JSONText {

bool isValid(const QString &text)
{
    // Wrapped in an array so that a lone string, number or literal is a document too; "1, 2"
    // would then pass as two elements, so exactly one is asked for.
    QJsonParseError error;
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    return error.error == QJsonParseError::NoError && wrapped.isArray() && wrapped.array().size() == 1;
}

QString reindent(const QString &text, const QString &indent)
{
    QString out;
    out.reserve(text.size() * 2);
    bool inString = false, escaped = false;
    int depth = 0;
    const auto newLine = [&] {
        out += u'\n';
        for (int i = 0; i < depth; ++i)
            out += indent;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == u'\\')
                escaped = true;
            else if (c == u'"')
                inString = false;
            continue;
        }
        switch (c.unicode()) {
        case u'"':
            out += c;
            inString = true;
            break;
        case u'{':
        case u'[': {
            const QChar closer = c == u'{' ? u'}' : u']';
            qsizetype next = i + 1;
            while (next < text.size() && text.at(next).isSpace())
                ++next;
            if (next < text.size() && text.at(next) == closer) {
                out += c;
                out += closer;
                i = next;
            } else {
                out += c;
                ++depth;
                newLine();
            }
            break;
        }
        case u'}':
        case u']':
            depth = std::max(depth - 1, 0);
            newLine();
            out += c;
            break;
        case u',':
            out += c;
            newLine();
            break;
        case u':':
            out += QLatin1String(": ");
            break;
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<QString> format(const QString &text, const QString &indent)
{
    if (!isValid(text))
        return std::nullopt;
    QString out = reindent(text, indent);
    if (text.endsWith(u'\n'))
        out += u'\n';
    return out;
}

}
