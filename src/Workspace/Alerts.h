#pragma once
// The modal dialogs every part of the program uses: error, information, a choice among
// buttons, a text prompt, a secret prompt and the save question. Each is application-modal
// and waits for the answer. A responder can stand in for the user (tests, scripted runs).
//
// A question that takes a name keeps a name it refuses: the dialog stays open with the name
// typed and says why under the field ("Aceptar" is off while it holds a refused name), and an
// answer refused only once acted on (a name a server or git turns down) is asked again the same
// way, with the name and the reason (askName). A responder is asked again likewise.
//
// The icons say what a dialog is, as Linux programs show them: an error the error icon, a
// destructive confirmation (the critical style) the warning icon with its button marked, any
// other question the question icon, information the information icon, and a question for a
// name or a password the program's icon.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Alerts {

enum class SaveChoice { save, dontSave, cancel };

enum class Kind { error, info, choose, prompt, secretPrompt, askSave };
enum class Style { warning, critical, informational };

// What a dialog shows; a responder answers it without a window.
struct Request {
    Kind kind;
    Style style;
    QString title;   // the message text
    QString message; // the informative text
    QStringList buttons;
    QString fieldValue;       // prompt: initial text
    QString fieldPlaceholder; // prompt: placeholder
    int destructiveButton = -1; // the index of a button that destroys something, shown as such
    QString checkBox = {};      // a box to tick under the texts ("do the same for the rest"); empty: none
    // prompt: why a text is refused, empty when it is taken (given the text trimmed).
    std::function<QString(const QString &text)> refuse{};
    // prompt: why the text in fieldValue was refused, shown under the field as it opens.
    QString refusal{};
    // prompt: how many characters of fieldValue come selected from its start; -1 for all.
    int selectedLength = -1;
};

struct Response {
    int button = 0;   // index of the pressed button (the first is 0)
    QString field;    // the field's text as typed
    bool checked = false; // whether the box was ticked
};

// For a program that is ending: while on, every dialog is answered at once with its last
// (cancelling) button, without showing; a responder is not asked either.
void setDeclining(bool declining);
bool isDeclining();

using Responder = std::function<Response(const Request &)>;
// Installs a responder that answers every dialog instead of the user; nullptr removes it.
void setResponder(Responder responder);
bool hasResponder();

void error(const QString &title, const QString &message);
void info(const QString &title, const QString &message);
int choose(const QString &title, const QString &message, const QStringList &buttons);
std::optional<QString> prompt(const QString &title, const QString &message, const QString &value = {}, const QString &placeholder = {});
std::optional<QString> secretPrompt(const QString &title, const QString &message);
SaveChoice askSave(const QString &documentTitle);

// A question for a name.
struct NameQuestion {
    QString title{};
    QString message{};
    QString value{};       // the name it starts with
    QString placeholder{};
    bool fileName = false; // the value is a file's name: only the part before its extension comes selected
    std::function<QString(const QString &name)> refuse{}; // why a name is refused; empty when it is taken
    QString refusal{};     // why `value` was refused when it was acted on (the question asked again)
};
// The name typed, trimmed (empty when only blanks were typed), or none when cancelled.
std::optional<QString> askName(const NameQuestion &question);
// How much of a file's name is its base name (before ".ext", or ".tar.ext"); the whole name
// for a name that starts with its only dot (".htaccess") or has none.
qsizetype baseNameLength(const QString &fileName);

// Shows a request as a real dialog (or through the responder) and returns the answer.
// Callers that build their own confirmations (critical style) use it directly.
Response run(const Request &request);

}
