#pragma once
// What a document asks of the text view it was last used in: the view's change protocol and
// its primary selection. The document is a model and knows no widget; the text view side
// provides an implementation (TextViewLink) that lives as long as the view, so a weak pointer
// to it tells whether the view still exists.
#include <QObject>
#include <QString>

#include "Text/TextRange.h"

class TextStorage;

class DocumentTextView : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The storage the view shows (the document's).
    virtual TextStorage *textStorage() const = 0;
    // Permission to change `range` into `replacement`; on permission the view has opened its
    // undo step and an editing batch, which didChangeText() closes. A refusal changes nothing.
    virtual bool shouldChangeText(TextRange range, const QString &replacement) = 0;
    virtual void didChangeText() = 0;
    // The primary selection.
    virtual TextRange selectedRange() const = 0;
    virtual void setSelectedRange(TextRange range) = 0;
    // Several selections at once (several carets), sorted and without overlaps.
    virtual void setSelectedRanges(const TextRanges &ranges) = 0;
};
