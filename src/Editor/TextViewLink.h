#pragma once
// The document's handle on a BaseTextView: forwards the change protocol and the selection.
// It is a child of the view, so it goes away with it.
#include "Editor/DocumentTextView.h"

#include <QPointer>

class BaseTextView;

class TextViewLink : public DocumentTextView
{
    Q_OBJECT
public:
    // The view's link, made on first use.
    static TextViewLink *of(BaseTextView *view);

    // Out of line: the view's type is only declared here.
    BaseTextView *view() const;

    TextStorage *textStorage() const override;
    bool shouldChangeText(TextRange range, const QString &replacement) override;
    void didChangeText() override;
    TextRange selectedRange() const override;
    void setSelectedRange(TextRange range) override;
    void setSelectedRanges(const TextRanges &ranges) override;

private:
    explicit TextViewLink(BaseTextView *view);
    QPointer<BaseTextView> view_;
};
