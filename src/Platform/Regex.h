#pragma once
// Regular expressions over UTF-16 text, with ICU's syntax and semantics: every search of the
// program (the find bar, find and replace in files, name filters) goes through these two
// classes. A pattern always has "^" and "$" match at line boundaries; letter case is ignored
// unless asked for. Matching inside a range treats the range's ends as the text's ends for
// anchors and look-around.
//
// Every matcher has a limit on its backtracking memory, and a matcher of an expression the user
// wrote a time limit on each search, so a pathological expression ends in `timedOut` instead of
// freezing the caller. The limit bounds one match, never a walk over all of them: replacing every
// match of a long text takes as long as the text needs. A typed literal (escaped, perhaps as a
// whole word) matches in time linear in the text and has no time limit.
//
// A Regex may be shared between threads; a RegexMatcher belongs to one thread.
#include <QString>
#include <QStringView>

#include <atomic>
#include <memory>
#include <optional>

#include <unicode/uversion.h>

struct UText;
U_NAMESPACE_BEGIN
class RegexPattern;
class RegexMatcher;
class UnicodeString;
U_NAMESPACE_END

class Regex
{
public:
    // Where a pattern comes from: an expression the user wrote, or text to find as it stands
    // (`escaped`, perhaps then `wholeWord`), which needs no time limit.
    enum class Source { expression, literal };

    // None when the pattern does not compile (or is too long for the engine).
    static std::optional<Regex> compile(const QString &pattern, bool caseSensitive,
                                        Source source = Source::expression);

    const QString &pattern() const { return text_; }
    bool caseSensitive() const { return caseSensitive_; }
    Source source() const { return source_; }

    // `literal` as a pattern that matches exactly it: a backslash before each of
    // \ * ? + [ ( ) { } ^ $ | . /
    static QString escaped(QStringView literal);
    // `text` as a replacement template that inserts exactly it: a backslash before \ and $.
    static QString escapedTemplate(QStringView text);
    // `pattern` matching only where no letter, digit or underscore stands right before or after
    // the match; an alternation inside stays inside.
    static QString wholeWord(const QString &pattern);

private:
    friend class RegexMatcher;
    Regex() = default;
    std::shared_ptr<const icu::RegexPattern> compiled_;
    QString text_;
    bool caseSensitive_ = false;
    Source source_ = Source::expression;
};

// A match: UTF-16 offsets into the text given to the matcher.
struct RegexMatch {
    qint64 start = 0;
    qint64 length = 0;
    qint64 end() const { return start + length; }
    friend bool operator==(const RegexMatch &, const RegexMatch &) = default;
};

class RegexMatcher
{
public:
    enum class Status { found, none, timedOut };
    // Engine steps (10,000 saved states each) one search of an expression may take, from where
    // the search begins to the match it answers (a few seconds at most on a slow machine), and
    // the bytes its backtracking may hold.
    static constexpr int timeLimit = 2000;
    static constexpr int stackLimit = 64 << 20;
    // Tests make the time limit small; 0 puts back `timeLimit`.
    static void setTimeLimitForTesting(int steps);

    explicit RegexMatcher(const Regex &regex);
    ~RegexMatcher();
    RegexMatcher(const RegexMatcher &) = delete;
    RegexMatcher &operator=(const RegexMatcher &) = delete;

    // Searches `text` (which must stay alive and unchanged while it is searched) from its
    // start, within [start, end) when given: the range's ends act as the text's ends.
    void reset(QStringView text);
    void reset(QStringView text, qint64 start, qint64 end);
    // Searches an ICU text whole (a text in pieces, say), its matches reported `base` further
    // on; what it reads must stay alive and unchanged while it is searched.
    void reset(UText *text, qint64 base);

    // The next match after the previous one, left to right without overlap; after an empty
    // match the search goes on one character further.
    Status findNext();
    // A match that begins at the start of the range (not necessarily reaching its end).
    Status lookingAt();
    // The last match found.
    RegexMatch match() const { return match_; }

    // A flag that ends the search under way and every later one once it is set (they answer
    // none): work nobody waits for any more stops at the next place a match is tried. The
    // flag must outlive the matcher's searches.
    void setStop(const std::atomic<bool> *stop);

    // Where replaceAll writes the new text: its units in order, a stretch at a time (a view
    // valid only during the call; stretches of the text searched come as they lie in it).
    class Output
    {
    public:
        virtual void append(QStringView units) = 0;

    protected:
        ~Output() = default;
    };

    // Every match of the whole text (searched from its start again) replaced by
    // `replacementTemplate` ("$n" is group n, a backslash makes the next character literal),
    // written to `out`. `count` receives the number of matches, empty ones included. False when
    // the search timed out or the template is not valid (`status` tells which: timedOut, or
    // found for a bad template), or was stopped (status none): what was written is then not a
    // text. Without a match nothing is written (there is nothing to put in place).
    bool replaceAll(const QString &replacementTemplate, Output &out, qint64 *count, Status *status);
    // The same as a string, which grows in place as it is written, never held twice. None
    // where the form above answers false; empty without a match.
    std::optional<QString> replaceAll(const QString &replacementTemplate, qint64 *count, Status *status);
    // The template expanded for the last match, which must begin at the start of the text
    // searched. None when the template is not valid.
    std::optional<QString> expandAtStart(const QString &replacementTemplate);

private:
    Status result(bool found, int error);
    // Writes the text searched from `from` to `to` (the engine's offsets) to `out`.
    void appendInput(Output &out, qint64 from, qint64 to) const;
    // Starts the time limit of one search.
    void startSearch();
    std::shared_ptr<const icu::RegexPattern> pattern_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
    std::unique_ptr<icu::UnicodeString> input_;
    RegexMatch match_;
    qint64 base_ = 0; // where the text searched begins in the caller's text
    const std::atomic<bool> *stop_ = nullptr;
    // The engine counts steps from its last reset on; a search may take `limit_` of them from
    // `searchStart_` (0: no limit). `steps_` is the count the engine last reported.
    int limit_ = 0;
    int steps_ = 0;
    int searchStart_ = 0;
    bool timedOut_ = false;
};
