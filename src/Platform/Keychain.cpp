/*
 * Looks up, replaces and removes text secrets through libsecret, building a short-lived Call for
 * each operation on the keyring. The service name, the bus name and the secrets kept for the
 * session are shared between threads under one mutex. Reading and writing copy the names under
 * that mutex and release it before the keyring call, so a wait for the user's unlock holds up no
 * other thread here. A read asks the session's secrets before the keyring; a write first drops the
 * session's entry and puts one back only if storing fails.
 */
#include "Platform/Keychain.h"

#include <QHash>
#include <QMutex>

#include "Platform/Localization.h"
#include "Platform/OwnEnvironment.h"

#include <libsecret/secret.h>

namespace {

const SecretSchema *schema()
{
    // The schema name is stored with each item but not matched, so items stay reachable by
    // their two attributes alone.
    static const SecretSchema s = {
        "dev.quorsoft.zudezar.Password",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

// Guards the three function-local statics below. Their accessors hand out bare references and take
// no lock, so the caller must hold it for as long as it uses the reference.
QMutex stateLock;
QString &serviceName()
{
    static QString name = QString::fromLatin1(Keychain::defaultService);
    return name;
}
QString &busName()
{
    static QString name;
    return name;
}
// Secrets the keyring did not take, by service and account.
QHash<QString, QString> &sessionSecrets()
{
    static QHash<QString, QString> secrets;
    return secrets;
}

// The line feed keeps pairs apart: "a" with "bc" and "ab" with "c" would both give "abc" without
// it.
QString sessionKey(const QString &service, const QString &account)
{
    return service + u'\n' + account;
}

// One call to the Secret Service: its proxy and the item's attributes, or the error that kept
// it from being reached.
class Call
{
public:
    // The UTF-8 arrays are named so that their pointers stay valid through the variadic call,
    // whose list of pairs ends at the null. A failed connection leaves `service_` null, which each
    // operation checks first.
    Call(const QString &service, const QString &account, const QString &bus)
    {
        const QByteArray svc = service.toUtf8(), acc = account.toUtf8();
        attributes_ = secret_attributes_build(schema(), "service", svc.constData(), "account", acc.constData(), nullptr);
        // The session's service is shared and kept; one at another name is made for the call.
        if (bus.isEmpty())
            service_ = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error_);
        else
            service_ = secret_service_open_sync(SECRET_TYPE_SERVICE, bus.toUtf8().constData(), SECRET_SERVICE_OPEN_SESSION,
                                                nullptr, &error_);
    }
    ~Call()
    {
        clearError();
        if (service_)
            g_object_unref(service_);
        g_hash_table_unref(attributes_);
    }
    // A copy would release the same references twice.
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

    std::optional<QByteArray> lookup()
    {
        if (!service_)
            return std::nullopt;
        // Null stands for a missing item as well as for a failed call; both read as no secret.
        SecretValue *value = secret_service_lookup_sync(service_, schema(), attributes_, nullptr, &error_);
        if (!value)
            return std::nullopt;
        gsize length = 0;
        const gchar *bytes = secret_value_get(value, &length);
        // Copied before the unref, since the bytes belong to `value`.
        QByteArray copy(bytes, qsizetype(length));
        secret_value_unref(value); // libsecret wipes its copy
        return copy;
    }
    void clear()
    {
        if (service_)
            secret_service_clear_sync(service_, schema(), attributes_, nullptr, &error_);
        // GLib wants an empty error slot for each call, and store() reads a set `error_` as
        // failure, so nothing may linger from the removal.
        clearError();
    }
    bool store(const QByteArray &label, const QByteArray &secret)
    {
        if (!service_)
            return false;
        SecretValue *value = secret_value_new(secret.constData(), secret.size(), "text/plain");
        const bool stored = secret_service_store_sync(service_, schema(), attributes_, SECRET_COLLECTION_DEFAULT,
                                                      label.constData(), value, nullptr, &error_);
        secret_value_unref(value);
        return stored && !error_;
    }

private:
    void clearError()
    {
        if (error_)
            g_error_free(error_);
        error_ = nullptr;
    }

    GHashTable *attributes_ = nullptr;
    SecretService *service_ = nullptr;
    GError *error_ = nullptr;
};

} // namespace

namespace Keychain {

QString service()
{
    QMutexLocker lock(&stateLock);
    // The returned copy is made before the lock is released.
    return serviceName();
}

void setService(const QString &name)
{
    QMutexLocker lock(&stateLock);
    serviceName() = name;
}

void setBusName(const QString &name)
{
    QMutexLocker lock(&stateLock);
    busName() = name;
    // libsecret 0.20 takes the name a new service connects to from its environment only.
    if (name.isEmpty())
        OwnEnvironment::unset("SECRET_SERVICE_BUS_NAME");
    else
        OwnEnvironment::set("SECRET_SERVICE_BUS_NAME", name.toUtf8());
}

std::optional<QString> get(const QString &account)
{
    QString svc, bus;
    {
        QMutexLocker lock(&stateLock);
        svc = serviceName();
        bus = busName();
        if (const auto kept = sessionSecrets().constFind(sessionKey(svc, account)); kept != sessionSecrets().constEnd())
            return *kept;
    }
    // The temporary Call ends with this statement; the result owns its bytes and outlives it.
    const std::optional<QByteArray> bytes = Call(svc, account, bus).lookup();
    // Text secrets are UTF-8; anything else reads as no password.
    if (!bytes || !g_utf8_validate(bytes->constData(), bytes->size(), nullptr))
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

bool set(const std::optional<QString> &value, const QString &account)
{
    QString svc, bus;
    {
        QMutexLocker lock(&stateLock);
        svc = serviceName();
        bus = busName();
        // Left in place, the old session value would hide the newly stored item from get().
        sessionSecrets().remove(sessionKey(svc, account));
    }
    Call call(svc, account, bus);
    call.clear();
    if (!value || value->isEmpty())
        return true;
    QByteArray secret = value->toUtf8();
    const bool stored = call.store("ZudeZAR " + account.toUtf8(), secret);
    // Overwrites this function's UTF-8 copy; the caller's `value` is untouched and still serves
    // the fallback below.
    secret.fill('\0');
    if (!stored) {
        QMutexLocker lock(&stateLock);
        // Uses the service name copied at the start, so a setService() during the keyring call
        // does not file the secret elsewhere.
        sessionSecrets().insert(sessionKey(svc, account), *value);
    }
    return stored;
}

QString sessionOnlyTitle()
{
    return L("El llavero del sistema no está disponible");
}

}
