#pragma once
// Literal, case-sensitive search in a text snapshot, piece by piece without copying the text:
// a match that straddles two pieces is found through the few units kept from the first.
#include <QString>
#include <QStringView>

#include <functional>

#include "Text/TextSnapshot.h"

// Calls `found` with the start of each match lying wholly inside `within`, in order, each search
// going on after the end of the previous match, until `found` returns false.
void forEachMatch(const TextSnapshot &text, QStringView needle, TextRange within, const std::function<bool(qint64)> &found);
// The first match lying wholly inside `within`, or -1.
qint64 findText(const TextSnapshot &text, QStringView needle, TextRange within);
