#pragma once
// The content of a comparison window: the toolbar (counts, the whitespace option, the
// navigation buttons, and the note when the rows are approximate), the two column titles, and
// the rows or, when nothing differs, the empty state. It owns its model.
#include <QWidget>

#include "Platform/NotificationCenter.h"

class CompareModel;
class DiffList;
class Preferences;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QToolButton;

class CompareView : public QWidget
{
    Q_OBJECT
public:
    // Takes the model as a child.
    CompareView(CompareModel *model, Preferences &prefs, QWidget *parent = nullptr);

    CompareModel &model() { return *model_; }
    QSize sizeHint() const override { return {1100, 700}; }

    // What tests read.
    DiffList &list() { return *list_; }
    QCheckBox &whitespaceBox() { return *whitespace_; }
    QString countsText() const;
    bool showsEmptyState() const;
    QString emptyTitle() const;
    QString emptyDescription() const;
    bool showsCoarseNote() const;

private:
    void refresh();
    void applyFontSize();

    CompareModel *model_;
    Preferences &prefs_;
    QLabel *added_;
    QLabel *removed_;
    QLabel *changed_;
    QLabel *coarse_;
    QCheckBox *whitespace_;
    QStackedWidget *body_;
    QLabel *emptyTitle_;
    QLabel *emptyDescription_;
    DiffList *list_;
    NotificationCenter::Token preferencesToken_;
};
