/*
 * Passes each message to an installed callback, or keeps it in a shared list until the main one
 * exists. Installing the main reporter empties that list in arrival order, so the settled reporter
 * has to be installed first if waiting ends are to reach it.
 */
#include "Platform/ProblemReports.h"

#include <QList>

#include <utility>

namespace ProblemReports {

namespace {
struct Waiting {
    QString message;
    bool settled;
};

struct State {
    Reporter reporter;
    Reporter settled;
    QList<Waiting> pending;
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
    // The list is emptied before the first call, so a reporter that itself calls report() cannot
    // change the list being walked.
    const QList<Waiting> pending = std::exchange(s.pending, {});
    for (const Waiting &waiting : pending) {
        if (waiting.settled && s.settled)
            s.settled(waiting.message);
        else
            s.reporter(waiting.message);
    }
}

void report(const QString &message)
{
    State &s = state();
    if (s.reporter)
        s.reporter(message);
    else
        s.pending.append({message, false});
}

void installSettled(Reporter reporter)
{
    state().settled = std::move(reporter);
}

void settled(const QString &message)
{
    State &s = state();
    // After the problem it ends, never before it: while problems wait, so does this.
    if (s.settled && s.reporter)
        s.settled(message);
    else if (s.reporter)
        s.reporter(message);
    else
        s.pending.append({message, true});
}

}
