// Qt's file dialog in the program's Spanish words, over a stand-in for Qt's catalogue and
// over the real one once the Spanish interface is applied.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>

#include "Settings/AppLanguage.h"
#include "Settings/QtSpanishWords.h"

namespace {

// Qt's catalogue as a table of (context, source) → translation.
class Catalogue : public QTranslator
{
public:
    QMap<QPair<QByteArray, QByteArray>, QString> texts;
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return texts.value({QByteArray(context), QByteArray(source)});
    }
    bool isEmpty() const override { return false; }
};

TEST(QtSpanishWords, TheFileDialogSaysArchivoAndCarpeta)
{
    Catalogue qt;
    const struct {
        const char *context;
        const char *source;
        const char *qt;    // Qt's own Spanish, "" when it has none
        const char *shown; // what the dialog shows; "" leaves the text to the next catalogue
    } cases[] = {
        {"QFileDialog", "File &name:", "&Nombre de fichero:", "&Nombre de archivo:"},
        {"QFileDialog", "Files of type:", "Ficheros de tipo:", "Archivos de tipo:"},
        {"QFileDialog", "Show &hidden files", "Mostrar &ficheros ocultos", "Mostrar &archivos ocultos"},
        {"QFileDialog", "All Files (*)", "Todos los ficheros (*)", "Todos los archivos (*)"},
        {"QFileDialog", "Look in:", "Buscar en:", "Buscar en:"},
        {"QFileSystemModel", "Name", "Nombre", "Nombre"},
        {"QFileDialog", "Fichero", "Fichero", "Archivo"},
        {"QFileDialog", "ficheroso", "ficheroso", "ficheroso"}, // a longer word is left alone
        {"QAbstractFileIconProvider", "Folder", "", "Carpeta"},
        {"QAbstractFileIconProvider", "Unknown", "", "Desconocido"},
        {"QFileDialog", "Something new", "", ""},
        {"QMessageBox", "Fichero", "Fichero", ""}, // other contexts are Qt's alone
    };
    for (const auto &c : cases)
        if (*c.qt)
            qt.texts.insert({c.context, c.source}, QString::fromUtf8(c.qt));
    const QtSpanishWords words(&qt);
    for (const auto &c : cases)
        EXPECT_EQ(words.translate(c.context, c.source), QString::fromUtf8(c.shown)) << c.source;
    EXPECT_EQ(QtSpanishWords(nullptr).translate("QAbstractFileIconProvider", "Folder"), "Carpeta");
}

TEST(QtSpanishWords, TheSpanishInterfaceInstallsThemAndOthersDoNot)
{
    AppLanguage::apply("es");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Carpeta");
    EXPECT_FALSE(QCoreApplication::translate("QFileDialog", "File &name:").contains("fichero"));
    AppLanguage::apply("en");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Folder");
    AppLanguage::apply("es");
}

}
