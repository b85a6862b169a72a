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

void tellFailed(const QUrl &url, int status)
{
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    const QString title = web ? L("No se pudo abrir el navegador") : L("No se pudo abrir con otra aplicación");
    const QString message = web ? L("El programa del escritorio que abre las direcciones (xdg-open) terminó con un error "
                                    "(código %1) y no abrió:\n\n%2\n\nCopiala para abrirla en un navegador.")
                                : L("El programa del escritorio que abre los archivos (xdg-open) terminó con un error "
                                    "(código %1) y no abrió:\n\n%2\n\nCopiá la ruta para abrirla de otro modo.");
    const int button = Alerts::choose(title, message.arg(status).arg(LiteralText::isolatedLine(address)),
                                      {web ? L("Copiar la dirección") : L("Copiar la ruta"), L("Cerrar")});
    if (button == 0)
        QGuiApplication::clipboard()->setText(address);
}

void tell(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    const QString title = web ? L("No se pudo abrir el navegador") : L("No se pudo abrir con otra aplicación");
    const QString message = web ? L("No hay un navegador instalado que abra esta dirección:\n\n%1\n\n"
                                    "Copiala para abrirla en otro navegador, o instalá uno.")
                                : L("Ninguna aplicación del escritorio abre:\n\n%1\n\nCopiá la ruta para abrirla de otro modo.");
    const int button = Alerts::choose(title, message.arg(LiteralText::isolatedLine(address)), {web ? L("Copiar la dirección") : L("Copiar la ruta"), L("Cerrar")});
    if (button == 0)
        QGuiApplication::clipboard()->setText(address);
}

}
