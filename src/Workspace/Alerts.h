#pragma once
// The modal dialogs every part of the program uses: error, information, a choice among
// buttons, a text prompt, a secret prompt and the save question. Each is application-modal
// and waits for the answer. A responder can stand in for the user (tests, scripted runs).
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

// Shows a request as a real dialog (or through the responder) and returns the answer.
// Callers that build their own confirmations (critical style) use it directly.
Response run(const Request &request);

}
