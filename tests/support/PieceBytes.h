#pragma once
// A file's bytes handed out as a reader of large files gets them, for the readers that must
// give what they give over the bytes whole.
#include <QByteArray>
#include <QByteArrayView>

#include <utility>

#include "Editor/ByteSource.h"

namespace TestSupport {

// Hands out `piece` bytes at a time, each a fresh copy, so that a view kept past the next call
// reads freed memory.
class PieceBytes final : public ByteSource
{
public:
    PieceBytes(QByteArray bytes, qsizetype piece) : bytes_(std::move(bytes)), piece_(piece) {}
    QByteArrayView from(qint64 offset) override
    {
        last_ = bytes_.mid(qsizetype(offset), piece_);
        return last_;
    }
    qint64 expectedSize() const override { return bytes_.size(); }

private:
    QByteArray bytes_;
    qsizetype piece_;
    QByteArray last_;
};

}
