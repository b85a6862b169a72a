#pragma once
// Runs test code as an unprivileged user. The tests run as root in CI, where permission
// bits do not stop anything, so permission failures are exercised in a child process that
// has dropped to nobody (65534). The child reports back through text.
#include <QString>

#include <functional>

namespace TestSupport {

inline constexpr unsigned nobodyID = 65534;

// Forks; the child drops to nobody (when running as root), runs `body` and sends its
// result back. Returns that text, or a line starting with "child failed" when the child
// crashed or could not drop its privileges. Keep the body short: only the calling thread
// exists in the child.
QString runUnprivileged(const std::function<QString()> &body);

// Makes `path` (and everything below it) belong to nobody, so that the child can write there.
void giveToNobody(const QString &path);
// Gives `path` (and everything below it) back to the user the tests run as.
void takeBack(const QString &path);

}
