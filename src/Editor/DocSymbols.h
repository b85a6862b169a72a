#pragma once
// A document's symbol list. A large file holds millions of symbols, so the list keeps no
// record a symbol: each is packed into a few bytes as its differences from the one before
// (see DocSymbols), and names are read from the text the list was read from.
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Editor/PackedBytes.h"
#include "Syntax/Language.h"
#include "Text/TextSnapshot.h"

class DocSymbols;

// One entry of a document's symbol list, as the list hands it out (a value: the list holds
// it packed).
struct DocSymbol {
    qint64 location = 0;  // UTF-16 offset where the captured text begins; also the identifier
    qint64 line = 0;      // 0-based line holding `location`
    qint64 nameStart = 0; // where the name lies in the list's text: the capture without the
    std::uint32_t nameLength = 0; // blanks around it, before any cut
    SymbolKind kind : 8 = SymbolKind::function;
    int indent : 24 = 0; // columns before the name on its line (tab 4, space 1), at most 2^23 - 1

    static constexpr int maxIndent = (1 << 23) - 1;

    qint64 id() const { return location; }
    friend bool operator==(const DocSymbol &, const DocSymbol &) = default;

    // Every name the patterns capture, at most one per offset (the earliest pattern wins),
    // ordered by location. A text in pieces is read where it lies; any thread.
    static DocSymbols extract(const TextSnapshot &text, const std::vector<SymbolPattern> &patterns);
    static DocSymbols extract(const TextSnapshot &text, const Language &language);
    static DocSymbols extract(const QString &text, const Language &language);
};

// A symbol list with the text its names are read from (a snapshot: it shares the pieces of
// the document's text as it was). Immutable once built; any thread.
//
// Each entry is stored as a head byte and a few variable-length numbers, as differences from
// the entry before: in code, where symbols lie tens of units apart on nearby lines and the
// name is the capture, most take 3 or 4 bytes. Every `stride`-th entry has a mark (where its
// bytes start and the location and line before it), so that entry `i` is found by decoding at
// most stride - 1 others; walking the list in order decodes each once. Any values pack,
// unordered or far apart ones only taking more bytes. Moved, never copied.
class DocSymbols
{
public:
    static constexpr size_t stride = 64;
    // Names longer than this many units are cut (see name()).
    static constexpr qsizetype maxNameCharacters = 90;
    // A walk over the list (a filter) of fewer than twice this many entries stays on one
    // thread; a longer one is cut into parts walked at the same time (scanInParts).
    static constexpr qint64 walkPart = qint64(1) << 17;

    // Walks the entries in order, decoding each once; the entry it shows is its own copy,
    // replaced when it moves on.
    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = DocSymbol;
        using difference_type = std::ptrdiff_t;
        using pointer = const DocSymbol *;
        using reference = const DocSymbol &;

        Iterator() = default;
        const DocSymbol &operator*() const { return current_; }
        const DocSymbol *operator->() const { return &current_; }
        size_t index() const { return index_; }
        Iterator &operator++();
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.index_ == b.index_; }

    private:
        friend class DocSymbols;
        Iterator(const DocSymbols &list, size_t index);
        void decode();

        const DocSymbols *list_ = nullptr;
        size_t index_ = 0;
        PackedBytes::Reader reader_;
        DocSymbol current_;
    };

    // Packs entries one after another; build() hands out the list.
    class Builder;

    DocSymbols() = default;
    DocSymbols(TextSnapshot text, const std::vector<DocSymbol> &entries);

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Entry `index` (< size()), decoded from the mark before it.
    DocSymbol operator[](size_t index) const;
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, size_); }
    // From entry `index` on (at most size()).
    Iterator from(size_t index) const { return Iterator(*this, index); }
    const TextSnapshot &text() const { return text_; }
    // Whether no entry lies before the one before it (true of every list read from a text).
    bool ordered() const { return ordered_; }
    // The bytes the entries take, marks included.
    size_t packedBytes() const { return bytes_.size() + marks_.size() * sizeof(Mark); }

    // The name shown: the captured text without the blanks around it, cut at 90
    // user-perceived characters and an ellipsis.
    QString name(const DocSymbol &symbol) const;
    // The same, as a view into the text or into `scratch`; valid while both are unchanged.
    QStringView name(const DocSymbol &symbol, QString &scratch) const;

    // Reads names as name() gives them, trying first the piece of the text the last one lay
    // in, so that a walk over the list in order looks each piece up once. One per thread.
    class NameReader
    {
    public:
        explicit NameReader(const DocSymbols &list) : list_(list), length_(list.text().length()) {}
        NameReader(const NameReader &) = delete; // its view may lie in its window
        QStringView operator()(const DocSymbol &symbol)
        {
            const qint64 start = symbol.nameStart, length = symbol.nameLength;
            if (length == 0 || length > maxNameCharacters || start < 0 || start + length > length_)
                return list_.name(symbol, scratch_);
            if (start < pieceStart_ || start + length > pieceStart_ + piece_.size())
                piece_ = list_.text().pieceAt(start, &pieceStart_, window_);
            if (start + length <= pieceStart_ + piece_.size())
                return piece_.mid(start - pieceStart_, length);
            return list_.name(symbol, scratch_);
        }

    private:
        const DocSymbols &list_;
        const qint64 length_;
        QStringView piece_;
        qint64 pieceStart_ = 0;
        TextSnapshot::Window window_;
        QString scratch_;
    };

    // The same entries with the same names.
    friend bool operator==(const DocSymbols &a, const DocSymbols &b);

private:
    struct Mark {
        size_t offset;   // of the entry's bytes
        qint64 location; // of the entry before, 0 for the first
        qint64 line;
    };

    TextSnapshot text_;
    PackedBytes bytes_;
    std::vector<Mark> marks_;
    size_t size_ = 0;
    bool ordered_ = true;
};

class DocSymbols::Builder
{
public:
    void append(const DocSymbol &symbol);
    size_t size() const { return list_.size_; }
    DocSymbols build(TextSnapshot text) &&;

private:
    DocSymbols list_;
    qint64 location_ = 0;
    qint64 line_ = 0;
};

size_t qHash(const DocSymbol &symbol, size_t seed = 0) noexcept;
