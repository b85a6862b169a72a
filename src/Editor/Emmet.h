#pragma once
// Abbreviation expansion: short expressions typed before the caret ("ul>li.item$*3" in markup,
// "m10-20" in style sheets) become the text they describe. Pure functions over fixed tables;
// main thread or not, no state between calls.
//
// Markup: abbreviation() finds the expression in the line before the caret, the Parser turns
// it into a tree of Nodes and expand() renders it. Expansions are bounded: more than
// maxElements elements, more than maxCharacters of output or elements nested deeper than
// maxDepth are refused as too large instead of being built.
// Style sheets (EmmetCSS.cpp): cssAbbreviation() and expandCSS().
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Emmet {

// Where the caret goes in an expansion; never reaches the document.
inline const QString caretMarker = QStringLiteral("\x1f" "caret" "\x1f");

inline constexpr int maxElements = 10000;
inline constexpr qsizetype maxCharacters = 1000000;
inline constexpr int maxDepth = 100;

// An abbreviation and where it starts in the line text, in UTF-16 units.
struct Found {
    QString abbreviation;
    qsizetype offset = 0;
    friend bool operator==(const Found &, const Found &) = default;
};

// ---- Markup.

// The abbreviation that ends the text (the line from its start up to the caret), or none.
std::optional<Found> abbreviation(const QString &lineBeforeCaret);

enum class Limit { elements, characters, depth };

struct Expansion {
    enum class Status { expanded, nothing, tooLarge };
    Status status = Status::nothing;
    QString text;                  // expanded: lines joined by "\n", at most one caretMarker
    Limit limit = Limit::elements; // tooLarge: the limit that was hit

    bool expanded() const { return status == Status::expanded; }
    bool tooLarge() const { return status == Status::tooLarge; }
};

// Expands an abbreviation found by abbreviation(). `indent` is the leading white space of the
// current line (every line after the first starts with it), `unit` one indentation level,
// `xml` the XML form (void elements as " />", bare attributes repeat their name).
Expansion expand(const QString &abbreviation, const QString &indent, const QString &unit, bool xml);

// What the user is told when an expansion is too large.
QString refusalMessage(Limit limit);

// Applies an index to a text: every run of "$" becomes the index, zero-padded to the run's
// length.
QString number(const QString &text, int index);

// ---- The parsed tree.

struct Attribute {
    QString name;
    std::optional<QString> value; // none: a bare attribute
    friend bool operator==(const Attribute &, const Attribute &) = default;
};

struct Node {
    QString name;
    QString id;
    QStringList classes;
    std::vector<Attribute> attrs;
    std::optional<QString> text;
    int repeatCount = 1;
    bool isGroup = false;
    std::vector<std::unique_ptr<Node>> children;
    Node *parent = nullptr;
    int level = 0; // elements on the path from the top, this one included (groups add none)

    Node() = default;
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;
    ~Node(); // frees the subtree without recursing once per level
};

using Nodes = std::vector<std::unique_ptr<Node>>;

// Parses an abbreviation, walking it by grapheme cluster.
class Parser
{
public:
    explicit Parser(const QString &abbreviation);

    // The top-level nodes of a sequence, or none on a syntax error (or when elements nest
    // deeper than maxDepth: tooDeep() tells). Stops before an unmatched ")".
    std::optional<Nodes> parseSequence(int depth = 0);
    bool atEnd() const { return pos_ + 1 >= qsizetype(bounds_.size()); }
    bool tooDeep() const { return tooDeep_; }

private:
    std::optional<Nodes> sequence(int depth, int baseLevel);
    std::unique_ptr<Node> term(int depth, int level);
    std::unique_ptr<Node> element();
    bool attributes(Node &node);
    // The cluster at the position (empty at the end), and whether it is `c`.
    QStringView peek() const;
    bool next(char16_t c) const;
    // Consumes the longest run of clusters whose first code point `accept` takes.
    QString run(bool (*accept)(char32_t));
    // Consumes clusters up to (not including) one of `stops` or the end.
    QString until(QStringView stops);

    QString text_;
    std::vector<qsizetype> bounds_; // cluster i is [bounds_[i], bounds_[i + 1])
    qsizetype pos_ = 0;             // index of the next cluster
    bool tooDeep_ = false;
};

// ---- Style sheets.

// The property abbreviation that ends the text (the line up to the caret), or none.
std::optional<Found> cssAbbreviation(const QString &lineBeforeCaret);
// The declaration ("margin: 10px 20px;"), or none.
std::optional<QString> expandCSS(const QString &abbreviation);

}
