// A backup's journal as the start reads it (after the header that ties it to its backup, so
// that the records are reached): any bytes give a text or nothing, never a crash or a read past
// the end, and edits written as records come back as the same text.
#include "fuzz/FuzzTarget.h"

#include "Text/TextSnapshot.h"
#include "Workspace/BackupJournal.h"

ZUDEZAR_FUZZ_TARGET(backup_journal)
{
    const SafeFile::Stamp stamp{12, 1700000000000000000, 2049, 77};
    const TextSnapshot base(QStringLiteral("hola\nmundo\n"));
    const QByteArray records(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<TextSnapshot> text = BackupJournal::apply(base, stamp, BackupJournal::header(stamp) + records);
    Fuzz::check(text.has_value(), "a journal that follows its backup always gives a text");

    // The same bytes read as edits of their own, written and read back.
    std::vector<BackupJournal::Edit> edits;
    TextSnapshot expected = base;
    for (size_t i = 0; i + 2 < size && edits.size() < 16; i += 3) {
        const qint64 location = data[i] % (expected.length() + 1);
        const qint64 removed = data[i + 1] % (expected.length() - location + 1);
        const QString inserted = QString(QChar(0x20 + data[i + 2] % 0x5E));
        edits.push_back({location, removed, inserted});
        expected = expected.replaced(TextRange(location, removed), TextSnapshot(inserted));
    }
    const std::optional<TextSnapshot> again =
        BackupJournal::apply(base, stamp, BackupJournal::header(stamp) + BackupJournal::records(edits));
    Fuzz::check(again && again->toString() == expected.toString(), "edits written as records come back as the same text");
    return 0;
}
