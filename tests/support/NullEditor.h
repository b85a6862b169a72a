#pragma once
// An editor that shows nothing, for workspaces whose documents need an editor but no widget:
// its primary selection is the start of the text and it has no text view.
#include <QUuid>

#include <memory>

#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"

namespace TestSupport {

class NullEditor : public PaneEditor
{
public:
    NullEditor(std::shared_ptr<EditorDocument> d, QUuid pane) : doc(std::move(d)), pane(pane) {}
    EditorDocument *document() const override { return doc.get(); }
    QUuid paneID() const override { return pane; }
    QWidget *widget() override { return nullptr; }
    DocumentTextView *textLink() override { return nullptr; }
    TextRanges selectedRanges() const override { return {TextRange(0, 0)}; }
    qint64 visualColumn(qint64 offset, qint64 lineStart) const override { return offset - lineStart; }
    void focusTextView() override {}
    void tearDown() override {}
    void dispose() override { delete this; }
    std::shared_ptr<EditorDocument> doc;
    QUuid pane;
};

}
