#include "Platform/Keychain.h"

#include <QMutex>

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

QMutex serviceLock;
QString &serviceName()
{
    static QString name = QString::fromLatin1(Keychain::defaultService);
    return name;
}

} // namespace

namespace Keychain {

QString service()
{
    QMutexLocker lock(&serviceLock);
    return serviceName();
}

void setService(const QString &name)
{
    QMutexLocker lock(&serviceLock);
    serviceName() = name;
}

std::optional<QString> get(const QString &account)
{
    const QByteArray svc = service().toUtf8();
    const QByteArray acc = account.toUtf8();
    GError *error = nullptr;
    gchar *secret = secret_password_lookup_sync(schema(), nullptr, &error, "service", svc.constData(), "account",
                                                acc.constData(), nullptr);
    if (error)
        g_error_free(error);
    if (!secret)
        return std::nullopt;
    const QByteArray bytes(secret);
    secret_password_free(secret); // wipes the copy libsecret handed out
    // libsecret hands text secrets out as UTF-8; anything else reads as no password.
    if (!g_utf8_validate(bytes.constData(), bytes.size(), nullptr))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

void set(const std::optional<QString> &value, const QString &account)
{
    const QByteArray svc = service().toUtf8();
    const QByteArray acc = account.toUtf8();
    GError *error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "service", svc.constData(), "account", acc.constData(),
                               nullptr);
    if (error) {
        g_error_free(error);
        error = nullptr;
    }
    if (!value || value->isEmpty())
        return;
    QByteArray secret = value->toUtf8();
    const QByteArray label = "ZudeZAR " + acc;
    secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), nullptr,
                               &error, "service", svc.constData(), "account", acc.constData(), nullptr);
    if (error)
        g_error_free(error);
    secret.fill('\0');
}

}
