#pragma once
// One look for every list of files: a symbol of the bundled set and a colour chosen from a file
// name's extension, or the folder symbol for a folder. Pure; no state.
#include <QColor>
#include <QPalette>
#include <QString>

#include "Views/Shared/ViewStyle.h"

namespace FileIcon {

struct Icon {
    enum class Tint { named, fixed, secondary };
    QString symbol;
    Tint tint = Tint::secondary;
    ViewStyle::Named named = ViewStyle::Named::gray; // when tint is named
    QColor fixed;                                    // when tint is fixed
    // The colour as drawn with `palette` (named colours have light and dark variants).
    QColor color(const QPalette &palette) const;
};

// The lower-cased extension of `name` chooses; a folder gets the filled folder whatever its name.
Icon symbol(const QString &name, bool isDirectory);

}
