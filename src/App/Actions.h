#pragma once
// Command bodies that need more than one call. Each runs on the main thread, reads the models
// when it runs and ends silently when its target (document, editor) is missing.
#include <QString>

#include <optional>

struct CommandContext;
class CodeTextView;
class CommandRegistry;
struct CommandServices;
class MacroRecorder;
class PaneEditor;
class Preferences;
class Workspace;

namespace Actions {

// Fills the hooks the commands of `registry` reach in the editor layer: the macro recorder, and
// the editor's context-menu actions, which run the commands "find.definition" and
// "find.selectionInFiles" (beeping when they cannot run).
void installCommandHooks(CommandRegistry &registry);
// The macro hooks of `services` over `recorder`.
void installMacroRecorder(CommandServices &services, MacroRecorder &recorder);

// The code text view of an editor, or of the active editor; none when it has no such view.
CodeTextView *codeViewOf(PaneEditor &editor);
// The code text view of the active editor, or none.
CodeTextView *activeCodeView(const Workspace &workspace);

// Shows the find bar (with its replace row when `replace`), seeded with a selection of 1 to 299
// units on one line, and puts the focus in its field.
void showFind(CommandContext &context, bool replace);
// Searches the project for the selection, or the word at the caret when nothing is selected
// (1 to 299 units; otherwise the query stays), as plain text, in the search sidebar.
void findSelectionInFiles(CommandContext &context);
// Jumps to the declaration of the selected word, or the word at the caret, among the symbols
// of the open documents; failing that, searches the project for a declaration of it.
void goToDefinition(CommandContext &context);
// Puts a selection of 1 to 999 units in the find query (no regular expression) and runs the
// live search without showing the bar.
void useSelectionForFind(CommandContext &context);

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
