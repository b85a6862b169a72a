#pragma once
// Whether a file or folder the program reads code or texts from may be trusted: it and the
// folder holding it belong to root or to the user and nobody else may write to them (the
// user's own private group counts as the user). Links are followed: what is checked is what
// would be read.
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace OwnerCheck {
// Why `user` must not trust the regular file `file`: empty when it and its folder pass.
QString fileRefusal(const QString &file, uid_t user);
// Why `user` must not trust the folder `folder`: empty when it and the folder holding it pass.
QString folderRefusal(const QString &folder, uid_t user);
// Whether `user` may trust `path` itself (its folder not looked at): it belongs to root or to
// `user` and nobody else may write to it; `st` gets its status.
bool trusted(const QString &path, uid_t user, struct stat &st);
// Why `user` must not keep private files (unsaved text, secrets, scripts it runs) in
// `folder`: empty when it is a folder of `user`'s that nobody else may enter, and every folder
// above it, as named and as finally reached, belongs to root or to `user` and lets nobody else
// put another item in its place (others may write there only when it is sticky, as /tmp is).
// Links above are followed. A link at `folder` itself is followed too when it is `user`'s (or
// root's) and lies where nobody else may replace it, link after link, to the folder it leads to,
// which is then held to the whole rule; a link of anyone else's, or one that leads nowhere, is
// refused. `openFolder`, when given, gets the folder reached when the one thing wrong is that
// others may enter it though nobody else may change it: a folder of `user`'s that a mode of
// 0700 makes private.
QString privateFolderRefusal(const QString &folder, uid_t user, QString *openFolder = nullptr);
// The folder `folder` leads to: the links at its own name followed (privateFolderRefusal()),
// those above it left as named. `folder` itself when it is no link.
QString privateFolderOf(const QString &folder);
// Whether `group` is `user`'s own: their primary group, of their name, with nobody else in it.
bool groupIsPrivateTo(gid_t group, uid_t user);
}
