#pragma once
// The function list: the symbols of the active document, narrowed by a filter, the one that
// holds the caret tinted; a click moves the caret there and focuses the editor.
//
// The list reads the document's symbols again when the active document, its language or the
// filter changes and on "Actualizar" (which also scrolls back to the top), and 0.3 s after the
// last edit; caret moves only move the tint. The filter lives as long as the panel.
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>

#include "Platform/MainQueue.h"

class EditorDocument;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class SidebarHeader;
class SymbolListModel;
class SymbolRowDelegate;
class Workspace;

class SymbolsSidebar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rereadDelayMs = 300;

    explicit SymbolsSidebar(Workspace &workspace, QWidget *parent = nullptr);
    ~SymbolsSidebar() override;

    SidebarHeader *header() const { return header_; }
    QLineEdit *filterField() const { return filter_; }
    QListView *list() const { return list_; }
    SymbolListModel *model() const { return model_; }
    // The text shown in place of the list; empty while the list shows.
    QString message() const;
    // How many times the document's symbols were read (tests watch the re-reads).
    int reads() const { return reads_; }
    bool hasPendingReread() const { return rereadLater_.isPending(); }
    void firePendingReread() { rereadLater_.fire(); }

    // Reads the symbols again now; `fresh` also scrolls back to the top (the refresh button).
    void reread(bool fresh = false);
    // Reveals the row's symbol in the active editor and focuses it.
    void activateRow(int row);

private:
    void followActiveDocument();
    void watch(const std::shared_ptr<EditorDocument> &doc);
    void unwatch();
    qint64 caretLine() const;

    Workspace &workspace_;
    SidebarHeader *header_;
    QLineEdit *filter_;
    QStackedWidget *content_;
    QLabel *message_;
    QListView *list_;
    SymbolListModel *model_;
    SymbolRowDelegate *delegate_;
    std::weak_ptr<EditorDocument> shown_;
    QUuid shownID_;
    QUuid observerID_;
    QMetaObject::Connection languageWatch_;
    DelayedCall rereadLater_;
    int reads_ = 0;
};
