// A "session.json" as the start reads it: a session of the right shape writes itself back as
// the same session, and what the restore asks of it (documents with backups, forgetting their
// unsaved state) works on any shape that loads.
#include "fuzz/FuzzTarget.h"

#include "Workspace/Session.h"

ZUDEZAR_FUZZ_TARGET(session_json)
{
    std::optional<SessionData> session =
        SessionData::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!session)
        return 0;
    const std::optional<SessionData> again = SessionData::fromJson(session->toJson());
    Fuzz::check(again && *again == *session, "a session writes itself back the same");
    const QSet<QUuid> ids = session->idsWithBackups();
    session->forgetUnsavedState(ids);
    Fuzz::check(session->idsWithBackups().isEmpty(), "forgetting leaves no document waiting for a backup");
    return 0;
}
