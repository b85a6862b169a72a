// JSON: validation by the grammar (the engine words the refusal), layout and key sorting here, on the text as written.
#include "Tools/CodeFormatter.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "Platform/Localization.h"
#include "Text/StowedText.h"
#include "Tools/JSONGrammar.h"
#include "Tools/PieceUnits.h"

namespace {

bool isJSONSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Throws the engine's message for a text the grammar refused.
void refuse(const QString &text)
{
    try {
        CodeFormatter::call(QStringLiteral("(function(t){ JSON.parse(t); return ''; })"), {text});
    } catch (const FormatError &e) {
        QString message = e.message;
        message.remove(QStringLiteral("SyntaxError: "));
        throw FormatError{L("JSON no válido") + QStringLiteral(": ") + message, CodeFormatter::jsonErrorLine(text)};
    }
}

void validate(const QString &text)
{
    // The engine would hold the text again as its string and the whole parsed value beside it;
    // it is asked only for the message of a text the grammar refuses.
    if (!JSONGrammar::accepts(text))
        refuse(text);
}

struct Member;

// A parsed value that keeps the written form of its numbers and literals.
struct Node {
    enum Kind { object, array, string, literal } kind = literal;
    QString text; // decoded string, or the literal as written
    std::vector<Member> members;
    std::vector<Node> items;
};

// An object's member: its decoded key and its value. Not a std::pair, which would need Node
// complete inside Node.
struct Member {
    QString key;
    Node value;
};

using CodeFormatter::maxJSONDepth;

FormatError tooDeep(std::optional<qint64> line)
{
    return {L("JSON no válido") + QStringLiteral(": ") + L("más de %1 niveles anidados").arg(maxJSONDepth), line};
}

FormatError tooLarge()
{
    return {L("El resultado ocuparía más de %1 MB.").arg(CodeFormatter::maxFormattedJSON / 1000000), std::nullopt};
}

// Where a layout goes: a Measure adds up its length (and gives up past its limit), a Writer
// writes it into a string of exactly that length, so nothing is built before its size is
// known to be bearable. Both take the same calls from the same code.
class Measure
{
public:
    Measure(QStringView indent, qsizetype limit) : indent_(indent.size()), limit_(limit) {}
    void put(QChar) { ++size_; }
    void put(QStringView s) { size_ += s.size(); }
    void newline(int depth)
    {
        size_ += 1 + depth * indent_;
        if (size_ > limit_)
            throw tooLarge();
    }
    qsizetype size() const
    {
        if (size_ > limit_)
            throw tooLarge();
        return size_;
    }

private:
    qsizetype indent_;
    qsizetype limit_;
    qsizetype size_ = 0;
};

class Writer
{
public:
    Writer(QStringView indent, qsizetype size) : indent_(indent), out_(size, Qt::Uninitialized), p_(out_.data()) {}
    void put(QChar c) { *p_++ = c; }
    void put(QStringView s)
    {
        std::copy(s.begin(), s.end(), p_);
        p_ += s.size();
    }
    void newline(int depth)
    {
        *p_++ = u'\n';
        for (int k = 0; k < depth; ++k)
            put(indent_);
    }
    QString take()
    {
        Q_ASSERT(p_ == out_.data() + out_.size());
        return std::move(out_);
    }

private:
    QStringView indent_;
    QString out_;
    QChar *p_;
};

// A Writer into a file of exactly the measured length, written a slice at a time: a layout
// long enough to be worth it never sits in memory beside the text it came from.
class FileWriter
{
public:
    // A write failed: the caller lays out into memory instead.
    struct Failed {
        QString error;
    };
    FileWriter(QStringView indent, std::unique_ptr<StowedText::Building> file)
        : indent_(indent), file_(std::move(file)), buffer_(new QChar[bufferUnits]), p_(buffer_.get()), end_(p_ + bufferUnits)
    {
    }
    void put(QChar c)
    {
        if (p_ == end_)
            flush();
        *p_++ = c;
    }
    void put(QStringView s)
    {
        while (!s.isEmpty()) {
            if (p_ == end_)
                flush();
            const qsizetype n = std::min(s.size(), qsizetype(end_ - p_));
            std::copy(s.begin(), s.begin() + n, p_);
            p_ += n;
            s = s.sliced(n);
        }
    }
    void newline(int depth)
    {
        put(u'\n');
        for (int k = 0; k < depth; ++k)
            put(indent_);
    }
    TextSnapshot take()
    {
        flush();
        QString error;
        std::optional<TextSnapshot> text = file_->finish(&error);
        if (!text)
            throw Failed{error};
        return std::move(*text);
    }

private:
    static constexpr qsizetype bufferUnits = qsizetype(1) << 20;
    void flush()
    {
        QString error;
        if (!file_->append(QStringView(buffer_.get(), p_ - buffer_.get()), &error))
            throw Failed{error};
        p_ = buffer_.get();
    }
    QStringView indent_;
    std::unique_ptr<StowedText::Building> file_;
    std::unique_ptr<QChar[]> buffer_;
    QChar *p_, *end_;
};

// Reads text that the engine has already accepted.
class Reader
{
public:
    explicit Reader(const QString &text) : s_(text) {}

    Node value(int depth)
    {
        if (depth > maxJSONDepth)
            throw tooDeep(std::nullopt);
        skip();
        Node n;
        const QChar c = at();
        if (c == u'{') {
            n.kind = Node::object;
            list(u'}', [&] {
                skip();
                QString key = string();
                skip();
                ++i_; // ':'
                n.members.push_back({std::move(key), value(depth + 1)});
            });
            return n;
        }
        if (c == u'[') {
            n.kind = Node::array;
            list(u']', [&] { n.items.push_back(value(depth + 1)); });
            return n;
        }
        if (c == u'"') {
            n.kind = Node::string;
            n.text = string();
            return n;
        }
        const qsizetype start = i_;
        while (i_ < s_.size() && !isJSONSpace(s_[i_]) && s_[i_] != u',' && s_[i_] != u'}' && s_[i_] != u']')
            ++i_;
        n.text = s_.mid(start, i_ - start);
        return n;
    }

private:
    // The members or items after an opening bracket, each read by `one`, through the closer.
    template <typename F>
    void list(QChar closer, F &&one)
    {
        ++i_;
        skip();
        if (at() == closer) {
            ++i_;
            return;
        }
        for (;;) {
            one();
            skip();
            if (at() != u',') {
                ++i_; // the closer
                return;
            }
            ++i_;
        }
    }
    QChar at() const { return i_ < s_.size() ? s_[i_] : QChar(); }
    void skip()
    {
        while (i_ < s_.size() && isJSONSpace(s_[i_]))
            ++i_;
    }
    QString string()
    {
        QString out;
        ++i_; // opening quote
        while (i_ < s_.size() && s_[i_] != u'"') {
            QChar c = s_[i_++];
            if (c != u'\\') {
                out += c;
                continue;
            }
            const QChar e = at();
            ++i_;
            switch (e.unicode()) {
            case u'b': out += u'\b'; break;
            case u'f': out += u'\f'; break;
            case u'n': out += u'\n'; break;
            case u'r': out += u'\r'; break;
            case u't': out += u'\t'; break;
            case u'u':
                out += QChar(char16_t(s_.mid(i_, 4).toUShort(nullptr, 16)));
                i_ += 4;
                break;
            default: out += e; break; // '"', '\\', '/'
            }
        }
        ++i_; // closing quote
        return out;
    }

    const QString &s_;
    qsizetype i_ = 0;
};

// A string as JSON.stringify writes it.
template <typename Out>
void quote(const QString &s, Out &out)
{
    static const char hex[] = "0123456789abcdef";
    out.put(u'"');
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        switch (c) {
        case u'"': out.put(u"\\\""); continue;
        case u'\\': out.put(u"\\\\"); continue;
        case u'\b': out.put(u"\\b"); continue;
        case u'\f': out.put(u"\\f"); continue;
        case u'\n': out.put(u"\\n"); continue;
        case u'\r': out.put(u"\\r"); continue;
        case u'\t': out.put(u"\\t"); continue;
        default: break;
        }
        bool lone = false;
        if (QChar::isHighSurrogate(c))
            lone = !(i + 1 < s.size() && s[i + 1].isLowSurrogate());
        else if (QChar::isLowSurrogate(c))
            lone = !(i > 0 && s[i - 1].isHighSurrogate());
        if (c < 0x20 || lone) {
            out.put(u"\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out.put(QLatin1Char(hex[(c >> shift) & 0xF]));
        } else {
            out.put(QChar(c));
        }
    }
    out.put(u'"');
}

// A canonical array index ("0", "17"; below 2^32 - 1), which engines list first.
std::optional<quint32> arrayIndex(const QString &key)
{
    if (key.isEmpty() || key.size() > 10 || (key.size() > 1 && key[0] == u'0'))
        return std::nullopt;
    quint64 v = 0;
    for (QChar c : key) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + quint64(c.unicode() - u'0');
    }
    if (v >= 0xFFFFFFFFull)
        return std::nullopt;
    return quint32(v);
}

// An object's members in the engine's order: the last of duplicate keys wins; indices first by
// value, then the rest by code units.
std::vector<std::pair<const QString *, const Node *>> sortedMembers(const Node &n)
{
    std::map<QStringView, std::pair<const QString *, const Node *>> byKey;
    for (const auto &[key, value] : n.members)
        byKey[key] = {&key, &value};
    std::vector<std::pair<quint32, std::pair<const QString *, const Node *>>> indices;
    std::vector<std::pair<const QString *, const Node *>> order;
    for (const auto &[view, member] : byKey) {
        if (auto index = arrayIndex(*member.first))
            indices.push_back({*index, member});
        else
            order.push_back(member);
    }
    std::sort(indices.begin(), indices.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::pair<const QString *, const Node *>> out;
    out.reserve(indices.size() + order.size());
    for (const auto &i : indices)
        out.push_back(i.second);
    out.insert(out.end(), order.begin(), order.end());
    return out;
}

template <typename Out>
void writeSorted(const Node &n, const QString &gap, int depth, Out &out)
{
    auto newline = [&](int d) {
        if (!gap.isEmpty())
            out.newline(d);
    };
    switch (n.kind) {
    case Node::literal: out.put(n.text); return;
    case Node::string: quote(n.text, out); return;
    case Node::array:
        if (n.items.empty()) {
            out.put(u"[]");
            return;
        }
        out.put(u'[');
        for (size_t k = 0; k < n.items.size(); ++k) {
            if (k)
                out.put(u',');
            newline(depth + 1);
            writeSorted(n.items[k], gap, depth + 1, out);
        }
        newline(depth);
        out.put(u']');
        return;
    case Node::object: {
        if (n.members.empty()) {
            out.put(u"{}");
            return;
        }
        const auto members = sortedMembers(n);
        out.put(u'{');
        for (size_t k = 0; k < members.size(); ++k) {
            if (k)
                out.put(u',');
            newline(depth + 1);
            quote(*members[k].first, out);
            out.put(gap.isEmpty() ? QStringView(u":") : QStringView(u": "));
            writeSorted(*members[k].second, gap, depth + 1, out);
        }
        newline(depth);
        out.put(u'}');
        return;
    }
    }
}

// The layout of reindentJSON: one pass over the characters, white space outside strings
// dropped, a new line after each opener, comma and before each closer.
template <typename Units, typename Out>
void layOut(Units &text, Out &out)
{
    bool inString = false;
    int depth = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inString) {
            // The run up to the next quote or backslash in one step, searched a piece at a time.
            qsizetype end = i;
            while (end < n) {
                const QStringView run = text.run(end, n);
                qsizetype k = 0;
                while (k < run.size() && run[k] != u'"' && run[k] != u'\\')
                    ++k;
                end += k;
                if (k < run.size())
                    break;
            }
            for (qsizetype at = i; at < end;) {
                const QStringView run = text.run(at, end);
                out.put(run);
                at += run.size();
            }
            if (end == n)
                return;
            out.put(text[end]);
            if (text[end] == u'"') {
                inString = false;
            } else if (end + 1 < n) {
                out.put(text[end + 1]); // the escaped character
                ++end;
            }
            i = end;
            continue;
        }
        switch (c.unicode()) {
        case u'"':
            out.put(c);
            inString = true;
            break;
        case u'{':
        case u'[': {
            qsizetype j = i + 1;
            while (j < n && text[j].isSpace())
                ++j;
            const QChar closer = c == u'{' ? u'}' : u']';
            out.put(c);
            if (j < n && text[j] == closer) {
                out.put(closer);
                i = j;
            } else {
                if (++depth > maxJSONDepth)
                    throw tooDeep(qint64(text.countBefore(u'\n', i)));
                out.newline(depth);
            }
            break;
        }
        case u'}':
        case u']':
            depth = std::max(depth - 1, 0);
            out.newline(depth);
            out.put(c);
            break;
        case u',':
            out.put(c);
            out.newline(depth);
            break;
        case u':': out.put(u": "); break;
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r': break;
        default: out.put(c); break;
        }
    }
}

// The layout of `units`, checked by `validate` once it is known to be bearable; with a final
// line feed when `finalLineFeed`. One long enough for the undo history's files is written to a
// file of its own and mapped back (in memory when the disk will not have it).
template <typename Units, typename Validate>
TextSnapshot laidOut(Units &units, const QString &indent, bool finalLineFeed, Validate validate)
{
    Measure measure(indent, CodeFormatter::maxFormattedJSON);
    layOut(units, measure);
    validate();
    const qsizetype size = measure.size() + (finalLineFeed ? 1 : 0);
    if (size >= StowedText::threshold()) {
        QString error;
        try {
            if (std::unique_ptr<StowedText::Building> file = StowedText::Building::start(size, &error)) {
                FileWriter writer(indent, std::move(file));
                layOut(units, writer);
                if (finalLineFeed)
                    writer.put(u'\n');
                return writer.take();
            }
        } catch (const FileWriter::Failed &failed) {
            error = failed.error;
        }
        qWarning("A long formatted text is kept in memory: it could not go to a file (%s)", qPrintable(error));
    }
    Writer writer(indent, size);
    layOut(units, writer);
    if (finalLineFeed)
        writer.put(u'\n');
    return TextSnapshot(writer.take());
}

} // namespace

namespace CodeFormatter {

TextSnapshot formatJSON(const TextSnapshot &text, TextRange range, const QString &indent)
{
    const TextRange r = range.clamped(text.length());
    const bool finalLineFeed = !r.isEmpty() && text.at(r.end() - 1) == u'\n';
    // Only a refusal needs the text in one string, for the engine's message (shared when the
    // range is one string).
    if (const std::optional<QStringView> flat = text.slice(r).contiguous()) {
        FlatUnits units(*flat);
        return laidOut(units, indent, finalLineFeed, [&] {
            if (!JSONGrammar::accepts(*flat))
                refuse(text.text(r));
        });
    }
    PieceUnits units(text, r);
    return laidOut(units, indent, finalLineFeed, [&] {
        if (!JSONGrammar::accepts(text, r))
            refuse(text.text(r));
    });
}

QString formatJSON(const QString &text, const QString &indent, bool sortKeys)
{
    // The nesting and the size of the layout are known from one cheap pass, before the engine
    // reads the text or anything is built.
    Measure measure(indent, sortKeys ? std::numeric_limits<qsizetype>::max() : maxFormattedJSON);
    FlatUnits units(text);
    layOut(units, measure);
    validate(text);
    QString out;
    if (sortKeys) {
        Reader reader(text);
        const Node root = reader.value(0);
        const QString gap = indent.left(10);
        Measure sorted(gap, maxFormattedJSON);
        writeSorted(root, gap, 0, sorted);
        Writer writer(gap, sorted.size());
        writeSorted(root, gap, 0, writer);
        out = writer.take();
    } else {
        Writer writer(indent, measure.size());
        layOut(units, writer);
        out = writer.take();
    }
    if (text.endsWith(u'\n'))
        out += u'\n';
    return out;
}

QString reindentJSON(const QString &text, const QString &indent)
{
    FlatUnits units(text);
    Measure measure(indent, maxFormattedJSON);
    layOut(units, measure);
    Writer writer(indent, measure.size());
    layOut(units, writer);
    return writer.take();
}

QString minifyJSON(const QString &text)
{
    validate(text);
    QString out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (const QChar c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == u'\\')
                escaped = true;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (isJSONSpace(c)) {
            continue;
        }
        out += c;
    }
    return out;
}

QByteArray jsonForQtParser(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '[';
    const auto digit = [&](qsizetype i) { return i < utf8.size() && utf8[i] >= '0' && utf8[i] <= '9'; };
    bool inString = false;
    for (qsizetype i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (inString) {
            if (c == '\\' && i + 1 < utf8.size())
                out += utf8[i++];
            else if (c == '"')
                inString = false;
            out += utf8[i++];
            continue;
        }
        if (c == '"')
            inString = true;
        if (c != '-' && !digit(i)) {
            out += utf8[i++];
            continue;
        }
        // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
        qsizetype j = i + (c == '-');
        bool number = digit(j);
        if (number && utf8[j] == '0')
            ++j;
        else
            while (digit(j))
                ++j;
        if (number && j < utf8.size() && utf8[j] == '.') {
            number = digit(++j);
            while (digit(j))
                ++j;
        }
        if (number && j < utf8.size() && (utf8[j] == 'e' || utf8[j] == 'E')) {
            ++j;
            if (j < utf8.size() && (utf8[j] == '+' || utf8[j] == '-'))
                ++j;
            number = digit(j);
            while (digit(j))
                ++j;
        }
        // A number that runs on ("1.5.3", "01") or breaks off is left whole for Qt to reject.
        const auto runsOn = [&](qsizetype k) {
            const char d = k < utf8.size() ? utf8[k] : ' ';
            return digit(k) || d == '.' || d == '+' || d == '-' || d == 'e' || d == 'E';
        };
        if (number && !runsOn(j)) {
            out += '0';
        } else {
            while (runsOn(j))
                ++j;
            out += utf8.mid(i, j - i);
        }
        i = j;
    }
    out += ']';
    return out;
}

std::optional<qint64> jsonErrorLine(const QString &text)
{
    const QByteArray json = jsonForQtParser(text);
    QJsonParseError error;
    QJsonDocument::fromJson(json, &error);
    if (error.error == QJsonParseError::NoError)
        return std::nullopt;
    // Numbers hold no line feeds, so counting them in what Qt read gives the text's line.
    const qsizetype end = std::clamp<qsizetype>(qsizetype(error.offset), 0, json.size());
    return qint64(std::count(json.constBegin(), json.constBegin() + end, '\n'));
}

}
