#include "Views/Sidebar/SidebarView.h"

#include <QPainter>
#include <QVBoxLayout>

#include <map>

#include "Platform/UserDefaults.h"
#include "Views/Sidebar/ExplorerView.h"
#include "Views/Sidebar/SymbolsSidebar.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/FileExplorer.h"

namespace {

std::map<SidebarMode, SidebarView::PanelFactory> &registered()
{
    static std::map<SidebarMode, SidebarView::PanelFactory> factories;
    return factories;
}

QWidget *builtInPanel(Workspace &workspace, WindowServices &services, SidebarMode mode)
{
    switch (mode) {
    case SidebarMode::explorer:
        return new ExplorerView(workspace, FileExplorer::shared(), services, UserDefaults::standard());
    case SidebarMode::symbols: return new SymbolsSidebar(workspace);
    case SidebarMode::remote:
    case SidebarMode::search:
    case SidebarMode::git: break;
    }
    return nullptr;
}

}

SidebarView::SidebarView(Workspace &workspace, WindowServices &services, SidebarMode mode, QWidget *parent)
    : QWidget(parent), mode_(mode)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    PanelFactory factory;
    if (const auto it = registered().find(mode); it != registered().end())
        factory = it->second;
    panel_ = factory ? factory(workspace, services) : builtInPanel(workspace, services, mode);
    if (panel_)
        stack->addWidget(panel_, 1);
    else
        stack->addStretch(1);
    // The window may outlive the workspace at the very end: the panel goes with it.
    connect(&workspace, &QObject::destroyed, this, [this] { delete panel_.data(); });
}

void SidebarView::setPanelFactory(SidebarMode mode, PanelFactory factory)
{
    if (factory)
        registered()[mode] = std::move(factory);
    else
        registered().erase(mode);
}

void SidebarView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), ViewStyle::windowBackground(palette()));
}
