#include "Views/Git/GistView.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "Editor/EditorDocument.h"
#include "Git/GitHub.h"
#include "Platform/Localization.h"
#include "Views/Git/GitHubForms.h"
#include "Views/Git/GitHubWindow.h"
#include "Workspace/Workspace.h"

GistView::GistView(GitHub &github, Workspace &workspace, QWidget *parent)
    : QWidget(parent), github_(github), workspace_(workspace)
{
    const std::shared_ptr<EditorDocument> active = workspace.activeDocument();
    auto *form = new QFormLayout(this);
    form->setContentsMargins(8, 8, 8, 8);
    if (!github_.hasToken())
        connect_ = GitHubForms::addConnectRow(form, this);
    fileName_ = new QLineEdit(active ? active->title() : QStringLiteral("fragmento.txt"), this);
    form->addRow(L("Nombre del archivo"), fileName_);
    public_ = new QCheckBox(L("Público"), this);
    form->addRow(public_);
    GitHubForms::addNote(form, this,
                         L("Se publica la selección (o el documento entero si no hay selección) y se copia la URL."));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    create_ = new QPushButton(L("Crear gist"), this);
    create_->setDefault(true);
    connect(create_, &QPushButton::clicked, this, &GistView::createGist);
    row->addWidget(create_);
    form->addRow(row);
    const auto update = [this] { create_->setEnabled(github_.hasToken() && !fileName_->text().isEmpty()); };
    connect(fileName_, &QLineEdit::textChanged, this, update);
    connect(&github_, &GitHub::hasTokenChanged, this, update);
    update();
}

void GistView::createGist()
{
    if (!create_->isEnabled())
        return;
    PaneEditor *editor = workspace_.activeEditor();
    EditorDocument *document = editor ? editor->document() : nullptr;
    if (!document)
        return;
    const TextRanges ranges = editor->selectedRanges();
    const TextRange selection = ranges.empty() ? TextRange() : ranges.front();
    const QString text = document->text();
    const QString content = selection.length > 0 ? text.mid(selection.location, selection.length) : text;
    const QString fileName = fileName_->text();
    const bool isPublic = public_->isChecked();
    GitHub &github = github_;
    GitHubWindow::closeCurrent();
    github.createGist(fileName, content, isPublic);
}
