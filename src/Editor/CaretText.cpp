/*
 * Strips a caret marker out of generated text and reports where its first occurrence stood.
 */
#include "Editor/CaretText.h"

CaretText CaretText::fromMarked(const QString &text, QStringView marker)
{
    const qsizetype first = marker.isEmpty() ? -1 : text.indexOf(marker);
    if (first < 0)
        return {text, text.size()};
    QString clean = text;
    clean.remove(marker.toString());
    return {clean, first};
}
