// What an SFTP server sends, through the whole client: the ssh child (here a shell that prints
// the input and ends), the I/O thread that cuts frames, the handshake and its extensions, and
// the replies of a session that connects, finds its home, lists a folder, asks about a file,
// reads it and saves it. Requests are numbered from 1 in that order, so a reply that fits one
// is the next frame of the input.
#include "fuzz/FuzzTarget.h"

#include <QTemporaryFile>

#include <thread>

#include "Remote/SFTPClient.h"

ZUDEZAR_FUZZ_TARGET(sftp_packets)
{
    QTemporaryFile server;
    if (!server.open())
        return 0;
    server.write(reinterpret_cast<const char *>(data), qint64(size));
    server.flush();

    RemoteSite site;
    site.host = QStringLiteral("example.com");
    site.user = QStringLiteral("ana");
    site.auth = RemoteAuth::agent;
    // The client's requests go to a shell that never reads them.
    SFTPClient client(site, {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec cat \"$0\""), server.fileName()}, {}});
    // Clients block and belong off the main thread.
    std::thread([&] {
        try {
            client.connect();
            (void)client.home();
            (void)client.list(QStringLiteral("/srv"));
            (void)client.stat(QStringLiteral("/srv/a.txt"));
            (void)client.read(QStringLiteral("/srv/a.txt"));
            // A save that must know of other names reads the folder's long names.
            const QByteArray text("new");
            RemoteFileSystem::Source source = RemoteFileSystem::sourceOf(text);
            source.wholeOrNothing = true;
            (void)client.upload(QStringLiteral("/srv/a.txt"), source);
        } catch (const RemoteError &) {
        }
        client.close();
    }).join();
    return 0;
}
