#pragma once
// Opens a web address or a file in the desktop's default application (the browser for http and
// https). Every part of the program opens pages through here, so tests can put a recorder in
// the desktop's place, and an address nothing can open is told the same way everywhere: the
// refusal hook (the program shows the address to copy) hears of it.
#include <QStringList>
#include <QUrl>

#include <functional>

namespace UrlOpener {

using Opener = std::function<bool(const QUrl &url)>;

// Hands the address to the desktop (handToDesktop) unless an opener is installed; answers
// whether it was taken. A web address when the desktop knows no browser is not handed on (its
// launcher would fail after answering that it started). An address not taken goes to the
// refusal hook.
bool open(const QUrl &url);

// Hands the address to the desktop's launcher (xdg-open, from PATH) with the environment every
// child gets (ChildEnvironment::inherited); without one, to QDesktopServices. No opener or
// refusal hook is asked. Answers whether the launcher started. A launcher that then ends with
// an error (xdg-open's 1 to 4: no program for the address, or one that failed) is told to the
// failure hook on the main thread, with its exit status, when it ends.
bool handToDesktop(const QUrl &url);
// Hears of every launcher that ended with an error; nullptr: nobody does.
void setLauncherFailure(std::function<void(const QUrl &url, int status)> failure);

// Installs an opener in the desktop's place; nullptr goes back to the desktop.
void setOpener(Opener opener);
bool hasOpener();

// Hears of every address open() could not hand on; nullptr: nobody does.
void setRefusal(std::function<void(const QUrl &url)> refusal);

// Whether the desktop can open http and https addresses: $BROWSER names a program, or one of
// the desktop's application lists (mimeapps.list, defaults.list, mimeinfo.cache in the XDG
// folders) names an application for them.
bool desktopOpensWeb();
// The same over the given list files and value of $BROWSER.
bool listsWebHandler(const QStringList &listFiles, const QString &browserVariable);

}
