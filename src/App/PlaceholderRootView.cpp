#include "App/PlaceholderRootView.h"

#include "Platform/MainQueue.h"
#include "Workspace/Workspace.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

PlaceholderRootView::PlaceholderRootView(Workspace &workspace, QWidget *parent)
    : QWidget(parent), workspace_(workspace), splitter_(new QSplitter(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    splitter_->setChildrenCollapsible(false);
    for (auto signal : {&Workspace::changed, &Workspace::panesChanged, &Workspace::activePaneIDChanged,
                        &Workspace::splitVerticalChanged})
        connect(&workspace_, signal, this, [this] { scheduleRefresh(); });
    refresh();
}

PlaceholderRootView::~PlaceholderRootView()
{
    // The editors belong to the workspace and outlive this view.
    detachEditors();
}

void PlaceholderRootView::detachEditors()
{
    for (const auto &editor : hostedEditors_)
        if (editor && editor->parentWidget() == splitter_) {
            editor->hide();
            editor->setParent(nullptr);
        }
    hostedEditors_.clear();
}

std::vector<QWidget *> PlaceholderRootView::shownWidgets() const
{
    std::vector<QWidget *> widgets;
    for (const auto &w : shown_)
        widgets.push_back(w.data());
    return widgets;
}

void PlaceholderRootView::scheduleRefresh()
{
    // Operations change several properties in a row; show the state they end in.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    MainQueue::async([self = QPointer<PlaceholderRootView>(this)] {
        if (self)
            self->refresh();
    });
}

void PlaceholderRootView::refresh()
{
    refreshPending_ = false;
    splitter_->setOrientation(workspace_.splitVertical() ? Qt::Horizontal : Qt::Vertical);

    // One editor per pane, none for an empty pane.
    std::vector<QWidget *> wanted;
    for (const auto &pane : workspace_.panes()) {
        const auto doc = pane->activeID() ? workspace_.document(*pane->activeID()) : nullptr;
        wanted.push_back(doc ? workspace_.editorView(doc, *pane)->widget() : nullptr);
    }
    bool same = wanted.size() == hostedEditors_.size() && shown_.size() == wanted.size();
    for (size_t i = 0; same && i < wanted.size(); ++i)
        same = wanted[i] == hostedEditors_[i].data() && shown_[i];
    if (same)
        return;

    detachEditors();
    for (const auto &w : shown_)
        if (w && w->parentWidget() == splitter_)
            delete w.data(); // the labels of empty panes
    shown_.clear();
    for (QWidget *editor : wanted) {
        QWidget *w = editor;
        if (!w) {
            auto *label = new QLabel(QStringLiteral("ZudeZAR"));
            label->setAlignment(Qt::AlignCenter);
            w = label;
        }
        splitter_->addWidget(w);
        w->show();
        shown_.emplace_back(w);
        hostedEditors_.emplace_back(editor);
    }
}
