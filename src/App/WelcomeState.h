#pragma once
// Whether the welcome page should show; the root view observes it.
#include <QObject>

class WelcomeState : public QObject
{
    Q_OBJECT
public:
    static WelcomeState &shared();
    bool visible() const { return visible_; }
    void setVisible(bool v);

Q_SIGNALS:
    void visibleChanged(bool visible);

private:
    bool visible_ = false;
};
