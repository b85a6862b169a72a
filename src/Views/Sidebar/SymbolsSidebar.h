#pragma once
// The function list: the symbols of the active document, narrowed by a filter, the one that
// holds the caret tinted; a click moves the caret there and focuses the editor.
//
// The list reads the document's symbols again when the active document or its language
// changes and on "Actualizar" (which also scrolls back to the top), and 0.3 s after the last
// edit; the filter narrows the list shown. A list that is not the current text's is read on a
// worker (the document's read, shared with the palette); meanwhile the list shows the symbols
// it showed (nothing for another document), and a read's result is shown only when it is
// newer than those. Caret moves only move the tint. The filter lives as long as the panel.
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <vector>

#include "Platform/MainQueue.h"

class DocSymbols;
class EditorDocument;
class Language;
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
    // How many times the document's symbols were asked for (tests watch the re-reads).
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
    // Shows `symbols`, of the shown document's edit version `version`, through the filter.
    void showList(std::shared_ptr<const DocSymbols> symbols, qint64 version);
    void symbolsRead(const std::shared_ptr<const DocSymbols> &symbols, qint64 version, const Language *language);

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
    QMetaObject::Connection readWatch_;
    DelayedCall rereadLater_;
    int reads_ = 0;
    qint64 shownVersion_ = -1; // of the list shown; -1: none of this document and language
    bool scrollToTop_ = false; // when the list read arrives

};
