#pragma once
// The format of "macros.json": a compact JSON array of {"id", "name", "steps"}, each step
// {"insert": {"_0": text}} or {"command": {"_0": name}}; ids in upper-case 8-4-4-4-12 form.
#include <QByteArray>
#include <QList>

#include <optional>

#include "Editor/MacroStep.h"

namespace MacroFile {

QByteArray encode(const QList<SavedMacro> &macros);

struct Decoded {
    QList<SavedMacro> macros; // the macros that decoded, in file order
    int rejectedCount = 0;
    // The ones that did not, as a JSON array of their original bytes; empty when none.
    QByteArray rejected;
};
// Decodes macro by macro; none when the bytes are not a JSON array.
std::optional<Decoded> decode(const QByteArray &bytes);

}
