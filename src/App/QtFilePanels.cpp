// The program's file panels: Qt's own file dialogs (so that hidden files follow the
// preference on every desktop), the freedesktop file manager over D-Bus for revealing a file,
// and Qt Print Support for printing.
#include <QAbstractItemView>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <memory>

#include "App/PlainTextPrint.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

// Qt's dialog picks either files or folders. This one returns a folder chosen with the accept
// button as well, rather than entering it; activating a folder in the list still enters it.
class FilesAndFoldersDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        const bool allThere = !chosen.isEmpty()
                              && std::all_of(chosen.begin(), chosen.end(), [](const QString &path) { return QFileInfo::exists(path); });
        if (allThere && std::any_of(chosen.begin(), chosen.end(), [](const QString &path) { return QFileInfo(path).isDir(); }))
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

class QtFilePanels : public FilePanels
{
public:
    QStringList chooseToOpen(const OpenOptions &options) override
    {
        std::unique_ptr<QFileDialog> owned = options.files && options.folders
                                                 ? std::make_unique<FilesAndFoldersDialog>(QApplication::activeWindow(), LiteralText::messageLine(options.message))
                                                 : std::make_unique<QFileDialog>(QApplication::activeWindow(), LiteralText::messageLine(options.message));
        QFileDialog &dialog = *owned;
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!options.files) {
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly, true);
            // Qt's folder mode selects one folder; its views can select several.
            if (options.multiple)
                for (auto *view : dialog.findChildren<QAbstractItemView *>(QRegularExpression(QStringLiteral("^(listView|treeView)$"))))
                    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        } else {
            dialog.setFileMode(options.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        }
        setHidden(dialog, options.showHidden);
        showColumnsWhole(dialog);
        if (!options.acceptLabel.isEmpty())
            dialog.setLabelText(QFileDialog::Accept, options.acceptLabel);
        if (!options.directory.isEmpty())
            dialog.setDirectory(options.directory);
        if (!options.nameFilter.isEmpty())
            dialog.setNameFilter(options.nameFilter);
        dialog.setWindowModality(Qt::ApplicationModal);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles();
    }

    std::optional<QString> chooseToSave(const SaveOptions &options) override
    {
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!options.directory.isEmpty())
            dialog.setDirectory(options.directory);
        dialog.selectFile(options.proposedName);
        setHidden(dialog, options.showHidden);
        showColumnsWhole(dialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }

    void reveal(const QString &path) override
    {
        QDBusInterface manager(QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
                               QStringLiteral("org.freedesktop.FileManager1"), QDBusConnection::sessionBus());
        if (manager.isValid()) {
            manager.setTimeout(3000);
            const QDBusMessage reply = manager.call(QStringLiteral("ShowItems"),
                                                    QStringList{QUrl::fromLocalFile(path).toString()}, QString());
            if (reply.type() == QDBusMessage::ReplyMessage)
                return;
        }
        // No file manager offers to select items: show the folder that holds the file.
        UrlOpener::handToDesktop(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }

    void print(const QString &title, const QString &text) override
    {
        // Settings chosen once are kept for the next print, as the shared print settings are.
        static QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowModality(Qt::ApplicationModal);
        if (dialog.exec() != QDialog::Accepted)
            return;
        PlainTextPrint::print(text, printer);
    }

private:
    // The detailed list's columns (size, kind, date) each as wide as its title and what it
    // shows, the name taking the rest of the room, in a panel wide enough for them.
    static void showColumnsWhole(QFileDialog &dialog)
    {
        if (auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
            QHeaderView *header = tree->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(QHeaderView::ResizeToContents);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
        }
        dialog.resize(dialog.sizeHint().expandedTo(QSize(minDialogWidth, minDialogHeight)));
    }
    static constexpr int minDialogWidth = 880;
    static constexpr int minDialogHeight = 520;

    static void setHidden(QFileDialog &dialog, bool hidden)
    {
        QDir::Filters filters = QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot;
        if (hidden)
            filters |= QDir::Hidden;
        dialog.setFilter(filters);
    }
};

FilePanels *replacement = nullptr;

}

FilePanels &FilePanels::shared()
{
    if (replacement)
        return *replacement;
    static QtFilePanels panels;
    return panels;
}

void FilePanels::setShared(FilePanels *panels)
{
    replacement = panels;
}
