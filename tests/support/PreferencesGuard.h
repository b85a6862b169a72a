#pragma once
// Puts back every preference a test changed, however the test ends (an assertion that returns
// early included). Only the settings that differ are written again: each write goes to disk and
// is announced.
#include <tuple>

#include "Settings/Preferences.h"

namespace TestSupport {

class PreferencesGuard
{
public:
    PreferencesGuard() : saved_(read()) {}
    ~PreferencesGuard()
    {
        Preferences &p = Preferences::shared();
#define ZZ_GUARD_RESTORE(type, name, def)                                                                              \
    if (p.name() != std::get<Index::name>(saved_))                                                                  \
        p.set_##name(std::get<Index::name>(saved_));
        ZUDEZAR_PREFERENCES(ZZ_GUARD_RESTORE)
#undef ZZ_GUARD_RESTORE
    }
    PreferencesGuard(const PreferencesGuard &) = delete;
    PreferencesGuard &operator=(const PreferencesGuard &) = delete;

private:
#define ZZ_GUARD_TYPE(type, name, def) type,
#define ZZ_GUARD_INDEX(type, name, def) name,
#define ZZ_GUARD_READ(type, name, def) p.name(),
    // Every setting, in declaration order; the trailing int only closes the list.
    using Saved = std::tuple<ZUDEZAR_PREFERENCES(ZZ_GUARD_TYPE) int>;
    struct Index {
        enum : size_t { ZUDEZAR_PREFERENCES(ZZ_GUARD_INDEX) };
    };
    static Saved read()
    {
        const Preferences &p = Preferences::shared();
        return Saved(ZUDEZAR_PREFERENCES(ZZ_GUARD_READ) 0);
    }
#undef ZZ_GUARD_TYPE
#undef ZZ_GUARD_INDEX
#undef ZZ_GUARD_READ
    Saved saved_;
};

}
