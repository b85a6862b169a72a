#pragma once
// The grammar of JSON as JSON.parse reads it, checked in one pass over the text without
// building anything: white space is space, tab, line feed and carriage return; strings hold
// any code unit from U+0020 up (lone surrogates too) and the eight escapes and \uXXXX; numbers
// have no leading zero, no bare point and no plus sign. It never accepts what the engine
// refuses, so the formatter asks the engine only for the message of a text it refuses.
#include <QStringView>

#include "Text/TextRange.h"

class TextSnapshot;

namespace JSONGrammar {
// Whether `text` is exactly one JSON value between optional white space.
bool accepts(QStringView text);
// The same for `range` of `text`, read where its pieces lie.
bool accepts(const TextSnapshot &text, TextRange range);
}
