#pragma once
// Variables the program sets in its own environment for its own use (the preview engine's
// flags and sandbox, the X platform's OpenGL choice, the keyring's bus), kept apart from the
// environment its children get.
//
// Invariants:
// - Every change the program makes to its own environment goes through set() or unset(), so
//   that the value the variable had before the first change (or its absence) is remembered.
// - userValues() gives each such variable as it was before the program first changed it, and
//   ChildEnvironment::inherited() puts it back so in the environment every child starts from:
//   a weakened sandbox or a flag meant for our engine never reaches a shell, a task, git, ssh
//   or a browser started from them, and a value the user already had reaches them as the user
//   had it. Variables changed by anyone else (a test
//   standing in for the user's environment) pass as they are.
#include <QByteArray>

#include <map>
#include <optional>

namespace OwnEnvironment {

void set(const QByteArray &name, const QByteArray &value);
void unset(const QByteArray &name);

// The variables changed through here, each with the value it had before (none: it was unset).
std::map<QByteArray, std::optional<QByteArray>> userValues();

}
