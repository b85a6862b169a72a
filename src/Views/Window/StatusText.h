#pragma once
// The texts of the status bar, built from plain values.
#include <QString>
#include <QUrl>

#include <vector>

#include "Workspace/Workspace.h"

class Language;

namespace StatusText {
// "Lín 12, Col 5" ("Col …" while the column is counted), then " (40 sel., 3 lín.)" with a
// selection, then " · 3 cursores".
QString caret(const CursorInfo &cursor);
// The encoding's name cut before its first " (": "Windows-1252 (Europa occidental)" → "Windows-1252".
QString encodingLabel(const QString &name);
// "host:port" of the local server (port 80 when the URL names none); "PHP" without a host.
QString server(const QUrl &url);
// "main", "main ↑2", "main ↓1", "main ↑2 ↓1".
QString branch(const QString &name, int ahead, int behind);
// The integer part of the font size and " pt".
QString fontSize(double size);
QString indentation(bool tabs, int width);
QString lineCount(qint64 lines);
// A menu entry's title, marked with "  ✓" when it is the current choice.
QString entry(const QString &title, bool current);
// The order of `names` (as indexes) ascending, case-insensitively for the user's locale;
// names that compare equal keep their order.
std::vector<int> nameOrder(const QStringList &names);
// Every language in that order of their shown names.
std::vector<const Language *> languagesByName();
}
