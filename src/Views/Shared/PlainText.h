#pragma once
// Names and paths shown as written where Qt would read them otherwise: a tooltip that looks
// like markup is taken as rich text (a file named "<b>x</b>" would lose its brackets), and a
// menu entry reads "&" as a mnemonic marker and a tab as the start of its shortcut.
#include <QString>

inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

inline QString plainMenuText(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}
