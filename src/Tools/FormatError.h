#pragma once
// The error of the formatter and its parsers: a message for the user and, when known, the
// 0-based line of the text it concerns.
#include <QString>

#include <optional>

struct FormatError {
    QString message;
    std::optional<qint64> line;
};
