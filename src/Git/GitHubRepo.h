#pragma once
// One repository of the GitHub account as the REST API describes it, members named after its
// JSON keys ("private" is a C++ keyword, hence `private_`).
#include <QJsonValue>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

struct GitHubRepo {
    qint64 id = 0;
    QString full_name;
    QString name;
    bool private_ = false;
    QString clone_url;
    QString ssh_url;
    QString html_url;
    std::optional<QString> description;
    std::optional<QString> updated_at;
    std::optional<QString> language;

    friend bool operator==(const GitHubRepo &, const GitHubRepo &) = default;

    // A repository object, or why it is not one: a required key missing or of another type,
    // or an optional one neither missing, null nor text.
    static std::variant<GitHubRepo, QString> decode(const QJsonValue &value);
    // A whole page: an array of repository objects; one bad entry fails it all.
    static std::variant<std::vector<GitHubRepo>, QString> decodeList(const QByteArray &json);
    // One repository object.
    static std::variant<GitHubRepo, QString> decodeOne(const QByteArray &json);
};
