#pragma once
// The threads git runs on and the hand-back of results to the main thread (GitManager's own).
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include "Git/GitManager.h"
#include "Platform/TaskEnd.h"
#include "Platform/WorkerPool.h"

namespace GitPool {

// "zudezar.git": one thread per running child.
WorkerPool &pool();

// The repository of a work tree git would not find from there (a work tree named by
// core.worktree outside the folder that holds the repository): every run in `workTree` gets
// GIT_DIR set to it, unless the run sets its own. None forgets it.
void setGitDirectory(const QString &workTree, const std::optional<QString> &gitDirectory);

// Runs git on the calling thread; with `timeLimitMs` its process group is killed past that
// many milliseconds and the result says it timed out. With `output`, the standard output goes
// to it as it comes (ChildSpec::output) and the result's outData stays empty.
GitResult execute(const QString &program, const QStringList &args, const QString &folder, const QByteArray &input,
                  const ChildEnvironment &env, int timeLimitMs = 0,
                  std::function<void(QByteArrayView)> output = {});

// Runs `work` on the pool and hands its value to `done` on the main thread, unless `context`
// is gone by then. The work, and what it captured (a document's text), goes first.
template <class T>
void async(QObject *context, std::function<T()> work, std::function<void(T)> done)
{
    pool().async(TaskEnd::handingBack([guard = QPointer<QObject>(context), hadContext = context != nullptr, work = std::move(work),
                                       done = std::move(done)]() mutable -> TaskEnd::Landing {
        T value = work();
        return [guard, hadContext, value = std::move(value), done = std::move(done)]() mutable {
            if (hadContext && !guard)
                return;
            done(std::move(value));
        };
    }));
}

}
