// A FileZilla "sitemanager.xml" as the import reads it into the site store (its passwords
// would go to the keyring, which the fuzz build does not reach): every site it adds is stored
// and loads again.
#include "fuzz/FuzzTarget.h"

#include <QFile>

#include "Remote/RemoteFileSystem.h"
#include "Remote/RemoteSiteStore.h"

ZUDEZAR_FUZZ_TARGET(filezilla_xml)
{
    const QString path = Fuzz::scratchFile(QStringLiteral("sitemanager.xml"), QByteArrayView(data, qsizetype(size)));
    const QString sites = Fuzz::scratchFile(QStringLiteral("imported-sites.json"), {});
    QFile::remove(sites);
    RemoteSiteStore store(sites);
    try {
        const int added = store.importFileZilla(path);
        Fuzz::check(added == store.sites().size(), "every added site is in the store");
    } catch (const RemoteError &) {
        return 0;
    }
    store.waitForWrites(); // sites.json is written on the store's queue
    RemoteSiteStore again(sites);
    Fuzz::check(again.sites() == store.sites(), "imported sites load again the same");
    return 0;
}
