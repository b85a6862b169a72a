#pragma once
// User-visible text is Spanish and looked up with the Spanish text as the key.
#include <QCoreApplication>
#include <QString>

inline QString L(const char *spanish)
{
    return QCoreApplication::translate("ZudeZAR", spanish);
}
