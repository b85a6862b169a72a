/*
 * Puts an editor widget on a shared document: the text view draws and edits the document's own
 * storage, line index and undo manager, and this class passes focus, selection, edits and Escape
 * on to the workspace. Document attribute and preference changes both lead to one restyling step.
 * The view ends in two steps: tearDown() cuts the ties while the widget still exists, then
 * dispose() deletes it.
 */
#include "Workspace/BasicEditorView.h"

#include "App/Preferences.h"
#include "Editor/BaseTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/TextViewLink.h"
#include "Syntax/EditorTheme.h"
#include "Workspace/PaneEditor.h"
#include "Workspace/Workspace.h"

#include <QFocusEvent>

namespace {

// Listed before the text view so the document outlives the view that lays out its storage.
struct DocumentHolder {
    // A base class rather than a member, because bases are built in the order listed and before
    // members: the text view's constructor already needs the storage.
    std::shared_ptr<EditorDocument> held;
};

class BasicEditorView final : private DocumentHolder, public BaseTextView, public PaneEditor
{
public:
    BasicEditorView(Workspace &workspace, const std::shared_ptr<EditorDocument> &document, const QUuid &paneID)
        : DocumentHolder{document},
          BaseTextView(&document->storage(), &document->lines(), &document->undoManager()),
          workspace_(&workspace),
          paneID_(paneID)
    {
        applyAttributes();
        // The gate asks at each change, so a document that turns read-only later is covered
        // without rebuilding the view.
        changeGate = [this](const TextRanges &, const QStringList &) { return !held->readOnly(); };
        connect(this, &BaseTextView::selectionChanged, this, [this] {
            if (workspace_)
                workspace_->selectionDidChange(*this);
        });
        connect(this, &BaseTextView::textDidChange, this, [this] {
            if (workspace_)
                workspace_->documentDidEdit(*held);
        });
        connect(held.get(), &EditorDocument::baseAttributesChanged, this, [this] { applyAttributes(); });
        preferences_ = connect(&Preferences::shared(), &Preferences::settingChanged, this, [this] { applyAttributes(); });
    }

    EditorDocument *document() const override { return held.get(); }
    QUuid paneID() const override { return paneID_; }
    QWidget *widget() override { return this; }
    DocumentTextView *textLink() override { return TextViewLink::of(this); }
    TextRanges selectedRanges() const override { return BaseTextView::selectedRanges(); }

    qint64 visualColumn(qint64 offset, qint64 lineStart) const override
    {
        // At least 1, as the tab step below divides by it.
        const qint64 tab = std::max(1, held->indentWidth());
        const QString text = held->storage().text(TextRange::fromBounds(lineStart, std::max(lineStart, offset)));
        qint64 column = 0;
        // A tab jumps to the next multiple of the width: with width 4, "a", tab, "b" gives 1, then
        // (1 / 4 + 1) * 4 = 4, then 5.
        for (QChar c : text)
            column = c == QLatin1Char('\t') ? (column / tab + 1) * tab : column + 1;
        return column;
    }

    void focusTextView() override
    {
        if (parentWidget())
            setFocus(Qt::OtherFocusReason);
    }

    // Clears workspace_ first, which the remaining handlers test before they use it. Only the
    // connections from the document to this view are cut; others listening to the document keep
    // theirs.
    void tearDown() override
    {
        workspace_ = nullptr;
        changeGate = nullptr;
        disconnect(held.get(), nullptr, this, nullptr);
        disconnect(preferences_);
    }

    void dispose() override
    {
        hide();
        setParent(nullptr);
        // Deletion waits for the event loop, so a handler of this view still on the stack can
        // finish.
        deleteLater();
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        BaseTextView::focusInEvent(event);
        if (!workspace_)
            return;
        // Set before the workspace is told, so its handler already finds this view as the
        // document's last one.
        held->setLastTextView(textLink());
        workspace_->editorDidFocus(*this);
    }

    void cancelOperation() override
    {
        // Escape with one caret is the workspace's: it closes the find bar or the highlights.
        if (workspace_ && BaseTextView::selectedRanges().size() <= 1)
            workspace_->escapeInEditor();
        BaseTextView::cancelOperation();
    }

private:
    void applyAttributes()
    {
        const BaseAttributes attributes = EditorDocument::baseAttributes(held.get());
        const Preferences &prefs = Preferences::shared();
        const EditorTheme &theme = prefs.theme();
        setTextFont(attributes.font);
        setTabWidth(attributes.tabWidth);
        setLineHeightMultiple(attributes.lineHeightMultiple);
        setWrapsLines(prefs.wordWrap());
        setScrollsPastEnd(prefs.scrollPastEnd());
        setColors(theme.background, attributes.foreground, theme.selection, theme.caret);
    }

    // A plain pointer, null after tearDown(), which therefore has to run before the workspace is
    // destroyed.
    Workspace *workspace_;
    QUuid paneID_;
    QMetaObject::Connection preferences_;
};

}

PaneEditor *makeBasicEditorView(Workspace &workspace, const std::shared_ptr<EditorDocument> &document,
                                const QUuid &paneID)
{
    return new BasicEditorView(workspace, document, paneID);
}
