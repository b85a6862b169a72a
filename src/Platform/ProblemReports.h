#pragma once
// Problems with the program's own files that the user must hear of, found where no window can
// say so (the settings read at start-up, the site list, the saved macros): worded for the user
// and handed to the one reporter the application installs, which shows and logs them. The end
// of such a problem (a write that failed has landed at last) is no problem: it goes to a reporter
// of its own, which tells it as plain news. Reports of either kind made before their reporter is
// installed wait for it, in order. Main thread only.
#include <QString>

#include <functional>

namespace ProblemReports {

using Reporter = std::function<void(const QString &message)>;

// Installs the reporter and hands it the reports that waited (the ends among them go to the
// settled reporter when one is installed); an empty one removes it.
void install(Reporter reporter);
void report(const QString &message);
// Installs the reporter of the ends of problems; an empty one removes it, and they go to the
// problems' reporter then.
void installSettled(Reporter reporter);
// A problem reported before has ended (a file written at last).
void settled(const QString &message);

}
