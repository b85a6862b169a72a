#pragma once
// The one small window the GitHub features use at a time (account, clone, publish, gist):
// showing any of them closes the one open before and opens a new window with fresh fields. A
// window the user closed stays in the slot, hidden, until the next one replaces it.
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

struct WindowServices;

namespace GitHubWindow {

void showAccount();
void showClone();
void showPublish();
void showGist();

// The window shown last, while it exists.
QWidget *current();
// Closes the window in the slot, if any (it stays in the slot).
void closeCurrent();
// Closes `window` when it is still the one in the slot's place and open.
void close(QWidget *window);
// Closes the slot's window and shows `content` in a new one of `size`, centred and active.
QWidget *present(const QString &title, QSize size, QWidget *content);

// Fills the window hooks that open the clone and publish windows.
void install(WindowServices &services);

}
