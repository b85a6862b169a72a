#include "Views/Git/CloneView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Git/GitHub.h"
#include "Git/GitManager.h"
#include "Platform/Localization.h"
#include "Views/Git/GitHubWindow.h"
#include "Views/Git/RepoList.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/WorkspaceFiles.h"

CloneView::CloneView(GitHub &github, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    auto *title = new QLabel(L("URL del repositorio"), this);
    title->setFont(ViewStyle::font(ViewStyle::TextStyle::headline));
    column->addWidget(title);
    auto *row = new QHBoxLayout;
    url_ = new QLineEdit(this);
    url_->setPlaceholderText(QStringLiteral("https://%1/usuario/proyecto.git  o  git@…").arg(GitHub::webHost()));
    row->addWidget(url_, 1);
    clone_ = new QPushButton(L("Clonar…"), this);
    clone_->setDefault(true);
    clone_->setEnabled(false);
    connect(url_, &QLineEdit::textChanged, this, [this](const QString &text) { clone_->setEnabled(!text.isEmpty()); });
    connect(clone_, &QPushButton::clicked, this, [this] { clone(url_->text()); });
    connect(url_, &QLineEdit::returnPressed, this, [this] {
        if (clone_->isEnabled())
            clone_->click();
    });
    row->addWidget(clone_);
    column->addLayout(row);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);

    if (github.hasToken()) {
        auto *heading = new QLabel(L("Tus repositorios en GitHub"), this);
        heading->setFont(ViewStyle::font(ViewStyle::TextStyle::headline));
        column->addWidget(heading);
        repos_ = new RepoList(L("Clonar…"), github, this);
        column->addWidget(repos_, 1);
    } else {
        auto *connectRow = new QHBoxLayout;
        auto *text = new QLabel(L("Conectá tu cuenta de GitHub para ver tus repositorios."), this);
        text->setWordWrap(true);
        ViewStyle::setSecondaryTextColor(text);
        connectRow->addWidget(text, 1);
        connect_ = new QPushButton(L("Conectar…"), this);
        connect(connect_, &QPushButton::clicked, this, [] { GitHubWindow::showAccount(); });
        connectRow->addWidget(connect_);
        column->addLayout(connectRow);
        column->addStretch(1);
    }
}

void CloneView::clone(const QString &url)
{
    clone(url, GitManager::shared());
}

void CloneView::clone(const QString &url, GitManager &git)
{
    FilePanels::OpenOptions options;
    options.message = L("Elegí la carpeta donde crear el repositorio");
    options.files = false;
    options.folders = true;
    options.multiple = false;
    options.acceptLabel = L("Clonar aquí");
    const QStringList chosen = FilePanels::shared().chooseToOpen(options);
    if (chosen.isEmpty())
        return;
    GitHubWindow::closeCurrent();
    git.clone(url, chosen.front());
}
