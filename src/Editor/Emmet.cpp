/*
 * Turns a short abbreviation such as "ul>li*3" at the end of a text into markup. `abbreviation`
 * scans back from the end of the text and decides whether what stands there is worth expanding.
 * `expand` parses such a string into a tree of nodes, counts the elements the tree would give, and
 * only then renders it into a bounded `Output`. The tables supply what the user didn't write: full
 * element names, usual attributes, implied names, and the document template, which skips the
 * parser. Going past a limit gives a refusal that names the limit, while a string that doesn't
 * parse gives a default `Expansion`.
 */
#include "Editor/Emmet.h"
#include "Editor/EmmetTables.h"

#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "Platform/Localization.h"
#include "Syntax/Languages.h"

namespace Emmet {

// ---------------------------------------------------------------------------------------------
// Tables

namespace {

using Tables::Pair;
using Tables::firstCodePoint;

// Looked up by the name exactly as written, so "bq" becomes "blockquote" but "BQ" stays as it is.
// Snippets and default attributes are looked up in lower case instead.
constexpr Pair aliasTable[] = {
    {"bq", "blockquote"}, {"btn", "button"},    {"ftr", "footer"},    {"hdr", "header"},
    {"sect", "section"},  {"art", "article"},   {"emb", "embed"},     {"obj", "object"},
    {"tarea", "textarea"}, {"optg", "optgroup"}, {"str", "strong"},   {"fig", "figure"},
    {"figc", "figcaption"}, {"leg", "legend"},  {"out", "output"},    {"det", "details"},
    {"sum", "summary"},   {"prog", "progress"}, {"dlg", "dialog"},    {"nav", "nav"},
    {"cap", "caption"},   {"colg", "colgroup"}, {"fst", "fieldset"},  {"fset", "fieldset"},
    {"pic", "picture"},
};

// Serves two decisions: a nameless child of one of these becomes a span instead of a div, and one
// of these as a lone simple child is written on its parent's line.
constexpr const char *inlineTagTable[] = {
    "a",      "abbr",  "b",     "bdi",  "bdo",   "br",    "cite",   "code",     "dfn",  "em",     "i",
    "img",    "input", "kbd",   "label", "mark", "q",     "s",      "samp",     "select", "small", "span",
    "strong", "sub",   "sup",   "textarea", "time", "u",  "var",    "button",   "option",
};

// Added to the language tables' HTML tags when a bare word is checked. Both end up in one set, so
// an overlap does no harm.
constexpr const char *extraKnownTags[] = {"main", "svg", "template", "slot", "picture"};

// An attribute of a table: a null value is a bare attribute, "" the empty value.
struct AttrSpec {
    const char *name;
    const char *value;
};

// A row of either table below. Keys must be lower case, because the lookups lower the name first.
struct ElementSpec {
    const char *key;
    // Null in the default attribute table, where the key is itself the element's name.
    const char *element; // namedSnippets only
    std::vector<AttrSpec> attrs;
};

// Attributes an element gets without being asked, in the order they are written. The order matters
// for the caret, which goes to the first empty value: "img" puts it in src, not alt. An empty list
// acts like having no row.
const std::vector<ElementSpec> defaultAttrTable = {
    {"a", nullptr, {{"href", ""}}},
    {"img", nullptr, {{"src", ""}, {"alt", ""}}},
    {"link", nullptr, {{"rel", "stylesheet"}, {"href", ""}}},
    {"input", nullptr, {{"type", "text"}}},
    {"form", nullptr, {{"action", ""}}},
    {"label", nullptr, {{"for", ""}}},
    {"iframe", nullptr, {{"src", ""}, {"frameborder", "0"}}},
    {"area", nullptr, {{"shape", ""}, {"coords", ""}, {"href", ""}, {"alt", ""}}},
    {"source", nullptr, {{"src", ""}, {"type", ""}}},
    {"select", nullptr, {{"name", ""}, {"id", ""}}},
    {"textarea", nullptr, {{"name", ""}, {"id", ""}, {"cols", "30"}, {"rows", "10"}}},
    {"video", nullptr, {{"src", ""}}},
    {"audio", nullptr, {{"src", ""}}},
    {"object", nullptr, {{"data", ""}, {"type", ""}}},
    {"embed", nullptr, {{"src", ""}, {"type", ""}}},
    {"meta", nullptr, {}},
    {"base", nullptr, {{"href", ""}}},
    {"abbr", nullptr, {{"title", ""}}},
    {"time", nullptr, {{"datetime", ""}}},
    {"td", nullptr, {}},
    {"th", nullptr, {}},
};

// A match here settles both the element and its attributes: the default attribute table is not
// consulted as well, so a row must list everything it wants. "input:email" gets type, name and id
// from here and nothing from the "input" row.
const std::vector<ElementSpec> namedSnippetTable = {
    {"a:link", "a", {{"href", "http://"}}},
    {"a:mail", "a", {{"href", "mailto:"}}},
    {"a:blank", "a", {{"href", "http://"}, {"target", "_blank"}, {"rel", "noopener noreferrer"}}},
    {"link:css", "link", {{"rel", "stylesheet"}, {"href", "style.css"}}},
    {"link:favicon", "link", {{"rel", "shortcut icon"}, {"type", "image/x-icon"}, {"href", "favicon.ico"}}},
    {"script:src", "script", {{"src", ""}}},
    {"script:module", "script", {{"type", "module"}, {"src", ""}}},
    {"input:text", "input", {{"type", "text"}, {"name", ""}, {"id", ""}}},
    {"input:email", "input", {{"type", "email"}, {"name", ""}, {"id", ""}}},
    {"input:password", "input", {{"type", "password"}, {"name", ""}, {"id", ""}}},
    {"input:checkbox", "input", {{"type", "checkbox"}, {"name", ""}, {"id", ""}}},
    {"input:radio", "input", {{"type", "radio"}, {"name", ""}, {"id", ""}}},
    {"input:hidden", "input", {{"type", "hidden"}, {"name", ""}, {"value", ""}}},
    {"input:number", "input", {{"type", "number"}, {"name", ""}, {"id", ""}}},
    {"input:date", "input", {{"type", "date"}, {"name", ""}, {"id", ""}}},
    {"input:file", "input", {{"type", "file"}, {"name", ""}, {"id", ""}}},
    {"input:submit", "input", {{"type", "submit"}, {"value", ""}}},
    {"input:button", "input", {{"type", "button"}, {"value", ""}}},
    {"button:submit", "button", {{"type", "submit"}}},
    {"form:post", "form", {{"action", ""}, {"method", "post"}}},
    {"form:get", "form", {{"action", ""}, {"method", "get"}}},
    {"meta:utf", "meta", {{"charset", "UTF-8"}}},
    {"meta:vp", "meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1.0"}}},
    {"img:srcset", "img", {{"srcset", ""}, {"src", ""}, {"alt", ""}}},
};

// Implicit element names by the lower-cased name of the parent element.
constexpr Pair implicitNameTable[] = {
    {"ul", "li"},        {"ol", "li"},        {"menu", "li"},       {"table", "tr"},   {"tbody", "tr"},
    {"thead", "tr"},     {"tfoot", "tr"},     {"tr", "td"},         {"select", "option"},
    {"optgroup", "option"}, {"datalist", "option"}, {"audio", "source"}, {"video", "source"},
    {"picture", "source"},
};

// The document template; "\t" stands for one indentation unit.
constexpr const char *documentTemplate[] = {
    "<!DOCTYPE html>",
    "<html lang=\"es\">",
    "<head>",
    "\t<meta charset=\"UTF-8\">",
    "\t<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">",
    "\t<title>\x1f" "caret" "\x1f" "Documento</title>",
    "</head>",
    "<body>",
    "\t",
    "</body>",
    "</html>",
};

// The Qt form of an `ElementSpec`, built once. The name is empty for rows of the default attribute
// table.
struct Element {
    QString name;
    std::vector<Attribute> attrs;
};

// Keeps the difference between a null value, which becomes no value (a bare attribute), and "",
// which becomes a present but empty value that can take the caret.
std::vector<Attribute> toAttributes(const std::vector<AttrSpec> &specs)
{
    std::vector<Attribute> out;
    out.reserve(specs.size());
    for (const AttrSpec &a : specs)
        out.push_back({QString::fromLatin1(a.name),
                       a.value ? std::optional<QString>(QString::fromLatin1(a.value)) : std::nullopt});
    return out;
}

const QHash<QString, QString> &aliases()
{
    static const QHash<QString, QString> h = Tables::hashOf(aliasTable);
    return h;
}

const QHash<QString, QString> &implicitNames()
{
    static const QHash<QString, QString> h = Tables::hashOf(implicitNameTable);
    return h;
}

const QSet<QString> &inlineTags()
{
    static const QSet<QString> s = [] {
        QSet<QString> set;
        for (const char *t : inlineTagTable)
            set.insert(QString::fromLatin1(t));
        return set;
    }();
    return s;
}

const QSet<QString> &knownTags()
{
    static const QSet<QString> s = [] {
        QSet<QString> set = Languages::htmlTags();
        for (const char *t : extraKnownTags)
            set.insert(QString::fromLatin1(t));
        return set;
    }();
    return s;
}

// A key given twice in a table keeps its later row, since inserting into the hash replaces the
// earlier one.
QHash<QString, Element> elementHash(const std::vector<ElementSpec> &table)
{
    QHash<QString, Element> h;
    for (const ElementSpec &e : table)
        h.insert(QString::fromLatin1(e.key),
                 Element{e.element ? QString::fromLatin1(e.element) : QString(), toAttributes(e.attrs)});
    return h;
}

const QHash<QString, Element> &defaultAttrs()
{
    static const QHash<QString, Element> h = elementHash(defaultAttrTable);
    return h;
}

const QHash<QString, Element> &namedSnippets()
{
    static const QHash<QString, Element> h = elementHash(namedSnippetTable);
    return h;
}

// ---------------------------------------------------------------------------------------------
// Characters

bool isSpace(QChar c) { return c == u' ' || c == u'\t'; }

bool isLetter(char32_t c) { return QChar::isLetter(c); }
bool isAlnum(char32_t c) { return QChar::isLetter(c) || QChar::isNumber(c); }
// "$" is let through for numbering and ":" for snippet names such as "a:link"; `number` and
// `resolve` deal with them later.
bool isNameChar(char32_t c)
{
    return isAlnum(c) || c == U'-' || c == U'_' || c == U':' || c == U'$' || c == U'!' || c == U'@';
}
bool isIdChar(char32_t c) { return isAlnum(c) || c == U'-' || c == U'_' || c == U'$' || c == U':' || c == U'@'; }
// Wider than ASCII on purpose of consuming: `decimal` then refuses other digits, so a count
// written in them is read past and treated as no count.
bool isNumeric(char32_t c) { return QChar::isNumber(c); }

// A decimal integer of ASCII digits that fits; none otherwise.
std::optional<qint64> decimal(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 v = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Checked before multiplying, so that v * 10 plus any digit stays in range; signed
        // overflow would be undefined behaviour.
        if (v > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

}

// ---------------------------------------------------------------------------------------------
// Finding the abbreviation

std::optional<Found> abbreviation(const QString &text)
{
    // Walks backwards, so closing brackets raise the counts and opening ones lower them. In "foo
    // ul>li" the walk stops at the space at 3 and leaves start at 4. Without any stop the whole
    // text is the candidate.
    qsizetype start = 0;
    bool tag = false;
    int brackets = 0, braces = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar u = text[i];
        if (u == u']')
            ++brackets;
        else if (u == u'[')
            --brackets;
        else if (u == u'}')
            ++braces;
        else if (u == u'{')
            --braces;
        // An opening bracket with no partner to its right lies outside the abbreviation, which
        // starts just after it.
        if (brackets < 0 || braces < 0) {
            start = i + 1;
            break;
        }
        // Spaces inside brackets or braces belong to the abbreviation, as in "a[href=x title=y]"
        // or "p{two words}", so they stop the walk only when both counts are zero.
        if (brackets == 0 && braces == 0 && (isSpace(u) || u == u'<')) {
            tag = u == u'<';
            start = i + 1;
            break;
        }
    }
    QString abbr = text.mid(start);
    // The walk stopped at the "<" of a tag just before the abbreviation, so the tag is cut off at
    // its ">". For "<p>ul>li" the start is first 1 with "p>ul>li", then 3 with "ul>li".
    if (tag) {
        const qsizetype gt = abbr.indexOf(u'>');
        if (gt >= 0) {
            abbr = abbr.mid(gt + 1);
            start += gt + 1;
        }
    }
    if (abbr.isEmpty())
        return std::nullopt;
    const char32_t first = firstCodePoint(abbr);
    // Rules out what can't open an abbreviation, such as a digit or the slash of a closing tag.
    if (!isLetter(first) && first != U'.' && first != U'#' && first != U'(' && first != U'!' && first != U'[')
        return std::nullopt;
    static const QString operators = QStringLiteral(".#>+*[{(:^!");
    // Ordinary prose must not expand, so a word without operators has to be a known tag or an
    // alias: "ul" and "bq" pass, "hello" doesn't. ":" and "!" count as operators, which lets
    // "a:link" and "!" through.
    const bool plainWord = std::none_of(abbr.begin(), abbr.end(), [](QChar c) { return operators.contains(c); });
    if (plainWord && !knownTags().contains(abbr.toLower()) && !aliases().contains(abbr))
        return std::nullopt;
    // These endings are unfinished input. The parser would accept them, since its loops simply end
    // with the text, so they have to be turned away here.
    if (abbr.endsWith(u'.') || abbr.endsWith(u'>') || abbr.endsWith(u'+'))
        return std::nullopt;
    return Found{abbr, start};
}

// ---------------------------------------------------------------------------------------------
// The tree and its parser

Node::~Node()
{
    // A long chain would otherwise free itself one stack frame per level.
    Nodes pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<Node> node = std::move(pending.back());
        pending.pop_back();
        for (auto &child : node->children)
            pending.push_back(std::move(child));
        // Needed, not just tidy: the moved-from pointers are null, and the node's own destructor
        // would otherwise take them up as pending nodes and dereference them. With the vector
        // empty, that destructor has nothing to do.
        node->children.clear();
    }
}

// Splits the text into grapheme clusters, so that a letter and its combining marks are read as
// one. `bounds_` holds the start of each cluster plus the end of the text, and `pos_` is an index
// into it, not into the text: "e" with a combining accent followed by ">b" gives 0, 2, 3, 4.
Parser::Parser(const QString &abbreviation) : text_(abbreviation)
{
    bounds_.reserve(size_t(text_.size()) + 1);
    bounds_.push_back(0);
    // Printable ASCII is one cluster per unit.
    if (std::all_of(text_.cbegin(), text_.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; })) {
        for (qsizetype i = 1; i <= text_.size(); ++i)
            bounds_.push_back(i);
        return;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_);
    // The finder starts at 0 and returns -1 once it runs out, so the loop adds only boundaries
    // after the 0 already stored.
    while (finder.toNextBoundary() > 0)
        bounds_.push_back(finder.position());
    if (bounds_.back() != text_.size()) // no boundaries found: one cluster per unit
        for (qsizetype i = bounds_.back() + 1; i <= text_.size(); ++i)
            bounds_.push_back(i);
}

QStringView Parser::peek() const
{
    // Returning an empty view at the end makes `next` false there, so callers may test for a
    // character without checking the end first.
    if (atEnd())
        return {};
    return QStringView(text_).mid(bounds_[pos_], bounds_[pos_ + 1] - bounds_[pos_]);
}

bool Parser::next(char16_t c) const
{
    // A cluster of several units never matches: a ">" carrying a combining mark is not the child
    // operator.
    const QStringView s = peek();
    return s.size() == 1 && s[0] == c;
}

// Judges each cluster by its first code point and takes it whole, marks included. When nothing is
// accepted it returns an empty string and `pos_` stays put.
QString Parser::run(bool (*accept)(char32_t))
{
    const qsizetype from = pos_;
    while (!atEnd() && accept(firstCodePoint(peek())))
        ++pos_;
    return text_.mid(bounds_[from], bounds_[pos_] - bounds_[from]);
}

// Stops in front of the stop character and leaves it for the caller, or runs to the end of the
// text when there is none.
QString Parser::until(QStringView stops)
{
    const qsizetype from = pos_;
    while (!atEnd()) {
        const QStringView s = peek();
        if (s.size() == 1 && stops.contains(s[0]))
            break;
        ++pos_;
    }
    return text_.mid(bounds_[from], bounds_[pos_] - bounds_[from]);
}

std::optional<Nodes> Parser::parseSequence(int depth) { return sequence(depth, 0); }

// Builds one level of parentheses by moving an insertion point through the tree. For "ul>li+li^p",
// ">" moves it into ul, "+" leaves it there for the second li, and "^" moves it back to the root,
// so p ends up beside ul. `depth` counts parentheses, while `baseLevel` is the element level the
// sequence starts from.
std::optional<Nodes> Parser::sequence(int depth, int baseLevel)
{
    // Bounds the recursion through `term`: nineteen nested pairs of parentheses parse, a twentieth
    // fails the whole abbreviation.
    if (depth > 19)
        return std::nullopt;
    Node root;
    root.isGroup = true;
    root.level = baseLevel;
    Node *insertion = &root;
    while (!atEnd()) {
        // The ")" is left unread. `term` consumes it when it opened the group; at the top level it
        // stays there and makes `expand` refuse the leftover text.
        if (next(u')'))
            break;
        std::unique_ptr<Node> t = term(depth, insertion->level);
        if (!t)
            return std::nullopt;
        t->parent = insertion;
        // The node lives on the heap, so this pointer stays valid when the vector of children
        // grows.
        Node *added = t.get();
        insertion->children.push_back(std::move(t));
        if (atEnd())
            break;
        if (next(u'>')) {
            ++pos_;
            insertion = added;
        } else if (next(u'+')) {
            ++pos_;
        } else if (next(u'^')) {
            while (next(u'^')) {
                ++pos_;
                // Extra "^" are consumed but climb no further than this sequence's root, so they
                // can't leave the enclosing parentheses.
                if (insertion->parent)
                    insertion = insertion->parent;
            }
        } else if (next(u')')) {
            break;
        } else {
            return std::nullopt;
        }
    }
    // The root dies with this call, so the top nodes must not keep pointing at it. `term` gives
    // them their group as the new parent.
    Nodes out = std::move(root.children);
    for (auto &n : out)
        n->parent = nullptr;
    return out;
}

// Reads a parenthesised group or one element, with an optional repeat count. Null means the
// abbreviation doesn't parse.
std::unique_ptr<Node> Parser::term(int depth, int level)
{
    std::unique_ptr<Node> node;
    if (next(u'(')) {
        ++pos_;
        // A group adds to the parenthesis depth but not to the element level, since it writes no
        // element: its contents get the same level as without the parentheses.
        std::optional<Nodes> inner = sequence(depth + 1, level);
        if (!inner || !next(u')'))
            return nullptr;
        ++pos_;
        node = std::make_unique<Node>();
        node->isGroup = true;
        node->level = level;
        node->children = std::move(*inner);
        for (auto &c : node->children)
            c->parent = node.get();
    } else {
        if (level + 1 > maxDepth) {
            // Tells `expand` that the limit was the reason, so the user gets a message instead of
            // nothing happening.
            tooDeep_ = true;
            return nullptr;
        }
        node = element();
        if (!node)
            return nullptr;
        node->level = level + 1;
    }
    if (next(u'*')) {
        ++pos_;
        const std::optional<qint64> n = decimal(run(isNumeric));
        // "li*3" gives 3 and "li*9000" gives 500. A count that is missing, unreadable, 0 or 1
        // gives 1, so the renderer writes each node at least once.
        node->repeatCount = (!n || *n < 2) ? 1 : int(std::min<qint64>(*n, 500));
    }
    return node;
}

// Reads an optional name, then ids, classes, attributes and text in any order. A later id or text
// replaces an earlier one, while classes and attributes add up.
std::unique_ptr<Node> Parser::element()
{
    auto node = std::make_unique<Node>();
    node->name = run(isNameChar);
    for (;;) {
        if (next(u'#')) {
            ++pos_;
            node->id = run(isIdChar);
        } else if (next(u'.')) {
            ++pos_;
            const QString c = run(isIdChar);
            if (!c.isEmpty())
                node->classes.append(c);
        } else if (next(u'[')) {
            ++pos_;
            if (!attributes(*node))
                return nullptr;
        } else if (next(u'{')) {
            ++pos_;
            const qsizetype from = pos_;
            qsizetype to = -1;
            // Braces nest inside text: "{a{b}c}" gives "a{b}c", because only the brace met at
            // nesting 0 closes it.
            int nesting = 0;
            for (; !atEnd(); ++pos_) {
                if (next(u'{')) {
                    ++nesting;
                } else if (next(u'}')) {
                    if (nesting == 0) {
                        to = pos_;
                        ++pos_;
                        break;
                    }
                    --nesting;
                }
            }
            // Text that is never closed runs to the end of the abbreviation.
            if (to < 0)
                to = pos_;
            node->text = text_.mid(bounds_[from], bounds_[to] - bounds_[from]);
        } else {
            break;
        }
    }
    // Nothing was read, as between the two operators of "ul>>li", so the parse fails. Empty text
    // "{}" still counts as something.
    if (node->name.isEmpty() && node->id.isEmpty() && node->classes.isEmpty() && node->attrs.empty() && !node->text)
        return nullptr;
    return node;
}

// Entered just after the "[". From "[href=x disabled title="a b"]" it reads href with "x",
// disabled with no value, and title with "a b". Each round consumes something, and reaching the
// end before "]" fails the element.
bool Parser::attributes(Node &node)
{
    if (atEnd())
        return false;
    for (;;) {
        while (next(u' '))
            ++pos_;
        if (atEnd())
            return false;
        if (next(u']')) {
            ++pos_;
            return true;
        }
        Attribute attr;
        attr.name = until(u"= ]");
        if (next(u'=')) {
            ++pos_;
            if (next(u'"') || next(u'\'')) {
                const char16_t quote = peek()[0].unicode();
                ++pos_;
                attr.value = until(QStringView(&quote, 1));
                if (atEnd())
                    return false; // never closed
                ++pos_;
            } else {
                attr.value = until(u" ]");
            }
        }
        // A value without a name, as in "[=x]", is read past and dropped.
        if (!attr.name.isEmpty())
            node.attrs.push_back(std::move(attr));
    }
}

// ---------------------------------------------------------------------------------------------
// Rendering

QString number(const QString &text, int index)
{
    // Each run of "$" becomes the index, padded with zeros to the run's length: "item$$$" with 7
    // gives "item007". An index longer than the run is written in full, so "$" with 12 gives "12".
    const qsizetype first = text.indexOf(u'$');
    if (first < 0)
        return text;
    const QString digits = QString::number(index);
    QString out;
    out.reserve(text.size() + digits.size());
    out.append(QStringView(text).left(first));
    for (qsizetype i = first; i < text.size();) {
        if (text[i] != u'$') {
            out.append(text[i++]);
            continue;
        }
        qsizetype run = 0;
        while (i < text.size() && text[i] == u'$')
            ++i, ++run;
        for (qsizetype pad = run - digits.size(); pad > 0; --pad)
            out.append(u'0');
        out.append(digits);
    }
    return out;
}

namespace {

// One above the limit, so that a saturated count still differs from a tree of exactly the
// permitted size.
constexpr int elementCap = maxElements + 1;

// Elements the tree renders, saturating just above the limit.
int countElements(const Nodes &nodes)
{
    qint64 total = 0;
    for (const auto &n : nodes) {
        // A group writes no element itself, so it adds only its contents. Capping the total at
        // each level keeps the products small: in "a*500>b*500" the inner 500 gives 500 * 501 for
        // the outer node, which is then cut to the cap.
        const qint64 inner = countElements(n->children) + (n->isGroup ? 0 : 1);
        total += std::min<qint64>(qint64(n->repeatCount) * inner, elementCap);
        if (total >= elementCap)
            return elementCap;
    }
    return int(total);
}

// Writes lines into one text, the first one as it stands and every later one after a line
// feed and the current line's indentation; gives up once the text would pass the limit.
class Output
{
public:
    explicit Output(const QString &indent) : lineBreak_(u'\n' + indent) {}
    void newLine()
    {
        if (lines_++ > 0)
            add(lineBreak_);
    }
    void add(QStringView s)
    {
        // Once a piece is refused, later ones are refused too, even if they would fit; otherwise
        // the text would have a hole in the middle.
        if (full_ || text_.size() + s.size() > maxCharacters) {
            full_ = true;
            return;
        }
        text_.append(s);
    }
    void add(QChar c) { add(QStringView(&c, 1)); }
    bool full() const { return full_; }
    int lines() const { return lines_; }
    // Moves the text out, so it is for one call at the end, after `full` and `lines` have been
    // asked.
    QString take() { return std::move(text_); }

private:
    const QString lineBreak_;
    QString text_;
    int lines_ = 0;
    bool full_ = false;
};

// Writes the tree for one expansion. It remembers whether the caret is placed and caches by node
// address, so it must not be reused for another tree, and the nodes, unit and output must outlive
// it.
class Renderer
{
public:
    Renderer(const QString &unit, bool xml, Output &out) : unit_(unit), xml_(xml), out_(out) {}

    void render(const Nodes &nodes, const QString &parentName, int depth, int index)
    {
        for (const auto &node : nodes) {
            for (int r = 1; r <= node->repeatCount && !out_.full(); ++r) {
                // A repeated node numbers its own copies; others inherit the index from the
                // nearest repetition around them. In "ul*2>li.x$" the items get x1 in the first
                // list and x2 in the second.
                const int i = node->repeatCount >= 2 ? r : index;
                // The group passes on its parent's name and depth unchanged, so its contents come
                // out as if they stood there directly.
                if (node->isGroup)
                    render(node->children, parentName, depth, i);
                else
                    renderElement(*node, parentName, depth, i, false);
            }
        }
    }

private:
    // What a node's name comes to: the element, its table attributes and its tag texts.
    struct Resolved {
        // Kept to tell when a cached result is out of date: below "h$*2" the same child is
        // rendered under h1 and then h2.
        QString parentName; // the parent it was resolved under
        QString name;
        std::vector<Attribute> attrs;
        bool isVoid = false;
        QString open;  // "<name"
        QString close; // "</name>"
    };

    // Names a nameless node from its parent: ".x" becomes li under ul, span under em, and div
    // under p or at the top level.
    static QString implicitName(const QString &parentName)
    {
        if (parentName.isEmpty())
            return QStringLiteral("div");
        const QString lower = parentName.toLower();
        if (auto it = implicitNames().constFind(lower); it != implicitNames().constEnd())
            return *it;
        return inlineTags().contains(lower) ? QStringLiteral("span") : QStringLiteral("div");
    }

    // The order matters. Numbers go in first, then a snippet wins outright; otherwise the alias is
    // applied before the default attributes are looked up, which is how "tarea" gets those of
    // textarea. Lookups of attributes ignore case, but the name is written in the case it was
    // given.
    static void resolve(Resolved &r, const Node &node, const QString &parentName, int index)
    {
        r.parentName = parentName;
        r.name = number(node.name, index);
        r.attrs.clear();
        if (auto snippet = namedSnippets().constFind(r.name.toLower()); snippet != namedSnippets().constEnd()) {
            r.name = snippet->name;
            r.attrs = snippet->attrs;
        } else {
            if (r.name.isEmpty())
                r.name = implicitName(parentName);
            else if (auto alias = aliases().constFind(r.name); alias != aliases().constEnd())
                r.name = *alias;
            if (auto d = defaultAttrs().constFind(r.name.toLower()); d != defaultAttrs().constEnd())
                r.attrs = d->attrs;
        }
        r.isVoid = Languages::voidElements().contains(r.name.toLower());
        r.open = u'<' + r.name;
        r.close = QStringLiteral("</") + r.name + u'>';
    }

    // Repetitions of a node whose name holds no "$" resolve alike: once per node and parent.
    const Resolved &resolved(const Node &node, const QString &parentName, int index)
    {
        if (node.name.contains(u'$')) {
            // The scratch entry is overwritten by the next node with "$" in its name, so the
            // reference holds only until then.
            resolve(scratch_, node, parentName, index);
            return scratch_;
        }
        // Entries of an unordered_map stay where they are as others are added, so a returned
        // reference survives the rendering of the children.
        auto [it, added] = cache_.try_emplace(&node);
        if (added || it->second.parentName != parentName)
            resolve(it->second, node, parentName, index);
        return it->second;
    }

    // Replaces a value where it stands, or inserts a new attribute at the given place, clamped to
    // the end. "a#x.y" starts from href, puts id at 0 and class at 1, and gives id, class, href.
    static void set(std::vector<Attribute> &attrs, const QString &name, std::optional<QString> value, qsizetype insertAt)
    {
        for (Attribute &a : attrs)
            if (a.name == name) {
                a.value = std::move(value);
                return;
            }
        attrs.insert(attrs.begin() + std::min<qsizetype>(insertAt, qsizetype(attrs.size())), Attribute{name, std::move(value)});
    }

    // Grows the list on demand. The reference is for immediate use, since a deeper call may
    // reallocate the vector.
    const QString &indentation(int depth)
    {
        while (qsizetype(indents_.size()) <= depth)
            indents_.push_back(unit_.repeated(qsizetype(indents_.size())));
        return indents_[size_t(depth)];
    }

    // The first empty place in writing order takes the caret marker and later ones stay empty.
    // When there is no empty place, as in "p{hi}", the result holds no marker.
    void caretOr(const QString &content)
    {
        if (content.isEmpty() && !caretPlaced_) {
            out_.add(caretMarker);
            caretPlaced_ = true;
        } else {
            out_.add(content);
        }
    }

    void writeAttributes(const std::vector<Attribute> &attrs)
    {
        for (const Attribute &a : attrs) {
            out_.add(u' ');
            out_.add(a.name);
            if (a.value) {
                out_.add(u"=\"");
                caretOr(*a.value);
                out_.add(u'"');
            } else if (xml_) {
                // XML has no bare attributes, so "disabled" is written as disabled="disabled".
                out_.add(u"=\"");
                out_.add(a.name);
                out_.add(u'"');
            }
        }
    }

    // `inlined`: written into the parent's line (one-line form), with no line of its own.
    void renderElement(const Node &node, const QString &parentName, int depth, int index, bool inlined)
    {
        const Resolved &r = resolved(node, parentName, index);
        if (!inlined) {
            out_.newLine();
            out_.add(indentation(depth));
        }
        out_.add(r.open);
        // Nothing of its own to merge, so the table's attributes are written without copying them.
        if (node.id.isEmpty() && node.classes.isEmpty() && node.attrs.empty()) {
            writeAttributes(r.attrs);
        } else {
            // A copy, because the resolved attributes are shared by the node's repetitions and
            // each may number its values differently.
            std::vector<Attribute> attrs = r.attrs;
            if (!node.id.isEmpty())
                set(attrs, QStringLiteral("id"), number(node.id, index), 0);
            if (!node.classes.isEmpty()) {
                QStringList numbered;
                numbered.reserve(node.classes.size());
                for (const QString &c : node.classes)
                    numbered.append(number(c, index));
                set(attrs, QStringLiteral("class"), numbered.join(u' '), node.id.isEmpty() ? 0 : 1);
            }
            // Written attributes replace an entry of the same name, else come last; looked up
            // by name, since a line may hold thousands of them.
            QHash<QString, size_t> byName;
            for (size_t i = 0; i < attrs.size(); ++i)
                byName.insert(attrs[i].name, i);
            for (const Attribute &a : node.attrs) {
                std::optional<QString> value = a.value ? std::optional<QString>(number(*a.value, index)) : std::nullopt;
                if (const auto it = byName.constFind(a.name); it != byName.constEnd()) {
                    attrs[*it].value = std::move(value);
                } else {
                    byName.insert(a.name, attrs.size());
                    attrs.push_back(Attribute{a.name, std::move(value)});
                }
            }
            writeAttributes(attrs);
        }
        const bool hasChildren = !node.children.empty();
        // A void element is left without a closing tag only when it is empty; given text or
        // children, it is written as an ordinary pair of tags.
        if (!hasChildren && !node.text && r.isVoid) {
            out_.add(xml_ ? QStringView(u" />") : QStringView(u">"));
            return;
        }
        out_.add(u'>');
        const QString content = node.text ? number(*node.text, index) : QString();
        if (hasChildren) {
            // A lone, unrepeated inline child without children stays on its parent's line, so
            // "li>a" gives one line instead of three. Text in the parent rules this form out.
            const Node &child = *node.children.front();
            if (node.children.size() == 1 && child.repeatCount == 1 && !child.isGroup && child.children.empty()
                && content.isEmpty() && inlineTags().contains(aliases().value(child.name, child.name))) {
                const QString name = r.name; // `r` may be resolved again inside
                const QString close = r.close;
                // The depth is not used here: the child has no line of its own and no children to
                // indent.
                renderElement(child, name, 0, index, true);
                out_.add(close);
                return;
            }
            // Copied before the children are rendered, since a descendant with "$" in its name may
            // overwrite the scratch entry that `r` refers to.
            const QString name = r.name, close = r.close;
            out_.add(content);
            render(node.children, name, depth + 1, index);
            out_.newLine();
            out_.add(indentation(depth));
            out_.add(close);
            return;
        }
        caretOr(content);
        out_.add(r.close);
    }

    const QString &unit_;
    bool xml_;
    Output &out_;
    bool caretPlaced_ = false;
    std::unordered_map<const Node *, Resolved> cache_;
    Resolved scratch_;
    std::vector<QString> indents_;
};

Expansion refused(Limit limit) { return {Expansion::Status::tooLarge, {}, limit}; }

}

// `indent` goes in front of each line but the first, which continues the line the caller already
// has, and `unit` is one further level. `xml` changes how void elements and bare attributes are
// written and has no effect on the document template.
Expansion expand(const QString &abbr, const QString &indent, const QString &unit, bool xml)
{
    Output out(indent);
    // Must come before the parser, which would read "!" as an element name.
    if (abbr == u"!" || abbr == u"html:5" || abbr == u"!!!") {
        for (const char *line : documentTemplate) {
            out.newLine();
            out.add(QString::fromLatin1(line).replace(u'\t', unit));
        }
        if (out.full())
            return refused(Limit::characters);
        return {Expansion::Status::expanded, out.take(), {}};
    }
    Parser parser(abbr);
    std::optional<Nodes> nodes = parser.parseSequence(0);
    if (!nodes)
        return parser.tooDeep() ? refused(Limit::depth) : Expansion{};
    // Text left over means the parser stopped early at a ")" that nothing opened, as in "a)b".
    if (!parser.atEnd() || nodes->empty())
        return {};
    // Counted before rendering, so a short abbreviation with large nested counts is refused before
    // any work is done on it.
    if (countElements(*nodes) > maxElements)
        return refused(Limit::elements);
    // Starting at index 1 makes a "$" outside any repetition come out as 1, so "h$" gives h1.
    Renderer(unit, xml, out).render(*nodes, QString(), 0, 1);
    if (out.full())
        return refused(Limit::characters);
    // A tree can be non-empty and still write nothing: "()" parses to one group without children.
    if (out.lines() == 0)
        return {};
    return {Expansion::Status::expanded, out.take(), {}};
}

// The figures are written out in the texts, so changing a limit means changing its message as
// well.
QString refusalMessage(Limit limit)
{
    switch (limit) {
    case Limit::elements:
        return L("La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).");
    case Limit::characters:
        return L("La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).");
    case Limit::depth:
        return L("La abreviatura es demasiado grande para expandirla (más de 100 niveles).");
    }
    return {};
}

}
