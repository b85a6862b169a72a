#pragma once
// What stands in for an editor that was let go while its tab stays open (a tab not shown, past
// the few editors kept): its selections and first visible line, for the editor made when the
// tab shows again, and the document's text view meanwhile. As the document's last text view it
// answers the selection the session records, and it opens an undo step for a change made
// without a view (a reload, a replace in files), so the history of the document stays whole.
// The selections follow the edits made meanwhile and are clamped to the text when read.
#include <QMetaObject>

#include <memory>

#include "Editor/DocumentTextView.h"

class EditorDocument;

class ParkedTextView : public DocumentTextView
{
    Q_OBJECT
public:
    ParkedTextView(const std::shared_ptr<EditorDocument> &document, TextRanges selection, qint64 firstLine);
    ~ParkedTextView() override;

    TextStorage *textStorage() const override;
    bool shouldChangeText(TextRange range, const QString &replacement) override;
    void didChangeText() override;
    TextRange selectedRange() const override;
    void setSelectedRange(TextRange range) override;
    void setSelectedRanges(const TextRanges &ranges) override;

    // Every selection, primary first, within the text.
    TextRanges selectedRanges() const;
    qint64 firstVisibleLine() const { return firstLine_; }
    void setFirstVisibleLine(qint64 line) { firstLine_ = line; }

private:
    void follow(qint64 location, qint64 removed, qint64 inserted);

    std::weak_ptr<EditorDocument> document_;
    TextRanges selection_;
    qint64 firstLine_ = 0;
    bool changeOpen_ = false;
    QMetaObject::Connection edits_;
};
