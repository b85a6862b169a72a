/*
 * Turns what git prints into plain values and words the age of commits. Status, submodule and
 * filter output is cut at NUL bytes, while the branch list and the log arrive as text and are cut
 * at line feeds. parseStatus passes its header entry on to parseBranchLine, which reads its counts
 * through countAfter, and parseLog builds its commits with shortened and age. Input that does not
 * fit is skipped or leaves a field empty or zero; no error is returned, and nothing is kept
 * between calls.
 */
#include "Git/GitStatus.h"

#include <algorithm>
#include <limits>

#include "Platform/Localization.h"
#include "Platform/PathBytes.h"

// Unlisted letters, such as the space of an unchanged column, give an empty string.
QString GitChange::label(QChar letter)
{
    switch (letter.unicode()) {
    case u'M': return L("Modificado");
    case u'A': return L("Añadido");
    case u'D': return L("Eliminado");
    case u'R': return L("Renombrado");
    case u'C': return L("Copiado");
    case u'U': return L("En conflicto");
    case u'?': return L("Sin seguimiento");
    default: return {};
    }
}

namespace GitStatus {

namespace {

// The caller has checked that `part` starts with `word`, whose trailing space is included, so
// "ahead 12" leaves "12". Text that is no number gives 0, and so does a value such as 3000000000,
// which fits uint but not int.
int countAfter(QStringView part, QStringView word)
{
    // A count is never negative; a sign would make the status bar show nonsense.
    bool ok = false;
    const uint value = part.mid(word.size()).toUInt(&ok);
    return ok && value <= uint(std::numeric_limits<int>::max()) ? int(value) : 0;
}

}

Parsed parseStatus(QByteArrayView output)
{
    Parsed parsed;
    qsizetype start = 0;
    bool skipNext = false;
    // The bound is inclusive: output that ends in NUL leaves start equal to the size, and the
    // empty last piece is then dropped by the length check below.
    while (start <= output.size()) {
        qsizetype end = output.indexOf('\0', start);
        if (end < 0)
            end = output.size();
        const QByteArrayView piece = output.sliced(start, end - start);
        start = end + 1;
        // This test must come before the others because an old path is a bare name without status
        // columns: "ab cd.txt" would otherwise be read as the letters 'a' and 'b' with the path
        // "cd.txt".
        if (skipNext) {
            skipNext = false; // the old path of a rename or copy
            continue;
        }
        if (piece.startsWith("## ")) {
            parsed.header = parseBranchLine(QString::fromUtf8(piece.sliced(3)));
            continue;
        }
        // Two letters and a space precede the path, so sliced(3) needs at least three bytes.
        if (piece.size() < 3)
            continue;
        GitChange change;
        change.index = QChar::fromLatin1(piece[0]);
        change.worktree = QChar::fromLatin1(piece[1]);
        change.path = PathBytes::fromBytes(piece.sliced(3));
        if (change.index == u'R' || change.index == u'C')
            skipNext = true;
        parsed.changes.push_back(std::move(change));
    }
    return parsed;
}

GitBranchHeader parseBranchLine(QStringView line)
{
    GitBranchHeader header;
    QStringView head = line;
    // For "main...origin/main [ahead 2, behind 1]" the inside splits into "ahead 2" and " behind
    // 1", and the second must lose its space before the prefix test. "[gone]" matches neither word
    // and leaves both counts at 0.
    const qsizetype bracket = line.indexOf(u" [");
    if (bracket >= 0) {
        QStringView inside = line.mid(bracket + 2);
        inside.chop(1);
        for (QStringView part : inside.split(u',', Qt::SkipEmptyParts)) {
            // Spaces and tabs only, not line breaks.
            while (!part.isEmpty() && (part.front() == u' ' || part.front() == u'\t'))
                part = part.mid(1);
            while (!part.isEmpty() && (part.back() == u' ' || part.back() == u'\t'))
                part.chop(1);
            if (part.startsWith(u"ahead "))
                header.ahead = countAfter(part, u"ahead ");
            else if (part.startsWith(u"behind "))
                header.behind = countAfter(part, u"behind ");
        }
        head = line.left(bracket);
    }
    static constexpr QStringView noCommits = u"No commits yet on ";
    if (head.startsWith(noCommits)) {
        header.branch = head.mid(noCommits.size()).toString();
        return header;
    }
    // Git allows no ".." inside a branch name, so the first "..." is the separator.
    const qsizetype dots = head.indexOf(u"...");
    if (dots < 0) {
        header.branch = head.toString();
    } else {
        header.branch = head.left(dots).toString();
        const QStringView rest = head.mid(dots + 3);
        // Without a further "..." indexOf gives -1, and left(-1) returns the whole view.
        header.upstream = rest.left(rest.indexOf(u"...")).toString();
    }
    return header;
}

QStringList parseBranches(QStringView output)
{
    QStringList names;
    for (QStringView line : output.split(u'\n', Qt::SkipEmptyParts))
        names << line.toString();
    return names;
}

// Adding half a unit before dividing rounds to the nearest. The limits lie past one whole unit, so
// 89 seconds stay seconds, while 90 give (90 + 30) / 60 = 2 minutes.
QString age(qint64 time, qint64 now)
{
    // git's own steps and roundings, so that the history reads as "git log" does.
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour, year = 365 * day;
    const auto count = [](qint64 n, const char *one, const char *many) {
        return n == 1 ? L(one) : L(many).arg(n);
    };
    const auto ago = [](const QString &what) { return L("hace %1").arg(what); };
    if (time > now)
        return L("en el futuro");
    // A time from a hostile commit may lie anywhere: past a million years the count stops.
    constexpr qint64 longest = 1000000 * year;
    qint64 diff = 0;
    // Since time <= now here, the difference can overflow only upwards, so the cap is the right
    // replacement. It also keeps the sums below within range.
    if (__builtin_sub_overflow(now, time, &diff) || diff > longest)
        diff = longest;
    if (diff < 90)
        return ago(count(diff, "1 segundo", "%1 segundos"));
    if (diff < 90 * minute)
        return ago(count((diff + minute / 2) / minute, "1 minuto", "%1 minutos"));
    if (diff < 36 * hour)
        return ago(count((diff + hour / 2) / hour, "1 hora", "%1 horas"));
    if (diff < 14 * day)
        return ago(count((diff + day / 2) / day, "1 día", "%1 días"));
    if (diff < 70 * day)
        return ago(count((diff + 7 * day / 2) / (7 * day), "1 semana", "%1 semanas"));
    if (diff < year)
        return ago(count((diff + 15 * day) / (30 * day), "1 mes", "%1 meses"));
    if (diff < 5 * year) {
        // Rounds diff * 12 / year to the nearest month, with both sides doubled to stay in
        // integers. 430 days give (430 * 24 + 365) / 730 = 14 months, worded as 1 year and 2
        // months; 1824 days give 60, worded as 5 years.
        const qint64 months = (diff * 12 * 2 + year) / (year * 2);
        const QString years = count(months / 12, "1 año", "%1 años");
        if (months % 12 == 0)
            return ago(years);
        return L("hace %1 y %2").arg(years, count(months % 12, "1 mes", "%1 meses"));
    }
    return ago(count((diff + year / 2) / year, "1 año", "%1 años"));
}

QString shortened(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.toString();
    // A negative limit counts as 0 and leaves the ellipsis alone.
    qsizetype cut = std::max<qsizetype>(limit, 0);
    if (cut > 0 && text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut).toString() + QChar(char16_t(0x2026));
}

std::vector<GitCommit> parseLog(QStringView output, qint64 now)
{
    std::vector<GitCommit> commits;
    for (QStringView line : output.split(u'\n', Qt::SkipEmptyParts)) {
        QStringView fields[3];
        int count = 0;
        QStringView rest = line;
        // Three tabs at most are consumed, for hash, author and time; `rest` then holds the
        // subject with its own tabs.
        while (count < 3) {
            const qsizetype tab = rest.indexOf(u'\t');
            if (tab < 0)
                break;
            fields[count++] = rest.left(tab);
            rest = rest.mid(tab + 1);
        }
        if (count < 3)
            continue;
        bool number = false;
        const qint64 time = fields[2].toLongLong(&number);
        // The views point into `output`, so the commit takes its own strings. An unreadable time
        // becomes an empty date and time 0.
        commits.push_back({shortened(fields[0], maxNameLength), shortened(fields[1], maxNameLength),
                           number ? age(time, now) : QString(), shortened(rest, maxSubjectLength), number ? time : 0});
    }
    return commits;
}

QString mergeMessage(QByteArrayView bytes)
{
    // "commit -F" keeps comment lines; only git's editor would drop them.
    QStringList lines;
    // A '#' counts in the first column alone; an indented one stays in the message.
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n')))
        if (!line.startsWith(QLatin1Char('#')))
            lines << line;
    return lines.join(QLatin1Char('\n')).trimmed();
}

QList<QByteArray> parseFilterDrivers(QByteArrayView output)
{
    // "SCOPE\0KEY\nVALUE\0" per entry; a key without a value has no "\nVALUE".
    QList<QByteArray> drivers;
    const QList<QByteArray> fields = output.toByteArray().split('\0');
    // Scope and key alternate. The NUL at the end leaves one empty field more, which the i + 1
    // bound passes over.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &scope = fields[i];
        if (scope != "local" && scope != "worktree")
            continue;
        QByteArrayView key = fields[i + 1];
        if (const qsizetype end = key.indexOf('\n'); end >= 0)
            key.truncate(end);
        // The last dot ends the name because a driver name may hold dots itself:
        // "filter.my.tool.clean" has it at 14, so the name is the 7 bytes "my.tool". In
        // "filter.clean" it is at 6, which means there is no name. The value was cut off first so
        // that its dots do not count.
        const qsizetype dot = key.lastIndexOf('.');
        if (!key.startsWith("filter.") || dot < 7)
            continue;
        const QByteArray name = key.sliced(7, dot - 7).toByteArray();
        if (!drivers.contains(name))
            drivers << name;
    }
    return drivers;
}

QStringList parseGitlinks(QByteArrayView output)
{
    // "MODE OBJECT STAGE\tPATH\0" per entry.
    QStringList paths;
    for (qsizetype start = 0; start < output.size();) {
        qsizetype end = output.indexOf('\0', start);
        if (end < 0)
            end = output.size();
        const QByteArrayView entry = output.sliced(start, end - start);
        const qsizetype tab = entry.indexOf('\t');
        // The first tab ends the fixed fields, so further tabs belong to the path.
        if (entry.startsWith("160000 ") && tab > 0 && tab + 1 < entry.size()) {
            const QString path = PathBytes::fromBytes(entry.sliced(tab + 1));
            if (!paths.contains(path))
                paths << path;
        }
        start = end + 1;
    }
    return paths;
}

}
