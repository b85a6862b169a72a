#include "Platform/UrlOpener.h"

#include <QDesktopServices>

namespace UrlOpener {

namespace {
Opener &installed()
{
    static Opener opener;
    return opener;
}
}

bool open(const QUrl &url)
{
    if (const Opener &opener = installed())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    installed() = std::move(opener);
}

bool hasOpener()
{
    return bool(installed());
}

}
