#include "Syntax/CodeScanTables.h"

#include "Syntax/Language.h"

#include <QStringList>

std::uint32_t CodeWordTable::hash(const char16_t *word, size_t length)
{
    std::uint32_t h = seed;
    for (size_t k = 0; k < length; ++k)
        h = step(h, word[k]);
    return h;
}

CodeWordTable::CodeWordTable(const CodeSpec &spec)
{
    const bool lower = spec.caseInsensitive;
    const auto addAll = [&](const QSet<QString> &words, std::uint8_t flag) {
        for (const QString &w : words)
            add(lower ? w.toLower() : w, flag);
    };
    addAll(spec.keywords, keyword);
    addAll(spec.constants, constant);
    addAll(spec.types, type);
    addAll(spec.builtins, builtin);
    addAll(spec.declarationKeywords, declaration);
    addAll(spec.typeDeclarationKeywords, typeDeclaration);
    for (const char *w : regexAfterWords)
        add(QString::fromLatin1(w), regexAfter);
}

void CodeWordTable::add(const QString &word, std::uint8_t flag)
{
    if (word.isEmpty())
        return;
    const auto *units = reinterpret_cast<const char16_t *>(word.utf16());
    const size_t length = size_t(word.size());
    const std::uint32_t h = hash(units, length);
    if (!slots_.empty()) {
        for (std::uint32_t i = mix(h) & mask_;; i = (i + 1) & mask_) {
            Slot &slot = slots_[i];
            if (slot.length == 0)
                break;
            if (slot.hash == h && slot.length == length
                && std::char_traits<char16_t>::compare(pool_.data() + slot.offset, units, length) == 0) {
                slot.flags |= flag;
                return;
            }
        }
    }
    if ((count_ + 1) * 2 > slots_.size())
        rehash();
    Slot fresh{h, std::uint32_t(pool_.size()), std::uint32_t(length), flag};
    pool_.append(units, length);
    for (std::uint32_t i = mix(h) & mask_;; i = (i + 1) & mask_) {
        if (slots_[i].length == 0) {
            slots_[i] = fresh;
            break;
        }
    }
    ++count_;
    maxLength_ = std::max(maxLength_, length);
}

void CodeWordTable::rehash()
{
    const size_t size = slots_.empty() ? 64 : slots_.size() * 2;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    mask_ = std::uint32_t(size - 1);
    for (const Slot &slot : old) {
        if (slot.length == 0)
            continue;
        for (std::uint32_t i = mix(slot.hash) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].length == 0) {
                slots_[i] = slot;
                break;
            }
        }
    }
}

namespace {
constexpr bool isASCIILetter(char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); }
}

CodeUnitClasses::CodeUnitClasses(const CodeSpec &spec)
{
    static constexpr char16_t operatorChars[] = u"+-*/%=&|<>!?^~:";
    for (int u = 0; u < 128; ++u) {
        const auto c = char16_t(u);
        if (isASCIILetter(c) || c == u'_' || spec.identifierExtra.contains(QChar(c)))
            ascii_[u] |= identStart | identUnit;
        if (c >= u'0' && c <= u'9')
            ascii_[u] |= identUnit;
        if (spec.variablePrefixes.contains(QChar(c)))
            ascii_[u] |= variableStart;
        if (spec.operators && c != 0 && std::char_traits<char16_t>::find(operatorChars, 15, c))
            ascii_[u] |= operatorUnit;
        if (spec.stringPrefixes.contains(QChar(c)) && !(ascii_[u] & identStart))
            ascii_[u] |= loosePrefix;
    }
    const auto mark = [&](const QString &opener, std::uint8_t flag, bool bothCases) {
        if (opener.isEmpty())
            return;
        const char16_t first = opener.at(0).unicode();
        if (first >= 128) {
            wide_.emplace_back(first, flag);
            return;
        }
        ascii_[first] |= flag;
        if (bothCases && isASCIILetter(first))
            ascii_[first ^ 0x20] |= flag;
    };
    for (const QString &m : spec.lineComments)
        mark(m, lineCommentStart, spec.caseInsensitive);
    for (const auto &[open, close] : spec.blockComments)
        mark(open, blockCommentStart, false);
    for (const StringDelimiter &d : spec.strings)
        mark(d.open, stringStart, false);
    for (QChar u : spec.variablePrefixes)
        if (u.unicode() >= 128)
            wide_.emplace_back(u.unicode(), variableStart);
    for (const QString &m : spec.lineComments)
        for (const auto &[open, close] : spec.blockComments)
            if (!m.isEmpty() && open.size() > m.size() && open.startsWith(m))
                blockShadowedByLine = true;
    phpHeredoc = spec.heredoc && spec.arrowMembers;
}
