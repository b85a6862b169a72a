/*
 * Turns the word before the caret into a ranked list of completions, shows it in a popup and
 * replaces the word with the chosen one. show() takes the prefix from currentPrefix(), asks
 * ensureWords() for a scan of the document if the cached list is behind, ranks with candidates()
 * and hands over to present(). A finished scan comes back through wordsArrived(), which rebuilds
 * the list only if the prefix in the text is still the stored one. prefixRange_, prefix_, items_
 * and selected_ describe one list together, and accept() relies on them matching what the popup
 * shows.
 */
#include "Editor/CompletionController.h"

#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "Editor/CodeTextView.h"
#include "Editor/CompletionPopup.h"
#include "Editor/EditorDocument.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/TaskEnd.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"

namespace {

constexpr size_t maxItems = 60;

bool isAsciiWordUnit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// The automatic trigger's word units, whatever the language.
bool isTriggerUnit(QChar c)
{
    const char16_t u = c.unicode();
    // Units from 128 up pass without a closer look, so accented letters count, and so does either
    // half of a surrogate pair.
    return isAsciiWordUnit(u) || u == u'$' || u == u'-' || u >= 128;
}

// The language's words in lower case and its longest word, made once per language.
struct LanguageWords {
    // Runs parallel to the language's completions, index for index; candidates() reads both with
    // one index.
    QStringList lower;
    qsizetype longest = 0;
};
// The reference points into the hash, so don't hold it across a call for another language: that
// may insert an entry and move the others.
const LanguageWords &languageWords(const Language &language)
{
    static QHash<QString, LanguageWords> cache;
    auto it = cache.find(language.id);
    if (it == cache.end()) {
        LanguageWords w;
        for (const QString &word : language.completions) {
            w.lower << word.toLower();
            w.longest = std::max(w.longest, word.size());
        }
        it = cache.insert(language.id, w);
    }
    return *it;
}

// Length in user-perceived characters.
qsizetype characterCount(const QString &s)
{
    // Combining marks start at U+0300, so below it each unit counts as one character and the
    // boundary finder is not needed. An "e" followed by U+0301 takes the slow path and counts as
    // 1, not 2.
    if (std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x300; }))
        return s.size();
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    qsizetype n = 0;
    while (f.toNextBoundary() >= 0)
        ++n;
    return n;
}

// Ascending by Unicode scalar values: UTF-16 order differs from it only in that surrogates
// (code points past U+FFFF) must come after U+E000 to U+FFFF.
int scalarRank(char16_t u)
{
    // U+E000 to U+FFFF move down to 0xD800 to 0xF7FF, and surrogates move up to 0xF800 to 0xFFFF,
    // so the two blocks swap places without overlapping.
    if (u >= 0xE000)
        return u - 0x800;
    if (u >= 0xD800)
        return u + 0x2000;
    return u;
}
bool scalarLess(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    // The first differing unit decides. Two pairs that share their high surrogate differ in the
    // low one, and both of those shift by the same amount, so their order holds.
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return scalarRank(a[i].unicode()) < scalarRank(b[i].unicode());
    return a.size() < b.size();
}

} // namespace

CompletionController::CompletionController(CodeTextView *textView) : textView_(textView) {}

// Defined here because destroying the unique_ptr needs the complete CompletionPopup, which the
// header only declares.
CompletionController::~CompletionController() = default;

bool CompletionController::isShown() const { return popup_ && popup_->isVisible(); }

QWidget *CompletionController::popup() const { return popup_.get(); }

// ---------------------------------------------------------------------------------------------
// The prefix and the candidates

std::optional<TextRange> CompletionController::currentPrefix() const
{
    if (!textView_)
        return std::nullopt;
    const TextRanges ranges = textView_->selectedRanges();
    if (ranges.size() != 1 || !ranges.front().isEmpty())
        return std::nullopt;
    const qint64 caret = ranges.front().location;
    const Language &lang = textView_->language();
    const bool css = lang.kind.tag == LanguageKind::Case::css;
    // No candidate is longer than this, so a longer run of word units cannot match anything:
    // the scan stops one unit past it instead of walking a megabyte of hex.
    const qint64 limit = std::max<qint64>(60, languageWords(lang).longest) + 1;
    const TextStorage &storage = *textView_->textStorage();
    qint64 start = caret;
    while (start > 0 && caret - start < limit) {
        const QChar c = storage.characterAt(start - 1);
        const char16_t u = c.unicode();
        // The "$" belongs to the prefix but nothing before it does: with the caret after "a$b" the
        // prefix is "$b".
        if (u == u'$') {
            --start;
            break;
        }
        if (!(isAsciiWordUnit(u) || u >= 128 || (css && u == u'-')))
            break;
        --start;
    }
    // With no word unit before the caret this is an empty range, not nullopt. A forced show() goes
    // on with it; the automatic one turns it down for its length.
    return TextRange::fromBounds(start, caret);
}

std::vector<CompletionController::Item> CompletionController::candidates(const QString &prefix, const Language &language,
                                                                         const DocumentWords *words)
{
    const QString key = prefix.toLower();
    // Decides only the kind a language word is listed with, never whether it is listed.
    const QSet<QString> &functions =
        language.kind.tag == LanguageKind::Case::code && language.codeSpec() ? language.codeSpec()->builtins : Languages::phpFunctions();
    struct Match {
        // Points into the language's or the document's list, both of which outlive this call; only
        // the words that make the cut are copied.
        const QString *text;
        Item::Kind kind;
        bool exact;        // begins with the prefix in its own case
        qsizetype length;  // in user-perceived characters
    };
    std::vector<Match> matches;
    const auto take = [&](const QString &word, Item::Kind kind) {
        matches.push_back({&word, kind, word.startsWith(prefix), characterCount(word)});
    };
    // The language's words are distinct, and so are the document's: only a word in both needs
    // looking up, to be listed once, with the language's kind.
    QSet<QStringView> taken;
    const LanguageWords &lw = languageWords(language);
    for (qsizetype i = 0; i < language.completions.size(); ++i) {
        const QString &word = language.completions[i];
        // Only the identical spelling is left out, as accepting it would change nothing. After
        // "Div", the word "div" is still offered.
        if (!lw.lower[i].startsWith(key) || word == prefix)
            continue;
        taken.insert(word);
        take(word, functions.contains(word) ? Item::Kind::function : Item::Kind::keyword);
    }
    if (words) {
        // A half-open range of indexes, so only the words in it are visited.
        const auto [first, last] = words->startingWith(key);
        for (size_t i = first; i < last; ++i) {
            const QString &word = words->words[i];
            if (word == prefix || (!taken.isEmpty() && taken.contains(word)))
                continue;
            take(word, Item::Kind::word);
        }
    }
    // The words are distinct, so this order is total: the first 60 are the same as a stable
    // sort's, without sorting the rest.
    const auto before = [](const Match &a, const Match &b) {
        // Case match first, then length, then scalar order. For "in" this gives "int", "index",
        // "Info": "Info" is shorter than "index" but differs in case.
        if (a.exact != b.exact)
            return a.exact;
        if (a.length != b.length)
            return a.length < b.length;
        return scalarLess(*a.text, *b.text);
    };
    const size_t kept = std::min(matches.size(), maxItems);
    std::partial_sort(matches.begin(), matches.begin() + qsizetype(kept), matches.end(), before);
    std::vector<Item> out;
    out.reserve(kept);
    for (size_t i = 0; i < kept; ++i)
        out.push_back({*matches[i].text, matches[i].kind});
    return out;
}

// ---------------------------------------------------------------------------------------------
// The document's words

const DocumentWords *CompletionController::wordsFor() const
{
    EditorDocument *doc = textView_ ? textView_->document() : nullptr;
    // Only the document is compared, not the version, so a list from before the latest edits still
    // serves while a new scan runs. The pointer holds until words_ is replaced.
    if (!doc || !words_ || words_->document != doc->id())
        return nullptr;
    return words_.get();
}

void CompletionController::ensureWords()
{
    EditorDocument *doc = textView_ ? textView_->document() : nullptr;
    // One scan at a time: edits made while it runs start no second one. Its list then carries an
    // older version, and the next show() asks for another scan.
    if (!doc || scanning_)
        return;
    if (words_ && words_->document == doc->id() && words_->version == doc->editVersion())
        return;
    // Set before the work is handed on, because a scan run in place reaches wordsArrived(), which
    // clears it, before this method returns.
    scanning_ = true;
    // Text, id and version are taken together here, so the finished list is labelled with exactly
    // the text it was made from, whatever is edited meanwhile.
    const TextSnapshot text = doc->storage().snapshot();
    const QUuid id = doc->id();
    const qint64 version = doc->editVersion();
    // The controller may be gone by the time the words land; the guarded pointer then turns the
    // delivery into nothing.
    QPointer<CompletionController> self(this);
    // The text goes before the words are handed back (Platform/TaskEnd.h); a scan run here, as
    // tests run it, hands them back at once.
    const TaskEnd::HandBack handBack = [](std::function<void()> deliver) {
        if (MainQueue::isMainThread())
            deliver();
        else
            MainQueue::async(std::move(deliver));
    };
    DocumentWords::worker()(TaskEnd::handingBack(
        [text, id, version, self]() -> TaskEnd::Landing {
            auto words = std::make_shared<DocumentWords>(DocumentWords::scan(text));
            words->document = id;
            words->version = version;
            return [self, words] {
                if (self)
                    self->wordsArrived(words);
            };
        },
        handBack));
}

void CompletionController::wordsArrived(std::shared_ptr<const DocumentWords> words)
{
    scanning_ = false;
    words_ = std::move(words);
    // Read before the reset: a waiting prefix gets one new look, and only from the first list to
    // arrive.
    const bool awaited = awaiting_.has_value();
    awaiting_.reset();
    // During show() the words have arrived in place, and show() itself goes on to rank and present
    // them; doing it here too would do the work twice.
    if (inShow_ || !(isShown() || awaited) || !textView_)
        return;
    // A newer list refreshes the popup when the prefix is still the one it was made for.
    const std::optional<TextRange> prefix = currentPrefix();
    // The range alone is not enough, since an edit can put other text of the same length in the
    // same place.
    if (!prefix || *prefix != prefixRange_ || textView_->textStorage()->text(*prefix) != prefix_)
        return;
    // Remembered by its text, because the new ranking can put the same word on another row.
    const QString chosen = isShown() && selected_ >= 0 && size_t(selected_) < items_.size() ? items_[size_t(selected_)].text : QString();
    std::vector<Item> fresh = candidates(prefix_, textView_->language(), wordsFor());
    if (fresh == items_ && isShown())
        return;
    items_ = std::move(fresh);
    if (items_.empty()) {
        dismiss();
        return;
    }
    // present() selects row 0, so the earlier choice can only be restored after it.
    present();
    const auto kept = std::find_if(items_.begin(), items_.end(), [&chosen](const Item &i) { return i.text == chosen; });
    if (kept != items_.end()) {
        selected_ = int(kept - items_.begin());
        popup_->setSelectedRow(selected_);
    }
}

// ---------------------------------------------------------------------------------------------
// Showing, moving and accepting

void CompletionController::textDidInsert(const QString &text)
{
    if (!Preferences::shared().autocomplete())
        return;
    // Anything but a single UTF-16 unit closes the popup, including one character typed as a
    // surrogate pair.
    if (text.size() == 1 && isTriggerUnit(text.front()))
        show(false);
    else
        dismiss();
}

void CompletionController::show(bool force)
{
    if (textView_ && textView_->isReplayingMacro()) {
        dismiss();
        return;
    }
    EditorDocument *doc = textView_ ? textView_->document() : nullptr;
    const std::optional<TextRange> prefix = currentPrefix();
    if (!doc || !prefix) {
        dismiss();
        return;
    }
    if (!force) {
        // Looks at the unit just before the word: for a prefix at 10 to 13 that is unit 9. At the
        // start of the document there is none to ask about.
        if (prefix->location > 0) {
            if (const std::optional<Token> t = doc->highlighter().token(prefix->location - 1);
                t && (t->kind == TokenKind::string || t->kind == TokenKind::comment)) {
                dismiss();
                return;
            }
        }
        if (prefix->length < 2) {
            dismiss();
            return;
        }
        // Stops the automatic popup at "fo|o", where accepting would replace only "fo" and leave
        // the last "o" behind the new word.
        if (const std::optional<QChar> after = textView_->charAt(prefix->end()); after && isTriggerUnit(*after)) {
            dismiss();
            return;
        }
    }
    // Stored before the search: accept() replaces this range, and wordsArrived() compares the text
    // against both values.
    prefixRange_ = *prefix;
    prefix_ = textView_->textStorage()->text(*prefix);
    inShow_ = true;
    ensureWords();
    inShow_ = false;
    items_ = candidates(prefix_, textView_->language(), wordsFor());
    awaiting_.reset();
    if (items_.empty()) {
        dismiss();
        // scanning_ is still set only when the words are yet to come. The mark lets wordsArrived()
        // open the popup although none is visible.
        if (scanning_)
            awaiting_ = prefixRange_;
        return;
    }
    present();
}

void CompletionController::present()
{
    if (!popup_) {
        popup_ = std::make_unique<CompletionPopup>();
        // Both callbacks capture this, which holds because the controller owns the popup. A click
        // comes back through onSelect, so selected_ and the highlighted row change together.
        popup_->onActivate = [this] { accept(); };
        popup_->onSelect = [this](int row) {
            selected_ = row;
            popup_->setSelectedRow(row);
        };
    }
    selected_ = 0;
    // The popup keeps this address, so items_ may be reassigned but must stay the same member;
    // each new list is announced again here to reset the scrolling.
    popup_->setItems(&items_);
    popup_->setSelectedRow(0);

    const Preferences &prefs = Preferences::shared();
    const int rows = int(std::min<size_t>(items_.size(), 10));
    // The 6 is the popup's inset above and below: 3 rows make 66 pixels, 10 or more make 206.
    const int height = rows * CompletionPopup::rowHeight + 6;
    const QString fontKey = prefs.fontName() + QLatin1Char('/') + QString::number(prefs.fontSize());
    if (fontKey != widthFont_ || widths_.size() > 5000) {
        widthFont_ = fontKey;
        widths_.clear();
    }
    // Built at the first word without a cached width, so a list of known words needs no metrics.
    std::optional<QFontMetricsF> metrics;
    qreal widest = 0;
    for (size_t i = 0; i < items_.size() && i < 40; ++i) {
        auto w = widths_.find(items_[i].text);
        if (w == widths_.end()) {
            if (!metrics)
                metrics.emplace(prefs.editorFont());
            w = widths_.insert(items_[i].text, metrics->horizontalAdvance(items_[i].text));
        }
        widest = std::max(widest, *w);
    }
    // A widest word of 100 gives 160, raised to 200; 250 gives 310; 500 is cut to 460, and the
    // popup elides what does not fit.
    const int width = int(std::clamp<qreal>(widest + 60, 200, 460));

    // Anchored at the start of the prefix, not at the caret, so the popup does not slide along as
    // the word grows.
    const std::optional<QRectF> caret = textView_->caretRect(prefixRange_.location);
    if (!caret || caret->isNull())
        return;
    const QPoint top = textView_->viewport()->mapToGlobal(caret->topLeft().toPoint());
    const QPoint bottom = textView_->viewport()->mapToGlobal(caret->bottomLeft().toPoint());
    QRect available;
    if (const QScreen *screen = textView_->screen())
        available = screen->availableGeometry();
    // Words are painted 29 pixels in from the popup's left edge, so starting 22 to the left puts
    // them 7 to the right of the prefix.
    QRect frame(bottom.x() - 22, bottom.y() + 2, width, height);
    // Near the bottom of the screen the list opens above the line.
    if (!available.isNull() && frame.bottom() > available.bottom())
        frame.moveBottom(top.y() - 2);
    popup_->setTheme(prefs.theme(), prefs.fontSize());
    popup_->setGeometry(frame);
    popup_->show();
}

void CompletionController::dismiss()
{
    // Only hides. The list and prefixRange_ stay, and accept() still needs the range after calling
    // this.
    if (popup_ && popup_->isVisible())
        popup_->hide();
}

void CompletionController::move(int rows)
{
    if (items_.empty())
        return;
    const int from = selected_ < 0 ? 0 : selected_;
    // With 8 items and row 5 selected, moving by 10 stops at row 7 and by -10 at row 0.
    selected_ = std::clamp(from + rows, 0, int(items_.size()) - 1);
    if (popup_)
        popup_->setSelectedRow(selected_);
}

void CompletionController::accept()
{
    // Visibility is checked because items_ and selected_ outlive a dismissed popup, and a hidden
    // list must not be inserted.
    if (!textView_ || !isShown() || selected_ < 0 || size_t(selected_) >= items_.size()) {
        dismiss();
        return;
    }
    const QString text = items_[size_t(selected_)].text;
    dismiss();
    // The document may have become shorter since the prefix was taken; a range past its end is not
    // replaced.
    if (textView_->textStorage()->length() < prefixRange_.end())
        return;
    // The caret lands behind the word: "function" in place of a prefix at 10 leaves it at 18.
    textView_->replaceText({prefixRange_}, {text}, L("Autocompletar"), TextRanges{TextRange(prefixRange_.location + text.size(), 0)});
}
