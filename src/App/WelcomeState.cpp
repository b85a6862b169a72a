#include "App/WelcomeState.h"

WelcomeState &WelcomeState::shared()
{
    static WelcomeState *state = new WelcomeState;
    return *state;
}

void WelcomeState::setVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    Q_EMIT visibleChanged(v);
}
