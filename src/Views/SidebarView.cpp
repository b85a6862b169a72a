#include "Views/SidebarView.h"

#include <QPainter>
#include <QVBoxLayout>

#include <map>

#include "Views/ViewStyle.h"

namespace {

std::map<SidebarMode, SidebarView::PanelFactory> &registered()
{
    static std::map<SidebarMode, SidebarView::PanelFactory> factories;
    return factories;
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
    if (factory)
        panel_ = factory(workspace, services);
    if (panel_)
        stack->addWidget(panel_, 1);
    else
        stack->addStretch(1);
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
