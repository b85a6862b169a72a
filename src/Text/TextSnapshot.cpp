#include "Text/TextSnapshot.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <sys/mman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TextRope {

namespace {
// The addresses that pieces of one-byte units are given: one range reserved once, never
// readable, handed out in parts (first fit) and taken back as their buffers go. A piece's
// address says alone whether it is narrow, so a reader pays two comparisons for it.
std::atomic<quintptr> arenaBegin{0};
std::atomic<quintptr> arenaEnd{0};

inline bool isNarrow(const char16_t *p)
{
    const auto a = reinterpret_cast<quintptr>(p);
    return a >= arenaBegin.load(std::memory_order_relaxed) && a < arenaEnd.load(std::memory_order_relaxed);
}

class NarrowArena
{
public:
    static NarrowArena &get()
    {
        static NarrowArena *arena = new NarrowArena; // never freed: buffers may go after statics
        return *arena;
    }
    // `units` addresses of their own, or null when none are left.
    const char16_t *take(qint64 units)
    {
        const size_t bytes = roundUp(size_t(units) * sizeof(char16_t));
        const std::lock_guard lock(mutex_);
        for (auto it = free_.begin(); it != free_.end(); ++it) {
            if (it->second < bytes)
                continue;
            const quintptr at = it->first;
            const size_t left = it->second - bytes;
            free_.erase(it);
            if (left > 0)
                free_.emplace(at + bytes, left);
            return reinterpret_cast<const char16_t *>(at);
        }
        return nullptr;
    }
    void give(const char16_t *begin, qint64 units)
    {
        quintptr at = reinterpret_cast<quintptr>(begin);
        size_t bytes = roundUp(size_t(units) * sizeof(char16_t));
        const std::lock_guard lock(mutex_);
        auto next = free_.lower_bound(at);
        if (next != free_.end() && at + bytes == next->first) {
            bytes += next->second;
            next = free_.erase(next);
        }
        if (next != free_.begin()) {
            auto before = std::prev(next);
            if (before->first + before->second == at) {
                before->second += bytes;
                return;
            }
        }
        free_.emplace(at, bytes);
    }

private:
    // 256 GiB of addresses: texts of 128 GB at once.
    static constexpr size_t reserved = size_t(1) << 38;
    static size_t roundUp(size_t bytes) { return (bytes + 4095) & ~size_t(4095); }
    NarrowArena()
    {
        void *range = mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (range == MAP_FAILED)
            return;
        const auto at = reinterpret_cast<quintptr>(range);
        free_.emplace(at, reserved);
        arenaBegin.store(at);
        arenaEnd.store(at + reserved);
    }
    std::mutex mutex_;
    std::map<quintptr, size_t> free_; // start → bytes
};
}

// Either a shared QString (a loaded file, a large paste), an append-only array that the
// storage fills with typed text, or units someone else keeps (`owner`: a file mapped back), as
// they are or one byte each (`narrow`). Units that a piece refers to are never written again.
struct Buffer {
    Buffer() = default;
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
    ~Buffer()
    {
        if (narrow)
            NarrowArena::get().give(begin, end - begin);
    }
    QString string;
    std::unique_ptr<char16_t[]> units;
    std::shared_ptr<const ForeignUnits> owner;
    // The bytes of a narrow buffer: the unit at address p (between begin and end) is narrow[p - begin].
    const char *narrow = nullptr;
    // The units pieces may point into: a piece's buffer is found again from its address.
    const char16_t *begin = nullptr;
    const char16_t *end = nullptr;
    bool holds(const char16_t *p) const { return p >= begin && p < end; }
};

namespace {
// 12 bytes: a piece longer than 4 Gi units (a text of over 8 GB) is held as several.
struct __attribute__((packed, aligned(4))) Entry {
    const char16_t *data;
    quint32 length;
};
static_assert(sizeof(Entry) == 12);
constexpr qint64 maxPieceLength = std::numeric_limits<quint32>::max();
// Pieces a node holds at most. Edits copy the nodes on one path, so a larger run makes each
// edit copy more; a text cut into millions of pieces (every line trimmed, say) is held at
// about 14 bytes a piece instead of a node each.
constexpr int maxEntries = 32;
}

// A treap ordered by position and heap-ordered by a random priority: expected depth
// O(log nodes) without any rebalancing bookkeeping, and every operation is a split or a merge,
// which copy only the nodes on one path. A node holds a run of pieces: its 40 bytes are
// followed in one block by the buffers its pieces lie in (each once) and then the pieces. The
// run's length is not kept but worked out from the totals.
struct Node {
    mutable std::atomic<quint32> refs{1};
    quint32 priority = 0;
    qint64 total = 0; // units in this subtree
    NodePtr left, right;
    quint16 count = 0;   // pieces
    quint16 buffers = 0; // distinct buffers they lie in

    qint64 length() const { return total - (left ? left->total : 0) - (right ? right->total : 0); }
    std::shared_ptr<const Buffer> *bufferList() { return reinterpret_cast<std::shared_ptr<const Buffer> *>(this + 1); }
    const std::shared_ptr<const Buffer> *bufferList() const
    {
        return reinterpret_cast<const std::shared_ptr<const Buffer> *>(this + 1);
    }
    Entry *entries() { return reinterpret_cast<Entry *>(bufferList() + buffers); }
    const Entry *entries() const { return reinterpret_cast<const Entry *>(bufferList() + buffers); }
    const std::shared_ptr<const Buffer> &owner(const char16_t *data) const
    {
        const std::shared_ptr<const Buffer> *list = bufferList();
        for (int b = 0; b + 1 < buffers; ++b)
            if (list[b]->holds(data))
                return list[b];
        return list[buffers - 1];
    }
};
static_assert(sizeof(Node) == 40 && alignof(Node) >= alignof(std::shared_ptr<const Buffer>));

void widen(const char *bytes, qint64 n, char16_t *out)
{
    qint64 i = 0;
#if defined(__SSE2__)
    // Sixteen units a step: the plain loop below stays a unit at a time at -O2 (a char may alias
    // the units written), and a scan of a text put back widens all of it.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(b, zero));
    }
#endif
    for (; i < n; ++i)
        out[i] = char16_t(static_cast<unsigned char>(bytes[i]));
}

namespace {
// The bytes of the narrow units from `p`, a unit of one of `node`'s pieces.
inline const char *narrowBytes(const Node &node, const char16_t *p)
{
    const Buffer &b = *node.owner(p);
    return b.narrow + (p - b.begin);
}

// Narrow units are widened this many at a time for a reader that wants UTF-16.
constexpr qint64 sliceUnits = 16384;

// Widens the `n` narrow units from `from` (of `node`'s pieces) into `out`: read through their
// owner a slice at a time when it can (a mapped file's pages are then not faulted in, so a pass
// that widens a whole text holds its copy alone), else where they lie.
void widenPiece(const Node &node, const char16_t *from, qint64 n, char16_t *out)
{
    const Buffer &b = *node.owner(from);
    const char *bytes = b.narrow + (from - b.begin);
    if (b.owner && n >= 4096) {
        char slice[sliceUnits];
        for (qint64 done = 0; done < n;) {
            const qint64 k = std::min(sliceUnits, n - done);
            if (!b.owner->readNarrow(bytes + done, k, slice)) {
                widen(bytes + done, n - done, out + done);
                return;
            }
            widen(slice, k, out + done);
            done += k;
        }
        return;
    }
    widen(bytes, n, out);
}

// Room for a slice widened, taken when first needed.
class SliceRoom
{
public:
    char16_t *get()
    {
        if (!units_)
            units_.reset(new char16_t[sliceUnits]);
        return units_.get();
    }

private:
    std::unique_ptr<char16_t[]> units_;
};

// Calls visit(view) with the `count` units from `from` (of `node`'s pieces): in place, or a
// widened slice at a time.
template <class Visit>
bool visitUnits(const Node &node, const char16_t *from, qint64 count, SliceRoom &room, const Visit &visit)
{
    if (!isNarrow(from))
        return visit(QStringView(from, count));
    char16_t *out = room.get();
    for (qint64 done = 0; done < count;) {
        const qint64 n = std::min(sliceUnits, count - done);
        widenPiece(node, from + done, n, out);
        if (!visit(QStringView(out, n)))
            return false;
        done += n;
    }
    return true;
}
}
static_assert(sizeof(std::shared_ptr<const Buffer>) % alignof(Entry) == 0);

NodePtr NodePtr::fresh(Node **writable, int buffers, int count)
{
    void *block = ::operator new(sizeof(Node) + size_t(buffers) * sizeof(std::shared_ptr<const Buffer>)
                                 + size_t(count) * sizeof(Entry));
    Node *n = new (block) Node;
    n->buffers = quint16(buffers);
    n->count = quint16(count);
    NodePtr p;
    p.node_ = n;
    *writable = n;
    return p;
}

void NodePtr::retain() const
{
    if (node_)
        node_->refs.fetch_add(1, std::memory_order_relaxed);
}

void NodePtr::release()
{
    if (node_ && node_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::shared_ptr<const Buffer> *list = node_->bufferList();
        for (int b = 0; b < node_->buffers; ++b)
            list[b].~shared_ptr();
        node_->~Node();
        ::operator delete(node_);
    }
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

// Pieces gathered for one node, each with its buffer; a piece that continues the one before
// it in the same buffer joins it.
class Run
{
public:
    bool full() const { return count_ == maxEntries; }
    bool isEmpty() const { return count_ == 0; }
    // Whether the piece (of at most maxPieceLength units) went in: always while the run is not full.
    bool add(const std::shared_ptr<const Buffer> &owner, const char16_t *data, qint64 length)
    {
        if (length <= 0)
            return true;
        if (count_ > 0 && buffers_[of_[count_ - 1]].get() == owner.get()
            && entries_[count_ - 1].data + entries_[count_ - 1].length == data
            && entries_[count_ - 1].length + length <= maxPieceLength) {
            entries_[count_ - 1].length += quint32(length);
            return true;
        }
        if (full())
            return false;
        int b = 0;
        while (b < buffersUsed_ && buffers_[b].get() != owner.get())
            ++b;
        if (b == buffersUsed_)
            buffers_[buffersUsed_++] = owner;
        of_[count_] = quint8(b);
        entries_[count_++] = Entry{data, quint32(length)};
        return true;
    }
    void addFrom(const Node &n, const Entry &e, qint64 offset, qint64 length)
    {
        add(n.owner(e.data), e.data + offset, length);
    }
    // A node of these pieces (none: no node), which the run no longer holds.
    NodePtr take(NodePtr left, NodePtr right, quint32 priority, Node **writable = nullptr, qint64 *units = nullptr)
    {
        Node *n = nullptr;
        NodePtr made = NodePtr::fresh(&n, buffersUsed_, count_);
        std::shared_ptr<const Buffer> *list = n->bufferList();
        for (int b = 0; b < buffersUsed_; ++b)
            new (&list[b]) std::shared_ptr<const Buffer>(std::move(buffers_[b]));
        qint64 own = 0;
        Entry *entries = n->entries();
        for (int i = 0; i < count_; ++i) {
            entries[i] = entries_[i];
            own += entries_[i].length;
        }
        n->total = total(left) + own + total(right);
        n->priority = priority;
        n->left = std::move(left);
        n->right = std::move(right);
        if (writable)
            *writable = n;
        if (units)
            *units = own;
        count_ = buffersUsed_ = 0;
        return made;
    }
    NodePtr leaf() { return isEmpty() ? NodePtr() : take({}, {}, nextPriority()); }

private:
    int count_ = 0;
    int buffersUsed_ = 0;
    Entry entries_[maxEntries];
    quint8 of_[maxEntries];
    std::shared_ptr<const Buffer> buffers_[maxEntries];
};

// `t`'s pieces under new children.
NodePtr remake(const Node &t, NodePtr left, NodePtr right, Node **writable = nullptr)
{
    Node *n = nullptr;
    NodePtr made = NodePtr::fresh(&n, t.buffers, t.count);
    const std::shared_ptr<const Buffer> *from = t.bufferList();
    std::shared_ptr<const Buffer> *list = n->bufferList();
    for (int b = 0; b < t.buffers; ++b)
        new (&list[b]) std::shared_ptr<const Buffer>(from[b]);
    std::memcpy(static_cast<void *>(n->entries()), t.entries(), size_t(t.count) * sizeof(Entry));
    n->total = total(left) + t.length() + total(right);
    n->priority = t.priority;
    n->left = std::move(left);
    n->right = std::move(right);
    if (writable)
        *writable = n;
    return made;
}


NodePtr merge(const NodePtr &a, const NodePtr &b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    if (a->priority >= b->priority)
        return remake(*a, a->left, merge(a->right, b));
    return remake(*b, merge(a, b->left), b->right);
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
    const qint64 runEnd = leftLen + t->length();
    if (k <= leftLen) {
        auto [l, r] = split(t->left, k);
        return {l, remake(*t, r, t->right)};
    }
    if (k >= runEnd) {
        auto [l, r] = split(t->right, k - runEnd);
        return {remake(*t, t->left, l), r};
    }
    // The cut falls inside this node's run: its pieces before go left, the rest right.
    Run head, tail;
    qint64 ps = leftLen;
    const Entry *entries = t->entries();
    for (int i = 0; i < t->count; ++i) {
        const Entry &e = entries[i];
        if (ps + e.length <= k) {
            head.addFrom(*t, e, 0, e.length);
        } else if (ps >= k) {
            tail.addFrom(*t, e, 0, e.length);
        } else {
            head.addFrom(*t, e, 0, k - ps);
            tail.addFrom(*t, e, k - ps, e.length - (k - ps));
        }
        ps += e.length;
    }
    return {merge(t->left, head.leaf()), merge(tail.leaf(), t->right)};
}

// Where `offset` (0 <= offset < total) lies: the node, its piece, and where that piece starts.
struct Found {
    const Node *node = nullptr;
    const Entry *entry = nullptr;
    qint64 start = 0;
};

Found find(const Node *n, qint64 offset)
{
    qint64 base = 0;
    while (n) {
        const qint64 leftLen = total(n->left);
        if (offset < base + leftLen) {
            n = n->left.get();
            continue;
        }
        qint64 ps = base + leftLen;
        const qint64 runEnd = ps + n->length();
        if (offset < runEnd) {
            const Entry *e = n->entries();
            while (offset >= ps + e->length)
                ps += (e++)->length;
            return Found{n, e, ps};
        }
        base = runEnd;
        n = n->right.get();
    }
    return {};
}

bool walk(const Node *n, qint64 base, qint64 from, qint64 to, SliceRoom &room, const std::function<bool(QStringView)> &visit)
{
    while (n) {
        if (from >= base + n->total || to <= base)
            return true;
        if (!walk(n->left.get(), base, from, to, room, visit))
            return false;
        qint64 ps = base + total(n->left);
        const Entry *entries = n->entries();
        for (int i = 0; i < n->count && ps < to; ++i) {
            const qint64 pe = ps + entries[i].length;
            const qint64 s = std::max(from, ps);
            const qint64 e = std::min(to, pe);
            if (s < e && !visitUnits(*n, entries[i].data + (s - ps), e - s, room, visit))
                return false;
            ps = pe;
        }
        base = base + total(n->left) + n->length(); // the right subtree, without recursion
        n = n->right.get();
    }
    return true;
}

// The parts of pieces that ascending ranges (from range `next` on) cover, in one in-order walk
// that skips the subtrees no range reaches: visit(range index, node, piece, offset in the
// piece, length) returns false to stop. `Ranges` has size() and operator[] giving a TextRange.
template <class Ranges, class Visit>
bool walkRanges(const Node *n, qint64 base, const Ranges &ranges, size_t &next, Visit &visit)
{
    while (n && next < ranges.size()) {
        if (ranges[next].location >= base + n->total)
            return true;
        if (!walkRanges(n->left.get(), base, ranges, next, visit))
            return false;
        qint64 ps = base + total(n->left);
        const Entry *entries = n->entries();
        for (int i = 0; i < n->count && next < ranges.size(); ++i) {
            const qint64 pe = ps + entries[i].length;
            while (next < ranges.size() && ranges[next].location < pe) {
                const TextRange r = ranges[next];
                const qint64 s = std::max(r.location, ps);
                const qint64 e = std::min(r.end(), pe);
                if (s < e && !visit(next, *n, entries[i], s - ps, e - s))
                    return false;
                if (r.end() > pe)
                    break; // goes on in the pieces after this one
                ++next;
            }
            ps = pe;
        }
        base = base + total(n->left) + n->length();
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
    auto visit = [&out](size_t index, const Node &node, const Entry &e, qint64 offset, qint64 length) {
        out.emplace_back(index, Piece{node.owner(e.data), e.data + offset, length});
        return true;
    };
    walkRanges(root, 0, ranges, next, visit);
    return out;
}

qint64 countPieces(const Node *n)
{
    qint64 c = 0;
    while (n) {
        c += n->count + countPieces(n->left.get());
        n = n->right.get();
    }
    return c;
}

// A treap over pieces given in order, built in one left-to-right pass: pieces fill a run until
// it is full, the run becomes a node, the right spine waits on a stack, and a node's subtree
// is complete (and its total known) when it leaves the stack.
class Builder
{
public:
    void add(const std::shared_ptr<const Buffer> &owner, const char16_t *data, qint64 length)
    {
        for (; length > maxPieceLength; data += maxPieceLength, length -= maxPieceLength)
            add(owner, data, maxPieceLength);
        if (!run_.add(owner, data, length)) {
            push();
            run_.add(owner, data, length);
        }
    }
    void add(const Piece &p) { add(p.buffer, p.data, p.length); }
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
    // A node on the right spine, its run's length kept aside until its total is known.
    struct Open {
        NodePtr ref;
        Node *node = nullptr;
        qint64 length = 0;
    };
    static void close(Open &o) { o.node->total = total(o.node->left) + o.length + total(o.node->right); }
    void push()
    {
        if (run_.isEmpty())
            return;
        Open o;
        o.ref = run_.take({}, {}, nextPriority(), &o.node, &o.length);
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

    Run run_;
    std::vector<Open> spine_;
};

NodePtr leaf(Piece piece)
{
    Builder built;
    built.add(piece);
    return built.finish();
}

NodePtr growPieceEndingAt(const NodePtr &t, qint64 offset, qint64 extra)
{
    const qint64 leftLen = total(t->left);
    const qint64 runEnd = leftLen + t->length();
    if (offset <= leftLen)
        return remake(*t, growPieceEndingAt(t->left, offset, extra), t->right);
    if (offset > runEnd)
        return remake(*t, t->left, growPieceEndingAt(t->right, offset - runEnd, extra));
    Node *n = nullptr;
    NodePtr grown = remake(*t, t->left, t->right, &n);
    qint64 ps = leftLen;
    Entry *e = n->entries();
    while (ps + e->length < offset)
        ps += (e++)->length;
    e->length += quint32(extra); // typed text: an append buffer's pieces stay far below the limit
    n->total += extra;
    return grown;
}

}

std::shared_ptr<const Buffer> newAppendBuffer(qint64 capacity, char16_t **writable)
{
    auto b = std::make_shared<Buffer>();
    b->units.reset(new char16_t[size_t(capacity)]);
    b->begin = b->units.get();
    b->end = b->begin + capacity;
    *writable = b->units.get();
    return b;
}

std::shared_ptr<const Buffer> newForeignBuffer(const char16_t *units, qint64 length, std::shared_ptr<const ForeignUnits> owner)
{
    auto b = std::make_shared<Buffer>();
    b->owner = std::move(owner);
    b->begin = units;
    b->end = units + length;
    return b;
}

std::shared_ptr<const Buffer> newNarrowBuffer(const char *bytes, qint64 length, std::shared_ptr<const ForeignUnits> owner,
                                              const char16_t **begin)
{
    const char16_t *at = length > 0 ? NarrowArena::get().take(length) : nullptr;
    if (!at)
        return nullptr;
    auto b = std::make_shared<Buffer>();
    b->owner = std::move(owner);
    b->narrow = bytes;
    b->begin = at;
    b->end = at + length;
    *begin = at;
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
    buffer->begin = data;
    buffer->end = data + text.size();
    root_ = leaf(Piece{std::move(buffer), data, text.size()});
}

TextSnapshot TextSnapshot::fromPiece(Piece piece)
{
    return TextSnapshot(leaf(std::move(piece)));
}

TextSnapshot TextSnapshot::fromPieces(std::span<const Piece> pieces)
{
    Builder built;
    for (const Piece &piece : pieces)
        built.add(piece);
    return TextSnapshot(built.finish());
}

bool TextSnapshot::forEachPiece(const std::function<bool(const ForeignUnits *, const char16_t *, qint64)> &visit) const
{
    if (!root_)
        return true;
    const std::vector<TextRange> whole{TextRange(0, length())};
    size_t next = 0;
    auto piece = [&visit](size_t, const Node &node, const Entry &e, qint64 offset, qint64 length) {
        return visit(node.owner(e.data)->owner.get(), e.data + offset, length);
    };
    return walkRanges(root_.get(), 0, whole, next, piece);
}

qint64 TextSnapshot::length() const { return total(root_); }

QChar TextSnapshot::at(qint64 offset) const
{
    if (offset < 0 || offset >= length())
        return QChar();
    const Found f = find(root_.get(), offset);
    const char16_t *p = f.entry->data + (offset - f.start);
    if (isNarrow(p))
        return QChar(char16_t(static_cast<unsigned char>(*narrowBytes(*f.node, p))));
    return QChar(*p);
}

QChar TextReader::load(qint64 offset)
{
    if (offset < 0 || offset >= snapshot_.length())
        return QChar();
    const Found f = find(snapshot_.root_.get(), offset);
    chunk_ = f.entry->data;
    narrow_ = isNarrow(chunk_) ? narrowBytes(*f.node, chunk_) : nullptr;
    chunkStart_ = f.start;
    chunkEnd_ = f.start + f.entry->length;
    return at(offset);
}

QStringView TextSnapshot::pieceAt(qint64 offset, qint64 *pieceStart, Window &window) const
{
    const Found f = find(root_.get(), offset);
    if (!isNarrow(f.entry->data)) {
        *pieceStart = f.start;
        return QStringView(f.entry->data, f.entry->length);
    }
    const qint64 from = (offset - f.start) / Window::units * Window::units;
    const qint64 n = std::min<qint64>(Window::units, f.entry->length - from);
    widenPiece(*f.node, f.entry->data + from, n, window.data);
    *pieceStart = f.start + from;
    return QStringView(window.data, n);
}

void TextSnapshot::forEachChunk(TextRange range, const std::function<bool(QStringView)> &visit) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return;
    SliceRoom room;
    walk(root_.get(), 0, r.location, r.end(), room, visit);
}

void TextSnapshot::forEachChunk(TextRange range, Widened &kept, const std::function<bool(QStringView)> &visit) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return;
    const std::vector<TextRange> ranges{r};
    size_t next = 0;
    auto chunk = [&](size_t, const Node &node, const Entry &e, qint64 offset, qint64 length) {
        const char16_t *from = e.data + offset;
        if (!isNarrow(from))
            return visit(QStringView(from, length));
        std::unique_ptr<char16_t[]> &units = kept.units_.emplace_back(new char16_t[size_t(length)]);
        widenPiece(node, from, length, units.get());
        return visit(QStringView(units.get(), length));
    };
    walkRanges(root_.get(), 0, ranges, next, chunk);
}

bool TextSnapshot::holdsExactly(TextRange range, const TextSnapshot &other) const
{
    if (range.length != other.length() || range.location < 0 || range.end() > length())
        return false;
    qint64 at = range.location;
    bool same = true;
    other.forEachChunkRead(TextRange(0, other.length()), [&](QStringView chunk) {
        qsizetype done = 0;
        forEachChunk(TextRange(at, chunk.size()), [&](QStringView own) {
            same = own == chunk.sliced(done, own.size());
            done += own.size();
            return same;
        });
        at += chunk.size();
        return same;
    });
    return same;
}

std::optional<QStringView> TextSnapshot::inOnePiece(TextRange range) const
{
    if (range.isEmpty())
        return QStringView();
    if (range.location < 0 || range.end() > length())
        return std::nullopt;
    const Found f = find(root_.get(), range.location);
    if (isNarrow(f.entry->data) || range.end() > f.start + f.entry->length)
        return std::nullopt;
    return QStringView(f.entry->data + (range.location - f.start), range.length);
}

void TextSnapshot::forEachChunkRead(TextRange range, const std::function<bool(QStringView)> &visit) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return;
    SliceRoom room;
    const std::vector<TextRange> ranges{r};
    size_t next = 0;
    auto chunk = [&](size_t, const Node &node, const Entry &e, qint64 offset, qint64 length) {
        const char16_t *from = e.data + offset;
        const ForeignUnits *owner = node.owner(e.data)->owner.get();
        // Narrow units are read through their owner by the widening itself.
        if (!owner || isNarrow(from))
            return visitUnits(node, from, length, room, visit);
        for (qint64 done = 0; done < length;) {
            const qint64 n = std::min(sliceUnits, length - done);
            const bool read = owner->read(from + done, n, room.get());
            if (!visit(read ? QStringView(room.get(), n) : QStringView(from + done, n)))
                return false;
            done += n;
        }
        return true;
    };
    walkRanges(root_.get(), 0, ranges, next, chunk);
}

void TextSnapshot::forEachChunk(const std::vector<TextRange> &ranges, const std::function<bool(size_t, QStringView)> &visit) const
{
    size_t next = 0;
    SliceRoom room;
    auto chunk = [&visit, &room](size_t index, const Node &node, const Entry &e, qint64 offset, qint64 length) {
        return visitUnits(node, e.data + offset, length, room, [&](QStringView units) { return visit(index, units); });
    };
    walkRanges(root_.get(), 0, ranges, next, chunk);
}

void TextSnapshot::copy(TextRange range, QChar *dest) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return;
    char16_t *out = reinterpret_cast<char16_t *>(dest);
    const std::vector<TextRange> ranges{r};
    size_t next = 0;
    auto piece = [&out](size_t, const Node &node, const Entry &e, qint64 offset, qint64 length) {
        const char16_t *from = e.data + offset;
        if (isNarrow(from))
            widenPiece(node, from, length, out);
        else
            std::memcpy(out, from, size_t(length) * sizeof(char16_t));
        out += length;
        return true;
    };
    walkRanges(root_.get(), 0, ranges, next, piece);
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
    const Found f = find(root_.get(), range.location);
    const Buffer &b = *f.node->owner(f.entry->data);
    if (!b.string.isNull() && range.location == f.start && f.entry->data == b.begin && range.length == b.string.size()
        && f.entry->length == range.length)
        return b.string;
    return std::nullopt;
}

std::optional<QString> TextSnapshot::stringAt(qint64 offset) const
{
    if (offset < 0 || offset >= length())
        return std::nullopt;
    const Found f = find(root_.get(), offset);
    const Buffer &b = *f.node->owner(f.entry->data);
    if (b.string.isNull())
        return std::nullopt;
    return b.string;
}

std::optional<QStringView> TextSnapshot::contiguous() const
{
    if (!root_)
        return QStringView();
    if (root_->left || root_->right || root_->count != 1 || isNarrow(root_->entries()->data))
        return std::nullopt;
    return QStringView(root_->entries()->data, root_->entries()->length);
}

const ForeignUnits *TextSnapshot::foreignOwner() const
{
    if (!root_ || root_->left || root_->right || root_->count != 1 || root_->buffers != 1)
        return nullptr;
    return root_->bufferList()[0]->owner.get();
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
    auto stay = [&](size_t gap, const Node &node, const Entry &e, qint64 offset, qint64 units) {
        for (; c < come.size() && come[c].first < gap; ++c)
            out.add(come[c].second);
        out.add(node.owner(e.data), e.data + offset, units);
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

qint64 TextSnapshot::narrowUnits(TextRange range) const
{
    const TextRange r = range.clamped(length());
    if (r.isEmpty())
        return 0;
    const std::vector<TextRange> ranges{r};
    size_t next = 0;
    qint64 narrow = 0;
    auto piece = [&narrow](size_t, const Node &, const Entry &e, qint64 offset, qint64 length) {
        narrow += isNarrow(e.data + offset) ? length : 0;
        return true;
    };
    walkRanges(root_.get(), 0, ranges, next, piece);
    return narrow;
}

namespace {
// Calls `visit` with every buffer of every node under `n` (a buffer once per node that holds
// it); stops at the first false.
bool forEachBuffer(const Node *n, const std::function<bool(const Buffer *)> &visit)
{
    if (!n)
        return true;
    for (int b = 0; b < n->buffers; ++b)
        if (!visit(n->bufferList()[b].get()))
            return false;
    return forEachBuffer(n->left.get(), visit) && forEachBuffer(n->right.get(), visit);
}
}

bool TextSnapshot::sharesBufferWith(const TextSnapshot &other) const
{
    return !liesOutside(other.buffers());
}

TextSnapshot::Buffers TextSnapshot::buffers() const
{
    Buffers all;
    forEachBuffer(root_.get(), [&all](const Buffer *b) {
        all.insert(b);
        return true;
    });
    return all;
}

bool TextSnapshot::liesIn(const Buffers &buffers) const
{
    return forEachBuffer(root_.get(), [&buffers](const Buffer *b) { return buffers.contains(b); });
}

bool TextSnapshot::liesOutside(const Buffers &buffers) const
{
    return forEachBuffer(root_.get(), [&buffers](const Buffer *b) { return !buffers.contains(b); });
}

std::vector<const ForeignUnits *> TextSnapshot::foreignOwners() const
{
    std::vector<const ForeignUnits *> owners;
    forEachBuffer(root_.get(), [&owners](const Buffer *b) {
        if (const ForeignUnits *owner = b->owner.get(); owner && std::find(owners.begin(), owners.end(), owner) == owners.end())
            owners.push_back(owner);
        return true;
    });
    return owners;
}

const char16_t *TextSnapshot::pieceEndAt(qint64 offset) const
{
    if (offset <= 0 || offset > length())
        return nullptr;
    const Found f = find(root_.get(), offset - 1);
    if (f.start + f.entry->length != offset)
        return nullptr;
    return f.entry->data + f.entry->length;
}

TextSnapshot TextSnapshot::withPieceEndingAtGrown(qint64 offset, qint64 extra) const
{
    return TextSnapshot(growPieceEndingAt(root_, offset, extra));
}
