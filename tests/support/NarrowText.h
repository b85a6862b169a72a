#pragma once
// A Latin-1 text as one piece of one-byte units, the way the undo history maps a packed file
// back; its owner reads them elsewhere as a mapped file's does.
#include <QByteArray>
#include <QString>

#include <cstring>
#include <memory>

#include "Text/TextSnapshot.h"

namespace TestSupport {

inline TextSnapshot narrowText(const QString &text)
{
    struct Bytes final : TextRope::ForeignUnits {
        QByteArray bytes;
        bool readNarrow(const char *from, qint64 units, char *dest) const override
        {
            std::memcpy(dest, from, size_t(units));
            return true;
        }
    };
    auto owner = std::make_shared<Bytes>();
    owner->bytes = text.toLatin1();
    const char16_t *begin = nullptr;
    const char *bytes = owner->bytes.constData();
    const qint64 length = owner->bytes.size();
    std::shared_ptr<const TextRope::Buffer> buffer = TextRope::newNarrowBuffer(bytes, length, std::move(owner), &begin);
    return buffer ? TextSnapshot::fromPiece(TextRope::Piece{std::move(buffer), begin, length}) : TextSnapshot();
}

}
