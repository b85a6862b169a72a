#pragma once
// How a failed write of a user's file is told when what failed is the file's place: the disk or
// folder it goes to cannot take it now (no permission, a read-only or full disk, the quota, its
// folder removed, a network disk gone or that lost the file, a disk error). Such a save is said
// by its cause and offers another place («Guardar como…»): the text is only in the tab. Every
// path that writes a user's file asks here, so they all name a cause the same way.
#include <QString>

#include <optional>

namespace SaveFailure {

struct Place {
    QString title;   // names the file: `name` as the caller shows it
    QString message; // what happened and what can be done
};

// The words for a write of the file `name` that failed with `error`; none when the failure is
// not its place's (the caller says it with the errno's text alone).
std::optional<Place> ofPlace(int error, const QString &name);

}
