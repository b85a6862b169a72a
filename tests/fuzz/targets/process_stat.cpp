// /proc/<pid>/stat of another process, whose command name (in parentheses) the process chose:
// its parent and state read after the name's last parenthesis, whatever the name holds.
#include "fuzz/FuzzTarget.h"

#include "Platform/ProcessLinks.h"

ZUDEZAR_FUZZ_TARGET(process_stat)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<ProcessLinks::StatFields> fields = ProcessLinks::parseStat(text);
    if (!fields)
        return 0;
    const qsizetype close = text.lastIndexOf(')');
    Fuzz::check(close >= 0 && text[close + 2] == fields->state, "the state follows the name's last parenthesis");
    Fuzz::check(fields->parent >= 0, "a parent is a pid");
    const QByteArray expected = QByteArray::number(fields->parent) + ' ';
    Fuzz::check(text.sliced(close + 4).startsWith(expected), "the parent is the field after the state");
    return 0;
}
