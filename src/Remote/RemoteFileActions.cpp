// The remote tree's file actions: new file and folder, rename, duplicate, permissions, delete,
// upload, download and the entry's web page.
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <cstring>

#include "Platform/FileOperations.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Remote/RemoteBrowser.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteManager.h"
#include "Remote/TransferJobs.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

// Carries out what the user asks for on entries of the remote tree. Most actions settle the site,
// the folder and the name first, asking where needed, then hand run() a closure that works on a
// RemoteFileSystem; run() reports a failure, or reloads the affected folder on success. Uploads
// and downloads go to the manager's own transfer calls instead, and the web page touches no
// connection at all. Results come back later, so callbacks carry paths and guarded pointers rather
// than tree nodes. A failed creation or rename opens its question again with the typed name and
// the error.
QString existsMessage(const QString &name)
{
    return L("Ya existe «%1» en esta carpeta.").arg(LiteralText::isolatedLine(name));
}

// Refuses when something is at `path` already: a write or a rename there would replace it.
void refuseExisting(RemoteFileSystem &client, const QString &path)
{
    if (client.stat(path))
        throw RemoteError(existsMessage(RemotePath::lastComponent(path)));
}

}

QString RemoteBrowser::targetFolder(const RemoteNode *node) const
{
    if (!node)
        return rootPath_;
    return node->info.isDirectory ? node->info.path : RemotePath::parent(node->info.path);
}

// Without a site nothing happens and neither callback is called. On failure `failed` takes the
// place of the alert and the folder is not reloaded; on success `then` comes first and the reload
// after it.
void RemoteBrowser::run(const QString &title, const QString &folder, std::function<void(RemoteFileSystem &)> operation,
                        std::function<void()> then, std::function<void(const QString &error)> failed)
{
    const auto site = this->site();
    if (!site)
        return;
    // The browser can be gone by the time the operation ends, so the callback holds a QPointer,
    // which turns null then, and its own copies of the title and the folder.
    manager_.run(*site, std::move(operation),
                 [self = QPointer<RemoteBrowser>(this), title, folder, then = std::move(then),
                  failed = std::move(failed)](const std::optional<QString> &error) {
                     if (error) {
                         if (failed)
                             failed(*error);
                         else
                             Alerts::error(title, *error);
                         return;
                     }
                     // This comes before the check on `self`, so `then` is called even when the
                     // browser is gone. A callback that needs the browser must bring its own
                     // guard, as the one in askRename() does; the one in newFile's path holds the
                     // manager instead.
                     if (then)
                         then();
                     if (!self)
                         return;
                     // The folder is found again by its path, because the tree may have been
                     // rebuilt meanwhile. When it has no node there is nothing to reload.
                     if (RemoteNode *node = self->folderNode(folder))
                         self->reload(*node);
                 });
}

// `value` fills the field and `refusal` is the error of the try before, empty the first time. The
// callers may still add to the question before they show it.
Alerts::NameQuestion RemoteBrowser::nameQuestion(const QString &title, const QString &message, const QString &value,
                                                 const QString &refusal)
{
    Alerts::NameQuestion question{title, message, value};
    // One path component only: a name must not reach another folder.
    question.refuse = [](const QString &name) { return FileOperations::nameProblem(name); };
    question.refusal = refusal;
    return question;
}

void RemoteBrowser::newFile(RemoteNode *in)
{
    askNewFile(targetFolder(in), {}, {});
}

// Goes round through the server: when the operation fails, the callback calls this method again
// with the same folder, the typed name and the error. The round ends when the file is created, or
// when the user cancels or answers with nothing.
void RemoteBrowser::askNewFile(const QString &folder, const QString &value, const QString &refusal)
{
    Alerts::NameQuestion question = nameQuestion(L("Nuevo archivo"), L("Nombre del archivo en %1:").arg(LiteralText::isolatedLine(folder)), value, refusal);
    question.placeholder = QStringLiteral("index.php");
    const auto name = Alerts::askName(question);
    if (!name || name->isEmpty())
        return;
    const auto site = this->site();
    if (!site)
        return;
    const QString path = RemotePath::join(folder, *name);
    // The server's refusal (a name taken, one it does not take) asks again with the name.
    run(
        L("No se pudo crear el archivo"), folder,
        [path](RemoteFileSystem &client) {
            // This throws before anything is written, and its message comes back in the question
            // like an error of the server's own.
            refuseExisting(client, path);
            client.write(QByteArray(), path);
        },
        [manager = &manager_, id = site->id, path] { manager->openFile(id, path); },
        [self = QPointer<RemoteBrowser>(this), folder, typed = *name](const QString &error) {
            if (self)
                self->askNewFile(folder, typed, error);
        });
}

void RemoteBrowser::newFolder(RemoteNode *in)
{
    askNewFolder(targetFolder(in), {}, {});
}

// Works in rounds like askNewFile(), but without a stat() beforehand: whatever mkdir() throws
// brings the question back. Nothing is opened afterwards, so `then` is empty and only the reload
// follows.
void RemoteBrowser::askNewFolder(const QString &folder, const QString &value, const QString &refusal)
{
    const auto name =
        Alerts::askName(nameQuestion(L("Nueva carpeta"), L("Nombre de la carpeta en %1:").arg(LiteralText::isolatedLine(folder)), value, refusal));
    if (!name || name->isEmpty())
        return;
    const QString path = RemotePath::join(folder, *name);
    run(L("No se pudo crear la carpeta"), folder, [path](RemoteFileSystem &client) { client.mkdir(path); }, {},
        [self = QPointer<RemoteBrowser>(this), folder, typed = *name](const QString &error) {
            if (self)
                self->askNewFolder(folder, typed, error);
        });
}

void RemoteBrowser::rename(RemoteNode &node)
{
    // The dialog runs an event loop: the node may leave the tree meanwhile.
    askRename(node.info, node.info.name, {});
}

void RemoteBrowser::askRename(const RemoteFileInfo &info, const QString &value, const QString &refusal)
{
    Alerts::NameQuestion question = nameQuestion(L("Renombrar"), L("Nuevo nombre:"), value, refusal);
    question.fileName = !info.isDirectory;
    const auto name = Alerts::askName(question);
    // An unchanged name ends the action here, so it never reaches the server.
    if (!name || name->isEmpty() || *name == info.name)
        return;
    const auto site = this->site();
    if (!site)
        return;
    const QString parent = RemotePath::parent(info.path);
    const QString target = RemotePath::join(parent, *name);
    // The parent folder is what gets reloaded, since the entry's old path no longer exists after
    // the rename. Foo.txt to foo.txt counts as a change of case only and skips the check for an
    // existing entry; a.txt to b.txt goes through it.
    run(
        L("No se pudo renombrar"), parent,
        [from = info.path, target, caseOnly = name->compare(info.name, Qt::CaseInsensitive) == 0](RemoteFileSystem &client) {
            // Some servers replace an existing entry on rename. A change of case only finds
            // the entry itself on a server that ignores case.
            if (!caseOnly)
                refuseExisting(client, target);
            client.rename(from, target);
        },
        [self = QPointer<RemoteBrowser>(this), id = site->id, from = info.path, target] {
            if (!self)
                return;
            for (const auto &doc : self->workspace_.documents())
                if (const auto ref = doc->remote(); ref && ref->siteID == id && ref->path == from)
                    doc->setOrigin(DocOrigin::remote({id, target}));
        },
        [self = QPointer<RemoteBrowser>(this), info, typed = *name](const QString &error) {
            if (self)
                self->askRename(info, typed, error);
        });
}

QString RemoteBrowser::copyName(const QString &name, int number)
{
    return TransferJobs::copyName(name, number);
}

// Files only; for a folder it returns without a message. The values are copied out of the node
// because the operation outlives this call.
void RemoteBrowser::duplicate(RemoteNode &node)
{
    if (node.info.isDirectory)
        return;
    const QString path = node.info.path;
    const QString name = node.info.name;
    const QString parent = RemotePath::parent(path);
    const bool special = node.info.isSpecial;
    run(L("No se pudo duplicar"), parent, [path, name, parent, special](RemoteFileSystem &client) {
        // The server would wait on a pipe, holding up the whole connection.
        if (special)
            throw RemoteError(TransferJobs::notRegularMessage());
        // Parked on disk between the two transfers, never whole in memory.
        RemoteCache::Writer data = RemoteCache::Writer::scratch();
        // The whole file is on the local disk before a name is looked for, so a download that
        // fails throws before anything was created beside the original.
        client.download(path, [&data](const char *bytes, qsizetype n) { data.append({bytes, n}); });
        // The first free name: a copy never replaces another file.
        for (int number = 1;; ++number) {
            // Counts up from 1 until stat() finds nothing at the name. There is no upper limit:
            // the loop ends with the upload, or with an exception, which run() shows.
            const QString target = RemotePath::join(parent, copyName(name, number));
            if (!client.stat(target)) {
                client.upload(target, data.source());
                return;
            }
        }
    });
}

// Reads octal digits after an optional sign. "644" goes 6, 6*8+4 = 52, 52*8+4 = 420, which is
// 0644. Empty text, a lone sign or a digit above 7 gives nothing.
std::optional<quint32> RemoteBrowser::parseMode(const QString &text)
{
    QStringView digits(text);
    bool negative = false;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('7'))
            return std::nullopt;
        value = value * 8 + quint64(c.unicode() - '0');
        // Checked after every digit, so the value cannot pass 4095*8+7 = 32767 before it is
        // refused, and long input cannot overflow. Leading zeros are harmless: "0000644" is still
        // 0644.
        if (value > 07777)
            return std::nullopt;
    }
    // A minus sign is accepted for zero alone: "-0" is 0, "-644" is nothing.
    if (negative && value != 0)
        return std::nullopt;
    return quint32(value);
}

void RemoteBrowser::chmod(RemoteNode &node)
{
    // A copy, because the node may leave the tree while the question is open.
    const RemoteFileInfo info = node.info;
    // Only the nine permission bits are offered: 0100644 & 0777 shows as 644. Where the server
    // reported no permissions the field starts at 644 too.
    const QString initial = info.permissions ? QString::number(*info.permissions & 0777, 8) : QStringLiteral("644");
    // The title names the entry as it is; it is not looked up for a translation.
    Alerts::NameQuestion question{QStringLiteral("Permisos de ") + LiteralText::isolatedLine(info.name),
                                  L("Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):"), initial};
    // The same parser judges the text here and converts the answer below, so the dialog cannot
    // accept a text that the conversion reads differently.
    question.refuse = [](const QString &text) {
        return parseMode(text) ? QString() : L("Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).");
    };
    const auto answer = Alerts::askName(question);
    if (!answer || answer->isEmpty())
        return;
    const auto mode = parseMode(*answer);
    if (!mode)
        return;
    run(L("No se pudo cambiar los permisos"), RemotePath::parent(info.path),
        [path = info.path, mode = *mode](RemoteFileSystem &client) { client.chmod(path, mode); });
}

void RemoteBrowser::remove(RemoteNode &node)
{
    // Copied before the dialog opens; the closure below takes its own copy for the time the
    // deletion runs.
    const RemoteFileInfo info = node.info;
    Alerts::Request request;
    request.kind = Alerts::Kind::choose;
    request.style = Alerts::Style::critical;
    request.title = info.isDirectory ? L("¿Eliminar del servidor la carpeta «%1» y todo su contenido?").arg(LiteralText::isolatedLine(info.name))
                                     : L("¿Eliminar «%1» del servidor?").arg(LiteralText::isolatedLine(info.name));
    request.message = L("Esta acción no se puede deshacer.");
    request.buttons = {L("Eliminar"), L("Cancelar")};
    // The index into `buttons` of the one that deletes. The check on the answer below compares
    // with the same 0, so a change of order has to change both.
    request.destructiveButton = 0;
    if (Alerts::run(request).button != 0)
        return;
    run(L("No se pudo eliminar"), RemotePath::parent(info.path), [info](RemoteFileSystem &client) {
        // A link to a folder goes as a link; its target stays.
        if (info.isDirectory && !info.isSymlink)
            client.deleteRecursively(info.path);
        else
            client.remove(info.path, false);
    });
}

void RemoteBrowser::uploadFiles(RemoteNode *into)
{
    // Taken before the panel opens: the files go to the site that was current when the user asked,
    // together with the folder worked out from it.
    const auto site = this->site();
    if (!site)
        return;
    const QString folder = targetFolder(into);
    FilePanels::OpenOptions options;
    options.files = true;
    options.folders = true;
    options.multiple = true;
    options.message = L("Elegí archivos o carpetas para subir a %1").arg(LiteralText::isolatedLine(folder));
    options.acceptLabel = L("Subir");
    const QStringList chosen = FilePanels::shared().chooseToOpen(options);
    if (chosen.isEmpty())
        return;
    // The panel ran an event loop: the row may be gone, its folder is kept.
    uploadTo(chosen, folder, *site);
}

// For paths that are already known, with the site given by the caller; only the folder is worked
// out here, and no panel opens.
void RemoteBrowser::upload(const QStringList &localPaths, RemoteNode *into, const RemoteSite &site)
{
    uploadTo(localPaths, targetFolder(into), site);
}

void RemoteBrowser::uploadTo(const QStringList &localPaths, const QString &folder, const RemoteSite &site)
{
    // Holds the folder's path and not its node, since a transfer can last longer than the node or
    // the browser.
    auto arrived = [self = QPointer<RemoteBrowser>(this), folder] {
        if (!self)
            return;
        // The receiving folder when it shows, else the whole root.
        self->refresh(self->folderNode(folder));
    };
    // One transfer per item, with its progress and cancel button in the transfers panel. What the
    // tree shows of the folder is what the user saw there: a file that differs is asked about.
    manager_.upload(localPaths, site, folder, arrived, seenBelow(folder));
}

// Walks the nodes already in the tree with a stack of its own and asks the server nothing. Each
// file found is recorded under its path with its stamp. If /www shows a.txt and a folder css that
// has no child list yet, the result holds /www/a.txt alone; a folder that is not listed gives an
// empty result.
TransferJobs::Clashes::Seen RemoteBrowser::seenBelow(const QString &folder) const
{
    TransferJobs::Clashes::Seen seen;
    const RemoteNode *start = listedFolder(folder);
    std::vector<const RemoteNode *> folders;
    if (start)
        folders.push_back(start);
    while (!folders.empty()) {
        const RemoteNode *at = folders.back();
        folders.pop_back();
        if (!at->children)
            continue;
        for (const auto &child : *at->children) {
            // Folders are walked but leave no entry of their own, so only files can be compared
            // later.
            if (child->info.isDirectory)
                folders.push_back(child.get());
            else
                seen.insert(child->info.path, RemoteDocumentTransfer::stampOf(child->info, child->info.size));
        }
    }
    return seen;
}

void RemoteBrowser::download(RemoteNode &node)
{
    const auto site = this->site();
    if (!site)
        return;
    // A copy, because the row may go while the panel is open.
    const RemoteFileInfo info = node.info;
    FilePanels::OpenOptions options;
    options.files = false;
    options.folders = true;
    options.multiple = false;
    options.message = L("Elegí dónde guardar «%1»").arg(LiteralText::isolatedLine(info.name));
    options.acceptLabel = L("Descargar aquí");
    const QStringList chosen = FilePanels::shared().chooseToOpen(options);
    if (chosen.isEmpty())
        return;
    // The transfer keeps every name the server gives inside the chosen folder.
    manager_.download({info}, *site, chosen.front());
}

// Turns a server path into a web address. With the base /var/www/ the path /var/www/a b.php loses
// /var/www and is added to the web URL as /a%20b.php. A path outside the base is kept whole, and
// the base "/" shortens to nothing, so nothing is stripped. The base itself becomes "/".
std::optional<QUrl> RemoteBrowser::webAddress(const QString &webURL, const QString &base, const QString &path)
{
    QString relative = path;
    // The base is a folder: /var/www strips itself from /var/www/x, never from /var/www2/x.
    const QString folder = base.endsWith(QLatin1Char('/')) ? base.chopped(1) : base;
    if (!folder.isEmpty() && (relative == folder || relative.startsWith(folder + QLatin1Char('/'))))
        relative = relative.mid(folder.size());
    QString web = webURL;
    if (web.endsWith(QLatin1Char('/')))
        web.chop(1);
    // The listed characters stay as they are. Those left out, such as ?, # and %, are encoded, so
    // a file name that contains one cannot start a query or a fragment.
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(relative, "/!$&'()*+,;=:@~-._"));
    if (!encoded.startsWith(QLatin1Char('/')))
        encoded.prepend(QLatin1Char('/'));
    // Strict mode rejects a malformed address instead of repairing it. The scheme is checked
    // apart, because a web URL entered without one can still parse as a valid relative URL.
    const QUrl url(web + encoded, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

void RemoteBrowser::openInBrowser(RemoteNode &node)
{
    const auto site = this->site();
    if (!site || site->webURL.isEmpty())
        return;
    // The site's own folder is the base when it has one, else the root of the tree. An address
    // that cannot be built opens nothing.
    const QString base = site->remotePath.isEmpty() ? rootPath_ : site->remotePath;
    if (const auto url = webAddress(site->webURL, base, node.info.path))
        UrlOpener::open(*url);
}
