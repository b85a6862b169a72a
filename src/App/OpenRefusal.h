#pragma once
// What the user is told when an address or file cannot be opened outside the program (no
// browser installed, no application for the file): what happened, the address itself, and a
// button that copies it, so that it can be opened elsewhere; likewise when the desktop's launcher
// took it and failed.
#include <QUrl>

namespace OpenRefusal {

// Makes UrlOpener tell every refusal through tell().
void install();
void tell(const QUrl &url);
// The desktop's launcher took the address and then ended with an error (`status`).
void tellFailed(const QUrl &url, int status);

}
