#pragma once
// Running a test program's tests in groups, one process per group.
//
// Starting a sanitized test program costs about a second of processor time before its first
// test, so CTest runs most tests in groups: `--zudezar-group=I/N` keeps the I-th of N groups
// (counted from 1) of the tests the filter selects: those tests, in registration order, cut into
// N runs of equal length (one more or less), so a suite stays whole but where a cut falls and
// its own set-up (a server, say) runs once per group that holds it. The same arguments give the
// same groups.
//
// Tests that change what the process shares (the environment, signal handlers, the working
// folder, the file mode mask, the C or Qt locale) run in a process of their own; CTest keeps
// them out of the groups through the filter. In a group every test is checked: one that leaves
// the working folder, the file mode mask, a locale or the handler of a signal the program
// relies on changed fails the run, naming itself, so it cannot disturb the tests after it
// unnoticed. The environment is not watched: the web engine and the Git tests' fixtures set
// variables once for the whole program.
#include <QString>

namespace TestSupport {

// Reads and removes `--zudezar-group=I/N` from the arguments (after InitGoogleTest) and narrows
// the test filter to that group. Returns false, with a message, when the argument is malformed;
// true when there is none.
bool selectTestGroup(int &argc, char **argv);

// True when the program runs a group.
bool runningAGroup();

// Watches every test of a group for changes to the process-wide state named above.
void installProcessStateGuard();

// Tests that left the process-wide state changed, as "Suite.Test: what"; empty if none.
QString processStateChanges();

}
