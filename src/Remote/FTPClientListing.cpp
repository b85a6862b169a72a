// Listing parsers: MLSD facts and Unix or DOS LIST lines into entries. Hand-written readers
// for months, dates and numbers: a date reader per line is slow on 50,000 lines, and anything
// a hostile server sends gives an entry or a skipped line.
#include "Remote/FTPClient.h"

#include "Platform/ListingOrder.h"

#include <QHash>

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

// What a listing line gave.
enum class Line { entry, other, foreign };

// Calls `f` on each line that is not empty. libcurl hands a listing over with every CR and CR LF
// turned into LF, so a name holding a line break arrives cut in two: an entry with the start of
// the name, then its rest as a line of no known form. Such an entry is dropped with its rest.
template <class F>
void forEachLine(const QString &text, std::vector<RemoteFileInfo> &out, F f)
{
    const QChar *data = text.constData();
    const qsizetype n = text.size();
    // Room for every line at once: growing a vector of 50,000 entries moves them all a few
    // times and faults in fresh pages each time.
    out.reserve(out.size() + size_t(text.count(u'\n')) + 1);
    qsizetype start = 0;
    bool afterEntry = false;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || data[i] == u'\n' || data[i] == u'\r') {
            if (i > start) {
                const Line line = f(QStringView(data + start, i - start));
                if (line == Line::foreign && afterEntry)
                    out.pop_back();
                afterEntry = line == Line::entry;
            }
            start = i + 1;
        }
    }
}

// Digits only, no sign, no overflow.
std::optional<quint64> unsignedNumber(QStringView s, int base = 10)
{
    if (s.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : s) {
        const int digit = c.unicode() - u'0';
        if (digit < 0 || digit >= base)
            return std::nullopt;
        if (value > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(base))
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
    }
    return value;
}

std::optional<int> fixedDigits(QStringView s, qsizetype from, qsizetype count)
{
    if (from + count > s.size())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const int digit = s[i].unicode() - u'0';
        if (digit < 0 || digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// One or two digits.
std::optional<int> shortNumber(QStringView s)
{
    if (s.isEmpty() || s.size() > 2)
        return std::nullopt;
    return fixedDigits(s, 0, s.size());
}

// "Jan" … "Dec" in any case; 0 for anything else.
int month(QStringView s)
{
    static const char names[] = "janfebmaraprmayjunjulaugsepoctnovdec";
    if (s.size() != 3)
        return 0;
    char lower[3];
    for (int i = 0; i < 3; ++i) {
        const char16_t c = s[i].unicode();
        if (c > 127)
            return 0;
        lower[i] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    for (int m = 0; m < 12; ++m) {
        if (names[3 * m] == lower[0] && names[3 * m + 1] == lower[1] && names[3 * m + 2] == lower[2])
            return m + 1;
    }
    return 0;
}

// "HH:mm" with a one- or two-digit hour.
std::optional<QTime> clockTime(QStringView s)
{
    const qsizetype colon = s.indexOf(u':');
    if (colon < 1 || s.size() - colon - 1 != 2)
        return std::nullopt;
    const auto h = shortNumber(s.left(colon));
    const auto m = fixedDigits(s, colon + 1, 2);
    if (!h || !m || !QTime::isValid(*h, *m, 0))
        return std::nullopt;
    return QTime(*h, *m);
}

// The offset from UTC of the local zone at `t`; none where the C library cannot tell.
std::optional<long> offsetAt(time_t t)
{
    tm parts{};
    if (!localtime_r(&t, &parts))
        return std::nullopt;
    return parts.tm_gmtoff;
}

// Local dates and times as the instants they name, in UTC. mktime(), which QDateTime asks for a
// local time, looks at the zone's file again on every call; a listing has thousands of dates
// on far fewer days. So each day is checked once: where the zone keeps one offset from a day
// before it to a day after it, its times take that offset; near a change of offset, and
// outside the years every time_t can hold, the date goes to QDateTime.
class LocalDays
{
public:
    std::optional<QDateTime> dateTime(int year, int monthNumber, int day, QTime time)
    {
        const QDate date(year, monthNumber, day);
        if (!date.isValid())
            return std::nullopt;
        if (year >= 1971 && year <= 2037) {
            const qint64 days = date.toJulianDay() - epochDay;
            auto found = offsets_.constFind(days);
            if (found == offsets_.constEnd())
                found = offsets_.insert(days, steadyOffset(days));
            if (*found != unsteady)
                return QDateTime::fromSecsSinceEpoch(days * 86400 + time.msecsSinceStartOfDay() / 1000 - *found, Qt::UTC);
        }
        return QDateTime(date, time);
    }

private:
    static constexpr qint64 epochDay = 2440588; // 1970-01-01
    static constexpr long unsteady = std::numeric_limits<long>::min();

    // The offset at noon of the local day `days`, when the zone keeps it from a day before the
    // day's first instant to a day after its last; unsteady otherwise.
    static long steadyOffset(qint64 days)
    {
        const qint64 start = days * 86400;
        const auto offset = offsetAt(time_t(start + 43200));
        if (!offset)
            return unsteady;
        const qint64 first = start - *offset - 86400, last = start + 86400 - *offset + 86400;
        if (offsetAt(time_t(first)) != offset || offsetAt(time_t(first + (last - first) / 2)) != offset
            || offsetAt(time_t(last)) != offset)
            return unsteady;
        return *offset;
    }

    QHash<qint64, long> offsets_;
};

// Unix LIST time: "Mar 5 14:02" (a recent date: this year, or last year when that would lie
// ahead of now by more than a day, `ahead`) or "Jan 1 2023".
std::optional<QDateTime> unixTime(QStringView monthText, QStringView dayText, QStringView last, int year,
                                  const QDateTime &ahead, LocalDays &days)
{
    const int m = month(monthText);
    const auto day = shortNumber(dayText);
    if (m == 0 || !day)
        return std::nullopt;
    if (last.contains(u':')) {
        const auto time = clockTime(last);
        if (!time)
            return std::nullopt;
        auto when = days.dateTime(year, m, *day, *time);
        if (when && *when > ahead)
            when = days.dateTime(year - 1, m, *day, *time);
        return when;
    }
    if (last.size() != 4)
        return std::nullopt;
    const auto written = fixedDigits(last, 0, 4);
    if (!written)
        return std::nullopt;
    return days.dateTime(*written, m, *day, QTime(0, 0));
}

// DOS LIST time: "01-15-24" and "10:30PM". A two-digit year lands in the century that puts the
// date from 80 years before now to 20 years after.
std::optional<QDateTime> dosTime(QStringView dateText, QStringView clock, int nowYear, LocalDays &days)
{
    if (dateText.size() != 8 && dateText.size() != 10)
        return std::nullopt;
    if (dateText[2] != u'-' || dateText[5] != u'-')
        return std::nullopt;
    const auto m = fixedDigits(dateText, 0, 2);
    const auto d = fixedDigits(dateText, 3, 2);
    auto y = fixedDigits(dateText, 6, dateText.size() - 6);
    if (!m || !d || !y || clock.size() < 3)
        return std::nullopt;
    const QChar meridiem = clock[clock.size() - 2].toUpper();
    if ((meridiem != u'A' && meridiem != u'P') || clock.back().toUpper() != u'M')
        return std::nullopt;
    const auto time = clockTime(clock.chopped(2));
    if (!time || time->hour() < 1 || time->hour() > 12)
        return std::nullopt;
    const int hour = time->hour() % 12 + (meridiem == u'P' ? 12 : 0);
    if (dateText.size() == 8) {
        int year = nowYear - nowYear % 100 + *y;
        if (year > nowYear + 20)
            year -= 100;
        else if (year <= nowYear - 80)
            year += 100;
        y = year;
    }
    return days.dateTime(*y, *m, *d, QTime(hour, time->minute()));
}

std::optional<QDateTime> mlsdTime(QStringView value)
{
    const auto year = fixedDigits(value, 0, 4);
    const auto m = fixedDigits(value, 4, 2);
    const auto d = fixedDigits(value, 6, 2);
    const auto h = fixedDigits(value, 8, 2);
    const auto min = fixedDigits(value, 10, 2);
    const auto s = fixedDigits(value, 12, 2);
    if (!year || !m || !d || !h || !min || !s)
        return std::nullopt;
    const QDate date(*year, *m, *d);
    if (!date.isValid() || !QTime::isValid(*h, *min, *s))
        return std::nullopt;
    return QDateTime(date, QTime(*h, *min, *s), Qt::UTC);
}

bool hasEscapedBytes(QStringView name)
{
    for (QChar c : name) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            return true;
    }
    return false;
}

// `raw` keeps every byte of the name for the path; the name shown reads them as text.
RemoteFileInfo entry(QStringView raw, const QString &dir)
{
    RemoteFileInfo info;
    QString name = raw.toString();
    // RemotePath::join, written in place.
    const bool slash = !dir.isEmpty() && !dir.endsWith(u'/');
    info.path.reserve(dir.size() + (slash ? 1 : 0) + raw.size());
    info.path.append(dir);
    if (slash)
        info.path.append(u'/');
    info.path.append(raw);
    info.name = hasEscapedBytes(raw) ? RemotePath::displayName(RemotePath::toBytes(name)) : std::move(name);
    return info;
}

void splitAtSpaces(QStringView line, QVarLengthArray<QStringView, 16> &tokens)
{
    tokens.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line[i] == u' ')
            ++i;
        const qsizetype start = i;
        while (i < n && line[i] != u' ')
            ++i;
        if (i > start)
            tokens.append(line.mid(start, i - start));
    }
}

}

std::vector<RemoteFileInfo> FTPClient::parseMLSD(const QString &text, const QString &dir)
{
    std::vector<RemoteFileInfo> out;
    forEachLine(text, out, [&](QStringView line) {
        const qsizetype space = line.indexOf(u' ');
        if (space < 0)
            return Line::foreign;
        bool anyFact = false;
        QString type;
        quint64 size = 0;
        std::optional<QDateTime> modified;
        std::optional<quint32> permissions;
        for (QStringView fact : line.left(space).split(u';', Qt::SkipEmptyParts)) {
            qsizetype keyStart = 0;
            while (keyStart < fact.size() && fact[keyStart] == u'=')
                ++keyStart;
            const qsizetype equals = fact.indexOf(u'=', keyStart);
            if (equals < 0 || equals == keyStart || equals == fact.size() - 1)
                continue;
            anyFact = true;
            const QStringView key = fact.mid(keyStart, equals - keyStart);
            const QStringView value = fact.mid(equals + 1);
            // No character outside ASCII lower-cases to a letter of these names.
            const auto is = [key](QLatin1String name) {
                if (key.size() != name.size())
                    return false;
                for (qsizetype i = 0; i < key.size(); ++i) {
                    const char16_t c = key[i].unicode();
                    if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != char16_t(name[i].unicode()))
                        return false;
                }
                return true;
            };
            if (is(QLatin1String("type"))) {
                type = value.toString().toLower();
            } else if (is(QLatin1String("size")) || is(QLatin1String("sizd"))) {
                size = unsignedNumber(value).value_or(0);
            } else if (is(QLatin1String("modify"))) {
                modified = mlsdTime(value.left(14));
            } else if (is(QLatin1String("unix.mode"))) {
                // "0o644" from servers written in Python.
                const bool python = value.size() > 2 && value[0] == u'0' && (value[1] == u'o' || value[1] == u'O');
                const auto mode = unsignedNumber(python ? value.mid(2) : value, 8);
                permissions = mode && *mode <= 0xFFFFFFFFu ? std::optional<quint32>(quint32(*mode)) : std::nullopt;
            }
        }
        // Facts that are not facts: the rest of a name cut at a line break.
        if (space > 0 && !anyFact)
            return Line::foreign;
        if (type == QLatin1String("cdir") || type == QLatin1String("pdir"))
            return Line::other;
        RemoteFileInfo info = entry(line.mid(space + 1), dir);
        info.isSymlink = type.startsWith(QLatin1String("os.unix=symlink")) || type.startsWith(QLatin1String("os.unix=slink"));
        info.isDirectory = type == QLatin1String("dir") || (info.isSymlink && type.contains(QLatin1String("dir")));
        // "OS.unix=fifo", "OS.unix=chr-…", "OS.unix=socket": nothing to transfer.
        info.isSpecial = !info.isSymlink && type.startsWith(QLatin1String("os.unix="));
        info.size = size;
        info.modified = std::move(modified);
        info.permissions = permissions;
        out.push_back(std::move(info));
        return Line::entry;
    });
    return out;
}

std::vector<RemoteFileInfo> FTPClient::parseLIST(const QString &text, const QString &dir, const QDateTime &now)
{
    static const QString unixTypes = QStringLiteral("dl-bcps");
    const QDateTime ahead = now.addDays(1).toUTC();
    const int year = now.date().year();
    LocalDays days;
    std::vector<RemoteFileInfo> out;
    QVarLengthArray<QStringView, 16> tokens;
    QString lastOwner;
    QString lastGroup;
    forEachLine(text, out, [&](QStringView line) {
        if (line.startsWith(QLatin1String("total ")))
            return Line::other;
        splitAtSpaces(line, tokens);
        // A device shows "major, minor" where a file shows its size: one field more.
        const bool device = line.front() == u'c' || line.front() == u'b';
        const int shift = device && tokens.size() >= 10 && tokens[4].endsWith(u',') ? 1 : 0;
        if (unixTypes.contains(line.front()) && tokens.size() >= 9) {
            // The ninth field runs to the end of the line, spaces and all.
            qsizetype nameStart = 0;
            int fieldStarts = 0;
            for (qsizetype i = 1; i < line.size(); ++i) {
                if (line[i] != u' ' && line[i - 1] == u' ' && ++fieldStarts == 8 + shift) {
                    nameStart = i;
                    break;
                }
            }
            const QStringView mode = tokens[0];
            QStringView name = line.mid(nameStart);
            const bool link = mode.startsWith(u'l');
            if (link) {
                const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
                if (arrow >= 0)
                    name = name.left(arrow);
            }
            RemoteFileInfo info = entry(name, dir);
            info.isDirectory = mode.startsWith(u'd');
            info.isSymlink = link;
            info.isSpecial = device || mode.front() == u'p' || mode.front() == u's';
            info.size = shift ? 0 : unsignedNumber(tokens[4]).value_or(0);
            quint32 bits = 0;
            for (qsizetype i = 0; i < 9 && i + 1 < mode.size(); ++i) {
                const QChar c = mode[i + 1];
                if (c != u'-' && c != u'S' && c != u'T')
                    bits |= 1u << (8 - i);
            }
            info.permissions = bits;
            if (const auto count = unsignedNumber(tokens[1]); count && *count <= std::numeric_limits<quint32>::max())
                info.links = quint32(*count);
            // A folder's entries mostly share one owner and group: one string each, shared.
            if (tokens[2] != lastOwner)
                lastOwner = tokens[2].toString();
            if (tokens[3] != lastGroup)
                lastGroup = tokens[3].toString();
            info.owner = lastOwner;
            info.group = lastGroup;
            info.modified = unixTime(tokens[5 + shift], tokens[6 + shift], tokens[7 + shift], year, ahead, days);
            out.push_back(std::move(info));
            return Line::entry;
        }
        if (tokens.size() < 4 || !tokens[0].contains(u'-') || !tokens[1].toString().toUpper().endsWith(u'M'))
            return Line::foreign;
        QString name = tokens[3].toString();
        for (qsizetype i = 4; i < tokens.size(); ++i)
            name += u' ' + tokens[i].toString();
        RemoteFileInfo info = entry(name, dir);
        info.isDirectory = tokens[2] == QLatin1String("<DIR>");
        info.size = info.isDirectory ? 0 : unsignedNumber(tokens[2]).value_or(0);
        info.modified = dosTime(tokens[0], tokens[1], year, days);
        out.push_back(std::move(info));
        return Line::entry;
    });
    return out;
}

void FTPClient::filterAndSort(std::vector<RemoteFileInfo> &entries)
{
    std::erase_if(entries, [](const RemoteFileInfo &e) {
        // A name with a slash or a NUL would reach outside the listed folder; one with a line
        // break could not be named in a command.
        if (e.name.isEmpty() || e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            return true;
        return std::any_of(e.name.cbegin(), e.name.cend(), [](QChar c) {
            return c == u'/' || c == QChar(0) || c == u'\r' || c == u'\n';
        });
    });
    ListingOrder::sort(entries, [](const RemoteFileInfo &e) { return e.isDirectory; },
                       [](const RemoteFileInfo &e) { return e.name; });
}
