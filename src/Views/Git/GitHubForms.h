#pragma once
// Pieces the publish and gist forms share.
#include <QString>

class QFormLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace GitHubForms {
// The form's first row without a token: "Primero conectá tu cuenta de GitHub." and "Conectar…",
// which replaces the window with the account window. Answers the button.
QPushButton *addConnectRow(QFormLayout *form, QWidget *parent);
// A caption-sized note in the secondary colour, plain text; a name in it goes in through
// LiteralText::isolatedLine.
QLabel *addNote(QFormLayout *form, QWidget *parent, const QString &text);
}
