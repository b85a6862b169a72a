/*
 * Turns the JSON of GitHub's answers into GitHubRepo values, or into a message for the user. The
 * list and single forms parse the bytes and pass each object to the one decoder, so both keep the
 * same rules for every field. The first thing that doesn't fit ends the work, and no half-filled
 * result comes out. Nothing is kept between calls.
 */
#include "Git/GitHubRepo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Platform/Localization.h"

namespace {

QString unexpected(const QString &key)
{
    return L("La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.").arg(key);
}

QString notJson(const QJsonParseError &error)
{
    return L("La respuesta de GitHub no es JSON válido (%1).").arg(error.errorString());
}

}

std::variant<GitHubRepo, QString> GitHubRepo::decode(const QJsonValue &value)
{
    if (!value.isObject())
        return L("La respuesta de GitHub no es la esperada: falta un objeto de repositorio.");
    const QJsonObject object = value.toObject();
    GitHubRepo repo;
    // An id of 42 compares 42.0 with 42.0 and passes; for 12.5 toInteger() gives its default 0,
    // which differs, so the id is refused.
    const QJsonValue id = object.value(QStringLiteral("id"));
    // Whole numbers only: JSON numbers arrive as doubles, and toInteger refuses fractions.
    if (!id.isDouble() || id.toDouble() != double(id.toInteger()))
        return unexpected(QStringLiteral("id"));
    repo.id = id.toInteger();
    // Each key is paired with the member it fills. A missing key reads as undefined, which is no
    // string, so it fails like a wrong type; an empty string is accepted.
    const std::pair<const char *, QString *> texts[] = {{"full_name", &repo.full_name}, {"name", &repo.name},
                                                         {"clone_url", &repo.clone_url}, {"ssh_url", &repo.ssh_url},
                                                         {"html_url", &repo.html_url}};
    for (const auto &[key, field] : texts) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (!v.isString())
            return unexpected(QLatin1String(key));
        *field = v.toString();
    }
    const QJsonValue isPrivate = object.value(QStringLiteral("private"));
    if (!isPrivate.isBool())
        return unexpected(QStringLiteral("private"));
    repo.private_ = isPrivate.toBool();
    const std::pair<const char *, std::optional<QString> *> optionals[] = {
        {"description", &repo.description}, {"updated_at", &repo.updated_at}, {"language", &repo.language}};
    for (const auto &[key, field] : optionals) {
        const QJsonValue v = object.value(QLatin1String(key));
        // The member stays without a value, which differs from an empty string: "" is stored as
        // text.
        if (v.isUndefined() || v.isNull())
            continue;
        if (!v.isString())
            return unexpected(QLatin1String(key));
        *field = v.toString();
    }
    return repo;
}

std::variant<std::vector<GitHubRepo>, QString> GitHubRepo::decodeList(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return notJson(error);
    // Valid JSON may still be an object instead of a page. An empty array passes and gives an
    // empty list.
    if (!document.isArray())
        return L("La respuesta de GitHub no es la esperada: falta la lista de repositorios.");
    std::vector<GitHubRepo> repos;
    const QJsonArray array = document.array();
    repos.reserve(array.size());
    for (const QJsonValue &value : array) {
        auto repo = decode(value);
        if (auto *message = std::get_if<QString>(&repo))
            return *message;
        repos.push_back(std::move(std::get<GitHubRepo>(repo)));
    }
    return repos;
}

std::variant<GitHubRepo, QString> GitHubRepo::decodeOne(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return notJson(error);
    // Anything but an object, such as "[]", goes on as null, so decode() words the refusal.
    return decode(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
}
