#pragma once
// Qt's own dialogs (the file dialog, its model and icon provider) in the words the program
// uses in Spanish: Qt's Spanish catalogue says "fichero" where the program says "archivo", and
// leaves a few texts of the file dialog in English ("Folder"). Installed after Qt's catalogue,
// it answers those contexts first: Qt's translation with the words replaced, or its own for
// the texts Qt left untranslated. Every other text is Qt's.
#include <QTranslator>

class QtSpanishWords : public QTranslator
{
    Q_OBJECT
public:
    // `qt` is Qt's own catalogue (none: the English source texts are the base).
    explicit QtSpanishWords(const QTranslator *qt, QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // "fichero" and its forms turned into "archivo", capitals kept.
    static QString withOurWords(const QString &text);

private:
    const QTranslator *qt_;
};
