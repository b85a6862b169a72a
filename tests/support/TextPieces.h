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

// `text` with a piece starting at each of `cuts` (its unit replaced by itself); cuts outside
// the text are ignored.
inline TextSnapshot cutAt(const QString &text, const std::vector<qsizetype> &cuts)
{
    TextSnapshot snapshot(text);
    for (const qsizetype at : cuts)
        if (at >= 0 && at < text.size())
            snapshot = snapshot.replaced(TextRange(at, 1), TextSnapshot(text.mid(at, 1)));
    return snapshot;
}

}
