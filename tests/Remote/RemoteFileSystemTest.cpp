// Path arithmetic, entries, the name codec and the operations every client shares.
#include <gtest/gtest.h>

#include <QCollator>

#include "Platform/ListingOrder.h"
#include "Remote/RemoteContract.h"
#include "support/MemoryFileSystem.h"

namespace {

using RemoteTesting::offMain;
using TestSupport::MemoryFileSystem;

// The function pairs are checked from tables of literals, so a new path form is added as one more
// row.
TEST(RemotePath, JoinsParentsAndLastComponents)
{
    // The join puts in a slash only where the folder is not empty and does not end in one. The
    // name is not looked at, so "/a" and "/x" give "/a//x", and an empty folder gives the bare
    // name.
    const struct {
        const char *dir, *name, *joined;
    } joins[] = {{"", "x", "x"}, {"/", "x", "/x"}, {"/a", "x", "/a/x"}, {"/a/", "x", "/a/x"}, {"/a", "/x", "/a//x"}};
    for (const auto &c : joins)
        EXPECT_EQ(RemotePath::join(QString::fromLatin1(c.dir), QString::fromLatin1(c.name)), QString::fromLatin1(c.joined))
            << c.dir << " + " << c.name;
    // Slashes at the end do not count as a component: "/a/b/" has the parent "/a" and the last
    // part "b". A single relative name has "/" as its parent, and "//" behaves as the root.
    const struct {
        const char *path, *parent, *last;
    } parts[] = {{"/", "/", "/"}, {"/a", "/", "a"}, {"/a/b/", "/a", "b"}, {"a", "/", "a"},
                 {"a/b", "a", "b"},  {"", "/", ""},   {"//", "/", "/"}};
    for (const auto &c : parts) {
        EXPECT_EQ(RemotePath::parent(QString::fromLatin1(c.path)), QString::fromLatin1(c.parent)) << c.path;
        EXPECT_EQ(RemotePath::lastComponent(QString::fromLatin1(c.path)), QString::fromLatin1(c.last)) << c.path;
    }
}

TEST(RemotePath, NameBytesSurviveTheRoundTripThroughText)
{
    // Valid UTF-8 stands beside several ways of being invalid, since a server may hold a name in
    // any bytes and a rename or delete must send back exactly those.
    const QByteArray cases[] = {
        "plain",
        "caf\xc3\xa9",                   // UTF-8
        "caf\xe9",                       // Latin-1
        "\xff\xfe",                      // never UTF-8
        "a\xc3",                         // a sequence cut short
        "\xed\xa0\x80",                  // an encoded surrogate
        "\xc0\xaf",                      // an overlong "/"
        "x\xf0\x9f\x94\x91y\x80",        // four-byte character, then a stray continuation byte
    };
    for (const QByteArray &bytes : cases) {
        const QString text = RemotePath::fromBytes(bytes);
        // A mismatch prints the bytes in hex, as they may not be readable as text.
        EXPECT_EQ(RemotePath::toBytes(text), bytes) << bytes.toHex().toStdString();
    }
    EXPECT_EQ(RemotePath::fromBytes("caf\xc3\xa9"), QStringLiteral("café"));
    // A byte that is not part of valid UTF-8 becomes the lone low surrogate 0xDC00 plus the byte,
    // here 0xDC00 + 0xE9 = 0xDCE9. Valid UTF-8 cannot produce one, so the way back can tell it
    // from a character.
    EXPECT_EQ(RemotePath::fromBytes("caf\xe9"), QStringLiteral("caf") + QChar(char16_t(0xDCE9)));
    // The display form reads the stray byte as Latin-1. Two different names on the server then
    // look the same, so this text cannot be turned back into a path.
    EXPECT_EQ(RemotePath::displayName("caf\xe9"), QStringLiteral("café"));
    EXPECT_EQ(RemotePath::displayName("caf\xc3\xa9"), QStringLiteral("café"));
    // A real character outside the first plane is no escaped byte.
    EXPECT_EQ(RemotePath::toBytes(QStringLiteral("🔑")), QByteArray("\xf0\x9f\x94\x91"));
}

TEST(RemoteFileInfo, ShowsPermissionsAsAListingDoes)
{
    // The two flags are folder and link, in that order, and the last value is the optional mode,
    // written in octal.
    RemoteFileInfo folder{QStringLiteral("d"), QStringLiteral("/d"), true, false, 0, std::nullopt, 0755};
    // The set-user-ID bit leaves no "s" in the text: 04755 shows the same nine letters as 0755.
    RemoteFileInfo setuid{QStringLiteral("f"), QStringLiteral("/f"), false, false, 0, std::nullopt, 04755};
    // A link gets "-" as its first character, not "l"; only a folder is marked there.
    RemoteFileInfo link{QStringLiteral("l"), QStringLiteral("/l"), false, true, 0, std::nullopt, 0777};
    RemoteFileInfo none{QStringLiteral("n"), QStringLiteral("/n"), false, false, 0, std::nullopt, std::nullopt};
    EXPECT_EQ(folder.permissionsString(), QStringLiteral("drwxr-xr-x"));
    EXPECT_EQ(setuid.permissionsString(), QStringLiteral("-rwxr-xr-x"));
    EXPECT_EQ(link.permissionsString(), QStringLiteral("-rwxrwxrwx"));
    // Without a mode the text is empty, which differs from a row of dashes for mode 0.
    EXPECT_EQ(none.permissionsString(), QString());
    EXPECT_NE(qHash(folder), qHash(setuid));
    EXPECT_EQ(folder, folder);
}

TEST(ListingOrder, PutsFoldersFirstThenNamesByNumberAndWithoutCase)
{
    struct Item {
        QString name;
        bool dir;
    };
    std::vector<Item> items = {{"file10", false}, {"b", true},     {"file9", false}, {"B.txt", false},
                               {"a.txt", false},  {"A", true},     {"same", false},  {"Same", false}};
    // The two functions tell the sort how to read an item, so it works on any item type: first
    // whether it is a folder, then its name.
    ListingOrder::sort(items, [](const Item &i) { return i.dir; }, [](const Item &i) { return i.name; });
    QStringList order;
    for (const Item &i : items)
        order << i.name;
    // Names equal but for case keep the order they came in.
    EXPECT_EQ(order, QStringList({"A", "b", "a.txt", "B.txt", "file9", "file10", "same", "Same"}));
}

// The order is QCollator's for every kind of name, whether the keys are new, cached, or cached
// under another locale.
TEST(ListingOrder, OrdersAsTheLocalesCollatorWithKeysCachedPerLocale)
{
    struct Item {
        QString name;
        bool dir;
    };
    // The list mixes leading zeros, punctuation, composed and decomposed accents, characters
    // beyond the first plane, an empty name, a lone surrogate, an embedded null and digit runs too
    // long for a 64-bit integer.
    const QStringList names = {
        "file10", "file9", "File9", "file09", "file009.txt", "a-b", "a_b", "a.b", "a b", "ab", "AB", "Ab",
        "ñu", "nz", "Ñandú", "éxito", "exito", "Éxito", "e\u0301xito", "über", "uber", "zeta", "ß", "ss",
        "日本", "😀", "x\U0001F600", "", ".htaccess", "~tmp", "#1", "$x", "10", "9", "1.10", "1.9",
        QString(QChar(0xD800)) + "lone", QString("a") + QChar(0) + "b", "123456789012345678901234567890", "123456789012345678901234567891",
    };
    const auto expected = [&](const QLocale &locale) {
        // Under the C locale the listing is expected in US English order, so the reference
        // collator is built for that instead.
        QLocale english = locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
        QCollator collator(english);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<Item> items;
        // Every fifth name is a folder. The lambda below uses the same rule, or the two orders
        // could not be compared.
        for (qsizetype i = 0; i < names.size(); ++i)
            items.push_back({names[i], i % 5 == 0});
        // The sort has to be stable: names the collator holds equal, such as "ab", "AB" and "Ab",
        // must stay as they came.
        std::stable_sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
            if (a.dir != b.dir)
                return a.dir;
            return collator.compare(a.name, b.name) < 0;
        });
        QStringList order;
        for (const Item &i : items)
            order << i.name;
        return order;
    };
    const auto sorted = [&] {
        std::vector<Item> items;
        for (qsizetype i = 0; i < names.size(); ++i)
            items.push_back({names[i], i % 5 == 0});
        // No locale is passed, so the sort depends on the default locale of the moment, which the
        // loop below changes.
        ListingOrder::sort(items, [](const Item &i) { return i.dir; }, [](const Item &i) { return i.name; });
        QStringList order;
        for (const Item &i : items)
            order << i.name;
        return order;
    };
    // The default locale belongs to the whole process; it is kept here and put back at the end for
    // the tests that follow.
    const QLocale before;
    // The cache is emptied once, not between locales, so that keys left from the previous locale
    // would show up as a wrong order in the next.
    ListingOrder::clearCache();
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Spanish, QLocale::Spain),
                                  QLocale(QLocale::Swedish, QLocale::Sweden), QLocale::c()}) {
        QLocale::setDefault(locale);
        const QStringList want = expected(locale);
        EXPECT_EQ(sorted(), want) << locale.name().toStdString() << " (new keys)";
        EXPECT_EQ(sorted(), want) << locale.name().toStdString() << " (cached keys)";
    }
    QLocale::setDefault(before);
}

class SharedOperations : public ::testing::Test
{
protected:
    SharedOperations() { fs.connect(); }
    MemoryFileSystem fs;
};

TEST_F(SharedOperations, WalkStopsAtItsLimitAndDepthAndNeverFollowsLinks)
{
    fs.addFolder("/a");
    fs.addFolder("/a/b");
    for (const char *n : {"/a/b/1", "/a/b/2", "/a/b/3", "/a/b/4"})
        fs.addFile(QString::fromLatin1(n), "x");
    fs.addLink("/a/up", "/a"); // a loop, were links descended

    auto paths = [](const std::vector<RemoteFileInfo> &entries) {
        QStringList out;
        for (const auto &e : entries)
            out << e.path;
        return out;
    };
    // Depth comes first: the children of "/a/b" are listed before "/a/up", and the limit of 3 cuts
    // the walk in the middle of that folder.
    EXPECT_EQ(paths(offMain([&] { return fs.walk("/a", 0, 3); })), QStringList({"/a/b", "/a/b/1", "/a/b/2"}));
    EXPECT_EQ(paths(offMain([&] { return fs.walk("/a", 0, 100); })),
              QStringList({"/a/b", "/a/b/1", "/a/b/2", "/a/b/3", "/a/b/4", "/a/up"}));

    const int before = fs.requests();
    // The second argument is the depth the walk starts at. 29 is still listed, 30 is not.
    EXPECT_TRUE(offMain([&] { return fs.walk("/a", 30, 100); }).empty());
    EXPECT_EQ(fs.requests(), before) << "too deep: no request";
    EXPECT_TRUE(offMain([&] { return fs.walk("/a", 29, 0); }).empty());
    EXPECT_EQ(fs.requests(), before + 1) << "a limit of 0 still lists the folder once";
}

TEST_F(SharedOperations, MkdirsCreatesOnlyWhatIsMissingFromTheTop)
{
    // A relative path is taken from the root, so "a/b" ends up as "/a/b".
    offMain([&] { fs.mkdirs("a/b"); });
    EXPECT_TRUE(offMain([&] { return fs.stat("/a/b"); }));
    fs.addFile("/f", "x");
    offMain([&] { fs.mkdirs("//f/inside/"); }); // a file on the way: its mkdir fails, silently
    EXPECT_FALSE(offMain([&] { return fs.stat("/f/inside"); }));
    const int before = fs.requests();
    offMain([&] { fs.mkdirs("/"); });
    EXPECT_EQ(fs.requests(), before);
}

TEST_F(SharedOperations, DeleteRecursivelyRemovesLinksAsLinks)
{
    fs.addFolder("/keep");
    fs.addFile("/keep/precious", "x");
    fs.addFolder("/gone");
    fs.addFolder("/gone/sub");
    fs.addFile("/gone/sub/f", "x");
    // The link leads to a folder outside the one deleted; following it would destroy
    // "/keep/precious".
    fs.addLink("/gone/link", "/keep");
    offMain([&] { fs.deleteRecursively("/gone"); });
    EXPECT_FALSE(offMain([&] { return fs.stat("/gone"); }));
    EXPECT_TRUE(offMain([&] { return fs.stat("/keep/precious"); }));

    fs.addFolder("/stuck");
    fs.addFile("/stuck/f", "x");
    // The second client works on the same tree but refuses changes, so the first one can look at
    // what the failed delete left.
    MemoryFileSystem readOnly(fs.tree(), true);
    readOnly.connect();
    // Unlike mkdirs, a recursive delete passes its failure on to the caller.
    EXPECT_THROW(offMain([&] { readOnly.deleteRecursively("/stuck"); }), RemoteError);
    EXPECT_TRUE(offMain([&] { return fs.stat("/stuck/f"); }));
}

}
