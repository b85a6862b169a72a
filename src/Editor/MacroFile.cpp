// Reading and writing "macros.json" in one pass over the bytes, without a document tree: the
// file is read once per run but may hold thousands of long macros, and each macro has to be
// judged on its own (with its bytes at hand, to set it aside as it stood).
#include "Editor/MacroFile.h"

#include <QStringDecoder>

namespace MacroFile {

namespace {

// ---- Writing

const char hexDigits[] = "0123456789abcdef";

void writeEscape(QByteArray &out, char16_t u)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hexDigits[(u >> shift) & 0xF];
}

// Appends the text as a quoted JSON string, encoding UTF-16 straight to UTF-8 so that no temporary
// array is built. An empty text gives just the two quotes.
void writeString(QByteArray &out, const QString &text)
{
    out += '"';
    const qsizetype n = text.size();
    const QChar *s = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == '"' || u == '\\')
                out += '\\';
            out += char(u);
        } else if (u < 0x20) {
            switch (u) {
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: writeEscape(out, u);
            }
        } else if (u < 0x800) {
            // Two bytes, five bits and then six: ñ, U+00F1, gives 0xC0 | 3 and 0x80 | 0x31, that
            // is C3 B1.
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && s[i + 1].isLowSurrogate()) {
            // The ++i takes the low half together with the high one, so the loop doesn't meet it
            // again as a lone half. D83D DE00 joins to U+1F600 and is written F0 9F 98 80.
            const char32_t c = QChar::surrogateToUcs4(u, s[++i].unicode());
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            writeEscape(out, u); // a lone half has no UTF-8 form; the escape keeps it
        } else {
            // Surrogates were caught by the two branches above, so what remains below U+10000 fits
            // three bytes: U+20AC gives E2 82 AC.
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    out += '"';
}

// ---- Reading

// A strict JSON reader positioned in the bytes. Every function answers false on a syntax
// error, which makes the whole file unreadable; a value of the wrong kind is no syntax error.
class Reader
{
public:
    // Holds bare pointers into `bytes`, which must therefore outlive the reader and stay unchanged
    // while it is in use.
    explicit Reader(const QByteArray &bytes) : p_(bytes.constData()), begin_(p_), end_(p_ + bytes.size()) {}

    qsizetype offset() const { return p_ - begin_; }
    bool atEnd()
    {
        space();
        return p_ == end_;
    }
    // A look ahead that still moves past white space, even when the answer is false; only the
    // character itself is left unread.
    bool next(char c)
    {
        space();
        return p_ < end_ && *p_ == c;
    }
    // On a mismatch the character stays unread, so a caller can try eat('{') and then hand the
    // same value to skip().
    bool eat(char c)
    {
        if (!next(c))
            return false;
        ++p_;
        return true;
    }

    // A string into `out` (when given); `valid` is false when its bytes are not UTF-8.
    bool string(QString *out, bool *valid)
    {
        if (!eat('"'))
            return false;
        *valid = true;
        // This scan settles two things at once: whether the string ends without an escape, and
        // whether it is pure ASCII and can be converted without the UTF-8 decoder.
        const char *start = p_;
        bool ascii = true;
        while (p_ < end_ && *p_ != '"' && *p_ != '\\' && uchar(*p_) >= 0x20) {
            ascii = ascii && uchar(*p_) < 0x80;
            ++p_;
        }
        if (p_ < end_ && *p_ == '"') { // no escapes: the common case
            if (out)
                *valid = decode(start, p_, ascii, out);
            ++p_;
            return true;
        }
        QString text;
        if (out)
            *valid = decode(start, p_, ascii, &text);
        // Reached with p_ on a backslash, on a control character or at the end of the bytes;
        // whatever plain text came before is already in `text`.
        while (p_ < end_ && *p_ != '"') {
            if (uchar(*p_) < 0x20)
                return false; // a raw control character
            if (*p_ != '\\') {
                // A run stops only at a quote, a backslash or a control byte. None of these occurs
                // inside a well-formed UTF-8 sequence, so decoding run by run splits no character.
                const char *run = p_;
                bool runAscii = true;
                while (p_ < end_ && *p_ != '"' && *p_ != '\\' && uchar(*p_) >= 0x20) {
                    runAscii = runAscii && uchar(*p_) < 0x80;
                    ++p_;
                }
                if (out) {
                    // decode() stands before the && so that it runs, and fills `piece`, even after
                    // an earlier run failed; the && keeps that earlier failure.
                    QString piece;
                    *valid = decode(run, p_, runAscii, &piece) && *valid;
                    text += piece;
                }
                continue;
            }
            if (++p_ == end_)
                return false;
            const char e = *p_++;
            switch (e) {
            case '"': text += u'"'; break;
            case '\\': text += u'\\'; break;
            case '/': text += u'/'; break;
            case 'b': text += u'\b'; break;
            case 'f': text += u'\f'; break;
            case 'n': text += u'\n'; break;
            case 'r': text += u'\r'; break;
            case 't': text += u'\t'; break;
            case 'u': {
                // Checked once for all four digits, so the loop below can advance without testing
                // for the end each time.
                if (end_ - p_ < 4)
                    return false;
                char16_t u = 0;
                for (int k = 0; k < 4; ++k) {
                    const char h = *p_++;
                    const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
                    if (d < 0)
                        return false;
                    u = char16_t(u * 16 + d);
                }
                // Each escape adds one UTF-16 unit. Two escapes holding a surrogate pair thus join
                // up in the text, and a lone half written by writeString comes back as it was.
                text += QChar(u);
                break;
            }
            default: return false;
            }
        }
        // The loop ends at a closing quote or at the end of the bytes; the latter is an
        // unterminated string.
        if (p_ == end_)
            return false;
        ++p_;
        if (out)
            *out = std::move(text);
        return true;
    }

    // A key and its colon; `which` is the index of the name in `names` it equals, or -1.
    bool key(std::initializer_list<const char *> names, int *which)
    {
        *which = -1;
        if (!next('"'))
            return false;
        // next() left p_ on the opening quote. It stays there during this scan, so that string()
        // can read the key again from its start if an escape turns up.
        const char *from = p_ + 1;
        const char *to = from;
        while (to < end_ && *to != '"' && *to != '\\' && uchar(*to) >= 0x20)
            ++to;
        // Declared outside the branch because `name` may point into it until the comparison is
        // done.
        QByteArray escaped;
        QByteArrayView name(from, to - from);
        if (to < end_ && *to == '"') {
            p_ = to + 1; // plain: compared where it stands
        } else {
            QString decoded;
            bool valid = true;
            if (!string(&decoded, &valid))
                return false;
            escaped = decoded.toUtf8();
            // A key that isn't UTF-8 becomes an empty view, which equals none of the names; its
            // value is then skipped like that of any unknown key.
            name = valid ? QByteArrayView(escaped) : QByteArrayView();
        }
        int i = 0;
        for (const char *n : names) {
            if (name == n)
                *which = i;
            ++i;
        }
        return eat(':');
    }

    // Any value, checked and passed over.
    bool skip(int depth = 0)
    {
        // Bounds the recursion, so deeply nested input ends as a syntax error instead of using up
        // the stack. The outermost value has depth 0, so 513 nested arrays pass and 514 fail.
        if (depth > maxDepth)
            return false;
        space();
        if (p_ == end_)
            return false;
        switch (*p_) {
        case '"': {
            bool valid;
            return string(nullptr, &valid);
        }
        case '{':
            ++p_;
            if (eat('}'))
                return true;
            do {
                bool valid;
                if (!string(nullptr, &valid) || !eat(':') || !skip(depth + 1))
                    return false;
            } while (eat(','));
            return eat('}');
        case '[':
            ++p_;
            if (eat(']'))
                return true;
            // After a comma another value is required: in [1,] the second skip() meets the
            // bracket, falls through to number() and fails.
            do {
                if (!skip(depth + 1))
                    return false;
            } while (eat(','));
            return eat(']');
        case 't': return word("true");
        case 'f': return word("false");
        case 'n': return word("null");
        // Whatever starts no other kind of value ends up here, and number() refuses it unless it
        // begins with a minus or a digit.
        default: return number();
        }
    }

private:
    static constexpr int maxDepth = 512;

    void space()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    static bool decode(const char *from, const char *to, bool ascii, QString *out)
    {
        const QByteArrayView bytes(from, to - from);
        if (ascii) {
            *out = QString::fromLatin1(bytes);
            return true;
        }
        // Stateless makes a sequence cut off at the end of the run count as an error, rather than
        // being held back for a next call that won't come.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        *out = decoder.decode(bytes);
        return !decoder.hasError();
    }

    // Doesn't look at what follows the word: "truex" passes here and fails in the caller, which
    // expects a comma, a closing bracket or the end.
    bool word(const char *w)
    {
        const qsizetype n = qsizetype(qstrlen(w));
        if (end_ - p_ < n || qstrncmp(p_, w, size_t(n)) != 0)
            return false;
        p_ += n;
        return true;
    }

    bool digits()
    {
        const char *from = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
            ++p_;
        return p_ > from;
    }

    bool number()
    {
        if (p_ < end_ && *p_ == '-')
            ++p_;
        // A leading zero stands alone: for 01 only the 0 is taken, and the caller fails on the 1.
        if (p_ < end_ && *p_ == '0')
            ++p_;
        else if (!digits())
            return false;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (!digits())
                return false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
                ++p_;
            if (!digits())
                return false;
        }
        return true;
    }

    // Must be declared before the other two, since members are initialised in declaration order
    // and both are computed from it.
    const char *p_;
    const char *begin_;
    const char *end_;
};

bool isHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Exactly 8-4-4-4-12 hexadecimal digits, in either case.
std::optional<QUuid> uuidFrom(const QString &text)
{
    // The length alone rules out the form with braces, which has 38 characters.
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < 36; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != u'-' : !isHex(text[i]))
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

// A text field: absent, present with the wrong kind (or not UTF-8), or its text.
struct Field {
    // Both flags start false, so a field that was absent fails a test of `ok` without a separate
    // test of `present`.
    bool present = false;
    bool ok = false;
    QString text;
};

// Reads a value that should be a string into `field` (the last one of a repeated key wins).
bool readText(Reader &r, Field &field)
{
    field.present = true;
    // A wrong kind, such as a number, is still read to its end and answers true: only this field
    // is spoiled, and the reader stands at the next comma or brace.
    if (!r.next('"')) {
        field.ok = false;
        return r.skip();
    }
    return r.string(&field.text, &field.ok);
}

// {"_0": text}, other keys ignored.
bool readPayload(Reader &r, Field &field)
{
    field.present = true;
    // Reset first, so that a repeated key with a wrong payload doesn't keep the success of the
    // earlier one.
    field.ok = false;
    if (!r.eat('{'))
        return r.skip();
    Field text;
    if (!r.eat('}')) {
        do {
            int which;
            if (!r.key({"_0"}, &which) || !(which == 0 ? readText(r, text) : r.skip()))
                return false;
        } while (r.eat(','));
        if (!r.eat('}'))
            return false;
    }
    field.ok = text.present && text.ok;
    field.text = std::move(text.text);
    return true;
}

// A step object with exactly one of "insert" and "command".
bool readStep(Reader &r, std::optional<MacroStep> &step)
{
    step.reset();
    if (!r.eat('{'))
        return r.skip();
    Field insert, command;
    if (!r.eat('}')) {
        do {
            int which;
            if (!r.key({"insert", "command"}, &which))
                return false;
            if (!(which == 0 ? readPayload(r, insert) : which == 1 ? readPayload(r, command) : r.skip()))
                return false;
        } while (r.eat(','));
        if (!r.eat('}'))
            return false;
    }
    // Returning true with `step` empty means the syntax was good but the step is not usable;
    // readSteps then turns down the list.
    if (insert.present == command.present)
        return true; // both, or neither
    const Field &f = insert.present ? insert : command;
    if (f.ok)
        step = insert.present ? MacroStep::insert(f.text) : MacroStep::command(f.text);
    return true;
}

bool readSteps(Reader &r, std::optional<QList<MacroStep>> &steps)
{
    steps.reset();
    if (!r.eat('['))
        return r.skip();
    QList<MacroStep> list;
    // One bad step spoils the list, since a macro replayed without it would do something else.
    // Reading goes on regardless, because the macro's end must be found to cut out its bytes.
    bool bad = false;
    if (!r.eat(']')) {
        do {
            std::optional<MacroStep> step;
            if (!readStep(r, step))
                return false;
            if (step)
                list.append(std::move(*step));
            else
                bad = true;
        } while (r.eat(','));
        if (!r.eat(']'))
            return false;
    }
    // An empty array gets here with an empty list, which is a valid value and differs from no list
    // at all.
    if (!bad)
        steps = std::move(list);
    return true;
}

bool readMacro(Reader &r, std::optional<SavedMacro> &macro)
{
    macro.reset();
    if (!r.eat('{'))
        return r.skip();
    Field id, name;
    bool stepsPresent = false;
    std::optional<QList<MacroStep>> steps;
    if (!r.eat('}')) {
        do {
            int which;
            if (!r.key({"id", "name", "steps"}, &which))
                return false;
            bool ok;
            // The case numbers are positions in the list of names passed to key() above; the two
            // must change together.
            switch (which) {
            case 0: ok = readText(r, id); break;
            case 1: ok = readText(r, name); break;
            case 2:
                stepsPresent = true;
                ok = readSteps(r, steps);
                break;
            default: ok = r.skip();
            }
            if (!ok)
                return false;
        } while (r.eat(','));
        if (!r.eat('}'))
            return false;
    }
    if (!id.ok || !name.ok || !stepsPresent || !steps)
        return true;
    // Text that is no UUID leaves `macro` empty, and decode() sets the macro aside like one with a
    // missing field.
    if (const std::optional<QUuid> uuid = uuidFrom(id.text))
        macro = SavedMacro{*uuid, std::move(name.text), std::move(*steps)};
    return true;
}

}

// An empty list gives [], which decode() reads back as no macros and nothing rejected.
QByteArray encode(const QList<SavedMacro> &macros)
{
    QByteArray out;
    out += '[';
    for (qsizetype m = 0; m < macros.size(); ++m) {
        const SavedMacro &macro = macros[m];
        if (m > 0)
            out += ',';
        out += "{\"id\":\"";
        // Hexadecimal digits and hyphens need no escaping, so the id goes out without writeString.
        out += macro.id.toByteArray(QUuid::WithoutBraces).toUpper();
        out += "\",\"name\":";
        writeString(out, macro.name);
        out += ",\"steps\":[";
        for (qsizetype s = 0; s < macro.steps.size(); ++s) {
            const MacroStep &step = macro.steps[s];
            if (s > 0)
                out += ',';
            out += step.isInsert() ? "{\"insert\":{\"_0\":" : "{\"command\":{\"_0\":";
            writeString(out, step.text);
            out += "}}";
        }
        out += "]}";
    }
    out += ']';
    return out;
}

std::optional<Decoded> decode(const QByteArray &bytes)
{
    Reader r(bytes);
    if (!r.eat('['))
        return std::nullopt;
    Decoded out;
    QByteArrayList rejected;
    if (!r.eat(']')) {
        do {
            r.next(' '); // past the white space before the element
            // Together with the offset after readMacro this frames the element's own bytes: the
            // readers stop right behind a value, so neither the white space around it nor the
            // comma is included.
            const qsizetype start = r.offset();
            std::optional<SavedMacro> macro;
            // A syntax error gives up the macros already decoded as well, since past it there is
            // no telling where an element ends.
            if (!readMacro(r, macro))
                return std::nullopt;
            if (macro)
                out.macros.append(std::move(*macro));
            else
                rejected.append(bytes.mid(start, r.offset() - start));
        } while (r.eat(','));
        if (!r.eat(']'))
            return std::nullopt;
    }
    // White space may follow the array; anything else makes the whole file unreadable.
    if (!r.atEnd())
        return std::nullopt;
    out.rejectedCount = int(rejected.size());
    // Two rejected elements a and b become [a,b], again an array of the kind this function reads.
    if (!rejected.isEmpty())
        out.rejected = '[' + rejected.join(',') + ']';
    return out;
}

}
