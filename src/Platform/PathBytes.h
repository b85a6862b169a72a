#pragma once
// File names are bytes; the program's paths are text. This is the one mapping between the two,
// for local files and remote ones alike: valid UTF-8 is decoded, and each byte of an invalid
// sequence becomes the lone surrogate U+DC80 + (byte - 0x80), which toBytes() turns back into
// that byte. So a name in another encoding keeps its bytes through every path operation, and
// two names that differ in their bytes never become the same text.
//
// Pure functions of their arguments; any thread.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace PathBytes {

QString fromBytes(QByteArrayView bytes);
QByteArray toBytes(QStringView path);

// The path as the screen shows it: each escaped byte (a lone surrogate) as U+FFFD. Never hand
// the result back to the file system.
QString shown(const QString &path);
// The path as a list shows it when two names must never look alike: each escaped byte as
// "\xHH" (upper-case hexadecimal), so "a\xFF.txt" and "a", U+FFFD, ".txt" stay two rows. Never
// hand the result back to the file system.
QString escaped(const QString &path);

}
