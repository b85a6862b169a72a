/*
 * Supplies the wording and the decisions for text arriving from another program. Installing
 * assigns three callbacks to OutsideData: one asks and returns whether to take the text, one
 * reports a refusal, one switches a waiting notice on and off. They are process-wide, so a later
 * install replaces an earlier one. The first two use only their arguments and modal alerts; only
 * the notice is tied to a workspace.
 */
#include "Workspace/OutsideDataQuestions.h"

#include <QPointer>

#include <algorithm>

#include "Platform/AvailableMemory.h"
#include "Platform/ByteSize.h"
#include "Platform/Localization.h"
#include "Platform/OutsideData.h"
#include "Platform/SafeFile.h"
#include "Workspace/Alerts.h"
#include "Workspace/Workspace.h"

namespace OutsideDataQuestions {

// Also serves as the mark by which the notice is recognised when it is taken down, so both uses
// must get the same text.
QString waitingNotice()
{
    return L("Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.");
}

void install(Workspace &workspace)
{
    OutsideData::askToTake = [](qint64 bytes, bool known, OutsideData::Kind kind) {
        const bool paste = kind == OutsideData::Kind::paste;
        const QString size = ByteSize::text(bytes);
        const qint64 estimate = Workspace::memoryEstimate(bytes);
        // An owner that did not say how much it sends: what came so far is a floor, not the size.
        QString message = known ? L("Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria")
                                      .arg(size, ByteSize::text(estimate))
                                : L("Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta "
                                    "el límite de %3. Tomarlo ocupa por lo menos %2 de memoria")
                                      .arg(size, ByteSize::text(estimate),
                                           ByteSize::text(SafeFile::documentLimit()));
        // The message has no final stop yet: each branch ends the sentence, with the memory figure
        // or with a bare full stop.
        if (std::optional<qint64> available = AvailableMemory::bytes()) {
            // Capped at 2^50 bytes so that the multiplication by the percentage below cannot
            // overflow: at 100 percent it gives about 1.1e17, well under the 9.2e18 a qint64
            // holds.
            available = std::min(*available, qint64(1) << 50);
            message += L(" y la máquina tiene %1 disponibles.").arg(ByteSize::text(*available));
            if (estimate > *available * Workspace::memorySharePercent / 100)
                message += L(" Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.");
        } else {
            message += QLatin1Char('.');
        }
        const QString title = known ? (paste ? L("¿Pegar %1 de texto?").arg(size) : L("¿Soltar %1 de texto?").arg(size))
                                    : (paste ? L("¿Pegar un texto de tamaño todavía desconocido?")
                                             : L("¿Soltar un texto de tamaño todavía desconocido?"));
        const Alerts::Response answer = Alerts::run(
            {Alerts::Kind::choose, Alerts::Style::warning, title, message, {paste ? L("Pegar igual") : L("Soltar igual"), L("Cancelar")}, {}, {}});
        // Button 0 is the first label given above, paste or drop anyway; any other answer refuses
        // the text.
        return answer.button == 0;
    };
    OutsideData::tellTooLarge = [](qint64 limit, OutsideData::Kind kind) {
        const QString most = ByteSize::text(limit);
        Alerts::error(L("Texto demasiado grande"),
                      kind == OutsideData::Kind::paste
                          ? L("Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.").arg(most)
                          : L("Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.").arg(most));
    };
    // The callback can outlive the window, so it holds a QPointer, which turns null once the
    // workspace is destroyed.
    OutsideData::showWaiting = [ws = QPointer<Workspace>(&workspace)](bool waiting) {
        if (!ws)
            return;
        // When waiting ends, the toast is cleared only if it is still this notice; another message
        // shown meanwhile stays.
        if (waiting)
            ws->setToast(waitingNotice());
        else if (ws->toast() == waitingNotice())
            ws->setToast(std::nullopt);
    };
}

}
