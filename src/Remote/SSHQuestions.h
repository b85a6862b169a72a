#pragma once
// What ssh asks that a site's saved secret does not answer (a jump host's password, a host key
// question for a host not yet known, a second factor), put to the user in a dialog naming the
// site. The program installs it for every ssh it starts (SSHCommand::setUserQuestions); it is
// called on the askpass socket's thread, and waits there for the dialog on the main thread.
#include <QByteArray>

#include <optional>
#include <stop_token>

#include "Remote/RemoteSite.h"
#include "Settings/AskpassPipe.h"

namespace SSHQuestions {

// The dialog's request for `question`, and the answer ssh gets for the button and field chosen
// (none: declined). Main thread.
std::optional<QByteArray> ask(const RemoteSite &site, const AskpassPipe::Question &question);
// ask() on the main thread, from any other; waits for the answer. Once `ended` stops (the ssh
// that asks has ended), the dialog closes and answers nothing.
std::optional<QByteArray> inDialog(const RemoteSite &site, const AskpassPipe::Question &question,
                                   std::stop_token ended = {});

}
