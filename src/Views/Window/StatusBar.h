#pragma once
// The 24-px strip along the window's bottom edge: what the active document is doing or where
// it lives, then the macro recording indicator, the local server, the Git branch with its
// menu, the document's caret summary and menus, and the editor's font size. Each change
// updates only the item it concerns.
#include <QPointer>
#include <QWidget>

#include <memory>

#include "Platform/MainQueue.h"
#include "Platform/NotificationCenter.h"
#include "Views/Window/DocStatus.h"

class EditorDocument;
class MacroRecorder;
class Preferences;
class QHBoxLayout;
class QLabel;
class StatusButton;
class Workspace;
struct WindowServices;

class StatusBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barHeight = 24;
    StatusBar(Workspace &workspace, WindowServices &services, Preferences &preferences, MacroRecorder &macros,
              QWidget *parent = nullptr);

    QLabel *appNameLabel() const { return appName_; }
    DocStatusLeft *left() const { return left_; }
    DocStatusRight *right() const { return right_; }
    QWidget *macroIndicator() const { return macro_; }
    StatusButton *serverButton() const { return server_; }
    StatusButton *branchMenu() const { return branch_; }
    QLabel *fontSizeLabel() const { return fontSize_; }
    // Follows the active document now (otherwise on the next turn after it changes).
    void refreshDocument();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void scheduleDocument();
    void watchPanes();
    void updateServer();
    void updateBranch();
    void updateFontSize();
    void applyColors();

    Workspace &workspace_;
    WindowServices &services_;
    Preferences &preferences_;
    MacroRecorder &macros_;
    QHBoxLayout *row_;
    QLabel *appName_;
    QPointer<DocStatusLeft> left_;
    QPointer<DocStatusRight> right_;
    std::weak_ptr<EditorDocument> shown_;
    QWidget *macro_;
    QLabel *macroIcon_;
    QLabel *macroText_;
    StatusButton *server_;
    StatusButton *branch_;
    QLabel *fontSize_;
    NotificationCenter::Token serverObserver_;
    std::vector<QMetaObject::Connection> paneConnections_;
    DelayedCall documentLater_;
};
