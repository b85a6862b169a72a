#pragma once
// One editor group: its tab strip, the find bar while the group is active, the banners of
// the shown document and its editor, or the welcome page when the group shows no document.
// Over its top edge, while there are two groups and this one is active, a 2-px accent line.
// It handles no click itself: a pane becomes active when its editor takes the focus.
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>

#include "Platform/MainQueue.h"
#include "Views/Window/DocumentBanners.h"
#include "Views/Window/EditorHost.h"
#include "Views/Window/WelcomeView.h"

class Pane;
class QVBoxLayout;
class Workspace;
struct WindowServices;

class PaneView : public QWidget
{
    Q_OBJECT
public:
    PaneView(Workspace &workspace, WindowServices &services, const std::shared_ptr<Pane> &pane, QWidget *parent = nullptr);

    const std::shared_ptr<Pane> &pane() const { return pane_; }
    bool isActive() const;
    // Brings the group in line with the workspace now.
    void refresh();

    QWidget *tabBar() const { return tabBar_; }
    QWidget *findBar() const { return findBar_; }
    DocumentBanners *banners() const { return banners_; }
    EditorHost *host() const { return host_; }
    WelcomeView *welcome() const { return welcome_; }
    QWidget *activeLine() const { return activeLine_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void scheduleRefresh();
    void placeActiveLine();
    // Takes a child out of the group; it goes on a later turn (it may be in one of its own
    // handlers right now).
    template <class T>
    void discard(QPointer<T> &widget);

    Workspace &workspace_;
    WindowServices &services_;
    std::shared_ptr<Pane> pane_;
    QVBoxLayout *column_;
    QPointer<QWidget> tabBar_;
    QPointer<QWidget> findBar_;
    QPointer<DocumentBanners> banners_;
    QPointer<EditorHost> host_;
    QPointer<WelcomeView> welcome_;
    QWidget *activeLine_;
    QUuid shownDocument_;
    DelayedCall refreshLater_;
};
