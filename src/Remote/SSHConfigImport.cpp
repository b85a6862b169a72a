/*
 * Turns the Host blocks of the user's ssh configuration into SFTP sites and adds those the store
 * does not hold yet. readUserConfig() gives the text, hosts() parses it without touching the
 * store, and addNew() filters the result and writes it. Parsing is lenient: a line that cannot be
 * used is skipped and a bad port becomes 22, while an unreadable file gives no text at all.
 */
#include "Remote/SSHConfigImport.h"

#include <QDir>
#include <QStringDecoder>

#include "Platform/OwnFiles.h"
#include "Platform/SafeFile.h"
#include "Remote/RemoteSiteStore.h"

namespace {

// A CR LF pair counts as two breaks; the empty line between them is skipped by hosts().
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'=';
}

struct KeywordValue {
    QString keyword;
    QString value;
};

// The keyword up to the first space, tab or "=", and the rest; none without a value.
std::optional<KeywordValue> split(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && isSeparator(line[start]))
        ++start;
    qsizetype end = start;
    while (end < line.size() && !isSeparator(line[end]))
        ++end;
    // The line ended with the keyword, so there is no value; past this point line[end] is a valid
    // separator.
    if (end >= line.size())
        return std::nullopt;
    KeywordValue kv{line.mid(start, end - start).trimmed().toLower(), line.mid(end + 1).trimmed()};
    // "Port = 2200": the blank came first, so the "=" is still in front of the value.
    if (line[end] != u'=' && kv.value.startsWith(u'='))
        kv.value = kv.value.mid(1).trimmed();
    if (kv.keyword.isEmpty() || kv.value.isEmpty())
        return std::nullopt;
    return kv;
}

// A decimal integer with an optional sign and nothing else, within the port range.
int portOf(const QString &value)
{
    // "+2200" gives 2200; "-1", "70000", "22a" and a lone sign give 22.
    qsizetype i = (value.startsWith(u'+') || value.startsWith(u'-')) ? 1 : 0;
    if (i >= value.size())
        return 22;
    for (qsizetype j = i; j < value.size(); ++j)
        if (value[j] < u'0' || value[j] > u'9')
            return 22;
    // A number too long for 64 bits passes the digit check and is caught here.
    bool ok = false;
    const qint64 port = value.toLongLong(&ok, 10);
    return ok && port >= 1 && port <= 65535 ? int(port) : 22;
}

RemoteSite hostSite(const QString &value)
{
    RemoteSite site;
    site.name = value;
    site.group = QStringLiteral("~/.ssh/config");
    site.proto = RemoteProtocol::sftp;
    // "Host web web2" makes one site, named "web web2", that connects to "web".
    const qsizetype space = value.indexOf(u' ');
    site.host = space < 0 ? value : value.left(space);
    site.port = 22;
    site.auth = RemoteAuth::agent;
    return site;
}

}

QList<RemoteSite> SSHConfigImport::hosts(const QString &text)
{
    QList<RemoteSite> sites;
    qsizetype lineStart = 0;
    // Runs one step past the end, so a last line without a break is handled like the others.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        const QString line = text.mid(lineStart, i - lineStart).trimmed();
        lineStart = i + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto kv = split(line);
        if (!kv)
            continue;
        if (kv->keyword == u"host") {
            sites << hostSite(kv->value);
        } else if (sites.isEmpty()) {
            // Options before the first Host line belong to no site. Keywords not named here,
            // HostName among them, are passed over: the site keeps the alias, which ssh resolves
            // from the same configuration when it connects.
            continue;
        } else if (kv->keyword == u"user") {
            sites.last().user = kv->value;
        } else if (kv->keyword == u"port") {
            sites.last().port = portOf(kv->value);
        } else if (kv->keyword == u"identityfile") {
            sites.last().keyPath = kv->value;
        }
    }
    return sites;
}

int SSHConfigImport::addNew(RemoteSiteStore &store, const QList<RemoteSite> &hosts)
{
    // Host and user together identify a site here; port and key do not count.
    const auto held = [&](const QList<RemoteSite> &sites, const RemoteSite &site) {
        return std::any_of(sites.begin(), sites.end(),
                           [&](const RemoteSite &s) { return s.host == site.host && s.user == site.user; });
    };
    QList<RemoteSite> fresh;
    for (RemoteSite site : hosts) {
        // A "*" marks a pattern, not a server that can be reached.
        if (site.host.isEmpty() || site.host.contains(u'*') || !site.validationError().isEmpty())
            continue;
        // Checking `fresh` too keeps a host named twice in the list from being added twice.
        if (held(store.sites(), site) || held(fresh, site))
            continue;
        site.auth = RemoteAuth::agent;
        fresh.push_back(std::move(site));
    }
    // One change and one write for the whole file, however many hosts it names.
    store.add(fresh);
    return int(fresh.size());
}

std::optional<QString> SSHConfigImport::readUserConfig()
{
    // Only a regular file within the limit: a pipe in its place would never end the read.
    const SafeFile::ReadResult read =
        SafeFile::readSettled(QDir::homePath() + QStringLiteral("/.ssh/config"), OwnFiles::maxConfigSize);
    if (!read.ok())
        return std::nullopt;
    // Stateless makes a character cut off at the end of the file an error, instead of being kept
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(read.bytes);
    // One invalid byte refuses the whole file, so no site gets a name with replacement characters
    // in it.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
