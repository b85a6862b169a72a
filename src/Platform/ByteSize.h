#pragma once
// The one way the program writes a size counted in bytes (a file, a text, memory, a limit): in
// the binary units it counts in, named as such (KiB, MiB, GiB), so that a limit of 200 MiB reads
// as 200 and never as a decimal megabyte it is not. Pure text; any thread.
#include <QtGlobal>

class QString;

namespace ByteSize {
// Bytes under 1 KiB, KiB under 1 MiB, MiB under 1 GiB, GiB from there, in the default locale.
// Rounded up to a tenth, so that a size over a limit never reads as the limit or less; a whole
// number of units is written without the tenth ("200 MiB", "200,1 MiB"). A negative size reads
// as 0 bytes.
QString text(qint64 bytes);
}
