#include "Platform/ProblemReports.h"

#include <QStringList>

#include <utility>

namespace ProblemReports {

namespace {
struct State {
    Reporter reporter;
    QStringList pending;
};

State &state()
{
    static State s;
    return s;
}
}

void install(Reporter reporter)
{
    State &s = state();
    s.reporter = std::move(reporter);
    if (!s.reporter)
        return;
    const QStringList pending = std::exchange(s.pending, {});
    for (const QString &message : pending)
        s.reporter(message);
}

void report(const QString &message)
{
    State &s = state();
    if (s.reporter)
        s.reporter(message);
    else
        s.pending.append(message);
}

}
