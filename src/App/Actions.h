#pragma once
// Command bodies that need more than one call. Each runs on the main thread, reads the models
// when it runs and ends silently when its target (document, editor) is missing.
#include <QString>

#include <optional>

struct CommandContext;
class Preferences;

namespace Actions {

// Editor font size: step 0 goes back to 13 points; otherwise the size moves by `step`, at most
// 40 and at least 8 points (fractions kept).
void zoom(Preferences &preferences, double step);

// Asks how many times to replay the current macro (at most 100000) and replays it.
void macroTimes(CommandContext &context);
// Asks a name and keeps the current recording among the saved macros.
void saveMacro(CommandContext &context);
// The replay count typed at the prompt: a whole decimal number with an optional sign, taken
// up to 100000; none for anything else or a number below 1.
std::optional<int> replayCount(const QString &answer);

}
