#include "Tools/CompareModel.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <tuple>
#include <utility>

#include "Platform/MainQueue.h"
#include "Platform/PageRelease.h"
#include "Platform/SerialQueue.h"

// The texts as given until the first computation splits them into lines.
struct CompareModel::Sides {
    QString leftText;
    TextSnapshot rightText;
    DiffText left;
    DiffText right;
    bool split = false;
};

CompareModel::CompareModel(const QString &leftText, const QString &leftTitle, const TextSnapshot &rightText,
                           const QString &rightTitle, QObject *parent)
    : QObject(parent), sides_(std::make_shared<Sides>(Sides{leftText, rightText, {}, {}, false})), leftTitle_(leftTitle),
      rightText_(rightText), rightTitle_(rightTitle)
{
}

CompareModel::CompareModel(DiffText left, const QString &leftTitle, DiffText right, const TextSnapshot &rightText,
                           const QString &rightTitle, QObject *parent)
    : QObject(parent), sides_(std::make_shared<Sides>(Sides{{}, {}, std::move(left), std::move(right), true})),
      leftTitle_(leftTitle), rightText_(rightText), rightTitle_(rightTitle)
{
}

namespace {

template <typename T>
void letGo(T &value)
{
    value = T();
}

// A text's pages go back a slice at a time before the text goes: unmapping hundreds of megabytes
// at once holds the address space long enough to stall the main thread, a slice only briefly.
// Only a text nobody else holds.
void letGo(QString &text)
{
    if (text.isDetached()) {
        constexpr size_t slice = size_t(4) << 20;
        const char *begin = reinterpret_cast<const char *>(text.constData());
        const size_t bytes = size_t(text.size()) * sizeof(QChar);
        PageRelease pages(begin, bytes);
        for (size_t at = slice; at - slice < bytes; at += slice)
            pages.upTo(begin + std::min(at, bytes));
    }
    text = QString();
}

// Freeing the texts and rows of a large comparison takes a thread tens of milliseconds: the values
// go to the comparison queue, which lets them go there in the order given (rows before the texts
// they share). Nothing else holds them by then.
template <typename... T>
void dropOnQueue(T &&...values)
{
    auto held = std::make_shared<std::tuple<std::decay_t<T>...>>(std::forward<T>(values)...);
    CompareModel::queue().async([held = std::move(held)] { std::apply([](auto &...v) { (letGo(v), ...); }, *held); });
}

}

CompareModel::~CompareModel()
{
    // Computations still queued for this model are skipped.
    latest_->store(0);
    dropOnQueue(std::move(rows_), std::move(summary_), std::move(sides_), std::move(rightText_));
}

SerialQueue &CompareModel::queue()
{
    // Never destroyed: a computation may still run as the program ends; the post routine
    // waits for it before the application object goes.
    static SerialQueue *queue = [] {
        auto *q = new SerialQueue(QStringLiteral("zudezar.compare"));
        qAddPostRoutine([] { CompareModel::queue().drain(); });
        return q;
    }();
    return *queue;
}

void CompareModel::setIgnoreWhitespace(bool on)
{
    if (on == ignoreWhitespace_)
        return;
    ignoreWhitespace_ = on;
    Q_EMIT ignoreWhitespaceChanged();
    recompute();
}

void CompareModel::recompute()
{
    const quint64 sequence = latest_->load() + 1;
    latest_->store(sequence);
    queue().async([latest = latest_, sequence, sides = sides_, ignore = ignoreWhitespace_, self = QPointer<CompareModel>(this)] {
        if (latest->load() != sequence)
            return;
        if (!sides->split) {
            sides->right = DiffText(std::exchange(sides->rightText, {}));
            sides->left = DiffText(TextSnapshot(sides->leftText), sides->right);
            letGo(sides->leftText);
            sides->split = true;
        }
        auto rows = std::make_shared<LineDiff::Rows>(LineDiff::rows(sides->left, sides->right, ignore));
        auto summary = std::make_shared<Summary>(summarize(*rows));
        MainQueue::async([latest, sequence, rows, summary, self] {
            if (self && latest->load() == sequence)
                self->store(std::move(*rows), std::move(*summary));
        });
    });
}

QString CompareModel::leftText() const
{
    QString text;
    for (qsizetype i = 0; i < rows_.left.lineCount(); ++i) {
        if (i > 0)
            text.append(u'\n');
        rows_.left.line(i).appendTo(text);
    }
    return text;
}

void CompareModel::setRows(LineDiff::Rows rows)
{
    Summary summary = summarize(rows);
    store(std::move(rows), std::move(summary));
}

void CompareModel::store(LineDiff::Rows rows, Summary summary)
{
    dropOnQueue(std::exchange(rows_, std::move(rows)), std::exchange(summary_, std::move(summary)));
    ++finished_;
    Q_EMIT rowsChanged();
}

CompareModel::Summary CompareModel::summarize(const LineDiff::Rows &rows)
{
    Summary summary;
    bool previousDiffers = false;
    for (const LineDiff::Run &run : rows.runs) {
        if (!run.same) {
            const qsizetype paired = std::min(run.leftCount, run.rightCount);
            summary.stats.changed += paired;
            summary.stats.removed += run.leftCount - paired;
            summary.stats.added += run.rightCount - paired;
            if (!previousDiffers)
                summary.starts.push_back(run.row);
            for (std::int32_t k = 0; k < paired; ++k) {
                const LineText left = rows.left.line(run.left + k), right = rows.right.line(run.right + k);
                if (left.size() > LineDiff::longLine || right.size() > LineDiff::longLine)
                    summary.longSpans.emplace_back(run.row + k, LineDiff::changedDisplayUnits(left, right));
            }
        }
        previousDiffers = !run.same;
    }
    return summary;
}

std::pair<LineDiff::Range, LineDiff::Range> CompareModel::changedUnits(int row) const
{
    const auto &spans = summary_.longSpans;
    const auto found = std::lower_bound(spans.begin(), spans.end(), row, [](const auto &entry, int at) { return entry.first < at; });
    if (found != spans.end() && found->first == row)
        return found->second;
    if (row < 0 || row >= rows_.size())
        return {};
    const DiffRow diffRow = rows_.row(row);
    if (!diffRow.left || !diffRow.right)
        return {};
    return LineDiff::changedDisplayUnits(diffRow.left->text, diffRow.right->text);
}

void CompareModel::next(bool forward)
{
    const std::vector<int> &starts = differenceStarts();
    if (starts.empty())
        return;
    const int current = focusRow_.value_or(-1);
    int target;
    if (forward) {
        const auto it = std::upper_bound(starts.begin(), starts.end(), current);
        target = it == starts.end() ? starts.front() : *it;
    } else {
        const auto it = std::lower_bound(starts.begin(), starts.end(), current);
        target = it == starts.begin() ? starts.back() : *std::prev(it);
    }
    focusRow_ = target;
    Q_EMIT focusRowChanged();
}
