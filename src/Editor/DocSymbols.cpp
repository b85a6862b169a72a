// How a symbol list packs its entries.
//
// An entry is a head byte, then numbers of 7 bits a byte:
//   head bits 0-2   the kind; 7: a byte with the kind ends the entry
//   head bits 3-4   the line less the line before: 0, 1 or 2; 3: a number follows (zigzag)
//   head bit 5      the name starts elsewhere than the location: a number follows (zigzag of
//                   the difference)
//   head bit 7      the location lies before the one before (bit 6 is 0)
//   always          how far the location lies from the one before; the name's length times
//                   4 and the indent's code: 0, 2 or 4 columns as 0, 1 or 2; 3: a number
//                   with the indent follows
// so that a name of fewer than 32 units, indented as code mostly is, takes one byte.
// All differences are taken modulo 2^64, so that any values (the list's own are never
// negative) pack and come back as they were.
#include "Editor/DocSymbols.h"

#include <QHash>

namespace {

constexpr std::uint8_t kindEscape = 7;
constexpr std::uint8_t lineEscape = 3;
constexpr std::uint8_t nameElsewhere = 0x20;
constexpr std::uint8_t indentEscape = 3;
constexpr std::uint8_t backwards = 0x80;

}

void DocSymbols::Builder::append(const DocSymbol &symbol)
{
    if (list_.size_ % stride == 0)
        list_.marks_.push_back({list_.bytes_.size(), location_, line_});
    const bool back = symbol.location < location_;
    if (back && list_.size_ > 0)
        list_.ordered_ = false;
    const std::uint64_t distance = back ? std::uint64_t(location_) - std::uint64_t(symbol.location)
                                        : std::uint64_t(symbol.location) - std::uint64_t(location_);
    const std::uint64_t lineStep = std::uint64_t(symbol.line) - std::uint64_t(line_);
    const std::uint8_t lineCode = lineStep < lineEscape ? std::uint8_t(lineStep) : lineEscape;
    const auto kind = std::uint8_t(symbol.kind);
    const std::uint8_t kindCode = kind < kindEscape ? kind : kindEscape;
    const bool elsewhere = symbol.nameStart != symbol.location;
    const int indent = symbol.indent;
    const std::uint8_t indentCode = indent == 0 ? 0 : indent == 2 ? 1 : indent == 4 ? 2 : indentEscape;
    PackedBytes &out = list_.bytes_;
    out.push(std::uint8_t(kindCode | lineCode << 3 | (elsewhere ? nameElsewhere : 0)
                          | (back ? backwards : 0)));
    out.pushNumber(distance);
    out.pushNumber(std::uint64_t(symbol.nameLength) << 2 | indentCode);
    if (lineCode == lineEscape)
        out.pushDifference(lineStep);
    if (elsewhere)
        out.pushDifference(std::uint64_t(symbol.nameStart) - std::uint64_t(symbol.location));
    if (indentCode == indentEscape)
        out.pushNumber(std::uint32_t(indent));
    if (kindCode == kindEscape)
        out.push(kind);
    location_ = symbol.location;
    line_ = symbol.line;
    ++list_.size_;
}

DocSymbols DocSymbols::Builder::build(TextSnapshot text) &&
{
    list_.text_ = std::move(text);
    list_.bytes_.finish();
    list_.marks_.shrink_to_fit();
    return std::move(list_);
}

DocSymbols::DocSymbols(TextSnapshot text, const std::vector<DocSymbol> &entries)
{
    Builder builder;
    for (const DocSymbol &symbol : entries)
        builder.append(symbol);
    *this = std::move(builder).build(std::move(text));
}

DocSymbols::Iterator::Iterator(const DocSymbols &list, size_t index) : list_(&list), index_(index)
{
    if (index >= list.size_)
        return;
    const Mark &mark = list.marks_[index / stride];
    reader_ = PackedBytes::Reader(list.bytes_, mark.offset);
    current_.location = mark.location;
    current_.line = mark.line;
    for (size_t k = index - index % stride; k <= index; ++k)
        decode();
}

DocSymbols::Iterator &DocSymbols::Iterator::operator++()
{
    if (++index_ < list_->size_)
        decode();
    return *this;
}

void DocSymbols::Iterator::decode()
{
    const std::uint8_t head = reader_.byte();
    const std::uint64_t distance = reader_.number();
    const auto before = std::uint64_t(current_.location);
    current_.location = qint64(head & backwards ? before - distance : before + distance);
    const std::uint64_t lengthAndIndent = reader_.number();
    current_.nameLength = std::uint32_t(lengthAndIndent >> 2);
    const auto indentCode = std::uint8_t(lengthAndIndent & 3);
    const std::uint8_t lineCode = (head >> 3) & 3;
    current_.line = qint64(std::uint64_t(current_.line) + (lineCode == lineEscape ? reader_.difference() : lineCode));
    current_.nameStart = head & nameElsewhere ? qint64(std::uint64_t(current_.location) + reader_.difference())
                                              : current_.location;
    current_.indent = indentCode == indentEscape ? int(std::uint32_t(reader_.number())) : 2 * indentCode;
    const std::uint8_t kind = head & 7;
    current_.kind = SymbolKind(kind == kindEscape ? reader_.byte() : kind);
}

DocSymbol DocSymbols::operator[](size_t index) const
{
    return *from(index);
}

bool operator==(const DocSymbols &a, const DocSymbols &b)
{
    if (a.size() != b.size())
        return false;
    QString scratchA, scratchB;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (!(*i == *j) || a.name(*i, scratchA) != b.name(*j, scratchB))
            return false;
    return true;
}

size_t qHash(const DocSymbol &symbol, size_t seed) noexcept
{
    return qHashMulti(seed, symbol.nameStart, symbol.nameLength, int(symbol.kind), symbol.line, symbol.location, int(symbol.indent));
}
