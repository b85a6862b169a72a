#pragma once
// Keys typed into the main window before the active document's editor has the focus (a
// launch still reading its files, an editor not made yet) wait here, and go to that editor in
// the order typed once it has the focus, whatever kind of editor the workspace makes.
// Shortcuts act at once as usual, and keys meant for other windows (a question) pass.
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;
class Workspace;

class EarlyKeys : public QObject
{
    Q_OBJECT
public:
    // Holds from now on.
    EarlyKeys(QWidget &window, Workspace &workspace, QObject *parent = nullptr);
    ~EarlyKeys() override;

    // Everything the launch opens is open: the hold ends once the active document's editor has
    // the focus, at once when there is no document, and within `graceMs` in any case (then the
    // editor is given the focus if it can take it, else the keys go where the focus is).
    void launchFinished(int graceMs = 2000);

    bool isHolding() const { return holding_; }
    size_t heldCount() const { return held_.size(); }
    // Runs `then` once the hold has ended and the held keys were handed on (at once when it
    // has ended already).
    void whenReleased(std::function<void()> then);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The focused widget inside the active editor, if the focus is there.
    QWidget *focusInEditor() const;
    void check();
    void giveUp();
    // Ends the hold and hands the held keys to `target`.
    void release(QWidget *target);

    QPointer<QWidget> window_;
    Workspace &workspace_;
    std::vector<std::unique_ptr<QKeyEvent>> held_;
    std::vector<std::function<void()>> afterRelease_;
    bool holding_ = true;
    bool finished_ = false;
};
