// JSON: validation in the engine, layout and key sorting here, on the text as written.
#include "Tools/CodeFormatter.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <map>
#include <vector>

#include "Platform/Localization.h"

namespace {

bool isJSONSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

void validate(const QString &text)
{
    try {
        CodeFormatter::call(QStringLiteral("(function(t){ JSON.parse(t); return ''; })"), {text});
    } catch (const FormatError &e) {
        QString message = e.message;
        message.remove(QStringLiteral("SyntaxError: "));
        throw FormatError{L("JSON no válido") + QStringLiteral(": ") + message, CodeFormatter::jsonErrorLine(text)};
    }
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

constexpr int maxDepth = 2000;

// Reads text that the engine has already accepted.
class Reader
{
public:
    explicit Reader(const QString &text) : s_(text) {}

    Node value(int depth)
    {
        if (depth > maxDepth)
            throw FormatError{L("JSON no válido") + QStringLiteral(": ") + L("más de %1 niveles anidados").arg(maxDepth),
                              std::nullopt};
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
void quote(const QString &s, QString &out)
{
    static const char hex[] = "0123456789abcdef";
    out += u'"';
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        switch (c) {
        case u'"': out += QStringLiteral("\\\""); continue;
        case u'\\': out += QStringLiteral("\\\\"); continue;
        case u'\b': out += QStringLiteral("\\b"); continue;
        case u'\f': out += QStringLiteral("\\f"); continue;
        case u'\n': out += QStringLiteral("\\n"); continue;
        case u'\r': out += QStringLiteral("\\r"); continue;
        case u'\t': out += QStringLiteral("\\t"); continue;
        default: break;
        }
        bool lone = false;
        if (QChar::isHighSurrogate(c))
            lone = !(i + 1 < s.size() && s[i + 1].isLowSurrogate());
        else if (QChar::isLowSurrogate(c))
            lone = !(i > 0 && s[i - 1].isHighSurrogate());
        if (c < 0x20 || lone) {
            out += QStringLiteral("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out += QLatin1Char(hex[(c >> shift) & 0xF]);
        } else {
            out += QChar(c);
        }
    }
    out += u'"';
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

void writeSorted(const Node &n, const QString &gap, int depth, QString &out)
{
    auto newline = [&](int d) {
        if (gap.isEmpty())
            return;
        out += u'\n';
        for (int k = 0; k < d; ++k)
            out += gap;
    };
    switch (n.kind) {
    case Node::literal: out += n.text; return;
    case Node::string: quote(n.text, out); return;
    case Node::array:
        if (n.items.empty()) {
            out += QStringLiteral("[]");
            return;
        }
        out += u'[';
        for (size_t k = 0; k < n.items.size(); ++k) {
            if (k)
                out += u',';
            newline(depth + 1);
            writeSorted(n.items[k], gap, depth + 1, out);
        }
        newline(depth);
        out += u']';
        return;
    case Node::object: {
        if (n.members.empty()) {
            out += QStringLiteral("{}");
            return;
        }
        // The last of duplicate keys wins; indices first by value, then the rest by code units.
        std::map<QString, const Node *> byKey;
        for (const auto &[key, value] : n.members)
            byKey[key] = &value;
        std::vector<std::pair<quint32, const QString *>> indices;
        std::vector<const QString *> names;
        for (const auto &[key, value] : byKey) {
            if (auto index = arrayIndex(key))
                indices.emplace_back(*index, &key);
            else
                names.push_back(&key);
        }
        std::sort(indices.begin(), indices.end());
        std::vector<const QString *> order;
        for (const auto &i : indices)
            order.push_back(i.second);
        order.insert(order.end(), names.begin(), names.end());
        out += u'{';
        for (size_t k = 0; k < order.size(); ++k) {
            if (k)
                out += u',';
            newline(depth + 1);
            quote(*order[k], out);
            out += gap.isEmpty() ? QStringLiteral(":") : QStringLiteral(": ");
            writeSorted(*byKey.at(*order[k]), gap, depth + 1, out);
        }
        newline(depth);
        out += u'}';
        return;
    }
    }
}

} // namespace

namespace CodeFormatter {

QString formatJSON(const QString &text, const QString &indent, bool sortKeys)
{
    validate(text);
    QString out;
    if (sortKeys) {
        Reader reader(text);
        const Node root = reader.value(0);
        out.reserve(text.size() * 2);
        writeSorted(root, indent.left(10), 0, out);
    } else {
        out = reindentJSON(text, indent);
    }
    if (text.endsWith(u'\n'))
        out += u'\n';
    return out;
}

QString reindentJSON(const QString &text, const QString &indent)
{
    QString out;
    out.reserve(text.size() * 2);
    bool inString = false;
    bool escaped = false;
    int depth = 0;
    auto newline = [&] {
        out += u'\n';
        for (int k = 0; k < depth; ++k)
            out += indent;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inString) {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == u'\\')
                escaped = true;
            else if (c == u'"')
                inString = false;
            continue;
        }
        switch (c.unicode()) {
        case u'"':
            out += c;
            inString = true;
            break;
        case u'{':
        case u'[': {
            qsizetype j = i + 1;
            while (j < n && text[j].isSpace())
                ++j;
            const QChar closer = c == u'{' ? u'}' : u']';
            if (j < n && text[j] == closer) {
                out += c;
                out += closer;
                i = j;
            } else {
                out += c;
                ++depth;
                newline();
            }
            break;
        }
        case u'}':
        case u']':
            depth = std::max(depth - 1, 0);
            newline();
            out += c;
            break;
        case u',':
            out += c;
            newline();
            break;
        case u':': out += QStringLiteral(": "); break;
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r': break;
        default: out += c; break;
        }
    }
    return out;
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

std::optional<qint64> jsonErrorLine(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError error;
    // Wrapped in a list so that a lone number or string parses as it does in the engine.
    QJsonDocument::fromJson('[' + utf8 + ']', &error);
    if (error.error == QJsonParseError::NoError)
        return std::nullopt;
    const qsizetype end = std::clamp<qsizetype>(qsizetype(error.offset) - 1, 0, utf8.size());
    return qint64(std::count(utf8.constBegin(), utf8.constBegin() + end, '\n'));
}

}
