#pragma once
// One entry of the repository status in the source-control sidebar, in the list of staged
// changes or of changes not staged: what its row shows (the file's icon, name and folder and
// its status letter) and what it does. A click opens the file and compares it with HEAD; the
// context menu opens it, compares it, and stages, unstages or discards it. The lists paint
// their rows themselves (ChangeListView); a row is a light value made on demand.
#include <QColor>
#include <QPalette>
#include <QString>

#include "Workspace/GitStatusSource.h"

class GitManager;
class QMenu;
class QWidget;
class Workspace;

class ChangeRow
{
public:
    ChangeRow(const GitChange &change, bool staged, GitManager &git, Workspace &workspace);
    // The shared model and workspace.
    ChangeRow(const GitChange &change, bool staged);

    const GitChange &change() const { return change_; }
    bool staged() const { return staged_; }

    // The letter shown: "U" for a conflict; the index letter of a staged row; otherwise "U" for
    // an untracked file, else the work-tree letter.
    static QChar displayedLetter(const GitChange &change, bool staged);
    // The letter whose word is the tooltip: as shown, except that an untracked file keeps "?".
    static QChar statusLetter(const GitChange &change, bool staged);
    static QColor color(QChar letter, const QPalette &palette);
    // The last component of `path`, and what comes before it (empty at the repository's top).
    static QString fileName(const QString &path);
    static QString folder(const QString &path);

    // Opens the file (a deleted one as a comparison of its HEAD text with nothing), and with
    // `diff` compares the document just opened with its HEAD text.
    void open(bool diff) const;
    // The context menu's entries, made anew (the caller owns the menu).
    QMenu *makeMenu(QWidget *parent = nullptr) const;

private:
    GitChange change_;
    bool staged_;
    GitManager *git_;
    Workspace *workspace_;
};
