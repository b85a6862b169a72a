// A "macros.json" as the macro recorder loads it: the macros that decode, and the rejected ones
// kept as they were written. Writing the decoded macros and reading them gives them back.
#include "fuzz/FuzzTarget.h"

#include "Editor/MacroFile.h"

ZUDEZAR_FUZZ_TARGET(macros_json)
{
    const std::optional<MacroFile::Decoded> decoded =
        MacroFile::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!decoded)
        return 0;
    const std::optional<MacroFile::Decoded> again = MacroFile::decode(MacroFile::encode(decoded->macros));
    Fuzz::check(again && again->rejectedCount == 0 && again->macros == decoded->macros, "written macros read back the same");
    if (decoded->rejectedCount > 0)
        Fuzz::check(MacroFile::decode(decoded->rejected).has_value(), "the rejected macros are a JSON array");
    return 0;
}
