#pragma once
// How one project-tree row is drawn: the indentation (12 px a level), the disclosure chevron
// of a folder (a blank of the same width for a file), the icon, the name coloured by its Git
// letter, and the letter at the right edge. Everything comes from the row's model data, so
// no widget exists per row.
#include <QColor>
#include <QPalette>

#include <optional>

#include "Views/Shared/DenseList.h"

namespace FileRowLook {
constexpr int indentStep = 12;
constexpr int chevronWidth = 12;
constexpr int iconWidth = 16;
constexpr int gap = 4;
constexpr int nameSize = 12;
constexpr int letterSize = 10;

// The colour of a Git letter: M orange, A/U/? green, D red, the folder bullet orange at 80 %;
// none for any other letter or none.
std::optional<QColor> gitColor(std::optional<QChar> letter, const QPalette &palette);
// The icon of a row: the project-folder symbol at depth 0, the open folder for an expanded
// folder, else the file icon of its name.
QString symbolName(const QString &name, bool isDirectory, int depth, bool expanded);
}

class FileRowDelegate : public DenseRowDelegate
{
    Q_OBJECT
public:
    using DenseRowDelegate::DenseRowDelegate;

protected:
    int contentHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QRect &content) const override;
};
