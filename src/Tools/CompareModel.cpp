#include "Tools/CompareModel.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"

CompareModel::CompareModel(const QString &leftText, const QString &leftTitle, const QString &rightText,
                           const QString &rightTitle, QObject *parent)
    : QObject(parent), leftText_(leftText), leftTitle_(leftTitle), rightText_(rightText), rightTitle_(rightTitle)
{
}

CompareModel::~CompareModel()
{
    // Computations still queued for this model are skipped.
    latest_->store(0);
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
    queue().async([latest = latest_, sequence, left = leftText_, right = rightText_, ignore = ignoreWhitespace_,
                   self = QPointer<CompareModel>(this)] {
        if (latest->load() != sequence)
            return;
        auto rows = std::make_shared<LineDiff::Rows>(LineDiff::rows(left, right, ignore));
        MainQueue::async([latest, sequence, rows, self] {
            if (self && latest->load() == sequence)
                self->setRows(std::move(*rows));
        });
    });
}

void CompareModel::setRows(LineDiff::Rows rows)
{
    rows_ = std::move(rows);
    ++finished_;
    Q_EMIT rowsChanged();
}

std::vector<int> CompareModel::differenceStarts() const
{
    std::vector<int> starts;
    bool previousDiffers = false;
    for (const DiffRow &row : rows_.rows) {
        const bool differs = row.kind != DiffRow::Kind::same;
        if (differs && !previousDiffers)
            starts.push_back(row.id);
        previousDiffers = differs;
    }
    return starts;
}

CompareModel::Stats CompareModel::stats() const
{
    Stats stats;
    for (const DiffRow &row : rows_.rows) {
        switch (row.kind) {
        case DiffRow::Kind::added: ++stats.added; break;
        case DiffRow::Kind::removed: ++stats.removed; break;
        case DiffRow::Kind::changed: ++stats.changed; break;
        case DiffRow::Kind::same: break;
        }
    }
    return stats;
}

void CompareModel::next(bool forward)
{
    const std::vector<int> starts = differenceStarts();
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
