#pragma once
// Problems with the program's own files that the user must hear of, found where no window can
// say so (the settings read at start-up, the site list, the saved macros): worded for the user
// and handed to the one reporter the application installs, which shows and logs them. Reports
// made before it is installed wait for it. Main thread only.
#include <QString>

#include <functional>

namespace ProblemReports {

using Reporter = std::function<void(const QString &message)>;

// Installs the reporter and hands it the reports that waited; an empty one removes it.
void install(Reporter reporter);
void report(const QString &message);

}
