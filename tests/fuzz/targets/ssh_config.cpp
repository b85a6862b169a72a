// The user's ~/.ssh/config as the import reads it: one site per Host block, then only those
// that could connect are added to the store.
#include "fuzz/FuzzTarget.h"

#include <QFile>

#include "Remote/RemoteSiteStore.h"
#include "Remote/SSHConfigImport.h"

ZUDEZAR_FUZZ_TARGET(ssh_config)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<RemoteSite> hosts = SSHConfigImport::hosts(text);
    for (const RemoteSite &site : hosts)
        Fuzz::check(site.port >= 1 && site.port <= 65535, "a host's port is a port");
    const QString sites = Fuzz::scratchFile(QStringLiteral("ssh-sites.json"), {});
    QFile::remove(sites);
    RemoteSiteStore store(sites);
    const int added = SSHConfigImport::addNew(store, hosts);
    Fuzz::check(added == store.sites().size(), "every added host is in the store");
    for (const RemoteSite &site : store.sites())
        Fuzz::check(site.validationError().isEmpty(), "an added host can connect");
    return 0;
}
