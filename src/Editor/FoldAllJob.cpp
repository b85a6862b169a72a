#include "Editor/FoldAllJob.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "Editor/CodeLayoutManager.h"
#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Syntax/LineIndex.h"
#include "Text/TextSnapshot.h"

namespace {

FoldAllJob::Worker &foldAllWorker()
{
    static FoldAllJob::Worker w;
    return w;
}

SerialQueue &foldAllQueue()
{
    // Never destroyed: a job may still run while the process exits (it touches only its copies).
    static SerialQueue *q = new SerialQueue(QStringLiteral("zudezar.folds"));
    return *q;
}

bool foldStartsBefore(const FoldRegion &a, const FoldRegion &b) { return a.hideStart < b.hideStart; }

// By start, the larger first at one start: the order the highlighter lists its regions in.
bool precedes(const FoldRegion &x, const FoldRegion &y)
{
    return x.hideStart != y.hideStart ? x.hideStart < y.hideStart : x.hideEnd > y.hideEnd;
}

// Told the regions in that order, says which are outermost: no other, different region told
// before contains them.
class OutermostWalk
{
public:
    bool next(const FoldRegion &r)
    {
        const bool outermost = !any_ || !widest_.contains(r) || widest_ == r;
        if (!any_ || r.hideEnd > widest_.hideEnd)
            widest_ = r;
        any_ = true;
        return outermost;
    }

private:
    bool any_ = false;
    FoldRegion widest_;
};

// The outermost regions, packed as the walk over the lines finds them: millions of regions
// never lie in a plain list (8 bytes each) beside the packed one. The walk gives at most one
// region a line, line after line, so they come by start: the order choose() picks the
// outermost from in place, and the one the document keeps.
FoldList outermostPacked(const SyntaxHighlighter::FoldSource &source, const LineIndex &lines, qint64 length)
{
    FoldList folded;
    OutermostWalk walk;
    folded.rebuild([&](FoldList::Rebuild &r) {
        SyntaxHighlighter::foldsOf(source, lines, [&](const FoldRegion &f) {
            if (f.hideEnd > length)
                return;
            if (walk.next(f))
                r.add(f);
        });
    });
    return folded;
}

} // namespace

struct FoldAllJob::State {
    SyntaxHighlighter::FoldSource source;
    std::optional<int> level;
    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    Result result;

    void run()
    {
        LineIndex lines;
        lines.rebuild(*source.text);
        const qint64 length = source.text->length();
        FoldList folded = level ? chosenPacked(lines, length) : outermostPacked(source, lines, length);
        HiddenText hidden = CodeLayoutManager::hiddenText(folded, lines, length);
        // The copies go here, not on the main thread.
        source = {};
        std::lock_guard lock(mutex);
        result = {std::move(folded), std::move(hidden)};
        done = true;
        cv.notify_all();
    }

    // Those `level` folds, chosen from the plain list.
    FoldList chosenPacked(const LineIndex &lines, qint64 length) const
    {
        std::vector<FoldRegion> regions;
        SyntaxHighlighter::foldsOf(source, lines, regions);
        choose(regions, level, length);
        // The document keeps its list by start: sorted here, it lands without a sort.
        if (!std::is_sorted(regions.begin(), regions.end(), foldStartsBefore))
            std::stable_sort(regions.begin(), regions.end(), foldStartsBefore);
        // Packed here: the document keeps the packed list, and the plain one goes on the worker.
        return FoldList(regions);
    }
};

void FoldAllJob::setWorker(Worker w) { foldAllWorker() = std::move(w); }

FoldAllJob::FoldAllJob(SyntaxHighlighter::FoldSource source, std::optional<int> level, std::function<void()> done)
    : state_(std::make_shared<State>()), level_(level)
{
    state_->source = std::move(source);
    state_->level = level;
    auto work = [state = state_, done = std::move(done)] {
        if (state->claimed.exchange(true))
            return;
        state->run();
        MainQueue::async(done);
    };
    if (foldAllWorker())
        foldAllWorker()(std::move(work));
    else
        foldAllQueue().async(std::move(work));
}

FoldAllJob::~FoldAllJob()
{
    // Work not begun yet is not wanted any more.
    state_->claimed.store(true);
}

FoldAllJob::Result &FoldAllJob::finish()
{
    if (!state_->claimed.exchange(true)) {
        state_->run();
    } else {
        std::unique_lock lock(state_->mutex);
        state_->cv.wait(lock, [this] { return state_->done; });
    }
    return state_->result;
}

std::vector<FoldRegion> FoldAllJob::regionsToFold(const std::vector<FoldRegion> &regions, std::optional<int> level)
{
    // One pass over the regions by start (the larger first on a tie), with a stack of the
    // regions that enclose the current one; never a comparison of every pair.
    // The highlighter's list (one a line, by start) is in that order already: no list of its
    // order is made for millions.
    std::vector<size_t> order;
    if (!std::is_sorted(regions.begin(), regions.end(), precedes)) {
        order.resize(regions.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return precedes(regions[a], regions[b]); });
    }
    const auto inOrder = [&](auto visit) {
        for (size_t k = 0; k < regions.size(); ++k)
            visit(order.empty() ? k : order[k]);
    };
    std::vector<char> chosen(regions.size(), 0);
    if (!level) {
        OutermostWalk walk;
        inOrder([&](size_t i) { chosen[i] = walk.next(regions[i]); });
    } else {
        std::vector<FoldRegion> stack; // strict enclosers of the current region, outermost first
        inOrder([&](size_t i) {
            const FoldRegion &r = regions[i];
            while (!stack.empty() && !(stack.back().hideStart < r.hideStart && r.hideEnd < stack.back().hideEnd))
                stack.pop_back();
            chosen[i] = qint64(stack.size()) == qint64(*level) - 1;
            stack.push_back(r);
        });
    }
    std::vector<FoldRegion> out;
    out.reserve(size_t(std::count(chosen.begin(), chosen.end(), char(1))));
    for (size_t i = 0; i < regions.size(); ++i)
        if (chosen[i])
            out.push_back(regions[i]);
    return out;
}

void FoldAllJob::choose(std::vector<FoldRegion> &regions, std::optional<int> level, qint64 length)
{
    regions.erase(std::remove_if(regions.begin(), regions.end(), [length](const FoldRegion &f) { return f.hideEnd > length; }),
                  regions.end());
    if (level || !std::is_sorted(regions.begin(), regions.end(), precedes)) {
        regions = regionsToFold(regions, level);
        return;
    }
    // The outermost in one walk of the list, which comes by start (the larger first at one
    // start), chosen in place: no other list of millions is made.
    size_t kept = 0;
    OutermostWalk walk;
    for (const FoldRegion &r : regions)
        if (walk.next(r))
            regions[kept++] = r;
    regions.resize(kept);
    if (regions.size() < regions.capacity() / 2)
        regions.shrink_to_fit();
}
