#pragma once
// How GoogleTest shows Qt strings in a failure: as quoted text, not as the bytes of the object.
// Found by argument-dependent lookup, so it lives beside QString in the global namespace.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '"' << list.join(QStringLiteral("\", \"")).toStdString() << '"';
}
