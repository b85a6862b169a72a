// The workspace's side of files on this machine: opening files and project folders, saving
// with every failure of the write turned into a question or a message, and the commands that
// act on one document's file.
#include "Workspace/WorkspaceFiles.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "Editor/DecodedFile.h"
#include "Editor/DocumentJob.h"
#include "Editor/EncodedStream.h"
#include "Editor/SaveOnWorker.h"
#include "Editor/TrimBeforeSave.h"
#include "Platform/Beep.h"
#include "Platform/ByteSize.h"
#include "Platform/FileOperations.h"
#include "Platform/FileWrites.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/PathBytes.h"
#include "Platform/SafeFile.h"
#include "Settings/AppPaths.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Workspace/Alerts.h"
#include "Workspace/SaveFailure.h"
#include "Workspace/FileHandOver.h"
#include "Workspace/Workspace.h"

FileServices &FileServices::shared()
{
    static FileServices services;
    return services;
}

namespace {

// Absolute, with "." and ".." segments resolved; links are left alone.
QString standardized(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The first piece of `text` between line feeds that is not empty.
QString firstNonEmptyLine(QStringView text)
{
    for (const QStringView piece : text.tokenize(u'\n', Qt::SkipEmptyParts))
        return piece.toString();
    return {};
}

// The same for a document, read a line at a time instead of from a flat copy of its text.
QString firstNonEmptyLine(const EditorDocument &doc)
{
    const LineIndex &lines = doc.lines();
    const qint64 count = lines.count();
    for (qint64 line = 0; line < count; ++line) {
        const qint64 start = lines.start(line);
        const qint64 end = line + 1 < count ? lines.start(line + 1) - 1 : doc.storage().length();
        if (end > start)
            return doc.storage().text(TextRange(start, end - start));
    }
    return {};
}

// A warning-style question; true when the first button was pressed.
bool confirm(const QString &title, const QString &message, const QString &yes)
{
    const Alerts::Response r = Alerts::run({Alerts::Kind::choose, Alerts::Style::warning, title, message,
                                            {yes, L("Cancelar")}, {}, {}});
    return r.button == 0;
}

QString describe(const std::exception &error)
{
    if (const auto *encode = dynamic_cast<const TextCodec::EncodeError *>(&error))
        return encode->errorDescription();
    if (const auto *system = dynamic_cast<const std::system_error *>(&error))
        return FileOperations::errorText(system->code().value());
    return QString::fromLocal8Bit(error.what());
}

// Why a write into the file `name` itself did not start: the copy of its old content could
// not be kept in the data folder first. The file is untouched.
// `beside`: the folder is the one beside the file the user chose for the copy, not the data folder.
QString oldContentNotKept(const std::system_error &error, const QString &folder, const QString &name, bool beside)
{
    const int code = error.code().value();
    if (code == ENOSPC || code == EDQUOT) {
        QString text;
        if (beside)
            text = code == ENOSPC
                ? L("No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros "
                    "enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido "
                    "anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese "
                    "disco y volvé a guardar, o guardalo en otro lugar.")
                : L("Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo "
                    "(tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de "
                    "su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá "
                    "espacio en ese disco y volvé a guardar, o guardalo en otro lugar.");
        else
            text = code == ENOSPC
                ? L("No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo "
                    "en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda "
                    "antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio "
                    "en ese disco y volvé a guardar, o guardalo en otro lugar.")
                : L("Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 "
                    "escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), "
                    "ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se "
                    "modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.");
        return text.arg(LiteralText::isolatedLine(folder), LiteralText::isolatedLine(name));
    }
    if (beside)
        return L("No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El "
                 "archivo no se modificó.")
            .arg(LiteralText::isolatedLine(name), LiteralText::isolatedLine(folder), FileOperations::errorText(code));
    return L("No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): "
             "%3 El archivo no se modificó.")
        .arg(LiteralText::isolatedLine(name), LiteralText::isolatedLine(folder), FileOperations::errorText(code));
}

QString oldContentNotKept(const EditorDocument::OldContentNotKept &error, const QString &path)
{
    return oldContentNotKept(error, error.folder, fileName(path), error.folder == EditorDocument::oldContentBeside(path));
}

// The name save as proposes for an untitled document.
QString suggestedName(const EditorDocument &doc)
{
    const Language &language = doc.language();
    const QString extension = language.extensions.isEmpty() ? QStringLiteral("txt") : language.extensions.first();
    static const QRegularExpression unwanted(QStringLiteral("[^A-Za-z0-9áéíóúñÁÉÍÓÚÑ _-]"));
    QString line = firstNonEmptyLine(doc).trimmed();
    line.remove(unwanted);
    const bool usable = !line.isEmpty() && line.size() <= 40 && language.id == QLatin1String("plain");
    return (usable ? line : QStringLiteral("sin-titulo")) + QLatin1Char('.') + extension;
}

}

namespace LocalFiles {

void reportTooLarge(const QString &path, qint64 size)
{
    Alerts::error(L("Archivo demasiado grande"),
                  LiteralText::isolatedLine(fileName(path)) + L(" pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).")
                      .arg(ByteSize::text(size), ByteSize::text(SafeFile::documentLimit()),
                           ByteSize::text(DecodedFile::byteLimit(SafeFile::documentLimit()))));
}

void reportTooLargeToCompare(const QString &path, qint64 size)
{
    Alerts::error(L("Archivo demasiado grande"),
                  LiteralText::isolatedLine(fileName(path)) + L(" pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).")
                      .arg(ByteSize::text(size), ByteSize::text(SafeFile::documentLimit()),
                           ByteSize::text(DecodedFile::byteLimit(SafeFile::documentLimit()))));
}

void reportUnreadable(const QString &path, int error)
{
    // A reload tells no errno: the file is asked again for it.
    if (error == 0) {
        const int fd = ::open(PathBytes::toBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            error = errno;
        else
            ::close(fd);
    }
    if (error == EACCES || error == EPERM)
        Alerts::error(L("No se pudo leer el archivo"), L("Revisá los permisos de %1.").arg(LiteralText::isolatedLine(path)));
    else if (error != 0)
        Alerts::error(L("No se pudo leer el archivo"), LiteralText::isolatedLine(path) + QStringLiteral(": ") + FileOperations::errorText(error));
    else
        Alerts::error(L("No se pudo leer el archivo"), L("No se pudo leer %1.").arg(LiteralText::isolatedLine(path)));
}

namespace {
// The first folder of `path`, from the root down, that this user may not enter; none when each
// may be entered.
std::optional<QString> folderNotEntered(const QString &path)
{
    const QByteArray bytes = PathBytes::toBytes(path);
    for (qsizetype slash = bytes.indexOf('/'); slash >= 0; slash = bytes.indexOf('/', slash + 1)) {
        const QByteArray folder = slash == 0 ? QByteArray("/") : bytes.left(slash);
        if (::faccessat(AT_FDCWD, folder.constData(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
            return PathBytes::fromBytes(folder);
    }
    return std::nullopt;
}
}

void reportNotReached(const QString &path, int error)
{
    if (error == EACCES)
        if (const std::optional<QString> folder = folderNotEntered(path)) {
            Alerts::error(L("No se pudo leer el archivo"),
                          L("%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.").arg(LiteralText::isolatedLine(path), LiteralText::isolatedLine(*folder)));
            return;
        }
    if (error == ELOOP) {
        Alerts::error(L("No se pudo leer el archivo"),
                      L("%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).").arg(LiteralText::isolatedLine(path)));
        return;
    }
    Alerts::error(L("No se pudo leer el archivo"), L("%1: %2").arg(LiteralText::isolatedLine(path), FileOperations::errorText(error)));
}

void reportReadFailure(const QString &path, const SafeFile::ReadResult &read)
{
    switch (read.status) {
    case SafeFile::ReadStatus::missing:
        Alerts::error(L("No se pudo leer el archivo"), L("%1 ya no está en el disco.").arg(LiteralText::isolatedLine(path)));
        return;
    case SafeFile::ReadStatus::changing:
        // What says it is empty and reads as something is the system's own (/proc, /sys).
        if (read.stamp.size == 0)
            Alerts::error(L("No se pudo leer el archivo"),
                          L("%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR "
                            "no lo abre.")
                              .arg(LiteralText::isolatedLine(path)));
        else
            Alerts::error(L("No se pudo leer el archivo"),
                          L("%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un "
                            "momento.")
                              .arg(LiteralText::isolatedLine(path)));
        return;
    case SafeFile::ReadStatus::unreadable:
        reportUnreadable(path, read.error);
        return;
    case SafeFile::ReadStatus::ok:
    case SafeFile::ReadStatus::notRegular:
    case SafeFile::ReadStatus::tooLarge:
        return;
    }
}

void applyWritability(EditorDocument &doc, const QString &path)
{
    if (FileOperations::writeError(path) == 0)
        return;
    doc.setReadOnly(true);
    doc.setStatus(L("Solo lectura"));
}

}

using LocalFiles::reportUnreadable;

namespace {

// Words what kept a reload of `path` from reading it.
void reportReload(const QString &path, SafeFile::ReadStatus status)
{
    switch (status) {
    case SafeFile::ReadStatus::ok:
    case SafeFile::ReadStatus::changing:
        return;
    case SafeFile::ReadStatus::tooLarge:
        if (const auto stamp = SafeFile::stampOf(path))
            LocalFiles::reportTooLarge(path, stamp->size);
        return;
    case SafeFile::ReadStatus::notRegular:
        Alerts::error(L("No se pudo leer el archivo"), L("%1 no es un archivo común.").arg(LiteralText::isolatedLine(path)));
        return;
    case SafeFile::ReadStatus::missing:
        Alerts::error(L("No se pudo leer el archivo"), L("%1 ya no está en el disco.").arg(LiteralText::isolatedLine(path)));
        return;
    case SafeFile::ReadStatus::unreadable:
        reportUnreadable(path, 0);
        return;
    }
}

}

// A file that another program is writing is read once it has been left alone: nothing to tell.
void Workspace::reloadReporting(EditorDocument &doc, const QString &path,
                                const std::optional<TextEncodingOption> &encoding)
{
    doc.reloadFromDisk(encoding, [self = QPointer<Workspace>(this), path](std::optional<SafeFile::ReadStatus> status) {
        if (status)
            reportReload(path, *status);
        else if (self)
            self->showToast(L("No se recargó %1: lo que escribiste mientras se leía sigue ahí. "
                              "Para descartarlo, elegí «Recargar» otra vez.")
                                .arg(LiteralText::isolatedLine(fileName(path))));
    });
}

void Workspace::installFileOperations()
{
    hooks.save = [this](EditorDocument &document) { return saveByOrigin(document, false); };
    hooks.saveInBackground = [this](EditorDocument &document) { saveTrimmingFirst(document); };
    hooks.openFile = [this](const QString &path) { open(path); };
    // Backups and the session are written together, so that a crash never leaves a backup
    // that the session on disk does not name.
    hooks.writeBackups = [this] { saveSession(); };
}

// ---- Opening.

std::shared_ptr<EditorDocument> Workspace::open(const QString &given, std::optional<qint64> line, qint64 column,
                                                Pane *pane, bool activateIt)
{
    return openRead(given, nullptr, line, column, pane, activateIt);
}

namespace {
// The key a file is found under: its path's last component, which standardizing keeps unless
// the path ends in "/", "." or ".."; those share the empty key and are compared whole.
QString fileNameKey(const QString &path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('.')))
        return {};
    return path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
}
}

void Workspace::indexFileName(EditorDocument &doc, bool present)
{
    if (const auto old = fileNameKeys_.constFind(&doc); old != fileNameKeys_.cend()) {
        documentsByFileName_.remove(*old, &doc);
        fileNameKeys_.erase(old);
    }
    const auto file = doc.fileURL();
    if (!present || !file)
        return;
    const QString key = fileNameKey(*file);
    documentsByFileName_.insert(key, &doc);
    fileNameKeys_.insert(&doc, key);
}

std::shared_ptr<EditorDocument> Workspace::documentOnFile(const QString &given) const
{
    const QString path = standardized(given);
    // Many documents may be open: only those whose file has the same last component, or one
    // that standardizing may change, are compared.
    const auto matches = [&](const QString &key) -> std::shared_ptr<EditorDocument> {
        for (auto it = documentsByFileName_.constFind(key); it != documentsByFileName_.cend() && it.key() == key; ++it) {
            const auto file = (*it)->fileURL();
            if (file && standardized(*file) == path)
                return document((*it)->id());
        }
        return nullptr;
    };
    const QString key = fileNameKey(path);
    if (auto doc = matches(key))
        return doc;
    return key.isEmpty() ? nullptr : matches(QString());
}

std::shared_ptr<EditorDocument> Workspace::openRead(const QString &given, DecodedFile *preRead,
                                                    std::optional<qint64> line, qint64 column, Pane *pane,
                                                    bool activateIt)
{
    const QString path = standardized(given);
    const QFileInfo info(path);
    // By the path's own bytes: a name that is not UTF-8 has no other text that names it.
    struct stat st;
    if (::stat(PathBytes::toBytes(path).constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            Alerts::error(L("No se encontró el archivo"), LiteralText::isolatedLine(path));
            if (recentFiles_.removeAll(path) > 0)
                Q_EMIT recentFilesChanged();
        } else {
            LocalFiles::reportNotReached(path, error);
        }
        return nullptr;
    }
    if (S_ISDIR(st.st_mode)) {
        // A project folder is listed and entered: one this user may not read would show empty.
        if (::faccessat(AT_FDCWD, PathBytes::toBytes(path).constData(), R_OK | X_OK, AT_EACCESS) != 0) {
            Alerts::error(L("No se puede abrir la carpeta"),
                          L("No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de "
                            "proyecto.")
                              .arg(LiteralText::isolatedLine(path)));
            return nullptr;
        }
        addProjectFolder(path);
        return nullptr;
    }

    const auto goToLine = [this, line, column] {
        if (!line)
            return;
        MainQueue::async([self = QPointer<Workspace>(this), target = *line, column] {
            PaneEditor *editor = self ? self->activeEditor() : nullptr;
            if (!editor)
                return;
            if (auto *navigation = dynamic_cast<EditorNavigation *>(editor)) {
                navigation->goToLine(target, column);
                return;
            }
            EditorDocument *doc = editor->document();
            DocumentTextView *view = editor->textLink();
            if (!doc || !view)
                return;
            const TextRange range = doc->lines().range(std::max<qint64>(target, 0), doc->storage().length());
            view->setSelectedRange(TextRange(range.location + std::clamp<qint64>(column, 0, range.length), 0));
        });
    };

    if (const std::shared_ptr<EditorDocument> doc = documentOnFile(path)) {
        if (pane && !pane->tabs().contains(doc->id()))
            add(doc, pane, activateIt); // shown where it was asked for
        else if (activateIt)
            activate(doc, pane);
        goToLine();
        return doc;
    }

    if (!preRead && S_ISREG(st.st_mode) && !roomToOpen(path, st.st_size, false))
        return nullptr;

    // Only a regular file within the limit: a pipe or a device would block the read or never
    // end it. The size and date of what was read are the document's baseline. The bytes go
    // into the text a piece at a time, never whole beside it.
    DecodedFile read = preRead ? std::move(*preRead) : DecodedFile::read(path);
    const SafeFile::ReadResult &file = read.file;
    switch (file.status) {
    case SafeFile::ReadStatus::ok:
        break;
    case SafeFile::ReadStatus::notRegular:
        Alerts::error(L("No se pudo leer el archivo"), L("%1 no es un archivo común.").arg(LiteralText::isolatedLine(path)));
        return nullptr;
    case SafeFile::ReadStatus::tooLarge:
        LocalFiles::reportTooLarge(path, file.stamp.size);
        return nullptr;
    case SafeFile::ReadStatus::missing:
    case SafeFile::ReadStatus::unreadable:
    case SafeFile::ReadStatus::changing:
        LocalFiles::reportReadFailure(path, file);
        return nullptr;
    }

    const DecodedText decoded = std::move(read.decoded);
    if (decoded.looksBinary
        && !confirm(LiteralText::isolatedLine(info.fileName()) + L(" parece un archivo binario"),
                    L("Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo."),
                    L("Abrir igualmente")))
        return nullptr;

    const Language &language = Languages::detect(info.fileName(), firstNonEmptyLine(QStringView(decoded.text).left(200)));
    auto doc = std::make_shared<EditorDocument>(decoded.text, DocOrigin::local(path), language, decoded.encoding,
                                                decoded.lineEnding, SyntaxHighlighter::Worker(), nullptr, read.lines);
    if (decoded.looksBinary)
        doc->setReadOnly(true);
    else
        LocalFiles::applyWritability(*doc, path);
    doc->startWatching(file.stamp);
    // What a save of an earlier run that was cut short left beside it goes.
    SafeFile::removeLeftoversOf(path);

    Pane &target = pane ? *pane : activePane();
    if (target.activeID() && documents_.size() == 1) {
        const auto blank = document(*target.activeID());
        if (blank && blank->origin().isUntitled() && !blank->isDirty() && blank->storage().length() == 0)
            close(blank, &target, true);
    }
    add(doc, &target, activateIt);
    noteRecent(path);
    goToLine();
    return doc;
}

void Workspace::openPanel()
{
    FilePanels::OpenOptions options;
    options.message = L("Elegí archivos para editar o una carpeta para abrirla como proyecto");
    options.files = true;
    options.folders = true;
    options.multiple = true;
    options.showHidden = preferences_.showHiddenFiles();
    handOver(FilePanels::shared().chooseToOpen(options));
}

void Workspace::handOver(const QStringList &paths, std::function<void(const QString &path)> open)
{
    if (!open)
        open = openHandedOver;
    if (!open)
        open = [self = QPointer<Workspace>(this)](const QString &path) {
            if (self)
                self->openSoon(path);
        };
    fileHandOver_->open(paths, std::move(open));
}

void Workspace::openFolderPanel()
{
    FilePanels::OpenOptions options;
    options.message = L("Elegí una carpeta de proyecto");
    options.files = false;
    options.folders = true;
    options.multiple = true;
    for (const QString &path : FilePanels::shared().chooseToOpen(options))
        addProjectFolder(path);
}

void Workspace::addProjectFolder(const QString &given)
{
    const QString path = standardized(given);
    if (!projectFolders_.contains(path))
        setProjectFolders(QStringList(projectFolders_) << path);
    setSidebarMode(SidebarMode::explorer);
    noteRecent(path);
    if (const auto &changed = FileServices::shared().repositoryChanged)
        changed();
    saveSession();
}

void Workspace::removeProjectFolder(const QString &path)
{
    QStringList folders = projectFolders_;
    if (folders.removeAll(path) > 0)
        setProjectFolders(folders);
    if (const auto &changed = FileServices::shared().repositoryChanged)
        changed();
    saveSession();
}

std::optional<QString> Workspace::projectRoot(const QString &path) const
{
    for (const QString &folder : projectFolders_) {
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        if (path.startsWith(prefix))
            return folder;
    }
    return std::nullopt;
}

// ---- Saving.

bool Workspace::saveByOrigin(EditorDocument &doc, bool background)
{
    if (const auto path = doc.fileURL())
        return writeLocal(doc, *path, background);
    if (doc.origin().isRemote()) {
        const auto &upload = FileServices::shared().upload;
        if (!upload)
            return false;
        return upload(doc, {});
    }
    return saveAs(doc, background);
}

bool Workspace::saveAs(EditorDocument &doc, bool background)
{
    FilePanels::SaveOptions options;
    options.proposedName = doc.origin().isUntitled() ? suggestedName(doc) : doc.title();
    if (const auto file = doc.fileURL())
        options.directory = QFileInfo(*file).absolutePath();
    else if (!projectFolders_.isEmpty())
        options.directory = projectFolders_.first();
    options.showHidden = preferences_.showHiddenFiles();
    const std::optional<QString> chosen = FilePanels::shared().chooseToSave(options);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = standardized(*chosen);
    if (!writeLocal(doc, path, background))
        return false;
    const auto named = [path](EditorDocument &written) {
        // A write that failed, or another name given since, names nothing here.
        if (written.fileURL() != path)
            return;
        if (written.language().id == QLatin1String("plain"))
            written.setLanguage(Languages::detect(fileName(path), written.storage().text(TextRange(0, 120))));
        // Watched already from the version written: a change made since is told, not taken.
    };
    if (SaveOnWorker::isPending(doc))
        DocumentJob::afterCurrent(doc, [weak = QPointer<EditorDocument>(&doc), named] {
            if (weak)
                named(*weak);
        });
    else
        named(doc);
    return true;
}

// A file changed elsewhere and a document with nowhere to go yet are saved at once: their
// question comes first.
void Workspace::saveTrimmingFirst(EditorDocument &doc)
{
    // A save already waits for its trimming: it writes the text as it will stand then.
    if (TrimBeforeSave::isPending(doc))
        return;
    const bool placed = doc.origin().isRemote() || (doc.fileURL() && !doc.fileChangedElsewhere());
    const auto saveIfOpen = [self = QPointer<Workspace>(this), id = doc.id()] {
        // A document closed meanwhile was saved or given up by its close.
        if (const auto open = self ? self->document(id) : nullptr)
            self->saveByOrigin(*open, true);
    };
    if (!placed || !TrimBeforeSave::start(doc, saveIfOpen))
        saveByOrigin(doc, true);
}

void Workspace::saveAll()
{
    const auto documents = documents_; // a save may add or close nothing, but stay safe
    for (const auto &doc : documents)
        if (doc->isDirty())
            saveInBackground(*doc);
}

void Workspace::finishSavesUnderWay()
{
    for (const auto &doc : std::vector(documents_)) {
        TrimBeforeSave::finish(*doc);
        SaveOnWorker::finish(*doc);
    }
}

bool Workspace::saveAllImplicitly(const std::function<bool(const QString &path)> &concerned)
{
    // Whoever saves all implicitly needs the files written now (a commit must not find a write
    // halfway, or its temporary file), clean documents' included.
    finishSavesUnderWay();
    const auto documents = documents_;
    for (const auto &doc : documents) {
        const auto path = doc->fileURL();
        if (!path || !doc->isDirty() || doc->fileGoneUnedited() || (concerned && !concerned(*path)))
            continue;
        if (!writeLocal(*doc, *path))
            return false;
    }
    return true;
}

bool Workspace::writeLocal(EditorDocument &doc, const QString &path, bool background)
{
    // Saved again before the last write landed, with nothing typed since: it writes just that.
    if (background && SaveOnWorker::writesCurrentText(doc, path))
        return true;
    // A write still under way lands first: its own file is no change made elsewhere.
    SaveOnWorker::finish(doc);
    if (doc.fileURL() == path && doc.fileChangedElsewhere() && !confirmOverwrite(doc, path))
        return false;
    return writeLocalFile(doc, path, false, background);
}

bool Workspace::confirmOverwrite(EditorDocument &doc, const QString &path)
{
    if (!confirm(L("%1 cambió en disco").arg(LiteralText::isolatedLine(fileName(path))),
                 L("Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo "
                   "que ese programa escribió."),
                 L("Sobrescribir")))
        return false;
    // What the user saw changed is what the write may replace; a later change is asked again.
    doc.acceptFileOnDisk();
    return true;
}

bool Workspace::writeLocalFile(EditorDocument &doc, const QString &path, bool allowLossy, bool background)
{
    SaveOnWorker::finish(doc);
    const auto landed = [self = QPointer<Workspace>(this), weak = QPointer<EditorDocument>(&doc), path,
                         allowLossy](std::exception_ptr error) {
        if (self && weak)
            self->writeEnded(*weak, path, allowLossy, true, error);
    };
    if (background && SaveOnWorker::start(doc, path, allowLossy, landed))
        return true;
    std::exception_ptr error;
    try {
        doc.writeLocal(path, allowLossy);
    } catch (...) {
        error = std::current_exception();
    }
    return writeEnded(doc, path, allowLossy, background, error);
}

bool Workspace::writeEnded(EditorDocument &doc, const QString &path, bool allowLossy, bool background,
                           std::exception_ptr error)
{
    if (!error) {
        if (doc.readOnly()) {
            doc.setReadOnly(false);
            doc.setStatus(std::nullopt);
        }
        noteRecent(path);
        if (const auto &saved = FileServices::shared().fileSaved)
            saved(path);
        writeBackups();
        return true;
    }
    try {
        std::rethrow_exception(error);
    } catch (const EditorDocument::ChangedOnDisk &changed) {
        // Another program wrote the file while it was being saved: its write stays unless the
        // user chooses otherwise, and the document stays unsaved. What was written aside stays
        // while the user decides, then goes: the text is still the document's.
        const bool overwrite = confirmOverwrite(doc, path);
        if (!changed.keptAside.isEmpty())
            ::unlink(PathBytes::toBytes(changed.keptAside).constData());
        return overwrite && writeLocalFile(doc, path, allowLossy, background);
    } catch (...) {
    }
    if (allowLossy) {
        // The write the user chose after the encoding question: whatever failed is only told.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &failed) {
            Alerts::error(L("No se pudo guardar"), describe(failed));
        }
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const TextCodec::EncodeError &error) {
        const int choice = Alerts::choose(L("No se puede guardar en %1").arg(doc.encoding().name),
                                          error.errorDescription() + L(" ¿Qué querés hacer?"),
                                          {L("Guardar como UTF-8"), L("Guardar con pérdida"), L("Cancelar")});
        if (choice == 0) {
            doc.setEncoding(TextEncodingOption::utf8());
            return writeLocalFile(doc, path, false, background);
        }
        if (choice != 1)
            return false;
        return writeLocalFile(doc, path, true, background);
    } catch (const EditorDocument::NotRegularFile &) {
        Alerts::error(L("No se pudo guardar %1").arg(LiteralText::isolatedLine(fileName(path))),
                      L("No se puede guardar: «%1» no es un archivo común.").arg(LiteralText::isolatedLine(path)));
        return false;
    } catch (const EditorDocument::OldContentNotKept &notKept) {
        // The disk that failed is the data folder's, not the file's: said so, with what can be
        // done there, and the old content may be kept beside the file instead.
        const QString beside = EditorDocument::oldContentBeside(path);
        if (notKept.folder == beside) {
            if (confirm(L("No se pudo guardar %1").arg(LiteralText::isolatedLine(fileName(path))), oldContentNotKept(notKept, path),
                        L("Guardar como…")))
                return saveAs(doc);
            return false;
        }
        const int choice = Alerts::choose(
            L("No se pudo guardar %1").arg(LiteralText::isolatedLine(fileName(path))),
            oldContentNotKept(notKept, path)
                + L(" También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.").arg(LiteralText::isolatedLine(beside)),
            {L("Guardar con la copia junto al archivo"), L("Guardar como…"), L("Cancelar")});
        if (choice == 0) {
            doc.keepOldContentBesideOnce();
            return writeLocalFile(doc, path, allowLossy, background);
        }
        return choice == 1 && saveAs(doc);
    } catch (const std::system_error &error) {
        // What stops this place from taking the file, said as such, with another place offered.
        if (const auto place = SaveFailure::ofPlace(error.code().value(), LiteralText::isolatedLine(fileName(path)))) {
            if (confirm(place->title, place->message, L("Guardar como…")))
                return saveAs(doc);
            return false;
        }
        Alerts::error(L("No se pudo guardar %1").arg(LiteralText::isolatedLine(fileName(path))), describe(error));
        return false;
    } catch (const std::exception &other) {
        Alerts::error(L("No se pudo guardar %1").arg(LiteralText::isolatedLine(fileName(path))), describe(other));
        return false;
    }
}

// ---- File commands.

void Workspace::saveCopy(EditorDocument &doc)
{
    FilePanels::SaveOptions options;
    options.proposedName = L("Copia de %1").arg(doc.title());
    if (const auto file = doc.fileURL())
        options.directory = QFileInfo(*file).absolutePath();
    options.showHidden = preferences_.showHiddenFiles();
    const std::optional<QString> chosen = FilePanels::shared().chooseToSave(options);
    if (!chosen || chosen->isEmpty())
        return;
    QByteArray bytes;
    try {
        bytes = doc.encodedData(false);
    } catch (const TextCodec::EncodeError &error) {
        Alerts::error(L("No se pudo guardar la copia"), error.errorDescription());
        return;
    }
    // Over an existing file, what that file is (mode, owner, ACLs and attributes, its other
    // links) stays as a save keeps it: the same writer, the same way in place. Written on the
    // files' queue, as its sync may wait on the disk; a failure is told once known.
    FileWrites::queue([path = standardized(*chosen), bytes = std::move(bytes), originals = AppPaths::originals(),
                       self = QPointer<Workspace>(this), weak = QPointer<EditorDocument>(&doc)] {
        const SafeFile::Replaced written =
            SafeFile::replaceContents(path, {QByteArrayView(bytes)}, {std::nullopt, originals});
        if (written.ok())
            return;
        MainQueue::async([path, originals, written, self, weak] {
            // A place that cannot take it is said as a save's is, with another place offered.
            const auto place = written.error && !written.notRegular && !written.oldContentNotKept
                ? SaveFailure::ofPlace(written.error, LiteralText::isolatedLine(fileName(path)))
                : std::nullopt;
            if (place) {
                if (confirm(place->title, place->message, L("Guardar como…")) && self && weak)
                    self->saveCopy(*weak);
            } else if (written.notRegular)
                Alerts::error(L("No se pudo guardar la copia"),
                              L("No se puede guardar: «%1» no es un archivo común.").arg(LiteralText::isolatedLine(path)));
            else if (written.oldContentNotKept)
                Alerts::error(L("No se pudo guardar la copia"),
                              oldContentNotKept(std::system_error(written.error, std::generic_category()), originals,
                                                fileName(path), false));
            else if (written.error)
                Alerts::error(L("No se pudo guardar la copia"), FileOperations::errorText(written.error));
        });
    });
}

void Workspace::revert(EditorDocument &doc)
{
    if (const auto path = doc.fileURL()) {
        if (doc.isDirty()
            && !confirm(L("¿Descartar los cambios de %1?").arg(LiteralText::isolatedLine(doc.title())),
                        L("Se volverá a cargar la versión guardada en disco."), L("Descartar")))
            return;
        // Reloading from a file that is gone or unreadable would silently keep the edits.
        reloadReporting(doc, *path, std::nullopt);
    } else if (const auto ref = doc.remote()) {
        if (doc.isDirty()
            && !confirm(L("¿Descartar los cambios de %1?").arg(LiteralText::isolatedLine(doc.title())),
                        L("Se volverá a descargar del servidor."), L("Descartar")))
            return;
        if (const auto &reload = FileServices::shared().reloadRemote)
            reload(doc, *ref, std::nullopt);
    }
}

void Workspace::renameFile(EditorDocument &doc)
{
    SaveOnWorker::finish(doc); // else it lands at the old name
    const auto path = doc.fileURL();
    if (!path)
        return;
    const QString current = fileName(*path);
    const QString folder = FileOperations::parentPath(*path);
    Alerts::NameQuestion question{L("Renombrar archivo"), L("Nuevo nombre:"), current};
    question.fileName = true;
    question.refuse = [folder, current](const QString &name) {
        // A name is one path component: no moving the file elsewhere through the rename.
        if (const QString problem = FileOperations::nameProblem(name); !problem.isEmpty())
            return problem;
        if (name.compare(current, Qt::CaseInsensitive) != 0 && FileOperations::exists(FileOperations::childPath(folder, name)))
            return L("%1 ya existe en esa carpeta.").arg(LiteralText::isolatedLine(name));
        return QString();
    };
    // A name the rename itself refuses is asked for again, with the reason.
    for (;;) {
        const std::optional<QString> name = Alerts::askName(question);
        if (!name || name->isEmpty() || *name == current)
            return;
        const QString target = FileOperations::childPath(folder, *name);
        QString error;
        if (!FileOperations::move(*path, target, &error)) {
            question.value = *name;
            question.refusal = error;
            continue;
        }
        // A rename keeps the file: the version its text stems from stays the baseline.
        const std::optional<SafeFile::Stamp> known = doc.fileStamp();
        doc.setOrigin(DocOrigin::local(target));
        doc.setLanguage(Languages::detect(*name, doc.storage().text(TextRange(0, 120))));
        if (known)
            doc.startWatching(*known);
        else
            doc.startWatching();
        return;
    }
}

void Workspace::revealInFinder(EditorDocument &doc)
{
    if (const auto path = doc.fileURL())
        FilePanels::shared().reveal(*path);
}

void Workspace::copyPath(EditorDocument &doc)
{
    std::optional<QString> path = doc.fileURL();
    if (!path)
        if (const auto ref = doc.remote())
            path = ref->path;
    if (!path) {
        // An untitled document has no path: keep what the user copied before.
        Beep::play();
        return;
    }
    QGuiApplication::clipboard()->setText(*path);
}

void Workspace::printDocument(EditorDocument &doc)
{
    // The text comes from the document, so a tab restored but never shown prints as well.
    FilePanels::shared().print(doc.title(), doc.text());
}

void Workspace::reopen(EditorDocument &doc, const TextEncodingOption &encoding)
{
    const bool fromOrigin = doc.fileURL() || doc.remote();
    // A download replaces the text just as a read does: unsaved edits are asked about either way.
    if (fromOrigin && doc.isDirty()
        && !confirm(L("¿Volver a abrir con %1?").arg(encoding.name), L("Se perderán los cambios sin guardar."),
                    L("Volver a abrir")))
        return;
    if (const auto path = doc.fileURL()) {
        reloadReporting(doc, *path, encoding);
    } else if (const auto ref = doc.remote()) {
        if (const auto &reload = FileServices::shared().reloadRemote)
            reload(doc, *ref, encoding);
    } else {
        doc.setEncoding(encoding);
    }
}

void Workspace::convert(EditorDocument &doc, const TextEncodingOption &encoding)
{
    // A slice at a time, where the pieces lie: neither a flat copy nor the bytes of a long text
    // are held for a yes or no.
    const auto fits = [encoding](const TextSnapshot &text) {
        try {
            EncodedStream::check(text, encoding, LineEnding::lf);
        } catch (const TextCodec::EncodeError &) {
            return false;
        }
        return true;
    };
    const QPointer<EditorDocument> target(&doc);
    const auto decide = [target, encoding](bool fit) {
        if (!target)
            return;
        if (!fit
            && !confirm(L("Hay caracteres que no existen en %1").arg(encoding.name),
                        L("Al guardar se reemplazarán por \"?\"."), L("Convertir igualmente")))
            return;
        target->setEncoding(encoding);
        target->noteUnsavedChange();
    };
    if (doc.storage().length() < DocumentJob::backgroundUnits) {
        decide(fits(doc.storage().snapshot()));
        return;
    }
    // A long text is checked on a worker; the answer holds for the text it was read from.
    DocumentJob::Job job;
    job.status = L("Comprobando la codificación…");
    job.work = [fits, decide](const TextSnapshot &text, const DocumentJob::Stop &stop) -> DocumentJob::Landing {
        const bool fit = fits(text);
        if (stop.requested())
            return {};
        return [decide, fit] { decide(fit); };
    };
    const QPointer<Workspace> self(this);
    job.textChanged = [self, encoding] {
        if (self)
            self->showToast(L("No se convirtió a %1: el documento cambió mientras se comprobaba.").arg(encoding.name));
    };
    DocumentJob::start(doc, std::move(job));
}

void Workspace::setLineEnding(EditorDocument &doc, LineEnding ending)
{
    if (doc.lineEnding() == ending)
        return;
    doc.setLineEnding(ending);
    doc.noteUnsavedChange();
}
