// Sizes as every message writes them: in the binary units they are counted in, never under.
#include <gtest/gtest.h>

#include <QLocale>

#include "Platform/ByteSize.h"

TEST(ByteSize, WritesBinaryUnitsRoundedUp)
{
    const QString point = QLocale().decimalPoint();
    const struct {
        qint64 bytes;
        QString shown;
    } cases[] = {
        {-5, "0 bytes"},
        {0, "0 bytes"},
        {1, "1 byte"},
        {1023, QLocale().toString(1023) + " bytes"},
        {1024, "1 KiB"},
        {1025, "1" + point + "1 KiB"},
        {100 << 10, "100 KiB"},
        {qint64(1) << 20, "1 MiB"},
        {(qint64(1) << 20) + 1, "1" + point + "1 MiB"},
        {qint64(1) << 24, "16 MiB"},
        {209715200, "200 MiB"},                  // the document limit
        {209715201, "200" + point + "1 MiB"},    // one byte over never reads as the limit
        {300000000, "286" + point + "2 MiB"},    // 286.102 MiB, up
        {qint64(1) << 30, "1 GiB"},
        {(qint64(3) << 30) / 2, "1" + point + "5 GiB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ByteSize::text(c.bytes), c.shown);
    }
}
