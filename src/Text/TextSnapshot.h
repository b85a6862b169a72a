#pragma once
// An immutable text value: UTF-16 pieces held in a persistent balanced tree (a rope over a
// piece table) whose nodes each hold a short run of pieces. A piece may also be of one byte a
// unit (Latin-1, a text the undo history keeps packed in a file): its units are widened where
// they are read, so every reader below sees UTF-16. Copying a snapshot is O(1) and shares everything; slicing and replacing are
// O(log pieces) and share the untouched parts. Nodes and buffers are never changed once
// readable, so a snapshot may be read on any thread while the main thread keeps editing
// the storage it came from.
#include <QChar>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Text/TextRange.h"

namespace TextRope {
struct Buffer;
struct Node;
// A counted reference to a node of the tree. The count lives in the node: a shared_ptr's
// control block would make each node half as large again, and an edited 200 MB text holds
// millions of them.
class NodePtr
{
public:
    NodePtr() = default;
    NodePtr(const NodePtr &other) : node_(other.node_) { retain(); }
    NodePtr(NodePtr &&other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    NodePtr &operator=(NodePtr other) noexcept
    {
        std::swap(node_, other.node_);
        return *this;
    }
    ~NodePtr() { release(); }
    const Node *get() const { return node_; }
    const Node *operator->() const { return node_; }
    const Node &operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }
    friend bool operator==(const NodePtr &a, const NodePtr &b) { return a.node_ == b.node_; }
    // A new node, held once, with room for `buffers` buffers and `count` pieces, that its
    // maker fills through `writable` before anyone reads it.
    static NodePtr fresh(Node **writable, int buffers, int count);

private:
    void retain() const;
    void release();
    Node *node_ = nullptr;
};
struct Piece {
    std::shared_ptr<const Buffer> buffer; // keeps `data` alive
    const char16_t *data = nullptr;
    qint64 length = 0;
};
// An append-only buffer of `capacity` units for typed text; `*writable` receives its storage.
// Units may be written only past every piece already made over it.
std::shared_ptr<const Buffer> newAppendBuffer(qint64 capacity, char16_t **writable);
// Whoever keeps the units of a foreign buffer readable (a file mapped back, say) until the
// last piece over them goes.
struct ForeignUnits {
    virtual ~ForeignUnits() = default;
    // Copies `units` units from `from` (inside the units it keeps) to `dest` without touching
    // their pages in this process (a mapped file read through its descriptor, whose first
    // touch of each page costs a fault); false when it cannot, and the caller reads in place.
    virtual bool read(const char16_t *from, qint64 units, char16_t *dest) const
    {
        (void)from;
        (void)units;
        (void)dest;
        return false;
    }
    // The same for the bytes of a buffer made by newNarrowBuffer.
    virtual bool readNarrow(const char *from, qint64 units, char *dest) const
    {
        (void)from;
        (void)units;
        (void)dest;
        return false;
    }
};
// A buffer over `length` units that `owner` keeps.
std::shared_ptr<const Buffer> newForeignBuffer(const char16_t *units, qint64 length, std::shared_ptr<const ForeignUnits> owner);
// A buffer over `length` units of one byte each at `bytes`, that `owner` keeps, and in `*begin`
// the address its pieces start at: a range of addresses reserved for the purpose, never
// readable, so that the rope's arithmetic on pieces holds unchanged and a reader that forgets
// to widen faults at once. Null when no such range is left (the caller widens the text itself).
std::shared_ptr<const Buffer> newNarrowBuffer(const char *bytes, qint64 length, std::shared_ptr<const ForeignUnits> owner,
                                              const char16_t **begin);
// The `n` one-byte units at `bytes` as UTF-16 into `out`.
void widen(const char *bytes, qint64 n, char16_t *out);
}

class TextSnapshot
{
public:
    // Pieces of one-byte units widened for a reader that keeps its views: they stay readable as
    // long as this lives.
    class Widened
    {
        friend class TextSnapshot;
        std::vector<std::unique_ptr<char16_t[]>> units_;
    };

    TextSnapshot();
    // Shares the string's buffer; nothing is copied.
    explicit TextSnapshot(const QString &text);

    qint64 length() const;
    bool isEmpty() const { return length() == 0; }
    // The unit at `offset`, or a null QChar outside [0, length).
    QChar at(qint64 offset) const;
    // A copy of the units in `range` (clamped to the text); a range that is exactly one string
    // the text holds comes back as that string, shared.
    QString text(TextRange range) const;
    // That string, when `range` is exactly one (no copy is made either way).
    std::optional<QString> sharedString(TextRange range) const;
    // The whole string the units at `offset` lie in, shared, when they come from a string (a
    // text as loaded); none for typed units, a mapped file, or an offset outside the text.
    std::optional<QString> stringAt(qint64 offset) const;
    // The whole text as one QString: free when the text is still one untouched string.
    QString toString() const;
    // The whole text when it lies in one piece of UTF-16 units (a freshly loaded file, say): a
    // view of that piece's buffer, valid while this snapshot lives; none for a text of several
    // pieces or of one-byte units. An empty text gives an empty view.
    std::optional<QStringView> contiguous() const;
    // The owner of the buffer when the whole text is one piece of a buffer made by
    // TextRope::newForeignBuffer; null otherwise.
    const TextRope::ForeignUnits *foreignOwner() const;
    // Room for the units of a piece of one-byte units, widened.
    struct Window {
        static constexpr qint64 units = 4096;
        char16_t data[units];
    };
    // The piece that holds `offset` (0 <= offset < length()), and in `pieceStart` where it
    // begins; valid while this snapshot lives. Of a piece of one-byte units, the aligned run of
    // at most Window::units of it that holds `offset`, widened into `window`: valid until the
    // window is used again.
    QStringView pieceAt(qint64 offset, qint64 *pieceStart, Window &window) const;
    // Copies `range` (which must lie inside the text) to `dest`.
    void copy(TextRange range, QChar *dest) const;
    // Visits the units of `range` (clamped) piece by piece, in order, without copying (pieces of
    // one-byte units come widened a slice at a time); `visit` returns false to stop early. A
    // chunk is readable only during its visit.
    void forEachChunk(TextRange range, const std::function<bool(QStringView chunk)> &visit) const;
    // The same, each chunk a whole piece and readable while this snapshot and `kept` live (a
    // piece of one-byte units widened into `kept`): for a reader that keeps the views.
    void forEachChunk(TextRange range, Widened &kept, const std::function<bool(QStringView chunk)> &visit) const;
    // The units of `range` where they lie, when the range lies inside one piece of UTF-16 units
    // (valid while this snapshot lives); none otherwise. An empty range gives an empty view.
    std::optional<QStringView> inOnePiece(TextRange range) const;
    // The same, but units whose owner can read them elsewhere (ForeignUnits::read) come a slice
    // at a time through a buffer of the call's own: one pass over a text mapped back from a
    // file costs no page faults. For passes that read every unit once (the line feeds).
    void forEachChunkRead(TextRange range, const std::function<bool(QStringView chunk)> &visit) const;
    // The same for several ranges (ascending, none overlapping another, inside the text) in
    // one descent of the tree: `visit` gets the index of the range a chunk belongs to. A chunk
    // is readable only during its visit.
    void forEachChunk(const std::vector<TextRange> &ranges, const std::function<bool(size_t range, QStringView chunk)> &visit) const;

    // Whether `range` of this text holds exactly the units of `other`, compared where the pieces
    // of both lie; `other` read a slice at a time through its files (forEachChunkRead), so a
    // text in a file is compared without faulting its pages in.
    bool holdsExactly(TextRange range, const TextSnapshot &other) const;

    // The text of `range` as a snapshot of its own, sharing the pieces.
    TextSnapshot slice(TextRange range) const;
    // This text with `range` replaced by `insert`.
    TextSnapshot replaced(TextRange range, const TextSnapshot &insert) const;
    // This text with every range of `ranges` (ascending, none overlapping another, inside the
    // text) replaced by the units of `source` in the matching range of `sourceRanges` (also
    // ascending and apart). The new
    // tree is built in one pass over the pieces it keeps, whatever the number of ranges, and
    // neighbouring pieces of one buffer become one piece again.
    TextSnapshot replacedAll(const std::vector<TextRange> &ranges, const TextSnapshot &source,
                             const std::vector<TextRange> &sourceRanges) const;
    // The same with the ranges read from changes: `removed` units at each `location` (what
    // they insert comes from `sourceRanges`, or nothing when it is empty).
    TextSnapshot replacedAll(std::span<const TextChange> changes, const TextSnapshot &source,
                             const std::vector<TextRange> &sourceRanges) const;
    // Whether `other` is a copy of this snapshot (or both are empty): O(1), and false for an
    // equal text built apart.
    bool isCopyOf(const TextSnapshot &other) const { return root_ == other.root_; }
    // Whether a piece of this text and one of `other` lie in the same buffer (walks both trees).
    bool sharesBufferWith(const TextSnapshot &other) const;
    // The buffers this text's pieces lie in (walks the whole tree), to test other texts against.
    using Buffers = std::unordered_set<const void *>;
    Buffers buffers() const;
    // Whether every piece of this text lies in one of `buffers` (an empty text does).
    bool liesIn(const Buffers &buffers) const;
    // Whether no piece of this text lies in any of `buffers` (an empty text's none does).
    bool liesOutside(const Buffers &buffers) const;
    // The owners of the buffers made by TextRope::newForeignBuffer that this text's pieces lie
    // in, each once (walks the whole tree).
    std::vector<const TextRope::ForeignUnits *> foreignOwners() const;
    // How many units of `range` (clamped) lie in pieces of one-byte units: what a reader that
    // keeps its views would widen.
    qint64 narrowUnits(TextRange range) const;
    // Number of pieces (walks the whole tree; for tests and statistics).
    qint64 pieceCount() const;

    // For TextStorage: a snapshot made of one piece.
    static TextSnapshot fromPiece(TextRope::Piece piece);
    // A snapshot of `pieces` in order (a file mapped back in runs of one-byte and two-byte units).
    static TextSnapshot fromPieces(std::span<const TextRope::Piece> pieces);
    // Calls `visit` with every piece in order (its buffer's owner, null for none, its units'
    // address and its length) until it returns false; false then.
    bool forEachPiece(const std::function<bool(const TextRope::ForeignUnits *owner, const char16_t *data, qint64 length)> &visit) const;
    // The end of the piece that holds `offset - 1` when that piece ends exactly at `offset`.
    const char16_t *pieceEndAt(qint64 offset) const;
    // This text with the piece ending at `offset` grown by `extra` units of its own buffer
    // (the caller has written them there).
    TextSnapshot withPieceEndingAtGrown(qint64 offset, qint64 extra) const;

private:
    friend class TextReader;
    explicit TextSnapshot(TextRope::NodePtr root) : root_(std::move(root)) {}
    TextRope::NodePtr root_;
};

// Reads units one at a time, moving to the next piece only when leaving the current one.
class TextReader
{
public:
    explicit TextReader(const TextSnapshot &snapshot) : snapshot_(snapshot) {}
    qint64 length() const { return snapshot_.length(); }
    QChar at(qint64 offset)
    {
        if (offset >= chunkStart_ && offset < chunkEnd_)
            return QChar(narrow_ ? char16_t(static_cast<unsigned char>(narrow_[offset - chunkStart_])) : chunk_[offset - chunkStart_]);
        return load(offset);
    }

private:
    QChar load(qint64 offset);
    TextSnapshot snapshot_;
    const char16_t *chunk_ = nullptr;
    const char *narrow_ = nullptr; // instead of chunk_, for a piece of one-byte units
    qint64 chunkStart_ = 0;
    qint64 chunkEnd_ = 0;
};
