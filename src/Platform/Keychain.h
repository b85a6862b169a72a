#pragma once
// The program's secrets (site passwords, the GitHub token) live in the user's keyring through
// the Secret Service, never in our files. Items are generic passwords with the attributes
// "service" and "account" in the default collection, labelled "ZudeZAR " + account.
// Synchronous and usable from any thread: libsecret's blocking calls need no event loop. Both
// functions may block while the keyring asks the user to unlock it, and report no failure.
#include <QString>

#include <optional>

namespace Keychain {

inline constexpr const char *defaultService = "dev.quorsoft.zudezar";

// The text stored for `account`; none when there is no item, the keyring refuses, or the data
// is not UTF-8.
std::optional<QString> get(const QString &account);

// Replaces the item: removes it, then stores `value` when it is present and not empty.
void set(const std::optional<QString> &value, const QString &account);

// The service every item is filed under. Tests give each program a service of its own, since
// they share one keyring.
QString service();
void setService(const QString &service);

}
