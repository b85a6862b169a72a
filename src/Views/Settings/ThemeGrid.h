#pragma once
// The themes of one appearance as tiles, each with a small code sample in the theme's colours;
// the chosen theme's tile is outlined in the accent colour. A click anywhere on a tile chooses
// it. As many columns as fit at 170 px each with 10 px between them.
#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

#include "Syntax/EditorTheme.h"

class ThemeGrid : public QWidget
{
    Q_OBJECT
public:
    ThemeGrid(std::vector<EditorTheme> themes, QWidget *parent = nullptr);

    const std::vector<EditorTheme> &themes() const { return themes_; }
    // The chosen theme's id; an id of no tile marks none.
    void setSelection(const QString &id);
    QString selection() const { return selection_; }
    // Called with the id of a clicked tile.
    std::function<void(const QString &id)> chose;

    static int columns(int width);
    QRect tileRect(int index) const;

    // One piece of the sample: its text and the colour it is drawn in.
    struct Fragment
    {
        QString text;
        QColor color;
    };
    static std::vector<std::vector<Fragment>> sample(const EditorTheme &theme);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int tileHeight() const;
    QRect tileRect(int index, int width) const;

    std::vector<EditorTheme> themes_;
    QString selection_;
};
