/*
 * Picks the largest binary unit the size reaches and writes it whole or with its tenths rounded
 * up.
 */
#include "Platform/ByteSize.h"

#include <QLocale>
#include <QString>

#include <algorithm>

namespace ByteSize {

QString text(qint64 bytes)
{
    bytes = std::max<qint64>(bytes, 0);
    constexpr qint64 kib = qint64(1) << 10, mib = qint64(1) << 20, gib = qint64(1) << 30;
    const qint64 unit = bytes >= gib ? gib : bytes >= mib ? mib : kib;
    const QString name = unit == gib ? QStringLiteral(" GiB") : unit == mib ? QStringLiteral(" MiB") : QStringLiteral(" KiB");
    if (bytes < kib)
        return QLocale().toString(bytes) + (bytes == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    if (bytes % unit == 0)
        return QLocale().toString(bytes / unit) + name;
    // Tenths counted in whole numbers: a double would round a size just over a tenth down.
    const qint64 tenths = bytes / unit * 10 + ((bytes % unit) * 10 + unit - 1) / unit;
    // 200 MiB and one byte leave a remainder of 1, so the tenths are 2000 + 1 = 2001, written as
    // 200.1.
    return QLocale().toString(double(tenths) / 10, 'f', 1) + name;
}

}
