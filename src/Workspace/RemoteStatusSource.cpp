/*
 * The base source answers a start-folder lookup with an error at once, inside the call itself.
 */
#include "Workspace/RemoteStatusSource.h"

#include "Platform/Localization.h"

void RemoteStatusSource::home(const QUuid &siteID, std::function<void(const HomeResult &)> done)
{
    Q_UNUSED(siteID);
    if (done)
        done({std::nullopt, L("No hay ningún servidor configurado con ese identificador.")});
}

RemoteStatusSource &RemoteStatusSource::inert()
{
    // Created on first use and never deleted, so no destructor runs at exit.
    static RemoteStatusSource *source = new RemoteStatusSource;
    return *source;
}
