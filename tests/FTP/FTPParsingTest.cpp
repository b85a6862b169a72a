// What the client makes of text alone: URLs, reply lines, messages and listings.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <curl/curl.h>
#include <ctime>

#include "Remote/FTPClient.h"

namespace {

// The port stays 21 for every protocol, which is why the implicit FTPS address below also ends in
// :21.
RemoteSite siteOn(const QString &host, RemoteProtocol proto = RemoteProtocol::ftp)
{
    RemoteSite site;
    site.proto = proto;
    site.host = host;
    site.port = 21;
    return site;
}

// parseLIST takes the current time as an argument. A fixed one keeps the years it works out for
// dates without a year the same on whatever day the tests run.
const QDateTime now(QDate(2026, 1, 10), QTime(12, 0));

// Builds a date in the machine's time zone, the one in which LIST times are read; MLSD times are
// UTC and are compared with a UTC date instead.
QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

TEST(FTPURL, EncodesEachComponentAndKeepsTheRootAbsolute)
{
    // A byte that isn't valid UTF-8 is held in a QString as a lone low surrogate, 0xDC00 plus the
    // byte. 0xDCE9 therefore has to leave as the single byte %E9, while a real "ü" leaves as its
    // UTF-8 pair %C3%BC.
    const QString latin1Name = QStringLiteral("/caf") + QChar(char16_t(0xDCE9));
    // The first slash after the port only separates host from path in an FTP URL, so the root has
    // to be written as %2F; without it the path would be taken from the login folder. Repeated and
    // trailing slashes are dropped, and the directory flag alone decides the final slash, which
    // tells libcurl to list instead of retrieve.
    const struct {
        QString path;
        bool directory;
        const char *url;
    } cases[] = {
        {"/", true, "ftp://h:21/%2F/"},
        {"", false, "ftp://h:21/%2F"},
        {"", true, "ftp://h:21/%2F/"},
        {"//var//www/", false, "ftp://h:21/%2Fvar/www"},
        {"/var/www", true, "ftp://h:21/%2Fvar/www/"},
        {"/var/www/a b.txt", false, "ftp://h:21/%2Fvar/www/a%20b.txt"},
        {"/x#?;%.txt", false, "ftp://h:21/%2Fx%23%3F%3B%25.txt"},
        {"/-._~!$&'()*+,=:@", false, "ftp://h:21/%2F-._~!$&'()*+,=:@"},
        {"/año/ü", false, "ftp://h:21/%2Fa%C3%B1o/%C3%BC"},
        {latin1Name, false, "ftp://h:21/%2Fcaf%E9"},
        {"/a\r\nb", false, "ftp://h:21/%2Fa%0D%0Ab"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FTPClient::url(siteOn("h"), c.path, c.directory), QString::fromUtf8(c.url)) << c.path.toStdString();
    // An IPv6 address needs brackets, or its colons would run into the port. Explicit FTPS keeps
    // the ftp scheme because the connection starts in clear and is upgraded; only the implicit
    // kind uses ftps.
    EXPECT_EQ(FTPClient::url(siteOn("::1"), "/a", false), "ftp://[::1]:21/%2Fa");
    EXPECT_EQ(FTPClient::url(siteOn("h", RemoteProtocol::ftps), "/a", false), "ftp://h:21/%2Fa");
    EXPECT_EQ(FTPClient::url(siteOn("h", RemoteProtocol::ftpsImplicit), "/a", false), "ftps://h:21/%2Fa");
}

TEST(FTPReplies, HomeIsTheLastQuotedPathOfA257Line)
{
    // A later 257 line replaces an earlier one only if it holds a closed pair of quotes: "no
    // quotes here" leaves "/kept" standing. With no usable line the home is "/", but an empty pair
    // of quotes counts as found and gives an empty path.
    const struct {
        QStringList lines;
        const char *home;
    } cases[] = {
        {{"220 hola", "257 \"/home/ana\" is the current directory"}, "/home/ana"},
        {{"257 \"/first\"", "200 ok", "257 \"/second\" x"}, "/second"},
        {{"257 \"/kept\"", "257 no quotes here"}, "/kept"},
        {{"257 \"unclosed"}, "/"},
        {{"257 current directory"}, "/"},
        {{"230 logged in"}, "/"},
        {{"257 \"/a \"\"b\"\"\""}, "/a "},
        {{"257 \"\""}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FTPClient::homeFromReplies(c.lines), QString::fromUtf8(c.home)) << c.lines.join('|').toStdString();
}

TEST(FTPReplies, AStatReplySaysNothingIsThereOnlyWhenItListsNothing)
{
    // An upload stores a file in place only where nothing stands: a line the client cannot read
    // may be the file, which then goes through a temporary name like any replacement.
    const QString open = "213-Status of \"/up/page.php\":";
    const QString close = "213 End of status.";
    // The expected result is written as a word, followed for files by the size and the octal mode;
    // 0 stands for no permissions, as in the DOS line. A listing of one entry with another name,
    // such as a.txt, means the path is a folder, since a file would be listed under its own name.
    const struct {
        QStringList lines;
        const char *standing;
    } cases[] = {
        {{open, "-rw-r-----   1 owner    group         120 Dec 14 20:21 page.php", close}, "file 120 640"},
        {{open, "total 4", "-rw-r--r-- 1 owner group 120 Dec 14 20:21 page.php", close}, "file 120 644"},
        {{open, "lrwxrwxrwx 1 owner group 8 Dec 14 20:21 page.php -> real.php", close}, "link"},
        {{"211-status", "12-14-26  08:21PM                  120 page.php", "211 End"}, "file 120 0"},
        // Named by its whole path: still the one file listed.
        {{open, "-rw-r--r-- 1 owner group 120 Dec 14 20:21 /up/page.php", close}, "file 120 644"},
        // No group column, a name without spaces: not a LIST line the parser reads.
        {{open, "-rw-r--r-- 1 owner 120 Dec 14 20:21 page.php", close}, "unknown"},
        {{open, "something else entirely", close}, "unknown"},
        // The contents of a folder standing at the path.
        {{open, "-rw-r--r-- 1 o g 5 Dec 14 20:21 a.txt", "drwxr-xr-x 2 o g 4096 Dec 14 20:21 sub", close}, "folder"},
        {{open, "drwxr-xr-x 2 o g 4096 Dec 14 20:21 sub", close}, "folder"},
        {{open, "-rw-r--r-- 1 o g 5 Dec 14 20:21 a.txt", close}, "folder"},
        {{open, "-rw-r--r-- 1 o g 5 Dec 14 20:21 up/page.php", close}, "file 5 644"},
        {{open, close}, "nothing"},
        {{"550 No such file or directory."}, "nothing"},
        {{"502 Command not implemented."}, "unknown"},
        {{"230 Login successful.", "257 \"/\" is the current directory."}, "unknown"},
        {{}, "unknown"},
    };
    for (const auto &c : cases) {
        // Two levels of optional: an empty outer one means the replies don't settle the matter, an
        // empty inner one that nothing stands at the path. The outer one must be tested first, and
        // merging the two would let an unreadable reply pass for a free name.
        const auto standing = FTPClient::standingFromReplies(c.lines, "/up/page.php");
        QString said = QStringLiteral("unknown");
        if (standing && !*standing)
            said = QStringLiteral("nothing");
        else if (standing && (*standing)->isDirectory)
            said = QStringLiteral("folder");
        else if (standing && (*standing)->isSymlink)
            said = QStringLiteral("link");
        else if (standing)
            said = QStringLiteral("file %1 %2").arg((*standing)->size).arg((*standing)->permissions.value_or(0), 0, 8);
        EXPECT_EQ(said, QString::fromUtf8(c.standing)) << c.lines.join('|').toStdString();
        // The entry carries the path that was asked about, however the server wrote it:
        // "page.php", "/up/page.php" and "up/page.php" give the same one. For a folder it is the
        // folder's path, not that of the child listed.
        if (standing && *standing) {
            EXPECT_EQ((*standing)->path, "/up/page.php") << c.lines.join('|').toStdString();
        }
    }
}

TEST(FTPMessages, RepliesAreAddedOnlyWhereTheyHelp)
{
    const RemoteSite site = siteOn("ftp.example.org");
    // The refusal is neither the last line nor the last with text: "221 bye" and an empty line
    // follow it. The message has to pick the 550, and with only a "230 ok" to choose from it falls
    // back to a fixed sentence.
    const QStringList refused = {"220 hola", "230 ok", "550 Permission denied.", "221 bye", ""};
    EXPECT_EQ(FTPClient::message(CURLE_QUOTE_ERROR, refused, site), "550 Permission denied.");
    EXPECT_EQ(FTPClient::message(CURLE_QUOTE_ERROR, {"230 ok"}, site), "El servidor rechazó la orden.");
    EXPECT_EQ(FTPClient::message(CURLE_REMOTE_FILE_NOT_FOUND, refused, site),
              "No existe el archivo o la carpeta. 550 Permission denied.");
    EXPECT_EQ(FTPClient::message(CURLE_UPLOAD_FAILED, {}, site), "Falló la subida.");
    // For failures of the connection itself the replies are left out, even though the same list
    // holds a 550: it would answer some earlier command and mislead the user.
    EXPECT_EQ(FTPClient::message(CURLE_COULDNT_CONNECT, refused, site), "No se pudo conectar con ftp.example.org:21.");
    EXPECT_EQ(FTPClient::message(CURLE_OPERATION_TIMEDOUT, refused, site), "Tiempo de espera agotado con ftp.example.org.");
    EXPECT_EQ(FTPClient::message(CURLE_FTP_WEIRD_PASV_REPLY, refused, site),
              "Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.");
    EXPECT_EQ(FTPClient::message(CURLE_SEND_ERROR, refused, site),
              "Se cortó la conexión con ftp.example.org mientras se enviaban datos.");
    EXPECT_EQ(FTPClient::message(CURLE_URL_MALFORMAT, {}, site),
              "El nombre tiene caracteres de control, que FTP no puede transferir.");
    // A code without a sentence of its own gets the general one with its number, 43 here, and the
    // server's refusal after it.
    EXPECT_EQ(FTPClient::message(CURLE_BAD_FUNCTION_ARGUMENT, {"530 Not logged in."}, site),
              "Falló la transferencia (error 43 de libcurl). 530 Not logged in.");
    // A full disk or quota is named whatever libcurl made of the refusal; other refusals are not.
    const struct {
        // Only the last reply decides, and only with the exact code 452 or 552. An earlier 452
        // followed by a 553 is a refused name, and "4520" isn't a reply code even though it starts
        // with the same digits.
        int code;
        QStringList replies;
        bool full;
    } disks[] = {
        {CURLE_UPLOAD_FAILED, {"150 ok", "452 Insufficient storage space."}, true},
        {CURLE_PARTIAL_FILE, {"150 ok", "552 Exceeded storage allocation."}, true},
        {CURLE_SEND_ERROR, {"150 ok", "452 No space left on device."}, true},
        {CURLE_UPLOAD_FAILED, {"452 earlier", "150 ok", "553 Name not allowed."}, false},
        {CURLE_UPLOAD_FAILED, {"150 ok", "4520 odd"}, false},
        {CURLE_UPLOAD_FAILED, {"150 ok", "451 Local error."}, false},
    };
    for (const auto &d : disks) {
        SCOPED_TRACE(d.replies.join(" | ").toStdString());
        EXPECT_EQ(FTPClient::diskFullReply(d.replies), d.full);
        // Checked in both directions: the sentence about the full disk must open the message when
        // diskFullReply says so, and must be missing otherwise, whatever the libcurl code.
        EXPECT_EQ(FTPClient::message(d.code, d.replies, site)
                      .startsWith("No hay lugar en el servidor: el disco o la cuota están llenos. " + d.replies.last()),
                  d.full);
    }
    // No code reaches the user in libcurl's English.
    for (int code = 1; code < CURL_LAST; ++code) {
        const QString text = FTPClient::message(code, {}, site);
        EXPECT_FALSE(text.isEmpty()) << code;
        EXPECT_FALSE(text.contains(QString::fromUtf8(curl_easy_strerror(CURLcode(code))))) << code;
    }
}

TEST(FTPListing, ReadsMLSDFacts)
{
    // Twelve lines, eight entries: the folder itself (cdir), its parent (pdir), the line without a
    // space and the empty one give none. The space ends the facts, and the rest of the line is the
    // name, spaces included.
    const QString text = QStringLiteral(
        "type=file;size=1024;modify=20240102030405.123;UNIX.mode=0644; my file.txt\r\n"
        "type=cdir;modify=20240102030405; .\r\n"
        "nospace\n"
        "type=pdir; ..\n"
        "type=OS.unix=slink:/srv/www; www\n"
        "type=OS.unix=slink:/srv/dir; linked\n"
        " leading\n"
        "\n"
        "type=file;size=abc;unix.mode=999;modify=2024010203; bad facts\n"
        "Type=DIR;=;size=;==size=7;size=8;x=a=b; Sub\n"
        // pyftpdlib writes the mode as Python does; nothing but digits follows the prefix.
        "type=file;unix.mode=0o640; py.txt\n"
        "type=file;unix.mode=0o; py2.txt\n");
    const auto entries = FTPClient::parseMLSD(text, "/srv");
    ASSERT_EQ(entries.size(), 8u);
    const RemoteFileInfo &file = entries[0];
    EXPECT_EQ(file.name, "my file.txt");
    EXPECT_EQ(file.path, "/srv/my file.txt");
    EXPECT_FALSE(file.isDirectory);
    EXPECT_EQ(file.size, 1024u);
    // The fraction of a second is dropped, and the time is UTC, as MLSD defines it, whatever the
    // zone of the machine.
    EXPECT_EQ(file.modified, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
    EXPECT_EQ(file.permissions, 0644u);
    // Both are links, but the first one's target, /srv/www, is its own path in the listed folder
    // and says nothing of a directory; the second points elsewhere, to /srv/dir, and is marked as
    // one.
    EXPECT_TRUE(entries[1].isSymlink);
    EXPECT_FALSE(entries[1].isDirectory);
    EXPECT_TRUE(entries[2].isSymlink);
    EXPECT_TRUE(entries[2].isDirectory);
    // A line that starts with its space has no facts: the entry is kept with the name alone, size
    // 0, and no date or permissions.
    EXPECT_EQ(entries[3].name, "leading");
    EXPECT_EQ(entries[3].size, 0u);
    EXPECT_FALSE(entries[3].modified);
    EXPECT_FALSE(entries[3].permissions);
    // A bad fact costs only itself, not the entry: "abc" isn't a number, 999 isn't octal, and ten
    // digits are too few for a date, which needs fourteen.
    EXPECT_EQ(entries[4].size, 0u);
    EXPECT_FALSE(entries[4].permissions);
    EXPECT_FALSE(entries[4].modified);
    // Fact names and values are matched whatever their case, so Type=DIR is a folder. Empty facts
    // and an empty size are passed over, and size=8 gives the size.
    EXPECT_TRUE(entries[5].isDirectory);
    EXPECT_EQ(entries[5].size, 8u);
    EXPECT_EQ(entries[6].permissions, 0640u);
    // A prefix with no digits after it leaves the permissions unset; reading it as 0 would claim a
    // file nobody can access.
    EXPECT_FALSE(entries[7].permissions);
}

TEST(FTPListing, ReadsUnixLines)
{
    // Nine lines, seven entries: "total 12" is no file, and "short" lacks the size column. The
    // others each carry one oddity that the parser must survive.
    const QString text = QStringLiteral(
        "total 12\n"
        "-rw-r--r-- 1 u g Jan 1 2023 short\n"
        "drwxr-xr-x   2 user   group     4096 Mar  5 14:02 my dir \n"
        "lrwxrwxrwx 1 u g 11 Jan 1 2023 link -> target\n"
        "-rwsr-xr-x 1 u g 7 jan 1 2023 setuid\n"
        "-rwSr--r-- 1 u g 99999999999999999999 Feb 30 2023 huge\n"
        "-rw-r--r-- 1 u g 1 Dec 20 10:00 future\n"
        "-rw-r--r-- 1 u g 1 Jan 11 10:00 tomorrow\n"
        "-rw-r--r-- 1 u g 1 Jan 12 10:00 later\n");
    const auto entries = FTPClient::parseLIST(text, "/", now);
    ASSERT_EQ(entries.size(), 7u);
    // The trailing space belongs to the name. Trimmed, the path would point to something that
    // isn't on the server.
    EXPECT_EQ(entries[0].name, "my dir ");
    EXPECT_EQ(entries[0].path, "/my dir ");
    // The names a file has and whose it is: what a file put in its place would lose.
    EXPECT_EQ(entries[0].links, std::optional<quint32>(2));
    EXPECT_EQ(entries[0].owner, "user");
    EXPECT_EQ(entries[0].group, "group");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[0].permissions, 0755u);
    EXPECT_EQ(entries[0].size, 4096u);
    EXPECT_EQ(entries[0].modified, local(2025, 3, 5, 14, 2));
    // The name ends before " -> ". LIST doesn't tell what the target is, so the link isn't marked
    // as a directory.
    EXPECT_EQ(entries[1].name, "link");
    EXPECT_TRUE(entries[1].isSymlink);
    EXPECT_FALSE(entries[1].isDirectory);
    EXPECT_EQ(entries[1].permissions, 0777u);
    EXPECT_EQ(entries[1].modified, local(2023, 1, 1));
    // A lower-case s means the execute bit is set as well, so rws counts as rwx and gives 0755;
    // the setuid bit itself isn't reported. A capital S means no execute bit, hence 0644 for the
    // next entry. The month is read in lower case too.
    EXPECT_EQ(entries[2].permissions, 0755u);
    EXPECT_EQ(entries[3].permissions, 0644u);
    // Twenty nines don't fit in 64 bits, and February has no 30th: the size falls back to 0 and
    // the date is left unset, but the file is still listed.
    EXPECT_EQ(entries[3].size, 0u);
    EXPECT_FALSE(entries[3].modified);
    // A date shown without a year is recent: one ahead of now by more than a day was last year.
    EXPECT_EQ(entries[4].modified, local(2025, 12, 20, 10));
    // With now at 10 January 12:00, 11 January 10:00 is 22 hours ahead and keeps 2026, which
    // leaves room for a server in another time zone. 12 January 10:00 is 46 hours ahead and goes
    // back to 2025.
    EXPECT_EQ(entries[5].modified, local(2026, 1, 11, 10));
    EXPECT_EQ(entries[6].modified, local(2025, 1, 12, 10));
}

TEST(FTPListing, PipesDevicesAndSocketsAreMarked)
{
    struct Case {
        const char *listing;
        bool mlsd;
        bool special;
    };
    // Devices show two numbers, "1, 3", where other files show a size, and the name must still be
    // found after them. A link isn't special even when its target is called pipe, since the
    // listing describes the link. The mlsd flag picks the parser for each line.
    for (const Case &c : {Case{"prw-r--r-- 1 u g 0 Jan 1 2023 x\n", false, true},
                          Case{"crw-rw-rw- 1 root root 1, 3 Jan 1 2023 x\n", false, true},
                          Case{"brw-rw---- 1 root disk 8, 0 Jan 1 2023 x\n", false, true},
                          Case{"srwxr-xr-x 1 u g 0 Jan 1 2023 x\n", false, true},
                          Case{"-rw-r--r-- 1 u g 5 Jan 1 2023 x\n", false, false},
                          Case{"lrwxrwxrwx 1 u g 4 Jan 1 2023 x -> pipe\n", false, false},
                          Case{"type=OS.unix=fifo; x\r\n", true, true},
                          Case{"type=OS.unix=chr-1/3; x\r\n", true, true},
                          Case{"type=file;size=5; x\r\n", true, false},
                          Case{"type=OS.unix=slink:/p; x\r\n", true, false}}) {
        SCOPED_TRACE(c.listing);
        const auto entries = c.mlsd ? FTPClient::parseMLSD(QString::fromLatin1(c.listing), "/")
                                    : FTPClient::parseLIST(QString::fromLatin1(c.listing), "/", now);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, "x");
        EXPECT_EQ(entries[0].isSpecial, c.special);
    }
}

// In a zone with summer time, a date next to either change of offset (the hour skipped, the
// days around the changes) is the instant QDateTime gives the same local time; a time of the
// hour repeated is one of its two instants, whichever the C library picks.
TEST(FTPListing, LocalTimesNextToAChangeOfOffsetAreQDateTimesOwn)
{
    const QByteArray zone = qgetenv("TZ");
    // Set before the table is built, so that the expected dates and the parsed ones are worked out
    // in the same zone. tzset makes the C library take up the new value.
    qputenv("TZ", "Europe/Madrid");
    tzset();
    // In Madrid the clocks went from 02:00 to 03:00 on 30 March 2025 and from 03:00 back to 02:00
    // on 26 October, so 02:30 on 30 March never existed. Lines without a year fall in 2025 because
    // now is January 2026. The 1950 line lies before 1970, where the C library's times are
    // negative.
    const struct {
        const char *line;
        QDateTime expected;
    } cases[] = {
        {"-rw-r--r-- 1 u g 1 Mar 30 2025 midnight", local(2025, 3, 30)},
        {"-rw-r--r-- 1 u g 1 Mar 30 01:59 before", local(2025, 3, 30, 1, 59)},
        {"-rw-r--r-- 1 u g 1 Mar 30 02:30 skipped", local(2025, 3, 30, 2, 30)},
        {"-rw-r--r-- 1 u g 1 Mar 30 03:00 after", local(2025, 3, 30, 3, 0)},
        {"-rw-r--r-- 1 u g 1 Mar 31 02:30 day after", local(2025, 3, 31, 2, 30)},
        {"-rw-r--r-- 1 u g 1 Oct 25 02:30 day before", local(2025, 10, 25, 2, 30)},
        {"-rw-r--r-- 1 u g 1 Jul 1 12:00 summer", local(2025, 7, 1, 12, 0)},
        {"-rw-r--r-- 1 u g 1 Dec 1 12:00 winter", local(2025, 12, 1, 12, 0)},
        {"-rw-r--r-- 1 u g 1 Jun 1 1950 old", local(1950, 6, 1)},
    };
    QString listing;
    for (const auto &c : cases) {
        const auto entries = FTPClient::parseLIST(QString::fromLatin1(c.line), "/", now);
        ASSERT_EQ(entries.size(), 1u) << c.line;
        EXPECT_EQ(entries[0].modified, c.expected) << c.line;
        listing += QString::fromLatin1(c.line) + u'\n';
    }
    // In one listing each day is looked at once, for all its times.
    const auto together = FTPClient::parseLIST(listing, "/", now);
    ASSERT_EQ(together.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(together[i].modified, cases[i].expected) << cases[i].line;
    // 02:30 happens twice on 26 October, first at two hours ahead of UTC and then at one. Only the
    // local date and time are compared, since either instant is right.
    const auto repeated = FTPClient::parseLIST("-rw-r--r-- 1 u g 1 Oct 26 02:30 repeated", "/", now);
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated[0].modified->toLocalTime().date(), QDate(2025, 10, 26));
    EXPECT_EQ(repeated[0].modified->toLocalTime().time(), QTime(2, 30));
    // qgetenv gives a null array for a variable that isn't set, which differs from one set to an
    // empty text; each is put back as it was. The second tzset is needed for the C library to
    // leave Madrid's zone before the next tests.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

TEST(FTPListing, ReadsDOSLinesWithAWindowForTwoDigitYears)
{
    // The first line has no date and gives no entry; the other six do. Twelve o'clock is the trap
    // of the AM/PM clock: 12:00AM is 00:00 and 12:15PM stays 12:15, while 10:30PM becomes 22:30.
    const QString text = QStringLiteral(
        "not a listing line\n"
        "01-15-24  10:30AM       <DIR>          Docs\n"
        "01-15-24  10:30PM                 1234 file   name.txt\n"
        "12-31-45  12:00AM                    1 near\n"
        "12-31-47  12:15PM                    1 far\n"
        "02-30-24  10:30AM                    1 nodate\n"
        "01-15-2024  01:05PM               1,234 long\n");
    const auto entries = FTPClient::parseLIST(text, "/w", now);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].name, "Docs");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[0].size, 0u);
    EXPECT_EQ(entries[1].name, "file name.txt");
    EXPECT_EQ(entries[1].path, "/w/file name.txt");
    EXPECT_EQ(entries[1].size, 1234u);
    EXPECT_EQ(entries[1].modified, local(2024, 1, 15, 22, 30));
    EXPECT_FALSE(entries[1].permissions);
    // Year 45 is read as 2045 and 47 as 1947, so the window for two-digit years turns between
    // them. A change to that window must keep both.
    EXPECT_EQ(entries[2].modified, local(2045, 12, 31, 0, 0));
    EXPECT_EQ(entries[3].modified, local(1947, 12, 31, 12, 15));
    EXPECT_FALSE(entries[4].modified);
    EXPECT_EQ(entries[5].modified, local(2024, 1, 15, 13, 5));
    // The comma makes "1,234" no number for the parser, so the size is 0, while the four-digit
    // year beside it is read as it stands.
    EXPECT_EQ(entries[5].size, 0u);
}

TEST(FTPListing, KeepsNameBytesAndDropsNamesThatLeaveTheFolder)
{
    // Listings arrive as bytes: "café" in Latin-1, a name with a slash, one with a NUL.
    static const char raw[] = "type=file; caf\xe9\n"
                                        "type=file; ../../etc/passwd\n"
                                        "type=file; a\0b\n"
                                        "type=dir; ..\n"
                                        "type=file; .\n"
                                        "type=file; b\n"
                                        "type=file; A\n"
                                        "type=dir; dir10\n"
                              "type=dir; dir2\n";
    // The length is given because the text holds a NUL: built from the pointer alone, the array
    // would end at "a". The 1 taken off is the literal's own terminator.
    const QByteArray bytes(raw, sizeof raw - 1);
    auto entries = FTPClient::parseMLSD(RemotePath::fromBytes(bytes), "/d");
    FTPClient::filterAndSort(entries);
    QStringList names;
    for (const RemoteFileInfo &e : entries)
        names << e.name;
    // Four of the nine names are dropped: the one with slashes, the one with a NUL, ".." and ".".
    // In the rest folders come first, numbers sort by value (dir2 before dir10), and case is
    // ignored, so "A" precedes "b".
    EXPECT_EQ(names, QStringList({"dir2", "dir10", "A", "b", "café"}));
    // The path must turn back into the very byte the server sent, 0xE9; encoded as UTF-8 it would
    // name another file.
    EXPECT_EQ(RemotePath::toBytes(entries.back().path), QByteArray("/d/caf\xe9"));
}

TEST(FTPListing, NamesWithLineBreaksGiveNoEntries)
{
    // As libcurl hands listings over: every CR and CR LF turned into LF. The names "a␊b",
    // "c␍d" and "f g␊h i" arrive cut in two; "e␛[31m" is whole.
    const QString mlsd = QStringLiteral("type=file;size=1; kept\n"
                                        "type=file;size=1; a\nb\n"
                                        "type=file;size=1; c\nd\n"
                                        "type=file;size=1; f g\nh i\n"
                                        "type=file;size=1; e\x1b[31m\n");
    const QString list = QStringLiteral("-rw-r--r-- 1 u g 1 Jan 1 2023 kept\n"
                                        "-rw-r--r-- 1 u g 1 Jan 1 2023 a\nb\n"
                                        "-rw-r--r-- 1 u g 1 Jan 1 2023 c\nd\n"
                                        "-rw-r--r-- 1 u g 1 Jan 1 2023 f g\nh i\n"
                                        "01-15-24  10:30AM  1 j\nk\n"
                                        "-rw-r--r-- 1 u g 1 Jan 1 2023 e\x1b[31m\n");
    // Each listing is copied into the loop variable because the elements of an initializer list
    // are const and filterAndSort changes its argument.
    for (auto entries : {FTPClient::parseMLSD(mlsd, "/d"), FTPClient::parseLIST(list, "/d", now)}) {
        FTPClient::filterAndSort(entries);
        QStringList names;
        for (const RemoteFileInfo &e : entries)
            names << e.name;
        // A name with an escape character is listed: it can still be renamed or deleted.
        EXPECT_EQ(names, QStringList({"e\x1b[31m", "kept"}));
    }
    // The filter drops what another parser could let through.
    std::vector<RemoteFileInfo> made(2);
    made[0].name = "a\rb";
    made[1].name = "c\nd";
    FTPClient::filterAndSort(made);
    EXPECT_TRUE(made.empty());
}

TEST(FTPListing, HostileTextGivesEntriesOrNothing)
{
    // A fixed seed gives the same texts on every run, so a round that fails can be repeated.
    QRandomGenerator random(20261212);
    // Fragments of real listings get further into the parsers than random bytes would. The "\0"
    // piece becomes an empty array here, as the constructor stops at the NUL, and is turned back
    // into one NUL byte where it is added.
    const QByteArray pieces[] = {"type=", "dir", "file", ";", "=", " ", "\r", "\n", "size=", "99999999999999999999999",
                                 "modify=", "2024", "unix.mode=", "777", "drwxr-xr-x", "lrw", " -> ", "Jan", "31",
                                 "12:", "<DIR>", "AM", "PM", "-", "total ", "\xff", "\xc3", "\0", "/"};
    for (int round = 0; round < 300; ++round) {
        QByteArray text;
        const int count = int(random.bounded(200));
        for (int i = 0; i < count; ++i) {
            if (random.bounded(4) == 0) {
                text += char(random.bounded(256));
            } else {
                const QByteArray &p = pieces[random.bounded(int(std::size(pieces)))];
                text += p.isEmpty() ? QByteArray(1, '\0') : p;
            }
        }
        // Rounds 0, 50 and so on up to 250, six in all, end with a run of 100,000 letters, to try
        // a very long line.
        if (round % 50 == 0)
            text += QByteArray(100000, 'x');
        const QString decoded = RemotePath::fromBytes(text);
        auto mlsd = FTPClient::parseMLSD(decoded, "/");
        auto list = FTPClient::parseLIST(decoded, "/", now);
        FTPClient::filterAndSort(mlsd);
        FTPClient::filterAndSort(list);
        // These rules hold after filterAndSort, not for what the parsers return. No entry is
        // required: a round with none passes as long as parsing ends normally. The parent check
        // makes sure that no name leads out of the listed folder.
        for (const auto *entries : {&mlsd, &list}) {
            for (const RemoteFileInfo &e : *entries) {
                EXPECT_FALSE(e.name.isEmpty());
                EXPECT_FALSE(e.name.contains(u'/'));
                EXPECT_EQ(RemotePath::parent(e.path), "/");
            }
        }
    }
}

}
