#pragma once
// The go-to-line panel floating over the editor area: one field that takes a line ("12"), a
// move relative to the caret's line ("+10", "-10") or a line and a column ("12:5"), and a
// hint with the caret's line. Made anew, empty, each time it is shown; Return goes and
// closes it, Escape closes it; either way the editor it was opened from gets the keyboard.
#include <QWidget>

#include <optional>

#include "Views/Shared/KeyboardReturn.h"

class QLabel;
class QLineEdit;
class Workspace;

class GoToLineView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int panelWidth = 380;

    // Where the text leads from the caret's 1-based line: a 1-based line and column, not yet
    // clamped to the document; none when the text holds nothing but spaces and colons.
    struct Target {
        qint64 line = 1;
        qint64 column = 1;
        friend bool operator==(const Target &, const Target &) = default;
    };
    static std::optional<Target> target(const QString &text, qint64 currentLine);

    explicit GoToLineView(Workspace &workspace, QWidget *parent = nullptr);

    // Moves the caret of the editor it was opened from to the typed place (when the text names
    // one) and closes the panel.
    void go();
    // Closes the panel and gives that editor the focus back.
    void dismiss();

    QLineEdit *field() const { return field_; }
    QLabel *hint() const { return hint_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();

    Workspace &workspace_;
    KeyboardReturn origin_;
    QLineEdit *field_;
    QLabel *hint_;
};
