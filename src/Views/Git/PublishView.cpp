#include "Views/Git/PublishView.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "Git/GitHub.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Git/GitHubForms.h"
#include "Views/Git/GitHubWindow.h"
#include "Workspace/Workspace.h"

PublishView::PublishView(GitHub &github, Workspace &workspace, QWidget *parent) : QWidget(parent), github_(github)
{
    const QStringList folders = workspace.projectFolders();
    const QString folderName = folders.isEmpty() ? QString() : QFileInfo(folders.front()).fileName();
    auto *form = new QFormLayout(this);
    form->setContentsMargins(8, 8, 8, 8);
    if (!github_.hasToken())
        connect_ = GitHubForms::addConnectRow(form, this);
    name_ = new QLineEdit(folderName, this);
    form->addRow(L("Nombre del repositorio"), name_);
    description_ = new QLineEdit(this);
    form->addRow(L("Descripción"), description_);
    private_ = new QCheckBox(L("Privado"), this);
    private_->setChecked(true);
    form->addRow(private_);
    note_ = GitHubForms::addNote(
        form, this,
        L("Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.")
            .arg(folders.isEmpty() ? L("la carpeta") : LiteralText::isolatedLine(folderName)));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    spinner_ = new BusySpinner(14, this);
    row->addWidget(spinner_);
    publish_ = new QPushButton(L("Publicar"), this);
    publish_->setDefault(true);
    connect(publish_, &QPushButton::clicked, this, &PublishView::publish);
    row->addWidget(publish_);
    form->addRow(row);
    connect(name_, &QLineEdit::textChanged, this, &PublishView::update);
    connect(&github_, &GitHub::hasTokenChanged, this, &PublishView::update);
    update();
}

void PublishView::publish()
{
    if (!publish_->isEnabled())
        return;
    busy_ = true;
    update();
    QPointer<PublishView> self(this);
    // The window that started publishing closes at its end, never one opened meanwhile.
    QPointer<QWidget> window(this->window());
    github_.publishCurrentProject(name_->text(), private_->isChecked(), description_->text(), [self, window] {
        if (self) {
            self->busy_ = false;
            self->update();
        }
        if (window)
            GitHubWindow::close(window);
    });
}

void PublishView::update()
{
    spinner_->setVisible(busy_);
    publish_->setEnabled(github_.hasToken() && !name_->text().isEmpty() && !busy_);
}
