#pragma once
// Names and paths shown as written where Qt would read them otherwise: a tooltip that looks
// like markup is taken as rich text (a file named "<b>x</b>" would lose its brackets), and a
// menu entry reads "&" as a mnemonic marker and a tab as the start of its shortcut. Both show
// the text through the literal rendering every view uses (LiteralText::line).
#include <QString>

#include "Platform/LiteralText.h"

inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + LiteralText::line(text).toHtmlEscaped() + QStringLiteral("</p>");
}

// A tooltip of several lines, each literal.
inline QString plainToolTipLines(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + LiteralText::lines(text).toHtmlEscaped() + QStringLiteral("</p>");
}

// A message of the program's own (a status, a failure with a server's words): each name composed
// into it through LiteralText::isolatedLine stands as it is, the rest literal, lines kept.
inline QString plainToolTipMessage(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + LiteralText::message(text).toHtmlEscaped() + QStringLiteral("</p>");
}

inline QString plainMenuText(const QString &text)
{
    return LiteralText::line(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}
