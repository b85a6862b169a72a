#pragma once
// The head of an HTTP/1.x request as a small loopback server of ours reads it: the request line
// and the header fields, up to the blank line. Strict: anything a careful server would not
// take (bare LF, a folded or nameless field, control characters, a target that is not a path,
// another version) is malformed, never guessed at. A head longer than maxHeadBytes, or with more
// than maxFields fields, is refused before it is read further. No body is read: the caller
// refuses requests that say they carry one.
//
// Also the single byte range a Range field asks of a body of known size.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <utility>

struct HttpRequest {
    QByteArray method;
    // As sent: a path, maybe with a query ("/a/b%20c?x=1").
    QByteArray target;
    // HTTP/1.0 or HTTP/1.1.
    int minorVersion = 1;
    // Names in lower case, values without the whitespace around them, in the order sent.
    QList<std::pair<QByteArray, QByteArray>> fields;

    // The values of the fields of that name (lower case).
    QList<QByteArray> values(QByteArrayView name) const;
    // The one value of that field; none when it is missing or sent more than once.
    std::optional<QByteArray> only(QByteArrayView name) const;
};

namespace HttpRequestHead {
inline constexpr qsizetype maxHeadBytes = 16 * 1024;
inline constexpr int maxFields = 100;

enum class Status { incomplete, complete, malformed, tooLarge };

struct Parsed {
    Status status = Status::incomplete;
    HttpRequest request;
    // The bytes the head took, blank line included (complete only).
    qsizetype consumed = 0;
};

// The first request head in `buffer` (empty lines before it are skipped, as a client may send
// one after a previous request).
Parsed parse(QByteArrayView buffer);

// What a Range field asks of a body of `size` bytes: all of it (no field, another unit, a form
// this server does not take, several ranges), the bytes first..last, or nothing it holds.
struct Range {
    enum Kind { whole, part, unsatisfiable } kind = whole;
    qint64 first = 0;
    qint64 last = -1;
};
Range range(const std::optional<QByteArray> &field, qint64 size);
}
