/*
 * Maps an errno to a title naming the file and a message saying what to do next. It is a pure
 * lookup: it shows nothing, touches no disk and keeps no state, so the caller must pass the errno
 * of the failed write before another call changes it. An empty result means the error has no
 * wording here.
 */
#include "Workspace/SaveFailure.h"

#include <cerrno>

#include "Platform/Localization.h"

namespace SaveFailure {

std::optional<Place> ofPlace(int error, const QString &name)
{
    const QString elsewhere = L("¿Guardar una copia en otro lugar?");
    // A lambda, so this longer text is looked up only for the two errors that share it.
    const auto freeSpace = [] {
        return L("El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una "
                 "copia en otro lugar.");
    };
    switch (error) {
    case EACCES:
    case EPERM:
        return Place{L("No tenés permiso para escribir %1").arg(name), elsewhere};
    case EROFS:
        return Place{L("%1 está en un disco de solo lectura").arg(name), elsewhere};
    case ENOSPC:
        return Place{L("No queda espacio en el disco para guardar %1").arg(name), freeSpace()};
    // Kept apart from a full disk because a quota can run out while the disk still has room; the
    // advice is the same.
    case EDQUOT:
        return Place{L("Se agotó tu cuota de espacio en el disco de %1").arg(name), freeSpace()};
    // A save makes the file when it is missing: what is missing is its folder.
    case ENOENT:
    case ENOTDIR:
        return Place{L("La carpeta de %1 no existe").arg(name),
                     L("Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en "
                       "otro lugar, o volvé a crear la carpeta y guardá de nuevo.")};
    case ENOTCONN:
        return Place{L("El disco de %1 no está conectado").arg(name),
                     L("El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en "
                       "la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.")};
    case ESTALE:
        return Place{L("El disco de red ya no encuentra %1").arg(name),
                     L("El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó "
                       "o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a "
                       "montar el disco y guardá de nuevo.")};
    case EIO:
        return Place{L("El disco de %1 dio un error").arg(name),
                     L("Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu "
                       "texto sigue en la pestaña: guardalo en otro lugar.")};
    // Zero and errors without a case, such as EINTR or EFBIG, end here, so callers must handle an
    // empty result.
    default:
        return std::nullopt;
    }
}

}
