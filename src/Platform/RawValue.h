#pragma once
// Persisted choices are enumerations stored as text. This finds the case of a stored text.
#include <QString>

#include <optional>

// The case among `cases` whose raw value is `raw`, or none.
template <class Enum, std::size_t N, class RawValueOf>
std::optional<Enum> caseForRawValue(const Enum (&cases)[N], const QString &raw, RawValueOf rawValue)
{
    for (Enum c : cases)
        if (rawValue(c) == raw)
            return c;
    return std::nullopt;
}
