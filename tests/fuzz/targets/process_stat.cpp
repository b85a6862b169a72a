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
    // The field after the state, up to its space: its value is the parent, however it is written
    // (the kernel writes no leading zeros, but a zero in front does not change the number).
    const QByteArrayView rest = text.sliced(close + 4);
    const qsizetype space = rest.indexOf(' ');
    Fuzz::check(space > 0, "the parent is a field of its own after the state");
    bool number = false;
    const qint64 value = rest.first(space).toLongLong(&number, 10);
    Fuzz::check(number && value == fields->parent, "the parent is the value of the field after the state");
    return 0;
}
