#pragma once
// JavaScriptCore's execution time limit: exported by libjavascriptcoregtk but declared only in
// its private headers, which the development package does not ship.
#include <JavaScriptCore/JavaScript.h>

extern "C" {
// Called once the limit is reached; answering true ends the running script with an exception.
typedef bool (*JSShouldTerminateCallback)(JSContextRef context, void *data);
// Limits every script that enters the group's virtual machine to `seconds` of run time.
JS_EXPORT void JSContextGroupSetExecutionTimeLimit(JSContextGroupRef group, double seconds,
                                                   JSShouldTerminateCallback callback, void *data);
JS_EXPORT void JSContextGroupClearExecutionTimeLimit(JSContextGroupRef group);
}
