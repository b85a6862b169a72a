#include "Text/TextSnapshot.h"

#include <atomic>
#include <cstring>
#include <utility>

namespace TextRope {

// Either a shared QString (a loaded file, a large paste) or an append-only array that the
// storage fills with typed text. Units that a piece refers to are never written again.
struct Buffer {
    QString string;
    std::unique_ptr<char16_t[]> units;
};

// A treap ordered by position and heap-ordered by a random priority: expected depth
// O(log pieces) without any rebalancing bookkeeping, and every operation is a split or a merge,
// which copy only the nodes on one path.
//
// A node is 56 bytes (64 with malloc's header) since an edited text may hold millions: its
// piece's length is not kept but worked out from the totals.
struct Node {
    mutable std::atomic<quint32> refs{1};
    quint32 priority = 0;
    std::shared_ptr<const Buffer> buffer; // keeps `data` alive
    const char16_t *data = nullptr;
    qint64 total = 0; // units in this subtree
    NodePtr left, right;

    qint64 length() const { return total - (left ? left->total : 0) - (right ? right->total : 0); }
    Piece piece() const { return Piece{buffer, data, length()}; }
};
static_assert(sizeof(Node) <= 56);

NodePtr NodePtr::fresh(Node **writable)
{
    NodePtr p;
    p.node_ = new Node;
    *writable = p.node_;
    return p;
}

void NodePtr::retain() const
{
    if (node_)
        node_->refs.fetch_add(1, std::memory_order_relaxed);
}

void NodePtr::release()
{
    if (node_ && node_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete node_;
}

namespace {

quint32 nextPriority()
{
    thread_local quint32 state = 0x9e3779b9u ^ quint32(reinterpret_cast<quintptr>(&state));
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

inline qint64 total(const NodePtr &n) { return n ? n->total : 0; }

NodePtr make(NodePtr left, Piece piece, NodePtr right, quint32 priority)
{
    Node *n = nullptr;
    NodePtr made = NodePtr::fresh(&n);
    n->total = total(left) + piece.length + total(right);
    n->buffer = std::move(piece.buffer);
    n->data = piece.data;
    n->priority = priority;
    n->left = std::move(left);
    n->right = std::move(right);
    return made;
}

NodePtr leaf(Piece piece)
{
    if (piece.length <= 0)
        return {};
    return make({}, std::move(piece), {}, nextPriority());
}

NodePtr merge(const NodePtr &a, const NodePtr &b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    if (a->priority >= b->priority)
        return make(a->left, a->piece(), merge(a->right, b), a->priority);
    return make(merge(a, b->left), b->piece(), b->right, b->priority);
}

// Splits into the first `k` units and the rest.
std::pair<NodePtr, NodePtr> split(const NodePtr &t, qint64 k)
{
    if (!t)
        return {};
    if (k <= 0)
        return {NodePtr(), t};
    if (k >= t->total)
        return {t, NodePtr()};
    const qint64 leftLen = total(t->left);
    const qint64 pieceEnd = leftLen + t->length();
    if (k <= leftLen) {
        auto [l, r] = split(t->left, k);
        return {l, make(r, t->piece(), t->right, t->priority)};
    }
    if (k >= pieceEnd) {
        auto [l, r] = split(t->right, k - pieceEnd);
        return {make(t->left, t->piece(), l, t->priority), r};
    }
    const qint64 cut = k - leftLen;
    Piece head{t->buffer, t->data, cut};
    Piece tail{t->buffer, t->data + cut, t->length() - cut};
    return {merge(t->left, leaf(std::move(head))), merge(leaf(std::move(tail)), t->right)};
}

// The node whose piece holds `offset` (0 <= offset < total), with the offset of its piece.
const Node *find(const Node *n, qint64 offset, qint64 *pieceStart)
{
    qint64 base = 0;
    while (n) {
        const qint64 leftLen = total(n->left);
        if (offset < base + leftLen) {
            n = n->left.get();
            continue;
        }
        const qint64 ps = base + leftLen;
        if (offset < ps + n->length()) {
            *pieceStart = ps;
            return n;
        }
        base = ps + n->length();
        n = n->right.get();
    }
    return nullptr;
}

bool walk(const Node *n, qint64 base, qint64 from, qint64 to, const std::function<bool(QStringView)> &visit)
{
    while (n) {
        if (from >= base + n->total || to <= base)
            return true;
        const qint64 leftLen = total(n->left);
        if (!walk(n->left.get(), base, from, to, visit))
            return false;
        const qint64 ps = base + leftLen;
        const qint64 pe = ps + n->length();
        const qint64 s = std::max(from, ps);
        const qint64 e = std::min(to, pe);
        if (s < e && !visit(QStringView(n->data + (s - ps), e - s)))
            return false;
        base = pe; // the right subtree, without recursion
        n = n->right.get();
    }
    return true;
}

// The parts of pieces that ascending ranges (from range `next` on) cover, in one in-order walk
// that skips the subtrees no range reaches: visit(range index, node, offset in its piece,
// length) returns false to stop. `Ranges` has size() and operator[] giving a TextRange.
template <class Ranges, class Visit>
bool walkRanges(const Node *n, qint64 base, const Ranges &ranges, size_t &next, Visit &visit)
{
    while (n && next < ranges.size()) {
        if (ranges[next].location >= base + n->total)
            return true;
        if (!walkRanges(n->left.get(), base, ranges, next, visit))
            return false;
        const qint64 ps = base + total(n->left);
        const qint64 pe = ps + n->length();
        while (next < ranges.size() && ranges[next].location < pe) {
            const TextRange r = ranges[next];
            const qint64 s = std::max(r.location, ps);
            const qint64 e = std::min(r.end(), pe);
            if (s < e && !visit(next, *n, s - ps, e - s))
                return false;
            if (r.end() > pe)
                break; // goes on in the pieces after this one
            ++next;
        }
        base = pe;
        n = n->right.get();
    }
    return true;
}

// The text between ascending ranges that do not overlap, read as ranges themselves: before the
// first, between each two, after the last up to `length`. Worked out when asked, so a walk
// over them needs no list as long as the ranges.
template <class Ranges>
class Gaps
{
public:
    Gaps(const Ranges &ranges, qint64 length) : ranges_(ranges), length_(length) {}
    size_t size() const { return ranges_.size() + 1; }
    TextRange operator[](size_t i) const
    {
        const qint64 from = i == 0 ? 0 : ranges_[i - 1].end();
        const qint64 to = i < ranges_.size() ? ranges_[i].location : length_;
        return TextRange::fromBounds(from, std::max(from, to));
    }

private:
    const Ranges &ranges_;
    qint64 length_;
};

// The ranges that changes remove, read from the changes themselves.
class RemovedBy
{
public:
    explicit RemovedBy(std::span<const TextChange> changes) : changes_(changes) {}
    size_t size() const { return changes_.size(); }
    TextRange operator[](size_t i) const { return TextRange(changes_[i].location, changes_[i].removed); }

private:
    std::span<const TextChange> changes_;
};

// The pieces of ascending ranges of a tree, each with the index of its range.
std::vector<std::pair<size_t, Piece>> piecesOf(const Node *root, const std::vector<TextRange> &ranges)
{
    std::vector<std::pair<size_t, Piece>> out;
    out.reserve(ranges.size());
    size_t next = 0;
    auto visit = [&out](size_t index, const Node &node, qint64 offset, qint64 length) {
        out.emplace_back(index, Piece{node.buffer, node.data + offset, length});
        return true;
    };
    walkRanges(root, 0, ranges, next, visit);
    return out;
}

qint64 countPieces(const Node *n)
{
    qint64 c = 0;
    while (n) {
        c += 1 + countPieces(n->left.get());
        n = n->right.get();
    }
    return c;
}

// A treap over pieces given in order, built in one left-to-right pass: the right spine waits on
// a stack, and a node's subtree is complete (and its total known) when it leaves the stack. A
// piece that continues the one before it in the same buffer joins it.
class Builder
{
public:
    void add(const Piece &p)
    {
        if (pending_.length > 0 && pending_.buffer == p.buffer && pending_.data + pending_.length == p.data) {
            pending_.length += p.length;
            return;
        }
        push();
        pending_ = p;
    }
    NodePtr finish()
    {
        push();
        while (spine_.size() > 1) {
            close(spine_.back());
            spine_.pop_back();
        }
        if (spine_.empty())
            return {};
        close(spine_.front());
        NodePtr root = std::move(spine_.front().ref);
        spine_.clear();
        return root;
    }

private:
    // A node on the right spine, its piece's length kept aside until its total is known.
    struct Open {
        NodePtr ref;
        Node *node = nullptr;
        qint64 length = 0;
    };
    static void close(Open &o) { o.node->total = total(o.node->left) + o.length + total(o.node->right); }
    void push()
    {
        if (pending_.length <= 0)
            return;
        Open o;
        o.ref = NodePtr::fresh(&o.node);
        o.length = pending_.length;
        o.node->buffer = std::move(pending_.buffer);
        o.node->data = pending_.data;
        o.node->priority = nextPriority();
        pending_ = Piece();
        NodePtr last;
        while (!spine_.empty() && spine_.back().node->priority < o.node->priority) {
            close(spine_.back());
            last = std::move(spine_.back().ref);
            spine_.pop_back();
        }
        o.node->left = std::move(last);
        if (!spine_.empty())
            spine_.back().node->right = o.ref;
        spine_.push_back(std::move(o));
    }

    Piece pending_;
    std::vector<Open> spine_;
};

NodePtr growPieceEndingAt(const NodePtr &t, qint64 offset, qint64 extra)
{
    const qint64 leftLen = total(t->left);
    const qint64 pieceEnd = leftLen + t->length();
    if (offset <= leftLen)
        return make(growPieceEndingAt(t->left, offset, extra), t->piece(), t->right, t->priority);
    if (offset > pieceEnd)
        return make(t->left, t->piece(), growPieceEndingAt(t->right, offset - pieceEnd, extra), t->priority);
    Piece grown = t->piece();
    grown.length += extra;
    return make(t->left, std::move(grown), t->right, t->priority);
}

}

std::shared_ptr<const Buffer> newAppendBuffer(qint64 capacity, char16_t **writable)
{
    auto b = std::make_shared<Buffer>();
    b->units.reset(new char16_t[size_t(capacity)]);
    *writable = b->units.get();
    return b;
}
}

using namespace TextRope;

TextSnapshot::TextSnapshot() = default;

TextSnapshot::TextSnapshot(const QString &text)
{
    if (text.isEmpty())
        return;
    auto buffer = std::make_shared<Buffer>();
    buffer->string = text;
    const char16_t *data = reinterpret_cast<const char16_t *>(buffer->string.constData());
    root_ = leaf(Piece{std::move(buffer), data, text.size()});
}

TextSnapshot TextSnapshot::fromPiece(Piece piece)
{
    return TextSnapshot(leaf(std::move(piece)));
}

qint64 TextSnapshot::length() const { return total(root_); }

QChar TextSnapshot::at(qint64 offset) const
{
    if (offset < 0 || offset >= length())
        return QChar();
    qint64 ps = 0;
    const Node *n = find(root_.get(), offset, &ps);
    return QChar(n->data[offset - ps]);
}

QChar TextReader::load(qint64 offset)
{
    if (offset < 0 || offset >= snapshot_.length())
        return QChar();
    qint64 ps = 0;
    const Node *n = find(snapshot_.root_.get(), offset, &ps);
    chunk_ = n->data;
    chunkStart_ = ps;
    chunkEnd_ = ps + n->length();
    return QChar(chunk_[offset - ps]);
}

QStringView TextSnapshot::pieceAt(qint64 offset, qint64 *pieceStart) const
{
    const Node *n = find(root_.get(), offset, pieceStart);
    return QStringView(n->data, n->length());
}

void TextSnapshot::forEachChunk(TextRange range, const std::function<bool(QStringView)> &visit) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return;
    walk(root_.get(), 0, r.location, r.end(), visit);
}

void TextSnapshot::forEachChunk(const std::vector<TextRange> &ranges, const std::function<bool(size_t, QStringView)> &visit) const
{
    size_t next = 0;
    auto chunk = [&visit](size_t index, const Node &node, qint64 offset, qint64 length) {
        return visit(index, QStringView(node.data + offset, length));
    };
    walkRanges(root_.get(), 0, ranges, next, chunk);
}

void TextSnapshot::copy(TextRange range, QChar *dest) const
{
    char16_t *out = reinterpret_cast<char16_t *>(dest);
    forEachChunk(range, [&out](QStringView chunk) {
        std::memcpy(out, chunk.utf16(), size_t(chunk.size()) * sizeof(char16_t));
        out += chunk.size();
        return true;
    });
}

QString TextSnapshot::text(TextRange range) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return QString();
    if (std::optional<QString> shared = sharedString(r))
        return *shared;
    QString out(r.length, Qt::Uninitialized);
    copy(r, out.data());
    return out;
}

std::optional<QString> TextSnapshot::sharedString(TextRange range) const
{
    if (range.isEmpty() || range.location < 0 || range.end() > length())
        return std::nullopt;
    qint64 ps = 0;
    const Node *n = find(root_.get(), range.location, &ps);
    const Buffer &b = *n->buffer;
    if (!b.string.isNull() && range.location == ps && n->data == reinterpret_cast<const char16_t *>(b.string.constData())
        && range.length == b.string.size() && n->length() == range.length)
        return b.string;
    return std::nullopt;
}

std::optional<QStringView> TextSnapshot::contiguous() const
{
    if (!root_)
        return QStringView();
    if (root_->left || root_->right)
        return std::nullopt;
    return QStringView(root_->data, root_->length());
}

QString TextSnapshot::toString() const { return text(TextRange(0, length())); }

TextSnapshot TextSnapshot::slice(TextRange range) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return TextSnapshot();
    if (r.length == length())
        return *this;
    auto [head, rest] = split(root_, r.location);
    auto [mid, tail] = split(rest, r.length);
    return TextSnapshot(mid);
}

TextSnapshot TextSnapshot::replaced(TextRange range, const TextSnapshot &insert) const
{
    const TextRange r = range.clamped(length());
    auto [head, rest] = split(root_, r.location);
    auto [mid, tail] = split(rest, r.length);
    return TextSnapshot(merge(merge(head, insert.root_), tail));
}

namespace {

// `root` (of `length` units) with `ranges` replaced by the units of `source` in the matching
// `sourceRanges`. What stays, the text between the ranges, goes into the new tree as the walk
// over it meets it; the new text of range i (taken first, from its own tree) goes in before the
// text after that range.
template <class Ranges>
NodePtr replaceAll(const Node *root, qint64 length, const Ranges &ranges, const Node *source, const std::vector<TextRange> &sourceRanges)
{
    const auto come = piecesOf(source, sourceRanges);
    Builder out;
    size_t c = 0;
    auto stay = [&](size_t gap, const Node &node, qint64 offset, qint64 units) {
        for (; c < come.size() && come[c].first < gap; ++c)
            out.add(come[c].second);
        out.add(Piece{node.buffer, node.data + offset, units});
        return true;
    };
    size_t next = 0;
    walkRanges(root, 0, Gaps<Ranges>(ranges, length), next, stay);
    for (; c < come.size(); ++c)
        out.add(come[c].second);
    return out.finish();
}

}

TextSnapshot TextSnapshot::replacedAll(const std::vector<TextRange> &ranges, const TextSnapshot &source,
                                       const std::vector<TextRange> &sourceRanges) const
{
    return TextSnapshot(replaceAll(root_.get(), length(), ranges, source.root_.get(), sourceRanges));
}

TextSnapshot TextSnapshot::replacedAll(std::span<const TextChange> changes, const TextSnapshot &source,
                                       const std::vector<TextRange> &sourceRanges) const
{
    const RemovedBy ranges(changes);
    return TextSnapshot(replaceAll(root_.get(), length(), ranges, source.root_.get(), sourceRanges));
}

qint64 TextSnapshot::pieceCount() const { return countPieces(root_.get()); }

const char16_t *TextSnapshot::pieceEndAt(qint64 offset) const
{
    if (offset <= 0 || offset > length())
        return nullptr;
    qint64 ps = 0;
    const Node *n = find(root_.get(), offset - 1, &ps);
    if (ps + n->length() != offset)
        return nullptr;
    return n->data + n->length();
}

TextSnapshot TextSnapshot::withPieceEndingAtGrown(qint64 offset, qint64 extra) const
{
    return TextSnapshot(growPieceEndingAt(root_, offset, extra));
}
