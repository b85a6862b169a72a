#pragma once
// Text another X client gives as COMPOUND_TEXT (X11's ISO 2022 form, as xterm writes it), read
// without Xlib.
//
// What is read: ASCII and the right half of Latin-1, the sets a text starts with and xterm
// writes for those letters, chosen again by their escapes (ESC ( B, ESC ( J, ESC - A); UTF-8,
// in its own segments (ESC % G … ESC % @) or in an extended segment that names it; tab and line
// feed; the marks of direction (CSI … ]), which say nothing of the letters and are dropped.
// Letters of any other set (Latin-2, Cyrillic, the double-byte sets of East Asia) and segments
// in other encodings come as U+FFFD, one per letter or segment; an escape cut short as one
// U+FFFD. Any bytes give some text, never more units than bytes.
#include <QByteArray>
#include <QString>

namespace CompoundText {

QString decoded(const QByteArray &bytes);

}
