#include "Views/Git/GitSidebar.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "Git/GitManager.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Views/Git/GitRepositoryPanel.h"
#include "Views/Shared/BranchList.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/Workspace.h"

namespace {
constexpr int standardMargin = 16;
}

GitSidebar::GitSidebar(GitManager &git, Workspace &workspace, Windows windows, QWidget *parent)
    : QWidget(parent), git_(git), workspace_(&workspace), windows_(std::move(windows))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new SidebarHeader(L("Control de código"), this);
    refreshButton_ = header_->addButton(QStringLiteral("arrow.clockwise"), L("Actualizar"), [this] {
        // With a problem standing, the user asks to read again from the start.
        if (git_.problem())
            git_.retry();
        else
            git_.refresh();
    });
    menuButton_ = header_->addButton(QStringLiteral("ellipsis.circle"), QString(), [] {});
    buildMenu();
    column->addWidget(header_);
    column->addWidget(new SidebarDivider(this));

    stack_ = new QStackedLayout;
    auto *stack = stack_;
    column->addLayout(stack, 1);

    missing_ = new QWidget(this);
    auto *missingColumn = new QVBoxLayout(missing_);
    missingColumn->setContentsMargins(standardMargin, standardMargin, standardMargin, standardMargin);
    missingLabel_ = new QLabel(GitManager::unavailableNotice(), missing_);
    missingLabel_->setWordWrap(true);
    missingLabel_->setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    ViewStyle::setSecondaryTextColor(missingLabel_);
    missingColumn->addWidget(missingLabel_);
    missingColumn->addStretch(1);
    stack->addWidget(missing_);

    noRepository_ = new QWidget(this);
    auto *noRepositoryColumn = new QVBoxLayout(noRepository_);
    noRepositoryColumn->setContentsMargins(standardMargin, standardMargin, standardMargin, standardMargin);
    noRepositoryColumn->setSpacing(10);
    noRepositoryLabel_ = new QLabel(noRepository_);
    noRepositoryLabel_->setWordWrap(true);
    noRepositoryLabel_->setAlignment(Qt::AlignHCenter);
    ViewStyle::setSecondaryTextColor(noRepositoryLabel_);
    noRepositoryColumn->addWidget(noRepositoryLabel_);
    createButton_ = new QPushButton(L("Crear repositorio"), noRepository_);
    connect(createButton_, &QPushButton::clicked, this, [this] { git_.initRepository(); });
    publishButton_ = new QPushButton(L("Publicar en GitHub…"), noRepository_);
    connect(publishButton_, &QPushButton::clicked, this, [this] {
        if (windows_.showPublish)
            windows_.showPublish();
    });
    cloneButton_ = new QPushButton(L("Clonar repositorio…"), noRepository_);
    cloneButton_->setEnabled(bool(windows_.showClone));
    connect(cloneButton_, &QPushButton::clicked, this, [this] {
        if (windows_.showClone)
            windows_.showClone();
    });
    retryButton_ = new QPushButton(L("Reintentar"), noRepository_);
    connect(retryButton_, &QPushButton::clicked, this, [this] { git_.retry(); });
    for (QPushButton *button : {retryButton_, createButton_, publishButton_, cloneButton_})
        noRepositoryColumn->addWidget(button, 0, Qt::AlignHCenter);
    noRepositoryColumn->addStretch(1);
    stack->addWidget(noRepository_);

    panel_ = new GitRepositoryPanel(git, workspace, this);
    stack->addWidget(panel_);

    connect(&git_, &GitStatusSource::rootChanged, this, &GitSidebar::update);
    connect(&git_, &GitManager::problemChanged, this, &GitSidebar::update);
    connect(&workspace, &Workspace::projectFoldersChanged, this, &GitSidebar::update);
    update();

    QPointer<GitSidebar> self(this);
    focusToken_ = NotificationCenter::shared().observe(Notifications::focusCommitMessage, [self](const Notification &) {
        if (self)
            self->takeKeyboard();
    });
}

void GitSidebar::buildMenu()
{
    menu_ = new QMenu(this);
    GitManager *git = &git_;
    menu_->addAction(L("Traer (pull)"), this, [git] { git->pull(); });
    menu_->addAction(L("Enviar (push)"), this, [git] { git->push(); });
    menu_->addAction(L("Actualizar (fetch)"), this, [git] { git->fetch(); });
    menu_->addSeparator();
    menu_->addAction(L("Nueva rama…"), this, [this] { git_.createBranch({}); });
    branchMenu_ = menu_->addMenu(L("Cambiar de rama"));
    connect(branchMenu_, &QMenu::aboutToShow, this, &GitSidebar::fillBranchMenu);
    fillBranchMenu();
    menu_->addSeparator();
    menu_->addAction(L("Guardar cambios en stash"), this, [git] { git->stash(); });
    QAction *pop = menu_->addAction(L("Recuperar stash"), this, [git] { git->stashPop(); });
    // Offered only when there is something to recover.
    connect(menu_, &QMenu::aboutToShow, pop, [pop, git] { pop->setEnabled(git->hasStash()); });
    menu_->addSeparator();
    menu_->addAction(L("Abrir en GitHub"), this, [this] { git_.openOnWeb(std::nullopt, std::nullopt); });
    menu_->addAction(L("Crear pull request…"), this, [this] { git_.openPullRequest(); });

    menuButton_->setMenu(menu_);
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
}

void GitSidebar::fillBranchMenu()
{
    branchMenu_->clear();
    // One filtered list, whatever the number of branches.
    BranchList::addTo(*branchMenu_, git_.branches(), [git = QPointer<GitManager>(&git_)](const QString &branch) {
        if (git)
            git->checkout(branch, {});
    });
}

void GitSidebar::takeKeyboard()
{
    if (!isVisible())
        return;
    if (state_ == State::repository) {
        KeyboardReturn::take(panel_->messageEditor());
        return;
    }
    QWidget *shown = stack_->currentWidget();
    for (QWidget *child : shown ? shown->findChildren<QWidget *>() : QList<QWidget *>())
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisible() && child->isEnabled()) {
            KeyboardReturn::take(child);
            return;
        }
}

void GitSidebar::update()
{
    const bool hasRoot = git_.root().has_value();
    menuButton_->setEnabled(hasRoot);
    const bool hasFolders = workspace_ && !workspace_->projectFolders().isEmpty();
    if (!git_.available())
        state_ = State::gitMissing;
    else if (!hasRoot)
        state_ = State::noRepository;
    else
        state_ = State::repository;

    // A repository git refused or did not answer for is no missing one: it says why, offers
    // to read again, and never to create one over it.
    const std::optional<QString> &problem = git_.problem();
    if (problem)
        noRepositoryLabel_->setText(LiteralText::message(*problem));
    else
        noRepositoryLabel_->setText(hasFolders ? L("La carpeta abierta no es un repositorio Git.")
                                               : L("Abrí una carpeta para usar Git."));
    noRepositoryLabel_->setTextInteractionFlags(problem ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    retryButton_->setVisible(problem.has_value());
    createButton_->setVisible(hasFolders && !problem);
    publishButton_->setEnabled(hasFolders && bool(windows_.showPublish));

    switch (state_) {
    case State::gitMissing: stack_->setCurrentWidget(missing_); break;
    case State::noRepository: stack_->setCurrentWidget(noRepository_); break;
    case State::repository: stack_->setCurrentWidget(panel_); break;
    }
}
