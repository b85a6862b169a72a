#pragma once
// A site's colour from the hex text the user typed ("#1E90FF", "abc"); never fails: text that
// does not read gives the system blue 0x0A84FF.
#include <QColor>
#include <QString>

QColor colorFromHex(const QString &text);
