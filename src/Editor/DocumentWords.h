#pragma once
// The words of a document that completion offers, scanned from a snapshot of its text off the
// main thread. A word is a run of ASCII letters, digits, "$", "_" and units of 128 or more, 3
// to 60 units long and not starting with a digit; the scan reads at most the first 3,000,000
// units and stops once it holds more than 20,000 distinct words.
#include <QString>
#include <QUuid>

#include <functional>
#include <utility>
#include <memory>
#include <vector>

class TextSnapshot;

struct DocumentWords {
    QUuid document;
    qint64 version = -1;         // the document's edit version the words were read at
    std::vector<QString> words;  // each once, ordered by their lower-case forms
    std::vector<QString> lower;  // their lower-case forms, index by index (ascending)

    // The indexes [first, second) of the words whose lower-case form begins with `key`.
    std::pair<size_t, size_t> startingWith(const QString &key) const;

    // Scans `text` as described above.
    static DocumentWords scan(const TextSnapshot &text);

    // Runs a scan job. The default submits it to the queue "zudezar.words"; tests run it at once.
    using Worker = std::function<void(std::function<void()> job)>;
    static Worker &worker();
};
