/*
 * Packs a tab's identifier into drag data as 36 uppercase characters and reads it back from a
 * drop, giving none for whatever fails a check.
 */
#include "Editor/TabDrag.h"

#include <QDropEvent>
#include <QMimeData>

#include "Platform/X11SelectionReader.h"

namespace TabDrag {

namespace {
QString mimeType() { return QString::fromLatin1(format); }
}

QMimeData *data(const QUuid &id)
{
    auto *data = new QMimeData;
    data->setData(mimeType(), id.toByteArray(QUuid::WithoutBraces).toUpper());
    return data;
}

bool offers(const QMimeData &data) { return data.hasFormat(mimeType()); }

std::optional<QUuid> tab(const QMimeData &data)
{
    if (!offers(data))
        return std::nullopt;
    const QByteArray bytes = data.data(mimeType());
    // Only the canonical form: 36 characters, hyphens after 8, 12, 16 and 20 digits.
    const QUuid id = bytes.size() == 36 ? QUuid::fromString(QLatin1StringView(bytes)) : QUuid();
    // Catches a wrong length, malformed text and the all-zero identifier alike.
    if (id.isNull())
        return std::nullopt;
    return id;
}

bool atHand(const QDropEvent &event) { return event.source() || !X11SelectionReader::available(); }

std::optional<QUuid> dropped(const QDropEvent &event)
{
    const QMimeData *data = event.mimeData();
    // atHand() must come before tab(), which fetches the bytes and could wait on another program.
    if (!data || !atHand(event))
        return std::nullopt;
    return tab(*data);
}

}
