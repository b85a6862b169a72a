#include "Views/Git/GitHubForms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Views/Git/GitHubWindow.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"

namespace GitHubForms {

QPushButton *addConnectRow(QFormLayout *form, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(L("Primero conectá tu cuenta de GitHub."), parent), 1);
    auto *button = new QPushButton(L("Conectar…"), parent);
    QObject::connect(button, &QPushButton::clicked, parent, [] { GitHubWindow::showAccount(); });
    row->addWidget(button);
    form->addRow(row);
    return button;
}

QLabel *addNote(QFormLayout *form, QWidget *parent, const QString &text)
{
    // A note may quote a name (a folder's): plain text, the name on its line.
    auto *note = new QLabel(LiteralText::message(text), parent);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    ViewStyle::setSecondaryTextColor(note);
    form->addRow(note);
    return note;
}

}
