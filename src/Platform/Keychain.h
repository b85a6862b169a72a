#pragma once
// The program's secrets (site passwords, the GitHub token) live in the user's keyring through
// the Secret Service, never in our files. Items are generic passwords with the attributes
// "service" and "account" in the default collection, labelled "ZudeZAR " + account.
// Synchronous and usable from any thread: libsecret's blocking calls need no event loop. Both
// functions may block while the keyring asks the user to unlock it.
//
// When the keyring does not take a secret (no Secret Service running, say), the secret is
// kept in memory for the rest of the session and `set` says so, so that its caller can tell
// the user rather than ask again later as if nothing had been saved.
#include <QString>

#include <optional>

namespace Keychain {

inline constexpr const char *defaultService = "dev.quorsoft.zudezar";

// The text stored for `account`: what this session kept when the keyring refused it, else the
// keyring's item; none when there is neither, the keyring refuses, or the data is not UTF-8.
std::optional<QString> get(const QString &account);

// Replaces the item: removes it, then stores `value` when it is present and not empty. False
// when the keyring would not store it: `value` is then kept for this session only.
bool set(const std::optional<QString> &value, const QString &account);

// The title of what the user is told when `set` kept a secret for this session only.
QString sessionOnlyTitle();

// The service every item is filed under. Tests give each program a service of its own, since
// they share one keyring.
QString service();
void setService(const QString &service);

// The D-Bus name the Secret Service is reached at; empty: the session's own. Tests name one
// that nobody owns, as on a desktop where no keyring runs, while no keyring call is under way.
void setBusName(const QString &name);

}
