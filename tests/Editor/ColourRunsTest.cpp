// The colour runs a view keeps in blocks, against a plain model (one ordered map of every run,
// each operation done on it the simple way) over random sequences of sets, replacements, edits
// and cuts on tiny texts, with blocks of one run up to the program's size: the same runs, the
// same colour at every offset, a replacement telling every difference, and the ranges last
// kept within moved by the edits over the very units kept (less those taken out since).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "Editor/ColourRuns.h"
#include "Text/PackedChanges.h"

namespace {

using ColourRun = ColourRuns::Run;

// Every run as start -> (end, colour), each operation written out plainly.
struct Model {
    struct Tail {
        qint64 end;
        QColor value;
    };
    std::map<qint64, Tail> runs;
    // Per unit, since the last keepWithin: whether it was kept then, lay outside, or came since.
    enum Origin : char { outside, kept, typed };
    std::vector<Origin> origins;

    std::vector<ColourRun> list() const
    {
        std::vector<ColourRun> out;
        for (const auto &[start, t] : runs)
            out.push_back(ColourRun{start, t.end, t.value});
        return out;
    }
    std::optional<QColor> at(qint64 offset) const
    {
        for (const auto &[start, t] : runs)
            if (start <= offset && offset < t.end)
                return t.value;
        return std::nullopt;
    }
    void set(qint64 s, qint64 e, const std::optional<QColor> &value)
    {
        if (s >= e)
            return;
        std::map<qint64, Tail> out;
        for (const auto &[a, t] : runs) {
            if (t.end <= s || a >= e) {
                out[a] = t;
                continue;
            }
            if (a < s)
                out[a] = Tail{s, t.value};
            if (t.end > e)
                out[e] = Tail{t.end, t.value};
        }
        if (value)
            out[s] = Tail{e, *value};
        runs.swap(out);
    }
    void edit(qint64 location, qint64 removed, qint64 inserted)
    {
        if (origins.empty())
            return;
        origins.erase(origins.begin() + location, origins.begin() + location + removed);
        origins.insert(origins.begin() + location, size_t(inserted), typed);
    }
    void shift(qint64 location, qint64 removed, qint64 inserted)
    {
        edit(location, removed, inserted);
        const auto map = [&](qint64 p) {
            return p < location ? p : p >= location + removed ? p + inserted - removed : location + inserted;
        };
        std::map<qint64, Tail> out;
        for (const auto &[a, t] : runs) {
            const qint64 na = (a == location && removed == 0) ? a + inserted : map(a);
            qint64 nb = t.end == location ? t.end : map(t.end);
            if (t.end > location && t.end <= location + removed)
                nb = location;
            if (nb > na)
                out[na] = Tail{nb, t.value};
        }
        runs.swap(out);
    }
    // Each run's parts outside every replaced range, moved by the changes before them.
    void cut(const std::vector<TextChange> &changes)
    {
        for (auto c = changes.rbegin(); c != changes.rend(); ++c)
            edit(c->location, c->removed, c->inserted);
        std::map<qint64, Tail> out;
        for (const auto &[a, t] : runs) {
            qint64 at = a;
            qint64 delta = 0;
            for (const TextChange &c : changes) {
                if (c.location + c.removed <= at) {
                    delta += c.inserted - c.removed;
                    continue;
                }
                if (c.location >= t.end)
                    break;
                if (c.location > at)
                    out[at + delta] = Tail{c.location + delta, t.value};
                at = std::max(at, c.location + c.removed);
                delta += c.inserted - c.removed;
            }
            if (at < t.end)
                out[at + delta] = Tail{t.end + delta, t.value};
        }
        runs.swap(out);
    }
    void keepWithin(const TextRanges &ranges, qint64 length)
    {
        origins.assign(size_t(length), outside);
        for (const TextRange &w : ranges)
            std::fill(origins.begin() + w.location, origins.begin() + w.end(), kept);
        std::map<qint64, Tail> out;
        for (const auto &[a, t] : runs)
            for (const TextRange &w : ranges) {
                const qint64 s = std::max(a, w.location), e = std::min(t.end, w.end());
                if (e > s)
                    out[s] = Tail{e, t.value};
            }
        runs.swap(out);
    }
};

const QColor colours[] = {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkGreen)};

TEST(ColourRuns, FollowsAPlainModelThroughRandomSetsReplacementsEditsAndCuts)
{
    for (const size_t blockRuns : {size_t(1), size_t(2), size_t(3), size_t(256)})
        for (unsigned seed = 0; seed < 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "blocks of " << blockRuns << ", seed " << seed);
            std::mt19937 random(seed);
            const auto pick = [&](qint64 n) { return qint64(random() % quint32(n + 1)); }; // 0..n
            ColourRuns store(blockRuns);
            Model model;
            qint64 length = 20 + pick(30);
            for (int step = 0; step < 80; ++step) {
                const int op = int(random() % 6);
                const qint64 s = pick(length), e = s + pick(std::min<qint64>(length - s, 12));
                const auto colour = [&]() -> std::optional<QColor> {
                    const int k = int(random() % 4);
                    return k == 3 ? std::nullopt : std::optional<QColor>(colours[k]);
                };
                if (op == 0) {
                    const auto value = colour();
                    store.set(TextRange::fromBounds(s, e), value);
                    model.set(s, e, value);
                } else if (op == 1) {
                    // Runs inside [s, e), sorted and apart, some touching.
                    std::vector<std::pair<TextRange, QColor>> runs;
                    for (qint64 p = s; p < e;) {
                        const qint64 a = p + pick(2), b = std::min(e, a + 1 + pick(3));
                        if (a >= b)
                            break;
                        runs.emplace_back(TextRange::fromBounds(a, b), colours[random() % 3]);
                        p = b;
                    }
                    const std::vector<ColourRun> before = model.list();
                    std::vector<std::optional<QColor>> was;
                    for (qint64 p = 0; p < length; ++p)
                        was.push_back(model.at(p));
                    // Runs already the same inside [s, e) are left as they are, cut or not.
                    std::vector<ColourRun> inside, fresh;
                    for (const ColourRun &r : before)
                        if (s < e && r.start < e && r.end > s)
                            inside.push_back(ColourRun{std::max(r.start, s), std::min(r.end, e), r.value});
                    for (const auto &[r, c] : runs)
                        fresh.push_back(ColourRun{r.location, r.end(), c});
                    if (inside != fresh) {
                        model.set(s, e, std::nullopt);
                        for (const auto &[r, c] : runs)
                            model.set(r.location, r.end(), c);
                    }
                    const TextRange changed = store.replace(TextRange::fromBounds(s, e), runs);
                    // Every offset whose colour changed lies in what it told.
                    for (qint64 p = 0; p < length; ++p) {
                        if (was[size_t(p)] != model.at(p)) {
                            EXPECT_TRUE(p >= changed.location && p < changed.end()) << "offset " << p;
                        }
                    }
                    EXPECT_EQ(changed.isEmpty(), inside == fresh);
                } else if (op == 2) {
                    const qint64 inserted = pick(4);
                    store.shift(s, e - s, inserted);
                    model.shift(s, e - s, inserted);
                    length += inserted - (e - s);
                } else if (op == 3) {
                    // One to three replacements made at once, ascending and apart.
                    std::vector<TextChange> changes;
                    qint64 p = pick(length / 2), delta = 0;
                    for (int k = 0; k < 1 + int(random() % 3) && p <= length; ++k) {
                        const qint64 removed = pick(std::min<qint64>(length - p, 4)), inserted = pick(3);
                        changes.push_back(TextChange{p, removed, inserted});
                        delta += inserted - removed;
                        p += removed + pick(6);
                    }
                    store.cut(PackedChanges(changes));
                    model.cut(changes);
                    length += delta;
                } else if (op == 4 && random() % 4 == 0) {
                    TextRanges ranges;
                    for (qint64 p = pick(4); p < length; p += 2 + pick(6)) {
                        const qint64 end = std::min(length, p + 1 + pick(8));
                        ranges.append(TextRange::fromBounds(p, end));
                        p = end;
                    }
                    store.keepWithin(ranges);
                    model.keepWithin(ranges, length);
                } else if (op == 4 && random() % 4 == 1 && !model.origins.empty()) {
                    // A stretch no longer kept: neither what was kept there nor what was typed.
                    store.unkeep(TextRange::fromBounds(s, e));
                    std::fill(model.origins.begin() + s, model.origins.begin() + e, Model::outside);
                } else if (op == 5) {
                    const bool any = std::any_of(model.runs.begin(), model.runs.end(),
                                                 [&](const auto &r) { return s < e && r.first < e && r.second.end > s; });
                    EXPECT_EQ(store.replace(TextRange::fromBounds(s, e), {}).isEmpty(), !any);
                    model.set(s, e, std::nullopt);
                }
                ASSERT_EQ(store.runs(), model.list()) << "after step " << step << " (operation " << op << ")";
                // The kept ranges moved with the edits: sorted and apart, holding every unit kept
                // that is still there, and besides those only units typed since.
                if (!model.origins.empty()) {
                    const TextRanges &kept = store.keptWithin();
                    std::vector<bool> inside(size_t(length), false);
                    for (qsizetype k = 0; k < kept.size(); ++k) {
                        ASSERT_GT(kept[k].length, 0) << "kept range " << k;
                        ASSERT_LE(kept[k].end(), length) << "kept range " << k;
                        if (k > 0) {
                            ASSERT_GT(kept[k].location, kept[k - 1].end()) << "kept range " << k;
                        }
                        for (qint64 p = kept[k].location; p < kept[k].end(); ++p)
                            inside[size_t(p)] = true;
                    }
                    for (qint64 p = 0; p < length; ++p) {
                        const Model::Origin o = model.origins[size_t(p)];
                        ASSERT_TRUE(o == Model::typed || inside[size_t(p)] == (o == Model::kept))
                            << "unit " << p << " after step " << step << " (operation " << op << ")";
                    }
                }
                for (qint64 p = -1; p <= length + 1; ++p)
                    ASSERT_EQ(store.at(p), model.at(p)) << "offset " << p;
                const qint64 from = pick(length), to = from + pick(8);
                std::vector<ColourRun> met, expected;
                store.forEachMeeting(from, to, [&](const ColourRun &r) { met.push_back(r); });
                for (const ColourRun &r : model.list())
                    if (r.start < to && r.end > from)
                        expected.push_back(r);
                ASSERT_EQ(met, expected) << "runs meeting " << from << ".." << to;
            }
        }
}

// A recolouring that repeats what is there tells nothing changed; one colour changed in the
// middle tells that run alone.
TEST(ColourRuns, AReplacementTellsOnlyWhatDiffers)
{
    ColourRuns store(2);
    std::vector<std::pair<TextRange, QColor>> runs;
    for (qint64 p = 0; p < 100; p += 5)
        runs.emplace_back(TextRange(p, 3), colours[(p / 5) % 2]);
    EXPECT_EQ(store.replace(TextRange(0, 100), runs), TextRange(0, 98));
    EXPECT_TRUE(store.replace(TextRange(0, 100), runs).isEmpty());
    runs[7].second = colours[2];
    EXPECT_EQ(store.replace(TextRange(0, 100), runs), TextRange(35, 3));
    EXPECT_EQ(store.size(), 20u);
}

} // namespace
