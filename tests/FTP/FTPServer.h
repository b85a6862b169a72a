#pragma once
// The pyftpdlib servers of this test program, started on first use and kept for the whole run:
// plain FTP, FTP without MLSD, explicit and implicit FTPS with a certificate made for the run,
// plain FTP that takes at most two connections from one address, and plain FTP with a fault:
// names starting with "." refused for writing (also with no STAT, or every STAT refused with 550), no RNFR/RNTO,
// no SITE CHMOD, writes of names starting with "." refused as a full disk (452), uploads cut after their first MiB,
// uploads that keep only their first MiB yet end with 226, MLSD of folders named endless-line,
// endless-lines or stalling that never ends; plain FTP whose clock is an hour behind or ahead,
// one that lists every owner and group as "ftp" (vsftpd's hide_ids), one that refuses DELE,
// RNFR and RNTO, and one taking two connections at most that stops sending or taking the data of
// anything named "stalling…" (a listing after three lines, a download after 64 KiB, an upload
// once it has 64 KiB) and holds its connection.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "Remote/RemoteSite.h"

namespace FTPTesting {

// explicitTLS and implicitTLS speak TLS 1.2 at most; tls13 is explicit TLS with TLS 1.3.
enum class Server { plain, noMLSD, explicitTLS, implicitTLS, tls13, limited, noDotFiles, noDotFilesNoStat, noDotFilesStatRefused, noRename, noChmod, fullDisk, cutting, shortening, shorteningTLS, hostile, clockBehind, clockAhead, hiddenIds, noDelete, stalls };

inline const QString password = QStringLiteral("s3creta ñ");
inline const QString readerPassword = QStringLiteral("lectura");

// The local folder the servers serve as "/".
QString servedRoot();
int port(Server server);
// A site for "ana" (everything allowed) on `server`; TLS certificates accepted.
RemoteSite site(Server server, const QString &user = QStringLiteral("ana"));
// A fresh empty folder under the served root; its remote path.
QString scratchFolder();

// The commands the servers have received so far ("plain MLSD", "nomlsd LIST -a", ...).
class CommandLog
{
public:
    CommandLog(); // starts counting from now
    QStringList commands() const;
    // The commands of `server` whose verb is one of `verbs`.
    QStringList commands(const QString &server, const QStringList &verbs) const;

private:
    qint64 start_;
};

}
