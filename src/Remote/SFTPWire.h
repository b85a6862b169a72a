#pragma once
// The byte level of SFTP version 3: packet types, the request builder, the reply reader, the
// attribute block and the reading of STATUS and HANDLE replies. Pure computation on buffers.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include "Remote/RemoteFileSystem.h"

namespace SFTPWire {

// Packet types. Received type bytes stay raw (Packet::type) and are compared with these.
enum class T : std::uint8_t {
    init = 1,
    version = 2,
    open = 3,
    close = 4,
    read = 5,
    write = 6,
    lstat = 7,
    fstat = 8,
    setstat = 9,
    fsetstat = 10,
    opendir = 11,
    readdir = 12,
    remove = 13,
    mkdir = 14,
    rmdir = 15,
    realpath = 16,
    stat = 17,
    rename = 18,
    extended = 200,
    status = 101,
    handle = 102,
    data = 103,
    name = 104,
    attrs = 105,
    extendedReply = 201,
};

inline constexpr std::uint8_t raw(T t) { return std::uint8_t(t); }

namespace Flag {
inline constexpr std::uint32_t size = 0x1;
inline constexpr std::uint32_t uidgid = 0x2;
inline constexpr std::uint32_t permissions = 0x4;
inline constexpr std::uint32_t acmodtime = 0x8;
inline constexpr std::uint32_t extended = 0x80000000;
}

namespace Open {
inline constexpr std::uint32_t read = 0x1;
inline constexpr std::uint32_t write = 0x2;
inline constexpr std::uint32_t create = 0x8;
inline constexpr std::uint32_t truncate = 0x10;
inline constexpr std::uint32_t exclusive = 0x20;
}

namespace Status {
inline constexpr std::uint32_t ok = 0;
inline constexpr std::uint32_t eof = 1;
inline constexpr std::uint32_t noSuchFile = 2;
inline constexpr std::uint32_t permissionDenied = 3;
inline constexpr std::uint32_t failure = 4;
}

inline constexpr std::uint32_t fileTypeMask = 0xF000;
inline constexpr std::uint32_t typeLink = 0xA000;
inline constexpr std::uint32_t typeDirectory = 0x4000;
inline constexpr std::uint32_t typeRegular = 0x8000;

// The largest frame we accept, as OpenSSH's own client: 256 KiB.
inline constexpr std::uint32_t maxFrame = 262144;

// One reply that carries a request id.
struct Packet {
    std::uint8_t type = 0;
    QByteArray body; // after the type byte and the id
    bool is(T t) const { return type == raw(t); }
};

// A request being built.
class Writer
{
public:
    QByteArray data;
    void u8(std::uint8_t v) { data.append(char(v)); }
    void u32(std::uint32_t v);
    void u64(std::uint64_t v);
    void bytes(const QByteArray &b);
    void bytes(const char *b, qsizetype size);
    // A path or text: its bytes as RemotePath::toBytes gives them (UTF-8, escaped bytes restored).
    void str(const QString &text) { bytes(RemotePath::toBytes(text)); }
};

// A cursor over a reply body. Every read throws RemoteError("Respuesta SFTP incompleta") when
// fewer bytes remain than it needs, before allocating anything.
class Reader
{
public:
    explicit Reader(const QByteArray &data) : data_(data) {}
    std::uint32_t u32();
    std::uint64_t u64();
    QByteArray bytes();
    // Text: UTF-8, else ISO Latin-1.
    QString str() { return RemotePath::displayName(bytes()); }
    qsizetype remaining() const { return data_.size() - pos_; }
    qsizetype pos() const { return pos_; }
    // Throws unless `count` items of at least `each` bytes can follow.
    void need(std::uint64_t count, std::uint64_t each) const;

private:
    const QByteArray &data_;
    qsizetype pos_ = 0;
};

[[noreturn]] void incomplete();
[[noreturn]] void unexpected();

struct Attrs {
    std::optional<std::uint64_t> size;
    std::optional<std::uint32_t> uid;
    std::optional<std::uint32_t> gid;
    std::optional<std::uint32_t> permissions; // all 32 bits, file type included
    std::optional<std::uint32_t> mtime;
};

Attrs readAttrs(Reader &r);
// An entry named `name` at `path` with the attributes `a`: its size, time, permissions and type
// (a server that sends no type has it taken for a file).
RemoteFileInfo infoOf(const QString &name, const QString &path, const Attrs &a);

// The error of a STATUS reply with a non-zero code; none for other replies and code 0.
// `path` (when given) is added as " (path)", except to "Fin de archivo", as a name in a message
// (LiteralText::isolatedLine): a line feed in it cannot start a line of the message.
std::optional<RemoteError> statusError(const Packet &p, const std::optional<QString> &path);
// Throws the STATUS error, or "Respuesta SFTP inesperada" for anything but a STATUS (code 0
// included is fine).
void expectOK(const Packet &p, const QString &path);
// The handle of a HANDLE reply; throws the STATUS error or "Respuesta SFTP inesperada".
QByteArray handle(const Packet &p, const QString &path);

// The link count of an entry's long name in the form of "ls -l", as OpenSSH's server writes it
// ("-rw-r--r--    2 ana  ana  1234 Jan  1 00:00 a.txt"); none for any other form. Version 3
// attributes carry no link count.
std::optional<std::uint32_t> linksOfLongName(const QByteArray &longName);

// A whole frame: the payload's length, then the payload.
QByteArray frame(const QByteArray &payload);

}
