// Prompts the askpass helper passes on (git's hold an address from the repository's own
// configuration): only the prompts the values were saved for get them, the secret only git's
// password prompt for the address or one of ssh's exact prompts.
#include "fuzz/FuzzTarget.h"

#include "Settings/AskpassPipe.h"

namespace {

// Whether `prompt` is git's prompt of this kind ("Password", "Username") for https://github.com,
// with at most a user before the host: checked without the parser under test.
bool isGitsPrompt(const QByteArray &kind, const QByteArray &prompt)
{
    const QByteArray head = kind + " for 'https://", tail = "github.com': ";
    if (!prompt.startsWith(head) || !prompt.endsWith(tail) || prompt.size() < head.size() + tail.size())
        return false;
    const QByteArray user = prompt.mid(head.size(), prompt.size() - head.size() - tail.size());
    return user.isEmpty() || (user.endsWith('@') && !user.contains('/'));
}

}

ZUDEZAR_FUZZ_TARGET(askpass_prompts)
{
    const QByteArray prompt(reinterpret_cast<const char *>(data), qsizetype(size));

    AskpassPipe::Prompts git;
    git.secret = "tok";
    git.gitAddress = "https://github.com";
    git.user = "ana";
    if (const std::optional<AskpassPipe::Answer> answer = AskpassPipe::answer(git, prompt)) {
        if (answer->secret)
            Fuzz::check(answer->value == "tok" && isGitsPrompt("Password", prompt), "the token answers git's own prompt");
        else
            Fuzz::check(answer->value == "ana" && isGitsPrompt("Username", prompt), "the user name answers git's own prompt");
    }

    AskpassPipe::Prompts ssh;
    ssh.secret = "pw";
    ssh.exact = {"ana@host's password: ", "(ana@host) Password: "};
    const std::optional<AskpassPipe::Answer> answer = AskpassPipe::answer(ssh, prompt);
    Fuzz::check(answer.has_value() == ssh.exact.contains(prompt), "ssh's secret answers its exact prompts only");
    return 0;
}
