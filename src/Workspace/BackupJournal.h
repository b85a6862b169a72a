#pragma once
// The journal beside a large document's backup: the edits made since that backup was written,
// appended as they come, so that a key typed costs a few bytes on disk rather than a rewrite of
// the whole text. "<ID>.journal" sits beside "<ID>.txt", which stays a whole text of its own
// (what earlier versions read).
//
// A journal names the backup it follows by that file's stamp (size, modification time, device
// and inode) as it was written: a backup rewritten since (a new file renamed into place, so a
// new inode) makes the journal stale, and it is not applied. Records follow the header, each
// with its length and a checksum; reading stops at the first one cut short or damaged (a kill
// in the middle of an append), keeping the edits before it.
//
// Header: "ZZJ1", then size, modified, device and inode as 64-bit little-endian numbers.
// Record: payload length (32 bits), payload (location, removed length as 64-bit numbers, then
// the inserted UTF-16 units), checksum of the payload (32 bits, FNV-1a).
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "Platform/SafeFile.h"
#include "Text/TextSnapshot.h"

namespace BackupJournal {

struct Edit {
    qint64 location = 0;
    qint64 removed = 0;
    QString inserted;
    friend bool operator==(const Edit &, const Edit &) = default;
};

QByteArray header(const SafeFile::Stamp &backup);
QByteArray records(const std::vector<Edit> &edits);

// `backupText` with the journal's edits applied, when `journal` follows the backup whose stamp
// is `backup`; none when it does not (stale, or not a journal at all). The edits go into the
// text's pieces: the backup's own units are never copied. `applied`, when given, gets how many
// of the journal's bytes were taken (all of them unless it ends cut short or damaged). Any thread.
std::optional<TextSnapshot> apply(const TextSnapshot &backupText, const SafeFile::Stamp &backup, const QByteArray &journal,
                                  qsizetype *applied = nullptr);

// "<ID>.journal" beside a backup file "<ID>.txt".
QString pathFor(const QString &backupPath);

}
