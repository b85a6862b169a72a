/*
 * Keeps a single flag on a heap object that is never deleted, signalling changes.
 */
#include "App/WelcomeState.h"
#include "Platform/Published.h"

WelcomeState &WelcomeState::shared()
{
    static WelcomeState *state = new WelcomeState;
    return *state;
}

void WelcomeState::setVisible(bool v)
{
    if (assignIfChanged(visible_, v))
        Q_EMIT visibleChanged(v);
}
