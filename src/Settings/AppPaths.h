#pragma once
// The per-user folders and files of the application, computed once and created on first use,
// private to their owner (0700).
#include <QString>

namespace AppPaths {
// $XDG_DATA_HOME/ZudeZAR (default ~/.local/share/ZudeZAR).
QString support();
// support()/Backups.
QString backups();
// $XDG_CACHE_HOME/dev.quorsoft.zudezar.
QString cache();
// cache()/Remote.
QString remoteCache();
// support()/askpass.sh, installed from the resources with mode 0755.
QString askpass();

// The folder that holds the application's resources (askpass.sh, js/), or empty.
QString resourcesDir();
// Installs `resource` as `destination` when missing or different, then sets 0755.
// Failures are ignored; answers the destination. A missing resource installs nothing.
QString installAskpass(const QString &resource, const QString &destination);
}
