#pragma once
// Helpers for tests of remote clients: calls off the main thread, their errors, test bytes.
#include <QRandomGenerator>
#include <QStringList>

#include <optional>
#include <thread>

#include "Remote/RemoteFileSystem.h"

namespace RemoteTesting {

// Runs `f` on a thread of its own, as every remote call must, and hands back its result or
// rethrows its exception.
template <class F>
auto offMain(F f) -> decltype(f())
{
    std::exception_ptr error;
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        std::thread([&] {
            try {
                f();
            } catch (...) {
                error = std::current_exception();
            }
        }).join();
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<R> result;
        std::thread([&] {
            try {
                result.emplace(f());
            } catch (...) {
                error = std::current_exception();
            }
        }).join();
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

// The message of the RemoteError that `f` throws, or a note that it threw none.
template <class F>
QString errorOf(F f)
{
    try {
        offMain(f);
    } catch (const RemoteError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("other exception: ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("no error");
}

inline QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

inline QStringList names(const std::vector<RemoteFileInfo> &entries)
{
    QStringList out;
    for (const RemoteFileInfo &e : entries)
        out << e.name;
    return out;
}

}
