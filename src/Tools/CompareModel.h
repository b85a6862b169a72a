#pragma once
// One comparison of two texts: the texts and their titles, the whitespace option, the rows and
// the row in focus, with the counts and block starts the window shows. Rows are computed on the
// serial queue "zudezar.compare"; each computation carries a sequence number and only the
// newest result is kept, so toggling the option quickly never shows a stale answer. The first
// computation splits both texts into lines, the left one held against the right one, and lets the
// left text go (unless the sides come split): a saved copy of a large document costs the lines it
// does not share with the editor's text. Rows that are replaced, and the texts and rows when the model goes, are freed on
// that queue, never on the main thread. Main thread only (the queue is internal).
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "Tools/LineDiff.h"

class SerialQueue;

class CompareModel : public QObject
{
    Q_OBJECT
public:
    struct Stats {
        qsizetype added = 0;
        qsizetype removed = 0;
        qsizetype changed = 0;
        friend bool operator==(const Stats &, const Stats &) = default;
    };

    // The right side is most often an editor's text: a snapshot, read where its pieces lie.
    CompareModel(const QString &leftText, const QString &leftTitle, const TextSnapshot &rightText,
                 const QString &rightTitle, QObject *parent = nullptr);
    // Both sides already split, the left one most often held against the right one (a saved copy
    // read a slice at a time); `rightText` is the right side's text.
    CompareModel(DiffText left, const QString &leftTitle, DiffText right, const TextSnapshot &rightText,
                 const QString &rightTitle, QObject *parent = nullptr);
    ~CompareModel() override;

    // The left text as the rows hold it (its lines joined by line feeds); empty before the first rows.
    QString leftText() const;
    const TextSnapshot &rightText() const { return rightText_; }
    const QString &leftTitle() const { return leftTitle_; }
    const QString &rightTitle() const { return rightTitle_; }

    bool ignoreWhitespace() const { return ignoreWhitespace_; }
    // Stores and announces the option, then recomputes.
    void setIgnoreWhitespace(bool on);

    // The rows of the newest finished computation; empty before the first.
    const LineDiff::Rows &rows() const { return rows_; }
    // The newest rows took the coarse path (too many differences).
    bool isCoarse() const { return rows_.coarse; }
    // Whether any computation has finished yet.
    bool hasRows() const { return finished_ > 0; }
    // Stores rows computed elsewhere, as a finished computation does.
    void setRows(LineDiff::Rows rows);

    // Computes the rows on the comparison queue; rowsChanged follows. The focus stays.
    void recompute();

    std::optional<int> focusRow() const { return focusRow_; }
    // Counted with the rows (on the queue for computed ones), so reading them costs nothing.
    const std::vector<int> &differenceStarts() const { return summary_.starts; }
    Stats stats() const { return summary_.stats; }
    // No row differs.
    bool identical() const { return summary_.starts.empty(); }
    // The differing units of changed row `row`'s lines as displayed (LineDiff::changedDisplayUnits):
    // those of long lines were found with the rows, on the queue; short ones are found here.
    std::pair<LineDiff::Range, LineDiff::Range> changedUnits(int row) const;

    // Focus on the start of the next or previous block of differences, wrapping around.
    void next(bool forward);

    // The queue rows are computed on; tests drain it.
    static SerialQueue &queue();

Q_SIGNALS:
    void ignoreWhitespaceChanged();
    void rowsChanged();
    void focusRowChanged();

private:
    struct Sides;
    struct Summary {
        Stats stats;
        std::vector<int> starts;
        // The changed rows with a long line, by row, with their differing units.
        std::vector<std::pair<int, std::pair<LineDiff::Range, LineDiff::Range>>> longSpans;
    };
    static Summary summarize(const LineDiff::Rows &rows);
    void store(LineDiff::Rows rows, Summary summary);

    // What the computations read; only the queue touches it.
    std::shared_ptr<Sides> sides_;
    QString leftTitle_;
    TextSnapshot rightText_;
    QString rightTitle_;
    bool ignoreWhitespace_ = false;
    LineDiff::Rows rows_;
    Summary summary_;
    std::optional<int> focusRow_;
    quint64 finished_ = 0;
    // The newest request; a queued computation that is no longer the newest is skipped.
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
};
