/*
 * Builds an open-addressing hash table that maps each word of a language to a set of flag bits.
 * The constructor passes the word sets to add, which either merges the flag into an existing slot
 * or copies the word into one shared character pool and claims a free slot. A slot of length zero
 * is free, which is why empty words are refused and why probing stops there.
 */
#include "Syntax/CodeWordTable.h"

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
    for (const char *w : {"return", "typeof", "case", "do", "else", "in", "of", "new", "delete", "void", "throw",
                          "yield", "await", "instanceof"})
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
                // A word found in several sets keeps one slot that gathers their flags, so `new`
                // can be both a keyword and regexAfter.
                slot.flags |= flag;
                return;
            }
        }
    }
    // Keeps at least half the slots free, so the endless probe loops always meet a free one. With
    // 64 slots the 33rd word gives 66 > 64 and doubles the table.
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
    // Masking replaces a modulo only while the size is a power of two: 64, then doubled.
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
