#pragma once
// Opens a web address or a file in the desktop's default application (the browser for http and
// https). Every part of the program opens pages through here, so tests can put a recorder in
// the desktop's place.
#include <QUrl>

#include <functional>

namespace UrlOpener {

using Opener = std::function<bool(const QUrl &url)>;

// Hands the address to the desktop (QDesktopServices) unless an opener is installed; answers
// whether it was taken.
bool open(const QUrl &url);

// Installs an opener in the desktop's place; nullptr goes back to the desktop.
void setOpener(Opener opener);
bool hasOpener();

}
