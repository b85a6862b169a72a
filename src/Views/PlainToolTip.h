#pragma once
// Tooltips built from names and paths: Qt reads a tooltip that looks like markup as rich
// text, so a file named "<b>x</b>" would lose its brackets. This shows any text as written.
#include <QString>

inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
