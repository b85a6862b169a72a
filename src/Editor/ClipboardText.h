#pragma once
// The editor's own copy on the clipboard: the copied text as a snapshot sharing the pieces of
// the text it came from, so a long copy costs no units and a paste inside the program takes the
// same pieces back (the units exactly as copied, lone surrogates included). Several ranges are
// joined by line feeds, as the editor copies several selections.
//
// Other programs, and any reader through QMimeData, get "text/plain" as setText() would give it:
// a QString when one is asked for, else UTF-8 written piece by piece when it is asked for (a lone
// surrogate, which UTF-8 cannot carry, as U+FFFD; Qt's encoder lets some through as bytes that
// are not UTF-8). Nothing is converted until someone asks. On X11 other programs read it a
// slice at a time (X11Selections), never the whole at once. While the program quits, a text
// too long for the one request Qt then allows shows no format: a clipboard manager asking for
// it would wait for bytes Qt would encode whole and then refuse to hand over.
//
// Made and read on the main thread (the joined snapshot may be made anywhere). While on the
// clipboard it keeps alive the buffers its pieces lie in; the next copy lets them go.
#include <QMimeData>

#include <vector>

#include "Platform/X11Selections.h"
#include "Text/TextRange.h"
#include "Text/TextSnapshot.h"

class ClipboardText : public QMimeData, public SelectionText
{
    Q_OBJECT
public:
    explicit ClipboardText(TextSnapshot units);

    // `ranges` (ascending, apart, inside `text`) of `text` joined by line feeds, sharing its
    // pieces: one pass over the pieces between the first range and the last.
    static TextSnapshot joined(const TextSnapshot &text, const std::vector<TextRange> &ranges);
    // The clipboard's contents when they are a copy of ours (none once anyone else, in this
    // program or another, has put something there since).
    static const ClipboardText *onClipboard();

    const TextSnapshot &units() const { return units_; }
    // The text as UTF-8, lone surrogates as U+FFFD.
    QByteArray utf8() const;

    qint64 leastBytes() const override { return units_.length(); }
    std::unique_ptr<Reader> reader(Encoding encoding) const override;

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    bool withheld() const;

    TextSnapshot units_;
};
