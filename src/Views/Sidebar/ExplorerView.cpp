#include "Views/Sidebar/ExplorerView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Platform/Localization.h"
#include "Views/Sidebar/OpenEditorsSection.h"
#include "Views/Sidebar/ProjectTree.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/FileExplorer.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

ExplorerView::ExplorerView(Workspace &workspace, FileExplorer &explorer, WindowServices &services,
                           UserDefaults &defaults, QWidget *parent)
    : QWidget(parent), workspace_(workspace)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    header_ = new SidebarHeader(L("Explorador"), this);
    QPointer<FileExplorer> ex(&explorer);
    newFile_ = header_->addButton(QStringLiteral("doc.badge.plus"), L("Nuevo archivo"), [ex] {
        if (ex)
            ex->newFile(nullptr);
    });
    newFolder_ = header_->addButton(QStringLiteral("folder.badge.plus"), L("Nueva carpeta"), [ex] {
        if (ex)
            ex->newFolder(nullptr);
    });
    header_->addButton(QStringLiteral("arrow.clockwise"), L("Actualizar"), [ex] {
        if (ex)
            ex->refresh();
    });
    header_->addButton(QStringLiteral("rectangle.compress.vertical"), L("Plegar todo"), [ex] {
        if (ex)
            ex->collapseAll();
    });
    header_->addButton(QStringLiteral("plus.rectangle.on.folder"), L("Añadir carpeta al proyecto"),
                       [this] { workspace_.openFolderPanel(); });
    stack->addWidget(header_);
    stack->addWidget(new SidebarDivider(this));
    openEditors_ = new OpenEditorsSection(workspace, defaults, this);
    stack->addWidget(openEditors_);
    stack->addWidget(new SidebarDivider(this));

    content_ = new QStackedWidget(this);
    tree_ = new ProjectTree(workspace, explorer, services, content_);
    empty_ = makeEmptyState(services);
    content_->addWidget(tree_);
    content_->addWidget(empty_);
    stack->addWidget(content_, 1);

    // The tree itself follows the folders through the explorer's rows; here only what shows.
    connect(&workspace_, &Workspace::projectFoldersChanged, this, &ExplorerView::followFolders);
    followFolders();
}

bool ExplorerView::showsTree() const
{
    return content_->currentWidget() == tree_;
}

void ExplorerView::followFolders()
{
    const bool any = !workspace_.projectFolders().isEmpty();
    newFile_->setEnabled(any);
    newFolder_->setEnabled(any);
    content_->setCurrentWidget(any ? static_cast<QWidget *>(tree_) : empty_);
}

QWidget *ExplorerView::makeEmptyState(WindowServices &services)
{
    auto *page = new QWidget(content_);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *message = new QLabel(L("No hay ninguna carpeta abierta."), page);
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignHCenter);
    message->setWordWrap(true);
    QPalette p = message->palette();
    p.setColor(QPalette::WindowText, ViewStyle::secondary(palette()));
    message->setPalette(p);
    column->addWidget(message, 0, Qt::AlignHCenter);

    auto *open = new QPushButton(L("Abrir carpeta…"), page);
    connect(open, &QPushButton::clicked, this, [this] { workspace_.openFolderPanel(); });
    column->addWidget(open, 0, Qt::AlignHCenter);

    auto *clone = new QPushButton(L("Clonar repositorio…"), page);
    clone->setEnabled(bool(services.showClone));
    connect(clone, &QPushButton::clicked, this, [&services] {
        if (services.showClone)
            services.showClone();
    });
    column->addWidget(clone, 0, Qt::AlignHCenter);
    return page;
}
