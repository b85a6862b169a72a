#pragma once
// The list of the completion popup: a frameless tool window that never takes the focus, with
// rows of 20 pixels, rounded corners and the theme's colours, each row with a drawn badge of
// its kind ("k" keyword, "abc" word, "f" function) and the word, painted within its row.
#include <QWidget>

#include <functional>
#include <vector>

#include "Editor/CompletionController.h"

class EditorTheme;

class CompletionPopup : public QWidget
{
public:
    static constexpr int rowHeight = 20;
    static constexpr int inset = 3;

    CompletionPopup();

    // The items stay the controller's; the popup only reads them.
    void setItems(const std::vector<CompletionController::Item> *items);
    void setSelectedRow(int row);
    void setTheme(const EditorTheme &theme, double fontSize);
    int firstVisibleRow() const { return top_; }
    // A row's word as drawn: literally (Platform/LiteralText.h), since the words come from the
    // document: a direction mark or an invisible character in one is shown, never acted on.
    QString rowText(int row) const;

    std::function<void()> onActivate;      // a double click
    std::function<void(int row)> onSelect; // a click

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int visibleRows() const;
    int rowAt(const QPoint &point) const;
    void keepSelectionVisible();

    const std::vector<CompletionController::Item> *items_ = nullptr;
    int selected_ = -1;
    int top_ = 0;
    QColor background_, text_, secondary_, selection_, border_, purple_, blue_;
    QFont font_;
};
