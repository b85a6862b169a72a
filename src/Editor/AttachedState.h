#pragma once
// State a helper keeps for an object it does not own (a document's pending save), held as a
// child QObject so that it goes with that object. At most one child of each state type.
#include <QObject>

template <class State>
State *attachedState(const QObject &owner)
{
    for (QObject *child : owner.children())
        if (auto *state = dynamic_cast<State *>(child))
            return state;
    return nullptr;
}

// The state kept for `owner`, made on first use.
template <class State>
State &attachedStateFor(QObject &owner)
{
    State *state = attachedState<State>(owner);
    return state ? *state : *new State(&owner);
}
