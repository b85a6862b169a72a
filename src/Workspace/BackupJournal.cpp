#include "Workspace/BackupJournal.h"

#include <QtEndian>

#include <cstring>

#include "Text/TextSnapshot.h"

namespace BackupJournal {

namespace {

constexpr char magic[] = "ZZJ1";
constexpr qsizetype magicBytes = 4;
constexpr qsizetype headerBytes = magicBytes + 4 * 8;
constexpr qsizetype fixedPayload = 16;

void put64(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 checksum(const char *data, qsizetype size)
{
    quint32 hash = 2166136261u;
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= quint8(data[i]);
        hash *= 16777619u;
    }
    return hash;
}

}

QByteArray header(const SafeFile::Stamp &backup)
{
    QByteArray out(magic, magicBytes);
    put64(out, quint64(backup.size));
    put64(out, quint64(backup.modified));
    put64(out, backup.device);
    put64(out, backup.inode);
    return out;
}

QByteArray records(const std::vector<Edit> &edits)
{
    QByteArray out;
    for (const Edit &edit : edits) {
        QByteArray payload;
        put64(payload, quint64(edit.location));
        put64(payload, quint64(edit.removed));
        payload.append(reinterpret_cast<const char *>(edit.inserted.utf16()), edit.inserted.size() * 2);
        put32(out, quint32(payload.size()));
        out += payload;
        put32(out, checksum(payload.constData(), payload.size()));
    }
    return out;
}

std::optional<TextSnapshot> apply(const TextSnapshot &backupText, const SafeFile::Stamp &backup, const QByteArray &journal,
                                  qsizetype *applied)
{
    if (journal.size() < headerBytes || journal.left(headerBytes) != header(backup))
        return std::nullopt;
    // Edits go into the piece table, each O(log n): a long journal over a large text never
    // moves the whole text per edit.
    TextSnapshot text = backupText;
    const char *data = journal.constData();
    qsizetype at = headerBytes;
    while (journal.size() - at >= 4) {
        const qsizetype length = qFromLittleEndian<quint32>(data + at);
        if (length < fixedPayload || length % 2 != 0 || journal.size() - at - 4 < length + 4)
            break; // cut short by a kill in the middle of an append
        const char *payload = data + at + 4;
        if (qFromLittleEndian<quint32>(payload + length) != checksum(payload, length))
            break;
        const qint64 location = qint64(qFromLittleEndian<quint64>(payload));
        const qint64 removed = qint64(qFromLittleEndian<quint64>(payload + 8));
        if (location < 0 || removed < 0 || location > text.length() || removed > text.length() - location)
            break;
        QString inserted(qsizetype((length - fixedPayload) / 2), Qt::Uninitialized);
        std::memcpy(inserted.data(), payload + fixedPayload, size_t(length - fixedPayload));
        text = text.replaced(TextRange(location, removed), TextSnapshot(inserted));
        at += 4 + length + 4;
    }
    if (applied)
        *applied = at;
    return text;
}

QString pathFor(const QString &backupPath)
{
    QString path = backupPath;
    if (path.endsWith(QLatin1String(".txt")))
        path.chop(4);
    return path + QStringLiteral(".journal");
}

}
