#pragma once
// The text tools, encoders and decoders, digests and inserters of the command table. Each runs
// on the active editor and does nothing without one; every edit goes through the code view's
// selection transform (one undo step, refused by a read-only document) or its insertion at
// the caret.
#include <QCryptographicHash>
#include <QString>

#include <functional>
#include <optional>

#include "Text/TextRange.h"

class QDateTime;
struct CommandServices;
class TextSnapshot;
class Workspace;

namespace Actions {

// Gives the rows "text.*", "enc.*", "hash.*" and "insert.*" their actions over `workspace`.
void installTextCommands(CommandServices &services, Workspace &workspace);

// Decodes every target of the selection transform with `decoder` as one undo step named
// `name`, a long text on a worker. A target that does not decode keeps its text; once the edit
// is in place (after the command has returned), one alert says the text is not valid `name`,
// however many targets failed; none when the decoding is stopped. `decoder` reads a target's
// range of the text where its pieces lie.
void decode(Workspace &workspace, const QString &name,
            const std::function<std::optional<QString>(const TextSnapshot &, TextRange)> &decoder);

// Digests (the UTF-8 bytes of) the primary selection, or the whole text when it is empty, puts
// the digest on the clipboard, shows its start in a toast and logs it whole. A long text is
// digested on a worker, from the text as it was asked for, with the document's busy status.
void hash(Workspace &workspace, const QString &name, QCryptographicHash::Algorithm algorithm);

// Inserts the current local date and time in `pattern` (QDateTime's pattern letters) at the
// caret: Gregorian calendar and ASCII digits, whatever the user's locale.
void insertDate(Workspace &workspace, const QString &pattern);
// The text insertDate() inserts for `moment`.
QString formatDate(const QDateTime &moment, const QString &pattern);

}
