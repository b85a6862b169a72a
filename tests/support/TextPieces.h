#pragma once
// A text held in many pieces, for the readers that must see it as they see it in one.
#include <QString>

#include <vector>

#include "Text/TextSnapshot.h"

namespace TestSupport {

// `text` as pieces of the given sizes in turn, each a buffer of its own.
inline TextSnapshot inPieces(const QString &text, const std::vector<int> &sizes)
{
    TextSnapshot out;
    size_t k = 0;
    for (qsizetype at = 0; at < text.size(); ++k) {
        const qsizetype n = std::min<qsizetype>(sizes[k % sizes.size()], text.size() - at);
        out = out.replaced(TextRange(out.length(), 0), TextSnapshot(text.mid(at, n)));
        at += n;
    }
    return out;
}

}
