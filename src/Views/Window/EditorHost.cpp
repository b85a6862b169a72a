#include "Views/Window/EditorHost.h"

#include "Platform/MainQueue.h"
#include "Workspace/Workspace.h"

#include <QApplication>

namespace {

// Hiding the widget that holds the keyboard would hand it to the next one in the window's
// chain, the other pane's editor, and make that pane the active one. The host made next for
// the active pane gives the keyboard to its editor instead.
void releaseFocus(QWidget &widget)
{
    if (QWidget *focus = QApplication::focusWidget(); focus && (focus == &widget || widget.isAncestorOf(focus)))
        focus->clearFocus();
}

}

EditorHost::EditorHost(Workspace &workspace, const QUuid &paneID, const std::shared_ptr<EditorDocument> &document,
                       QWidget *parent)
    : QWidget(parent), workspace_(&workspace), paneID_(paneID), documentID_(document->id()), document_(document)
{
    setFocusPolicy(Qt::NoFocus);
    install();
}

EditorHost::~EditorHost()
{
    // The editor belongs to the workspace and outlives its hosts.
    if (hosted_ && hosted_->parentWidget() == this) {
        releaseFocus(*hosted_);
        hosted_->hide();
        hosted_->setParent(parking());
    }
}

QWidget *EditorHost::parking()
{
    static QPointer<QWidget> holder;
    if (!holder) {
        holder = new QWidget;
        holder->setObjectName(QStringLiteral("EditorParking"));
        holder->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return holder;
}

PaneEditor *EditorHost::editor() const
{
    // Only an open document in an existing pane gets an editor: nothing would ever drop one
    // made for a closed document or a pane merged away.
    const auto doc = document_.lock();
    if (!workspace_ || !doc || workspace_->document(documentID_) != doc)
        return nullptr;
    Pane *pane = workspace_->pane(paneID_);
    return pane ? workspace_->editorView(doc, *pane) : nullptr;
}

QWidget *EditorHost::hostedWidget() const
{
    return hosted_ && hosted_->parentWidget() == this ? hosted_.data() : nullptr;
}

void EditorHost::refresh()
{
    PaneEditor *e = editor();
    if (e && e->widget() && e->widget()->parentWidget() == this)
        return;
    install();
}

void EditorHost::install()
{
    PaneEditor *e = editor();
    QWidget *w = e ? e->widget() : nullptr;
    if (!w)
        return;
    if (w->parentWidget() != this) {
        releaseFocus(*w);
        w->hide();
        w->setParent(this); // an editor moves into the newest host made for it
    }
    hosted_ = w;
    w->setGeometry(rect());
    w->show();

    if (workspace_->activePaneID() != paneID_)
        return;
    // Focus once the window has settled. The editor is looked up again by its document and
    // pane: the tab may have closed in between, and with it the editor.
    MainQueue::async([ws = workspace_, documentID = documentID_, paneID = paneID_] {
        if (!ws)
            return;
        PaneEditor *editor = ws->cachedEditor(documentID, paneID);
        if (!editor)
            return;
        editor->focusTextView();
        if (EditorDocument *doc = editor->document())
            doc->setLastTextView(editor->textLink());
    });
}

void EditorHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (QWidget *w = hostedWidget())
        w->setGeometry(rect());
}
