#include "Views/Window/PaneView.h"

#include "Platform/MainQueue.h"
#include "Views/Window/DocumentBanners.h"
#include "Views/Window/EditorHost.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Window/WelcomeView.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

class ActiveLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), ViewStyle::accent(palette()));
    }
};

}

PaneView::PaneView(Workspace &workspace, WindowServices &services, const std::shared_ptr<Pane> &pane, QWidget *parent)
    : QWidget(parent), workspace_(workspace), services_(services), pane_(pane), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    if (services_.makeTabBar) {
        tabBar_ = services_.makeTabBar(workspace_, *pane_);
        if (tabBar_)
            column_->addWidget(tabBar_);
    }
    activeLine_ = new ActiveLine(this);
    activeLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    activeLine_->hide();

    connect(pane_.get(), &Pane::activeIDChanged, this, &PaneView::scheduleRefresh);
    for (auto signal : {&Workspace::changed, &Workspace::documentsChanged, &Workspace::panesChanged,
                        &Workspace::activePaneIDChanged, &Workspace::findVisibleChanged})
        connect(&workspace_, signal, this, &PaneView::scheduleRefresh);
    connect(&workspace_, &Workspace::findVisibleChanged, this, [this] {
        // The bar comes on a later turn; what is typed meanwhile is for its field.
        if (workspace_.findVisible() && isActive() && !findBar_ && services_.makeFindBar)
            KeyboardReturn::holdKeys(this);
    });
    refresh();
}

bool PaneView::isActive() const
{
    return workspace_.activePaneID() == pane_->id();
}

void PaneView::scheduleRefresh()
{
    // Operations change several properties in a row, some before the others agree (a tab
    // closing still names its document for a moment): show the state they end in.
    refreshLater_.schedule(0, [this] { refresh(); });
}

template <class T>
void PaneView::discard(QPointer<T> &widget)
{
    if (!widget)
        return;
    column_->removeWidget(widget);
    widget->hide();
    widget->deleteLater();
    widget = nullptr;
}

void PaneView::refresh()
{
    refreshLater_.cancel();
    const auto &activeID = pane_->activeID();
    const auto doc = activeID ? workspace_.document(*activeID) : nullptr;
    const bool active = isActive();
    // A group the workspace no longer holds shows nothing new; its owner removes it.
    const bool inWorkspace = workspace_.pane(pane_->id()) != nullptr;

    // The find bar, only over the active group's document.
    const bool wantFind = doc && active && inWorkspace && workspace_.findVisible() && services_.makeFindBar;
    if (!wantFind)
        discard(findBar_);

    if (doc && inWorkspace) {
        if (welcome_)
            discard(welcome_);
        if (shownDocument_ != doc->id()) {
            // Another document: new banners and a new host, never the old ones updated.
            discard(banners_);
            if (host_) {
                delete host_.data(); // parks its editor now, before the new host takes it
                host_ = nullptr;
            }
            shownDocument_ = doc->id();
        }
        int at = tabBar_ ? 1 : 0;
        if (wantFind && !findBar_) {
            findBar_ = services_.makeFindBar(workspace_);
            if (findBar_)
                column_->insertWidget(at, findBar_);
        }
        if (findBar_)
            ++at;
        if (!banners_) {
            banners_ = new DocumentBanners(doc, services_, this);
            column_->insertWidget(at, banners_);
        }
        if (!host_) {
            host_ = new EditorHost(workspace_, pane_->id(), doc, this);
            column_->addWidget(host_, 1);
        } else {
            host_->refresh();
        }
    } else {
        shownDocument_ = {};
        discard(banners_);
        if (host_) {
            delete host_.data();
            host_ = nullptr;
        }
        if (!welcome_) {
            welcome_ = new WelcomeView(workspace_, services_, this);
            column_->addWidget(welcome_, 1);
        }
    }

    activeLine_->setVisible(active && workspace_.panes().size() > 1);
    placeActiveLine();
}

void PaneView::placeActiveLine()
{
    activeLine_->setGeometry(0, 0, width(), 2);
    activeLine_->raise();
}

void PaneView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeActiveLine();
}
