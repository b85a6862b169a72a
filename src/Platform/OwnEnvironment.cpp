#include "Platform/OwnEnvironment.h"

#include <QtGlobal>

#include <mutex>

namespace OwnEnvironment {

namespace {
std::mutex mutex;
std::map<QByteArray, std::optional<QByteArray>> &before()
{
    static std::map<QByteArray, std::optional<QByteArray>> values;
    return values;
}

// The first change of a variable keeps what the user had; later ones keep that.
void remember(const QByteArray &name)
{
    if (before().count(name))
        return;
    std::optional<QByteArray> value;
    if (qEnvironmentVariableIsSet(name.constData()))
        value = qgetenv(name.constData());
    before().emplace(name, std::move(value));
}
}

void set(const QByteArray &name, const QByteArray &value)
{
    const std::lock_guard lock(mutex);
    remember(name);
    qputenv(name.constData(), value);
}

void unset(const QByteArray &name)
{
    const std::lock_guard lock(mutex);
    remember(name);
    qunsetenv(name.constData());
}

std::map<QByteArray, std::optional<QByteArray>> userValues()
{
    const std::lock_guard lock(mutex);
    return before();
}

}
