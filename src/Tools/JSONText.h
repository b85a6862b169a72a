#pragma once
// JSON as the user wrote it, laid out again: key order, duplicate keys, numbers and escapes
// stay exactly as they are; only the white space between tokens changes.
#include <QString>

#include <optional>

namespace JSONText {
// Whether `text` is one well-formed JSON value (surrounding white space allowed).
bool isValid(const QString &text);
// isValid (checked here, without the formatter's engine), then CodeFormatter::reindentJSON;
// a final line feed of the text is kept. None for invalid JSON and for a layout too large.
std::optional<QString> format(const QString &text, const QString &indent);
}
