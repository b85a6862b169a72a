#pragma once
// Word completion for one code text view: while a word is typed, a small popup below the caret
// offers up to 60 words of the document's language and of the document itself that begin with
// the typed prefix, in any case. The text view forwards typed text, Backspace, the arrow and
// page keys, Return, Tab and Escape; an accepted word replaces the prefix as one undo step.
//
// The popup is a frameless tool window that never takes the focus, so typing stays in the text
// view. The document's words come from a scan of a snapshot on a worker queue, cached per
// document and edit version; while a newer scan runs the last finished list serves, and when a
// newer list arrives it refreshes an open popup for the same prefix.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "Editor/DocumentWords.h"
#include "Text/TextRange.h"

class CodeTextView;
class CompletionPopup;
class Language;
class QWidget;

class CompletionController : public QObject
{
    Q_OBJECT
public:
    struct Item {
        enum class Kind { keyword, word, function };
        QString text;
        Kind kind = Kind::word;
        friend bool operator==(const Item &, const Item &) = default;
    };

    explicit CompletionController(CodeTextView *textView);
    ~CompletionController() override;

    // Works out the prefix at the caret and its candidates, and shows, updates or closes the
    // popup; without `force` it opens only when a word of two units or more is being typed
    // outside strings and comments, not in the middle of a word.
    void show(bool force);
    // The automatic trigger, after text was typed the ordinary way.
    void textDidInsert(const QString &text);
    void dismiss();
    // Inserts the selected candidate, or closes the popup when nothing can be inserted.
    void accept();
    // Moves the selection by `rows`, staying within the list.
    void move(int rows);

    bool isShown() const;
    const std::vector<Item> &items() const { return items_; }
    int selectedRow() const { return selected_; }
    TextRange prefixRange() const { return prefixRange_; }
    QWidget *popup() const;

    // The prefix at the caret: the word units before it (in CSS also "-"), a "$" ending the
    // run; none with a selection or several carets.
    std::optional<TextRange> currentPrefix() const;
    // The ranked candidates for a prefix: the language's words, then the document's, each
    // once, those whose lower-case form begins with the prefix's and that differ from it.
    static std::vector<Item> candidates(const QString &prefix, const Language &language, const DocumentWords *words);

private:
    void ensureWords();
    void wordsArrived(std::shared_ptr<const DocumentWords> words);
    void present();
    const DocumentWords *wordsFor() const;

    QPointer<CodeTextView> textView_;
    std::unique_ptr<CompletionPopup> popup_;
    std::vector<Item> items_;
    int selected_ = -1;
    TextRange prefixRange_;
    QString prefix_;
    std::shared_ptr<const DocumentWords> words_; // the last finished scan
    bool scanning_ = false;
    // A prefix that found nothing while the document's words were being scanned: their arrival
    // looks again.
    std::optional<TextRange> awaiting_;
    bool inShow_ = false;
    // Widths of words in the editor font, kept while the font stays.
    QString widthFont_;
    QHash<QString, qreal> widths_;
};
