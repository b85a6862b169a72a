#pragma once
// One entry of the repository status in the source-control sidebar, in the list of staged
// changes or of changes not staged: the file's icon, name and folder and its status letter. A
// click opens the file and compares it with HEAD; the context menu opens it, compares it,
// and stages, unstages or discards it. The row keeps no state beyond the change it shows.
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "Views/GitStatusSource.h"

class GitManager;
class QLabel;
class QMenu;
class Workspace;

class ChangeRow : public QWidget
{
    Q_OBJECT
public:
    ChangeRow(const GitChange &change, bool staged, GitManager &git, Workspace &workspace, QWidget *parent = nullptr);
    // The shared model and workspace.
    ChangeRow(const GitChange &change, bool staged, QWidget *parent = nullptr);

    const GitChange &change() const { return change_; }
    bool staged() const { return staged_; }

    // The letter shown: the index letter of a staged row; otherwise "U" for an untracked file,
    // else the work-tree letter.
    static QChar displayedLetter(const GitChange &change, bool staged);
    // The letter whose word is the tooltip: as shown, except that an untracked file keeps "?".
    static QChar statusLetter(const GitChange &change, bool staged);
    static QColor color(QChar letter, const QPalette &palette);

    // Opens the file (a deleted one as a comparison of its HEAD text with nothing), and with
    // `diff` compares the document just opened with its HEAD text.
    void open(bool diff);
    // The context menu's entries, made anew (the caller owns the menu).
    QMenu *makeMenu(QWidget *parent = nullptr);

    QLabel *letterLabel() const { return letter_; }
    QLabel *nameLabel() const { return name_; }
    QLabel *folderLabel() const { return folder_; }
    QLabel *iconLabel() const { return icon_; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyStyle();

    GitChange change_;
    bool staged_;
    GitManager &git_;
    Workspace &workspace_;
    QLabel *icon_;
    QLabel *name_;
    QLabel *folder_;
    QLabel *letter_;
};
