#include "App/OpenRefusal.h"

#include <QClipboard>
#include <QGuiApplication>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Workspace/Alerts.h"

namespace OpenRefusal {

void install()
{
    UrlOpener::setRefusal([](const QUrl &url) { tell(url); });
    UrlOpener::setLauncherFailure([](const QUrl &url, int status) { tellFailed(url, status); });
}

namespace {

// What could not be opened: a web address or a file, and how it is written to be copied.
struct Unopened {
    bool web;
    QString address;
};

Unopened unopened(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return {scheme == QLatin1String("http") || scheme == QLatin1String("https"),
            url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)};
}

// Tells `message` under the title of what could not be opened, offering to copy its address.
void offerCopy(const Unopened &u, const QString &message)
{
    const QString title = u.web ? L("No se pudo abrir el navegador") : L("No se pudo abrir con otra aplicación");
    const int button = Alerts::choose(title, message, {u.web ? L("Copiar la dirección") : L("Copiar la ruta"), L("Cerrar")});
    if (button == 0)
        QGuiApplication::clipboard()->setText(u.address);
}

}

void tellFailed(const QUrl &url, int status)
{
    const Unopened u = unopened(url);
    const QString message = u.web ? L("El programa del escritorio que abre las direcciones (xdg-open) terminó con un error "
                                      "(código %1) y no abrió:\n\n%2\n\nCopiala para abrirla en un navegador.")
                                  : L("El programa del escritorio que abre los archivos (xdg-open) terminó con un error "
                                      "(código %1) y no abrió:\n\n%2\n\nCopiá la ruta para abrirla de otro modo.");
    offerCopy(u, message.arg(status).arg(LiteralText::isolatedLine(u.address)));
}

void tell(const QUrl &url)
{
    const Unopened u = unopened(url);
    const QString message = u.web ? L("No hay un navegador instalado que abra esta dirección:\n\n%1\n\n"
                                      "Copiala para abrirla en otro navegador, o instalá uno.")
                                  : L("Ninguna aplicación del escritorio abre:\n\n%1\n\nCopiá la ruta para abrirla de otro modo.");
    offerCopy(u, message.arg(LiteralText::isolatedLine(u.address)));
}

}
