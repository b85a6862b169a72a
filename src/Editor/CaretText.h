#pragma once
// Generated text that carries the caret's place as a marker (abbreviations, snippets).
#include <QString>
#include <QStringView>

// Text ready to insert and where the caret goes in it, in UTF-16 units from its start.
struct CaretText {
    QString text;
    qsizetype caret = 0;

    // Removes every `marker` from `text`; the caret goes where the first one stood, or to the
    // end of the text when there is none.
    static CaretText fromMarked(const QString &text, QStringView marker);

    friend bool operator==(const CaretText &, const CaretText &) = default;
};
