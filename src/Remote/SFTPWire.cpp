/*
 * Builds and parses the big-endian binary messages of SFTP and turns server replies into values or
 * RemoteError exceptions. Writer appends integers and length-prefixed byte strings to a buffer,
 * and frame puts the total length in front of a finished payload. Reader walks a received body
 * with a cursor, checking what remains before each read, so fields must be read in wire order.
 * Reply helpers look for a status error first and only then check the packet type; infoOf converts
 * decoded attributes into a directory entry.
 */
#include "Remote/SFTPWire.h"

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"

#include <QtEndian>

namespace SFTPWire {

void incomplete()
{
    throw RemoteError(L("Respuesta SFTP incompleta"));
}

void unexpected()
{
    throw RemoteError(L("Respuesta SFTP inesperada"));
}

void Writer::u32(std::uint32_t v)
{
    char b[4];
    qToBigEndian(v, b);
    data.append(b, 4);
}

void Writer::u64(std::uint64_t v)
{
    char b[8];
    qToBigEndian(v, b);
    data.append(b, 8);
}

void Writer::bytes(const char *b, qsizetype size)
{
    u32(std::uint32_t(size));
    data.append(b, size);
}

void Writer::bytes(const QByteArray &b)
{
    bytes(b.constData(), b.size());
}

void Reader::need(std::uint64_t count, std::uint64_t each) const
{
    // Dividing what remains, rather than multiplying count by each, cannot overflow. With 20 bytes
    // left and each at 8, a count of 2 passes and 3 throws.
    if (each != 0 && count > std::uint64_t(remaining()) / each)
        incomplete();
}

std::uint32_t Reader::u32()
{
    if (remaining() < 4)
        incomplete();
    const auto v = qFromBigEndian<std::uint32_t>(data_.constData() + pos_);
    pos_ += 4;
    return v;
}

std::uint64_t Reader::u64()
{
    if (remaining() < 8)
        incomplete();
    const auto v = qFromBigEndian<std::uint64_t>(data_.constData() + pos_);
    pos_ += 8;
    return v;
}

QByteArray Reader::bytes()
{
    const std::uint32_t n = u32();
    if (n > std::uint64_t(remaining()))
        incomplete();
    // This constructor makes a deep copy, so the result does not depend on the reader's buffer.
    QByteArray b(data_.constData() + pos_, qsizetype(n));
    pos_ += n;
    return b;
}

Attrs readAttrs(Reader &r)
{
    Attrs a;
    const std::uint32_t flags = r.u32();
    if (flags & Flag::size)
        a.size = r.u64();
    if (flags & Flag::uidgid) {
        a.uid = r.u32();
        a.gid = r.u32();
    }
    if (flags & Flag::permissions)
        a.permissions = r.u32();
    if (flags & Flag::acmodtime) {
        // The access time is discarded, but must be read to bring the cursor to the modification
        // time.
        r.u32();
        a.mtime = r.u32();
    }
    if (flags & Flag::extended) {
        const std::uint32_t count = r.u32();
        // Each pair takes at least 8 bytes, two empty strings with their 4-byte lengths, so an
        // impossible count fails before the loop.
        r.need(count, 8);
        for (std::uint32_t i = 0; i < count; ++i) {
            r.bytes();
            r.bytes();
        }
    }
    return a;
}

std::optional<RemoteError> statusError(const Packet &p, const std::optional<QString> &path)
{
    if (!p.is(T::status))
        return std::nullopt;
    Reader r(p.body);
    // Stays in force if the body is too short to hold a code. If only the message fails to parse,
    // the code already read is kept and the message stays empty.
    std::uint32_t code = Status::failure;
    QString message;
    try {
        code = r.u32();
        message = r.str();
    } catch (const RemoteError &) {
    }
    if (code == Status::ok)
        return std::nullopt;
    // The path is a name among the program's words: one line, isolated.
    const QString suffix = path ? QStringLiteral(" (") + LiteralText::isolatedLine(*path) + u')' : QString();
    switch (code) {
    case Status::eof: return RemoteError(L("Fin de archivo"));
    case Status::noSuchFile: return RemoteError(L("No existe el archivo o la carpeta") + suffix);
    case Status::permissionDenied: return RemoteError(L("Permiso denegado") + suffix);
    default:
        return RemoteError((message.isEmpty() ? L("El servidor rechazó la operación") : message) + suffix);
    }
}

void expectOK(const Packet &p, const QString &path)
{
    if (auto error = statusError(p, path))
        throw *error;
    // statusError returns nothing both for an OK status and for a packet of another type, so the
    // type still has to be checked.
    if (!p.is(T::status))
        unexpected();
}

QByteArray handle(const Packet &p, const QString &path)
{
    if (auto error = statusError(p, path))
        throw *error;
    // An OK status also ends here, since it carries no handle.
    if (!p.is(T::handle))
        unexpected();
    Reader r(p.body);
    return r.bytes();
}

std::optional<std::uint32_t> linksOfLongName(const QByteArray &longName)
{
    // The type letter and nine permission letters, maybe a mark of extra rights ("+", "@", "."),
    // then blanks and the count.
    constexpr qsizetype modeLength = 10;
    if (longName.size() <= modeLength || !QByteArrayView("-dlpcbsD").contains(longName[0]))
        return std::nullopt;
    for (qsizetype i = 1; i < modeLength; ++i)
        if (!QByteArrayView("-rwxsStTlL").contains(longName[i]))
            return std::nullopt;
    qsizetype at = modeLength;
    // The size check above guarantees at least 11 characters, so this index is valid.
    if (QByteArrayView("+@.").contains(longName[at]))
        ++at;
    const qsizetype blanks = at;
    while (at < longName.size() && longName[at] == ' ')
        ++at;
    if (at == blanks)
        return std::nullopt;
    std::uint64_t count = 0;
    const qsizetype digits = at;
    for (; at < longName.size() && longName[at] >= '0' && longName[at] <= '9'; ++at) {
        count = count * 10 + std::uint64_t(longName[at] - '0');
        // Checked after every digit, so the 64-bit count cannot overflow however long the digit
        // run is.
        if (count > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // A blank must follow the digits, so a count cut off by the end of the text is refused, as is
    // zero.
    if (at == digits || count == 0 || at == longName.size() || longName[at] != ' ')
        return std::nullopt;
    return std::uint32_t(count);
}

QByteArray frame(const QByteArray &payload)
{
    QByteArray f;
    f.reserve(payload.size() + 4);
    char b[4];
    // The length excludes its own 4 bytes: a 5-byte payload gives a 9-byte frame starting 00 00 00
    // 05.
    qToBigEndian(std::uint32_t(payload.size()), b);
    f.append(b, 4);
    f.append(payload);
    return f;
}

RemoteFileInfo infoOf(const QString &name, const QString &path, const Attrs &a)
{
    RemoteFileInfo info;
    info.name = name;
    info.path = path;
    // An unreported size becomes 0, the same as an empty file.
    info.size = a.size.value_or(0);
    if (a.mtime)
        info.modified = QDateTime::fromSecsSinceEpoch(qint64(*a.mtime), Qt::UTC);
    if (a.permissions) {
        // Keeps the low 12 bits, dropping the file type: octal 100644 becomes 644.
        info.permissions = *a.permissions & 0xFFF;
        const quint32 type = *a.permissions & fileTypeMask;
        info.isDirectory = type == typeDirectory;
        // Servers that send no type leave it 0: taken for a file.
        info.isSpecial = type != 0 && type != typeRegular && type != typeDirectory && type != typeLink;
    }
    return info;
}

}
