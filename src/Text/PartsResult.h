#pragma once
// A long text made a part at a time (a whole-text command's result, on a worker): in memory while
// it is shorter than the texts the undo history writes to files (StowedText::threshold()), then
// in an unnamed file of its own, written as the parts come, so that a long result never sits in
// memory beside the text it is made from. When no file can be had it stays in memory; when a
// write fails after that, the result is lost (failed()) and madeInParts() makes it again in
// memory.
//
// Invariants: what take() gives is every unit appended, in order, or nothing; small appends (a
// line, a prefix) are gathered before they go to the file, so the writes stay large however the
// result is cut.
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <utility>

#include "Text/StowedText.h"
#include "Text/TextSnapshot.h"

class PartsResult
{
public:
    // `reserve`: the length expected (memory is reserved for it only below the threshold).
    // `inMemory`: never a file.
    PartsResult(qsizetype reserve, bool inMemory) : inMemory_(inMemory)
    {
        if (inMemory_ || reserve < StowedText::threshold())
            memory_.reserve(reserve);
    }
    void append(QStringView units)
    {
        if (failed_ || units.isEmpty())
            return;
        if (!file_ && !inMemory_ && memory_.size() + units.size() >= StowedText::threshold()) {
            QString error;
            file_ = StowedText::Building::start(&error);
            if (file_) {
                failed_ = !file_->append(memory_, &error);
                memory_ = QString();
                if (failed_)
                    qWarning("A long result is made again in memory: its file could not be written (%s)", qPrintable(error));
            } else {
                inMemory_ = true;
                qWarning("A long result is kept in memory: it could not go to a file (%s)", qPrintable(error));
            }
        }
        if (!file_) {
            memory_ += units;
            return;
        }
        if (gathered_.size() + units.size() <= gatherUnits) {
            gathered_ += units;
            return;
        }
        flush();
        if (units.size() >= gatherUnits / 2)
            write(units);
        else
            gathered_ += units;
    }
    PartsResult &operator+=(QStringView units)
    {
        append(units);
        return *this;
    }
    PartsResult &operator+=(QChar c)
    {
        append(QStringView(&c, 1));
        return *this;
    }
    bool isEmpty() const { return file_ ? file_->written() == 0 && gathered_.isEmpty() : memory_.isEmpty(); }
    bool failed() const { return failed_; }
    // What was appended: the string made, or the file mapped back (nothing when it failed).
    std::optional<TextSnapshot> take()
    {
        if (!file_)
            return TextSnapshot(std::exchange(memory_, QString()));
        flush();
        gathered_ = QString();
        QString error;
        std::optional<TextSnapshot> text = failed_ ? std::nullopt : file_->finish(&error);
        file_.reset();
        if (!text && !failed_)
            qWarning("A long result is made again in memory: its file could not be finished (%s)", qPrintable(error));
        failed_ = !text;
        return text;
    }

private:
    // Appends smaller than this are gathered before a write.
    static constexpr qsizetype gatherUnits = qsizetype(1) << 19;
    void flush()
    {
        if (gathered_.isEmpty())
            return;
        write(gathered_);
        gathered_.resize(0); // keeps its room
    }
    void write(QStringView units)
    {
        QString error;
        if (!failed_ && !file_->append(units, &error)) {
            failed_ = true;
            qWarning("A long result is made again in memory: its file could not be written (%s)", qPrintable(error));
        }
    }
    bool inMemory_, failed_ = false;
    QString memory_;
    QString gathered_;
    std::unique_ptr<StowedText::Building> file_;
};

// What `make(PartsResult &out)` appends to `out` (it returns false when stopped: nothing then),
// made again in memory when its file failed. `reserve`: the length expected.
template <typename Make>
TextSnapshot madeInParts(qsizetype reserve, Make make)
{
    for (const bool inMemory : {false, true}) {
        PartsResult out(reserve, inMemory);
        if (!make(out))
            return TextSnapshot();
        if (std::optional<TextSnapshot> made = out.take())
            return std::move(*made);
    }
    return TextSnapshot();
}
