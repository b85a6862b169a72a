#pragma once
// Published properties announce a change only when the value really changed.
#include <utility>

// Stores `value` in `field` and answers true when it differed; an equal value changes nothing.
template <class T, class U>
bool assignIfChanged(T &field, U &&value)
{
    if (field == value)
        return false;
    field = std::forward<U>(value);
    return true;
}
