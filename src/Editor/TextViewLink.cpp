#include "Editor/TextViewLink.h"

#include "Editor/BaseTextView.h"
#include "Text/UndoManager.h" // the view holds a QPointer to it

TextViewLink::TextViewLink(BaseTextView *view) : DocumentTextView(view), view_(view) {}

BaseTextView *TextViewLink::view() const { return view_; }

TextViewLink *TextViewLink::of(BaseTextView *view)
{
    if (!view)
        return nullptr;
    if (auto *link = view->findChild<TextViewLink *>(QString(), Qt::FindDirectChildrenOnly))
        return link;
    return new TextViewLink(view);
}

TextStorage *TextViewLink::textStorage() const
{
    return view_ ? view_->textStorage() : nullptr;
}

bool TextViewLink::shouldChangeText(TextRange range, const QString &replacement)
{
    return view_ && view_->shouldChangeText(range, replacement);
}

void TextViewLink::didChangeText()
{
    if (view_)
        view_->didChangeText();
}

TextRange TextViewLink::selectedRange() const
{
    return view_ ? view_->selectedRange() : TextRange();
}

void TextViewLink::setSelectedRange(TextRange range)
{
    if (view_)
        view_->setSelectedRange(range);
}

void TextViewLink::setSelectedRanges(const TextRanges &ranges)
{
    if (view_)
        view_->setSelectedRanges(ranges);
}
