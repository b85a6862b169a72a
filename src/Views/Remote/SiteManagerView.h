#pragma once
// The content of the site manager window: the stored sites by group on the left, with buttons
// to add, delete, duplicate and import, and the form of the selected record on the right.
#include <QWidget>

#include <optional>
#include <QUuid>

#include "Views/Shared/WindowKeys.h"

class QListView;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class SiteForm;
class SiteManagerModel;

class SiteManagerView : public QWidget
{
    Q_OBJECT
public:
    explicit SiteManagerView(SiteManagerModel &model, QWidget *parent = nullptr);

    // The user picks a row (a site) or an empty part of the list (none): asks about unsaved
    // edits, then loads the site. "Cancelar" keeps the selection and the edits.
    void select(const std::optional<QUuid> &id);
    // The record's edits as the window's question sees them: saved only when the record could
    // connect, else dropped or kept by staying.
    static WindowKeys::Form editsForm(SiteManagerModel &model);
    // Asks, then disconnects and deletes the selected site.
    void deleteSelected();
    void duplicateSelected();

    // Rows in order: a section header's text, or a site's name (for tests).
    QStringList rowTexts() const;
    QListView *list() const { return list_; }
    SiteForm *form() const { return form_; }
    QToolButton *addButton, *deleteButton, *duplicateButton, *importButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuildList();
    void showSelection();
    void refreshButtons();

    SiteManagerModel &model_;
    QListView *list_;
    QStandardItemModel *rows_;
    SiteForm *form_;
    bool showingSelection_ = false;
};
