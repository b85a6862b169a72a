#include "GitFixture.h"

#include "Git/GitPool.h"
#include "Settings/AppPaths.h"

using namespace GitTesting;

namespace {

const QMap<QString, QString> credentials{{"ZUDEZAR_ASKPASS_USER", "ana"},
                                         {"ZUDEZAR_ASKPASS_SECRET", "tok-123"},
                                         {"ZUDEZAR_ASKPASS_URL", "https://github.com"}};

QString askpass(const QString &prompt, const QMap<QString, QString> &vars)
{
    // As git's runner starts it: the secret goes through a pipe.
    return QString::fromUtf8(GitPool::execute(AppPaths::askpass(), {prompt}, {}, {}, GitManager::environment(vars)).outData);
}

}

using Askpass = GitFixture;

TEST_F(Askpass, RealGitGetsTheTokenForItsOwnAddressOnly)
{
    const auto fill = [&](const QByteArray &request) {
        return GitManager::runNow({"credential", "fill"}, dir.path(), request, credentials);
    };
    const GitResult mine = fill("protocol=https\nhost=github.com\n\n");
    EXPECT_EQ(mine.status, 0);
    EXPECT_EQ(mine.out(), QStringLiteral("protocol=https\nhost=github.com\nusername=ana\npassword=tok-123\n"));

    const GitResult named = fill("protocol=https\nhost=github.com\nusername=otra\n\n");
    EXPECT_TRUE(named.out().contains(QStringLiteral("password=tok-123"))) << named.out().toStdString();

    for (const QByteArray &host : {QByteArray("example.com"), QByteArray("github.com.example.com")}) {
        const GitResult other = fill("protocol=https\nhost=" + host + "\n\n");
        EXPECT_FALSE(other.out().contains(QStringLiteral("tok-123"))) << host.constData();
        EXPECT_FALSE(other.out().contains(QStringLiteral("username=ana"))) << host.constData();
    }
}

TEST_F(Askpass, PromptsOtherThanGitsForTheAddressGetNothing)
{
    const QString prompts[] = {
        "Enter passphrase for key '/home/ana/.ssh/id_ed25519': ",
        "Are you sure you want to continue connecting (yes/no/[fingerprint])? ",
        "git@github.com's password: ",
        "Password for 'https://evil.example/x@github.com': ",
        "Password for 'http://github.com': ",
        "Username for 'https://github.com/owner': ",
    };
    for (const QString &prompt : prompts)
        EXPECT_EQ(askpass(prompt, credentials), QString()) << prompt.toStdString();
    EXPECT_EQ(askpass("Password for 'https://ana@github.com': ", credentials), QStringLiteral("tok-123\n"));

    // Values without an address are for no prompt at all.
    QMap<QString, QString> open = credentials;
    open.remove("ZUDEZAR_ASKPASS_URL");
    EXPECT_EQ(askpass("Username: ", open), QString());
    EXPECT_EQ(askpass("Password: ", open), QString());
    EXPECT_EQ(askpass("Password for 'https://github.com': ", open), QString());
    EXPECT_EQ(askpass("Password: ", {}), QString());
}
