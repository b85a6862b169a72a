#include "Editor/MacroFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>
#include <vector>

namespace MacroFile {

namespace {

const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString stepsKey = QStringLiteral("steps");
const QString insertKey = QStringLiteral("insert");
const QString commandKey = QStringLiteral("command");
const QString valueKey = QStringLiteral("_0");

bool isHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Exactly 8-4-4-4-12 hexadecimal digits, in either case.
std::optional<QUuid> uuidFrom(const QString &text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < 36; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != u'-' : !isHex(text[i]))
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

std::optional<MacroStep> stepFrom(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue insert = o.value(insertKey), command = o.value(commandKey);
    if (insert.isUndefined() == command.isUndefined())
        return std::nullopt; // both keys, or neither
    const QJsonValue payload = insert.isUndefined() ? command : insert;
    if (!payload.isObject())
        return std::nullopt;
    const QJsonValue text = payload.toObject().value(valueKey);
    if (!text.isString())
        return std::nullopt;
    return insert.isUndefined() ? MacroStep::command(text.toString()) : MacroStep::insert(text.toString());
}

std::optional<SavedMacro> macroFrom(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(idKey), name = o.value(nameKey), steps = o.value(stepsKey);
    if (!id.isString() || !name.isString() || !steps.isArray())
        return std::nullopt;
    const std::optional<QUuid> uuid = uuidFrom(id.toString());
    if (!uuid)
        return std::nullopt;
    SavedMacro macro{*uuid, name.toString(), {}};
    const QJsonArray list = steps.toArray();
    macro.steps.reserve(list.size());
    for (const QJsonValue &s : list) {
        std::optional<MacroStep> step = stepFrom(s);
        if (!step)
            return std::nullopt;
        macro.steps.append(std::move(*step));
    }
    return macro;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The byte ranges of the elements of a JSON array that is known to be valid.
std::vector<std::pair<qsizetype, qsizetype>> elementSpans(const QByteArray &bytes)
{
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n && isSpace(bytes[i]))
        ++i;
    if (i >= n || bytes[i] != '[')
        return spans;
    ++i;
    for (;;) {
        while (i < n && isSpace(bytes[i]))
            ++i;
        if (i >= n || bytes[i] == ']')
            return spans;
        const qsizetype start = i;
        int depth = 0;
        bool inString = false;
        for (; i < n; ++i) {
            const char c = bytes[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        qsizetype end = i;
        while (end > start && isSpace(bytes[end - 1]))
            --end;
        spans.emplace_back(start, end);
        if (i >= n || bytes[i] != ',')
            return spans;
        ++i;
    }
}

}

QByteArray encode(const QList<SavedMacro> &macros)
{
    QJsonArray list;
    for (const SavedMacro &m : macros) {
        QJsonArray steps;
        for (const MacroStep &s : m.steps)
            steps.append(QJsonObject{{s.isInsert() ? insertKey : commandKey, QJsonObject{{valueKey, s.text}}}});
        list.append(QJsonObject{{idKey, m.id.toString(QUuid::WithoutBraces).toUpper()}, {nameKey, m.name}, {stepsKey, steps}});
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

std::optional<Decoded> decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray list = document.array();
    Decoded out;
    std::vector<qsizetype> bad;
    out.macros.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (std::optional<SavedMacro> m = macroFrom(list.at(i)))
            out.macros.append(std::move(*m));
        else
            bad.push_back(i);
    }
    out.rejectedCount = int(bad.size());
    if (bad.empty())
        return out;
    const auto spans = elementSpans(bytes);
    QByteArrayList pieces;
    for (qsizetype i : bad) {
        if (spans.size() == size_t(list.size()))
            pieces.append(bytes.mid(spans[size_t(i)].first, spans[size_t(i)].second - spans[size_t(i)].first));
        else // cannot happen for a valid array; keep the value rather than nothing
            pieces.append(QJsonDocument(QJsonArray{list.at(i)}).toJson(QJsonDocument::Compact).chopped(1).mid(1));
    }
    out.rejected = '[' + pieces.join(',') + ']';
    return out;
}

}
