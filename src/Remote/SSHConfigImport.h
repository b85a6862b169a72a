#pragma once
// Sites from the user's ssh client configuration: one SFTP site per Host block, reached under
// its Host name with the agent, so ssh itself applies the rest of the user's configuration.
#include <QList>
#include <QString>

#include "Remote/RemoteSite.h"

class RemoteSiteStore;

namespace SSHConfigImport {

// Every Host block of the text as a site, in file order: name = the whole Host value, host =
// its first space-separated word, port/user/key from later Port, User and IdentityFile lines.
// Other keywords (HostName, Match, Include…) are ignored. A port that is no number in 1–65535
// gives 22; "Keyword = value" loses the "=" like "Keyword=value".
QList<RemoteSite> hosts(const QString &text);

// Stores the hosts the store does not hold yet (same host and user), skipping patterns ("*")
// and hosts that could never connect (an address or user ssh would take for an option);
// answers how many were added.
int addNew(RemoteSiteStore &store, const QList<RemoteSite> &hosts);

// The file ~/.ssh/config as text; none when it is missing, unreadable or not UTF-8.
std::optional<QString> readUserConfig();

}
