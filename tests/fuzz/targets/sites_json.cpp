// A "sites.json" as the site store loads it at start; a store that loaded sites writes them
// back after a change, and what it wrote loads as the same sites.
#include "fuzz/FuzzTarget.h"

#include "Remote/RemoteSiteStore.h"

ZUDEZAR_FUZZ_TARGET(sites_json)
{
    const QString path = Fuzz::scratchFile(QStringLiteral("sites.json"), QByteArrayView(data, qsizetype(size)));
    RemoteSiteStore store(path);
    (void)store.groups();
    if (store.sites().isEmpty())
        return 0;
    for (const RemoteSite &site : store.sites())
        (void)site.validationError();
    store.save(store.sites().first());
    store.waitForWrites(); // sites.json is written on the store's queue
    RemoteSiteStore again(path);
    Fuzz::check(again.sites() == store.sites(), "written sites load as the same sites");
    return 0;
}
