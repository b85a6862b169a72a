#include "Editor/DocumentWords.h"

#include <QHash>
#include <QSet>

#include "Editor/TextSnapshot.h"
#include "Platform/SerialQueue.h"

namespace {

constexpr qint64 scanLimit = 3000000;
constexpr qsizetype maxWords = 20000;
constexpr qsizetype shortest = 3, longest = 60;

bool isWordUnit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'$' || c == u'_' || c >= 128;
}

} // namespace

DocumentWords DocumentWords::scan(const TextSnapshot &text)
{
    // Words are looked up as views into the snapshot's pieces, which the snapshot keeps alive;
    // only a word split across two pieces is copied (into `joined`).
    QSet<QStringView> seen;
    std::vector<std::unique_ptr<QString>> joined;
    QString carry; // the start of a run that reached the end of the previous piece
    bool full = false;
    const auto take = [&](QStringView run) {
        if (run.size() < shortest || run.size() > longest || (run[0] >= u'0' && run[0] <= u'9'))
            return;
        seen.insert(run);
        full = seen.size() > maxWords;
    };
    text.forEachChunk(TextRange(0, std::min(text.length(), scanLimit)), [&](QStringView chunk) {
        const char16_t *u = reinterpret_cast<const char16_t *>(chunk.utf16());
        const qsizetype n = chunk.size();
        qsizetype i = 0;
        if (!carry.isEmpty()) {
            while (i < n && isWordUnit(u[i]))
                ++i;
            if (i == n) {
                if (carry.size() <= longest)
                    carry.append(chunk);
                return true;
            }
            carry.append(chunk.left(i));
            if (!seen.contains(carry) && carry.size() >= shortest && carry.size() <= longest) {
                joined.push_back(std::make_unique<QString>(carry));
                take(*joined.back());
            }
            carry.clear();
            if (full)
                return false;
        }
        while (i < n) {
            while (i < n && !isWordUnit(u[i]))
                ++i;
            const qsizetype start = i;
            while (i < n && isWordUnit(u[i]))
                ++i;
            if (i == n && start < n) {
                // May go on in the next piece; past the longest word only its length matters.
                carry = chunk.mid(start, std::min(n - start, longest + 1)).toString();
                break;
            }
            if (i > start) {
                take(chunk.mid(start, i - start));
                if (full)
                    return false;
            }
        }
        return true;
    });
    if (!carry.isEmpty() && !full && !seen.contains(carry)) {
        joined.push_back(std::make_unique<QString>(carry));
        take(*joined.back());
    }
    DocumentWords result;
    result.words.reserve(size_t(seen.size()));
    result.lower.reserve(size_t(seen.size()));
    for (QStringView w : seen) {
        result.words.push_back(w.toString());
        result.lower.push_back(w.toString().toLower());
    }
    return result;
}

DocumentWords::Worker &DocumentWords::worker()
{
    static Worker worker = [](std::function<void()> job) {
        // Never destroyed: a scan may still run while the process exits.
        static SerialQueue *queue = new SerialQueue(QStringLiteral("zudezar.words"));
        queue->async(std::move(job));
    };
    return worker;
}
