#include "Views/Sidebar/ExplorerView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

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
    openEditors_ = new OpenEditorsSection(workspace, defaults);
    openEditorsArea_ = new QScrollArea(this);
    openEditorsArea_->setFrameShape(QFrame::NoFrame);
    openEditorsArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    openEditorsArea_->setWidgetResizable(true);
    openEditorsArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    openEditorsArea_->setWidget(openEditors_);
    openEditorsArea_->viewport()->setAutoFillBackground(false); // the sidebar's own colour shows
    openEditors_->installEventFilter(this);
    stack->addWidget(openEditorsArea_);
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

bool ExplorerView::eventFilter(QObject *watched, QEvent *event)
{
    // The section sets its own fixed height as documents come and go.
    if (watched == openEditors_ && event->type() == QEvent::Resize)
        fitOpenEditors();
    return QWidget::eventFilter(watched, event);
}

void ExplorerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitOpenEditors();
}

void ExplorerView::fitOpenEditors()
{
    const int wanted = openEditors_->minimumHeight();
    const int room = std::max(OpenEditorsSection::headerHeight + 3 * OpenEditorsSection::rowHeight,
                              (height() - header_->height()) / 2);
    const int shown = std::min(wanted, room);
    openEditorsArea_->setVerticalScrollBarPolicy(wanted > shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (openEditorsArea_->height() != shown || openEditorsArea_->minimumHeight() != shown)
        openEditorsArea_->setFixedHeight(shown);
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
