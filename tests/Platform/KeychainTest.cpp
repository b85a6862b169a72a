// The keyring through the Secret Service of the test session (tools/run-tests unlocks a
// gnome-keyring for it).
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Keychain.h"
#include "support/TestEnvironment.h"

namespace {

// Runs Keychain::set and Keychain::get against a real keyring, and again with it out of reach. A
// set answers true when the request took effect in the keyring and false when the secret stays in
// memory only; a get answers an empty optional when there is no item. Items and the service name
// outlive a single call, so the tests remove their accounts and put the service name back.
TEST(Keychain, StoresReplacesAndRemovesOneItemPerAccount)
{
    const QString account = QStringLiteral("site.TEST-REPLACE");
    EXPECT_FALSE(Keychain::get(account)) << "an account never written has no item";
    EXPECT_TRUE(Keychain::set(QStringLiteral("first"), account));
    EXPECT_EQ(Keychain::get(account), QStringLiteral("first"));
    Keychain::set(QStringLiteral("second"), account);
    EXPECT_EQ(Keychain::get(account), QStringLiteral("second"));
    Keychain::set(QString(), account);
    EXPECT_FALSE(Keychain::get(account)) << "an empty text removes the item";
    Keychain::set(QStringLiteral("again"), account);
    Keychain::set(std::nullopt, account);
    EXPECT_FALSE(Keychain::get(account));
}

TEST(Keychain, KeepsNonAsciiTextAndSeparatesAccountsAndServices)
{
    const QString secret = QStringLiteral("contraseña 🔑 ü");
    Keychain::set(secret, QStringLiteral("site.A"));
    Keychain::set(QStringLiteral("other"), QStringLiteral("site.B"));
    EXPECT_EQ(Keychain::get(QStringLiteral("site.A")), secret);
    EXPECT_EQ(Keychain::get(QStringLiteral("site.B")), QStringLiteral("other"));

    // The service name is shared by later calls. Without putting it back, the read below would
    // find nothing and the removals at the end would miss both items.
    const QString mine = Keychain::service();
    Keychain::setService(mine + QStringLiteral(".elsewhere"));
    EXPECT_FALSE(Keychain::get(QStringLiteral("site.A"))) << "another service sees none of our items";
    Keychain::setService(mine);
    EXPECT_EQ(Keychain::get(QStringLiteral("site.A")), secret);

    Keychain::set(std::nullopt, QStringLiteral("site.A"));
    Keychain::set(std::nullopt, QStringLiteral("site.B"));
}

TEST(Keychain, WithoutASecretServiceASecretServesThisSessionOnly)
{
    const QString account = QStringLiteral("site.TEST-SESSION");
    EXPECT_TRUE(Keychain::set(QStringLiteral("en el llavero"), account));
    {
        // The keyring is out of reach only while this object lives, so the inner braces decide
        // which calls run without it.
        TestSupport::WithoutKeyring none;
        EXPECT_FALSE(Keychain::get(account)) << "the keyring is out of reach";
        EXPECT_FALSE(Keychain::set(QStringLiteral("contraseña 🔑"), account));
        EXPECT_EQ(Keychain::get(account), QStringLiteral("contraseña 🔑"));
        EXPECT_TRUE(Keychain::set(std::nullopt, account)) << "a removal asks nothing to be kept";
        EXPECT_FALSE(Keychain::get(account));
        // Leaves two values for one account: "en el llavero" in the keyring and "otra" in memory.
        EXPECT_FALSE(Keychain::set(QStringLiteral("otra"), account));
    }
    // The keyring back: the session's newer value wins until a write reaches the keyring.
    EXPECT_EQ(Keychain::get(account), QStringLiteral("otra"));
    EXPECT_TRUE(Keychain::set(QStringLiteral("guardada"), account));
    {
        TestSupport::WithoutKeyring none;
        EXPECT_FALSE(Keychain::get(account)) << "nothing is left in memory once the keyring took it";
    }
    EXPECT_EQ(Keychain::get(account), QStringLiteral("guardada"));
    Keychain::set(std::nullopt, account);
}

TEST(Keychain, WorksFromThreadsWithoutAnEventLoop)
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes its own element and the vector never
    // reallocates under them.
    std::vector<std::optional<QString>> answers(4);
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the loop goes on changing it.
        threads.emplace_back([i, &answers] {
            const QString account = QStringLiteral("thread.%1").arg(i);
            Keychain::set(QStringLiteral("value %1").arg(i), account);
            answers[size_t(i)] = Keychain::get(account);
            Keychain::set(std::nullopt, account);
        });
    }
    // Joining first makes the answers complete before they are read.
    for (auto &t : threads)
        t.join();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(answers[size_t(i)], QStringLiteral("value %1").arg(i));
}

}
