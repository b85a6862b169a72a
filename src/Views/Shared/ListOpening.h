#pragma once
// The one rule for every list or tree that opens a document (the explorer, the remote browser,
// the open documents, the search results, the function list, the Git changes, the output):
//
// - A click, a double click or Return on a row opens it. Space and typed characters never
//   open a file: at most they move the selection (type-ahead) or open and close a folder.
// - The document opened takes the keyboard as it comes to the front (Workspace::activate
//   focuses its editor) and keeps it. The second press of a double click hands the keyboard
//   to the list under the pointer after the first click has opened the file; so when a double
//   click ends on a list that asked for an opening during it, and a document has come to the
//   front since, that document's editor takes the keyboard back. An opening still on its way
//   (a download) takes it as it lands.
//
// Main thread only.
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;
class Workspace;

class ListOpening : public QObject
{
    Q_OBJECT
public:
    // Watches `list` (and its viewport, for a scroll area). When `onReturn` is given, Return
    // and Enter alone run it instead of reaching the list; a list that reads its own keys
    // (an outline's, TreeKeys) leaves it empty and calls opening() itself.
    static ListOpening *install(QWidget *list, Workspace &workspace, std::function<void()> onReturn = {});
    // What a list calls as it asks for a row to be opened (from a click, a double click or a
    // key), before the opening starts.
    static void opening(QWidget *list);
    // Whether `event` opens the current row of a list: Return or Enter, alone.
    static bool opensRow(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ListOpening(QWidget *list, Workspace &workspace, std::function<void()> onReturn);
    void ended();

    QWidget *list_;
    QPointer<Workspace> workspace_;
    std::function<void()> onReturn_;
    // The left presses seen, whether the press under way is a double click's second, and the
    // press during which the list last asked for an opening with the activations then.
    quint64 presses_ = 0;
    bool doubleClick_ = false;
    bool asked_ = false;
    quint64 askedAtPress_ = 0;
    quint64 activationsAsked_ = 0;
};
