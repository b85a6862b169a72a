// Remote documents and automatic uploads: opening through the cache, reloading, saving back
// with the conflict check, and mirroring saved local files.
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "Editor/PaneEditor.h"
#include "Editor/TextEncoding.h"
#include "Git/GitServices.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/RemoteCache.h"
#include "Remote/RemoteDocumentTransfer.h"
#include "Remote/RemoteManager.h"
#include "Remote/RemoteSiteStore.h"
#include "Settings/Preferences.h"
#include "Syntax/Languages.h"
#include "Workspace/Alerts.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

#include "Platform/Beep.h"

using RemoteDocumentTransfer::stampOf;

namespace {

QString firstLine(const QString &text)
{
    const auto pieces = QStringView(text).left(200).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.first().toString();
}

// A warning-style question; answers the index of the button pressed.
int askWarning(const QString &title, const QString &message, const QStringList &buttons)
{
    Alerts::Request request{};
    request.kind = Alerts::Kind::choose;
    request.style = Alerts::Style::warning;
    request.title = title;
    request.message = message;
    request.buttons = buttons;
    return Alerts::run(request).button;
}

// A change on the server since the stamp: another size, or a time more than a second later.
// Without a stamp any existing file counts as changed: nothing says it is the one opened.
bool conflicts(const std::optional<EditorDocument::RemoteStamp> &known, const RemoteFileInfo &server)
{
    if (!known)
        return true;
    if (server.size != known->size)
        return true;
    return server.modified && server.modified->isValid() && known->modified
           && server.modified->toMSecsSinceEpoch() > *known->modified + 1000;
}

}

// ---- Opening and reloading.

void RemoteManager::openFile(const QUuid &siteID, const QString &path, std::optional<qint64> line)
{
    const RemoteRef ref{siteID, path};
    auto goToLine = [this, line] {
        if (!line)
            return;
        MainQueue::async([this, line, alive = alive_] {
            if (!*alive)
                return;
            if (auto *editor = workspace_.activeEditor())
                if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
                    navigation->goToLine(*line, 0);
        });
    };
    for (const auto &document : workspace_.documents()) {
        if (document->remote() == ref) {
            workspace_.activate(document);
            goToLine();
            return;
        }
    }
    const auto site = siteFor(siteID);
    if (!site || opening_.contains(ref))
        return;
    opening_.insert(ref);
    const QString name = RemotePath::lastComponent(path);
    workspace_.showToast(L("Descargando %1…").arg(name));

    struct Download {
        std::optional<RemoteFileInfo> info;
        RemoteDocumentTransfer::Fetched fetched;
    };
    auto download = std::make_shared<Download>();
    auto fail = [this, name, ref](const QString &error) {
        opening_.remove(ref);
        workspace_.setToast(std::nullopt);
        Alerts::error(L("No se pudo abrir %1").arg(name), error);
    };
    client(*site, [=, this](const Connection &connection) {
        if (!connection.client)
            return fail(connection.error);
        const Client client = connection.client;
        offMain(
            [client, path, download] {
                try {
                    download->info = client->stat(path);
                } catch (const RemoteError &) {
                }
            },
            [=, this](const std::optional<QString> &) {
                if (download->info && download->info->size > sizeQuestionLimit) {
                    if (askWarning(name + QStringLiteral(" pesa ") + QLocale().formattedDataSize(qint64(download->info->size)),
                                   L("¿Descargarlo para editar?"), {L("Descargar"), L("Cancelar")}) != 0) {
                        opening_.remove(ref);
                        return;
                    }
                }
                offMain([client, ref, download, root = cacheRoot_, settings = TextCodec::Settings::current()] {
                            RemoteCache::Writer copy(ref.siteID, ref.path, root);
                            download->fetched = RemoteDocumentTransfer::fetch(*client, ref.path, copy, download->info,
                                                                              std::nullopt, settings);
                            copy.commitLater(download->fetched.stamp);
                        },
                        [=, this](const std::optional<QString> &error) {
                            if (error)
                                return fail(*error);
                            const DecodedText &decoded = download->fetched.decoded;
                            const auto stamp = download->fetched.stamp;
                            if (decoded.looksBinary) {
                                if (askWarning(name + QStringLiteral(" parece un archivo binario"),
                                               L("Si lo editás y guardás podés dañarlo."),
                                               {L("Abrir igualmente"), L("Cancelar")}) != 0) {
                                    opening_.remove(ref);
                                    return;
                                }
                            }
                            opening_.remove(ref);
                            const Language &language = Languages::detect(name, firstLine(decoded.text));
                            auto document = std::make_shared<EditorDocument>(
                                decoded.text, DocOrigin::remote(ref), language, decoded.encoding, decoded.lineEnding);
                            document->setRemoteStamp(stamp);
                            document->setReadOnly(decoded.looksBinary);
                            workspace_.add(document);
                            workspace_.setToast(std::nullopt);
                            goToLine();
                        });
            });
    });
}

void RemoteManager::reload(EditorDocument &document, const RemoteRef &ref,
                           const std::optional<TextEncodingOption> &encoding)
{
    const auto site = siteFor(ref.siteID);
    if (!site)
        return;
    QPointer<EditorDocument> doc(&document);
    document.setStatus(L("Descargando…"));
    document.setStatusBusy(true);
    auto fail = [doc](const QString &error) {
        if (!doc)
            return;
        doc->setStatusBusy(false);
        doc->setStatus(error);
        doc->setStatusIsError(true);
    };
    auto fetched = std::make_shared<RemoteDocumentTransfer::Fetched>();
    run(
        *site,
        [ref, fetched, encoding, root = cacheRoot_, settings = TextCodec::Settings::current()](RemoteFileSystem &client) {
            std::optional<RemoteFileInfo> info;
            try {
                info = client.stat(ref.path);
            } catch (const RemoteError &) {
            }
            RemoteCache::Writer copy(ref.siteID, ref.path, root);
            *fetched = RemoteDocumentTransfer::fetch(client, ref.path, copy, info, encoding, settings);
            copy.commitLater(fetched->stamp);
        },
        [=](const std::optional<QString> &error) {
            if (error)
                return fail(*error);
            if (!doc)
                return;
            const DecodedText &decoded = fetched->decoded;
            doc->replaceAllPreservingUndo(decoded.text, L("Recargar"));
            doc->setEncoding(decoded.encoding);
            doc->setLineEnding(decoded.lineEnding);
            doc->setRemoteStamp(fetched->stamp);
            doc->markSaved();
            doc->setStatus(std::nullopt);
            doc->setStatusBusy(false);
        });
}

std::optional<QString> RemoteManager::cachedText(const RemoteRef &ref) const
{
    const auto bytes = RemoteCache::read(ref.siteID, ref.path, cacheRoot_);
    if (!bytes)
        return std::nullopt;
    return TextCodec::decode(*bytes).text;
}

// ---- Saving back.

bool RemoteManager::upload(EditorDocument &document, std::function<void(bool)> done)
{
    const auto ref = document.remote();
    if (!ref)
        return false;
    const auto site = siteFor(ref->siteID);
    if (!site)
        return false;
    EditorDocument::TextToSave text;
    try {
        text = document.textToSave();
    } catch (const TextCodec::EncodeError &error) {
        const int answer = Alerts::choose(L("No se puede guardar en %1").arg(document.encoding().name), error.errorDescription(),
                                          {L("Guardar como UTF-8"), L("Cancelar")});
        if (answer != 0)
            return false;
        document.setEncoding(TextEncodingOption::utf8());
        return upload(document, std::move(done));
    }
    const qint64 version = document.editVersion();
    // Set before returning, so a quit right now sees the upload.
    document.setStatus(L("Subiendo a %1…").arg(site->name));
    document.setStatusBusy(true);
    document.setStatusIsError(false);
    startUpload(QPointer<EditorDocument>(&document), *site, *ref, std::move(text), version, std::move(done));
    return true;
}

void RemoteManager::startUpload(QPointer<EditorDocument> doc, const RemoteSite &site, const RemoteRef &ref,
                                const EditorDocument::TextToSave &text, qint64 version, std::function<void(bool)> done)
{
    const QString name = RemotePath::lastComponent(ref.path);
    auto job = [=, this](UploadSerializer::Finish finish) {
        auto failed = [=, this](const QString &error) {
            if (doc) {
                doc->setStatusBusy(false);
                doc->setStatus(L("Error al subir: %1").arg(error));
                doc->setStatusIsError(true);
            }
            workspace_.log(L("Error al subir %1: %2").arg(ref.path, error), true);
            Beep::play();
            finish({error, false});
        };
        auto stopped = [=] {
            if (doc) {
                doc->setStatus(std::nullopt);
                doc->setStatusBusy(false);
            }
            finish({std::nullopt, true});
        };
        auto write = [=, this](const Client &client) {
            auto stamp = std::make_shared<EditorDocument::RemoteStamp>();
            offMain(
                [client, text, ref, stamp, root = cacheRoot_] {
                    RemoteCache::Writer copy(ref.siteID, ref.path, root);
                    const quint64 sent = RemoteDocumentTransfer::send(*client, ref.path, text, copy);
                    std::optional<RemoteFileInfo> after;
                    try {
                        after = client->stat(ref.path);
                    } catch (const RemoteError &) {
                    }
                    // Without a second answer the size is known, the server's time is not.
                    *stamp = stampOf(after, sent);
                    copy.commitLater(*stamp);
                },
                [=, this](const std::optional<QString> &error) {
                    if (error)
                        return failed(*error);
                    if (doc) {
                        doc->setRemoteStamp(*stamp);
                        doc->setStatusBusy(false);
                        if (doc->editVersion() == version)
                            doc->markSaved();
                        doc->setStatus(L("Subido a %1").arg(site.name) + QStringLiteral(" ✓"));
                        MainQueue::after(uploadedStatusMs, [doc] {
                            if (doc && !doc->statusBusy() && !doc->statusIsError())
                                doc->setStatus(std::nullopt);
                        });
                    }
                    workspace_.log(L("Subido %1 a %2").arg(ref.path, site.name));
                    Q_EMIT fileWritten(site.id, ref.path);
                    finish({});
                });
        };
        if (doc) {
            // A job that waited behind another starts its own busy text again.
            doc->setStatus(L("Subiendo a %1…").arg(site.name));
            doc->setStatusBusy(true);
            doc->setStatusIsError(false);
        }
        client(site, [=, this](const Connection &connection) {
            if (!connection.client)
                return failed(connection.error);
            const Client client = connection.client;
            if (!Preferences::shared().checkRemoteConflicts() || !doc)
                return write(client);
            auto server = std::make_shared<std::optional<RemoteFileInfo>>();
            offMain(
                [client, path = ref.path, server] {
                    try {
                        *server = client->stat(path);
                    } catch (const RemoteError &) {
                    }
                },
                [=, this](const std::optional<QString> &) {
                    if (!doc || !*server || !conflicts(doc->remoteStamp(), **server))
                        return write(client);
                    const QString when = (*server)->modified && (*server)->modified->isValid()
                                             ? QLocale().toString((*server)->modified->toLocalTime(), QLocale::ShortFormat)
                                             : L("fecha desconocida");
                    const int answer = Alerts::choose(
                        L("%1 cambió en el servidor").arg(name),
                        L("Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?").arg(when),
                        {L("Sobrescribir"), L("Comparar"), L("Cancelar")});
                    if (answer == 0)
                        return write(client);
                    if (answer != 1)
                        return stopped();
                    auto serverText = std::make_shared<QString>();
                    offMain([client, path = ref.path, serverText, settings = TextCodec::Settings::current()] {
                                *serverText = RemoteDocumentTransfer::fetchText(*client, path, std::nullopt, settings).text;
                            },
                            [=](const std::optional<QString> &error) {
                                if (error)
                                    return failed(*error);
                                if (doc) {
                                    if (const auto &compare = WindowServices::shared().compare)
                                        compare(*serverText, L("Servidor") + QStringLiteral(": ") + name, doc->text(),
                                                QStringLiteral("Local: ") + name);
                                }
                                stopped();
                            });
                });
        });
    };
    uploads_.submit({ref.siteID, ref.path}, std::move(job), [done = std::move(done)](const UploadSerializer::Outcome &outcome) {
        if (done)
            done(outcome.ok());
    });
}

// ---- Automatic upload of saved local files.

std::optional<QString> RemoteManager::mirroredPath(const RemoteSite &site, const QString &localPath,
                                                   const QString &remoteHome)
{
    if (!site.autoUploadLocal || site.localPath.isEmpty())
        return std::nullopt;
    QString root = site.localPath;
    if (root == QStringLiteral("~") || root.startsWith(QStringLiteral("~/")))
        root = QDir::homePath() + root.mid(1);
    // "/srv/site/" names the same folder as "/srv/site".
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    const QString prefix = root == QStringLiteral("/") ? root : root + QLatin1Char('/');
    if (!localPath.startsWith(prefix) || localPath.size() == prefix.size())
        return std::nullopt;
    return RemotePath::join(remoteHome, localPath.mid(prefix.size()));
}

void RemoteManager::localFileSaved(const QString &path)
{
    for (const RemoteSite &site : store_.sites()) {
        const auto relativeTarget = mirroredPath(site, path, QString());
        if (!relativeTarget)
            continue;
        const QString relative = *relativeTarget;
        home(site, [this, site, path, relative](const HomeResult &base) {
            if (!base.folder) {
                workspace_.log(L("No se pudo subir %1 a %2: %3").arg(relative, site.name, base.error), true, true);
                return;
            }
            const QString target = RemotePath::join(*base.folder, relative);
            uploadLocal(site, path, target, relative);
        });
    }
}

void RemoteManager::uploadLocal(const RemoteSite &site, const QString &localPath, const QString &remotePath,
                                const QString &shown)
{
    auto job = [=, this](UploadSerializer::Finish finish) {
        run(
            site,
            [localPath, remotePath](RemoteFileSystem &client) {
                // The bytes on disk when the job runs: the newest save wins.
                RemoteDocumentTransfer::sendFile(client, localPath, remotePath);
            },
            [=](const std::optional<QString> &error) { finish({error, false}); });
    };
    uploads_.submit({site.id, remotePath}, std::move(job), [=, this](const UploadSerializer::Outcome &outcome) {
        if (outcome.error) {
            workspace_.log(L("No se pudo subir %1 a %2: %3").arg(shown, site.name, *outcome.error), true, true);
            return;
        }
        Q_EMIT fileWritten(site.id, remotePath);
        workspace_.showToast(L("Subido a %1").arg(site.name) + QStringLiteral(": ") + shown);
        workspace_.log(L("Despliegue") + QStringLiteral(": %1 → %2:%3").arg(shown, site.name, remotePath));
    });
}

void RemoteManager::upload(const QStringList &localPaths, const QUuid &siteID, const QString &remoteFolder)
{
    const auto site = siteFor(siteID);
    if (!site)
        return;
    upload(localPaths, *site, remoteFolder);
}

// ---- Wiring.

void RemoteManager::install()
{
    FileServices &files = FileServices::shared();
    files.upload = [this](EditorDocument &document, std::function<void(bool)> done) {
        return upload(document, std::move(done));
    };
    files.reloadRemote = [this](EditorDocument &document, const RemoteRef &ref,
                                const std::optional<TextEncodingOption> &encoding) { reload(document, ref, encoding); };
    files.siteExists = [this](const QUuid &id) { return store_.site(id).has_value(); };
    files.cachedRemoteText = [this](const RemoteRef &ref) { return cachedText(ref); };
    files.cachedRemoteStamp = [this](const RemoteRef &ref) { return RemoteCache::readStamp(ref.siteID, ref.path, cacheRoot_); };
    workspace_.hooks.openRemoteFile = [this](const RemoteRef &ref) { openFile(ref.siteID, ref.path); };
    GitServices::shared().localFileSaved = [this](const QString &path) { localFileSaved(path); };
    WindowServices::shared().remote = this;
}
