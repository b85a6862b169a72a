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
// Whether `group` is `user`'s own: their primary group, of their name, with nobody else in it.
bool groupIsPrivateTo(gid_t group, uid_t user);
}
