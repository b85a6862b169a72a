#include "Views/Shared/WindowKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

#include <utility>
#include <vector>

#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Workspace/Alerts.h"

namespace WindowKeys {

namespace {

// Gives the keyboard to the first field each time the window shows.
class FirstField : public QObject
{
public:
    FirstField(QWidget *window, std::function<QWidget *()> field) : QObject(window), window_(window), field_(std::move(field))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            // A turn later: the content may still change pages as it shows.
            MainQueue::async([window = window_, field = field_] {
                if (!window || !window->isVisible())
                    return;
                QWidget *target = field ? field() : firstFieldOf(window);
                if (!target || !target->isVisible() || !target->isEnabled())
                    return;
                target->setFocus(Qt::TabFocusReason);
                // A field's text comes selected, as Tab gives it, also when it kept the focus
                // from the window's last show.
                if (auto *line = qobject_cast<QLineEdit *>(target))
                    line->selectAll();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<QWidget *()> field_;
};

// Whether the Escape being delivered was typed into a popup (a choice's list, a button's menu, a
// field's completion). Qt offers the key to the popup first (its shortcut override), which may
// close itself right then; Qt offers it again to what has the keyboard after, and then to the
// window's Escape shortcut, which would close the window too. The popup was the innermost open
// thing, and it alone closes: what was learnt while it was open holds for that same key press
// (its time stamp) until the turn ends.
class PopupEscape : public QObject
{
public:
    static PopupEscape &shared()
    {
        static PopupEscape *watch = new PopupEscape; // lives as long as the application's filters
        return *watch;
    }
    bool typedIntoPopup() const { return intoPopup_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape)
            return false;
        if (QApplication::activePopupWidget()) {
            intoPopup_ = true;
            stamp_ = key->timestamp();
            MainQueue::async([] { PopupEscape::shared().intoPopup_ = false; });
        } else {
            intoPopup_ = intoPopup_ && key->timestamp() == stamp_;
        }
        return false;
    }

private:
    PopupEscape() { qApp->installEventFilter(this); }
    bool intoPopup_ = false;
    quint64 stamp_ = 0;
};

// Closes the popup that has the keyboard, when one is still open: a choice's list as the
// choice closes it, anything else as it closes itself.
void closeOpenPopup()
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    if (auto *choice = qobject_cast<QComboBox *>(popup->parentWidget()))
        choice->hidePopup();
    else
        popup->close();
}

bool takesKeys(const QWidget *w, const QWidget *window)
{
    return w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The windows installed with a form, for the quit.
std::vector<std::pair<QPointer<QWidget>, Form>> &forms()
{
    static std::vector<std::pair<QPointer<QWidget>, Form>> installed;
    return installed;
}

bool isField(const QWidget *w)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

}

QWidget *firstFieldOf(QWidget *window)
{
    if (!window)
        return nullptr;
    QWidget *control = nullptr;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !takesKeys(w, window))
            continue;
        if (isField(w))
            return w;
        if (!control)
            control = w;
    }
    return control;
}

bool settle(const Form &form)
{
    if (const QString why = form.unsavable ? form.unsavable() : QString(); !why.isEmpty()) {
        const Alerts::Request ask{Alerts::Kind::choose, Alerts::Style::warning, L("Los cambios no se pueden guardar"),
                                  why, {L("Descartar cambios"), L("Cancelar")}, {}, {}};
        if (Alerts::run(ask).button != 0)
            return false;
        if (form.discard)
            form.discard();
        return true;
    }
    const Alerts::Request ask{Alerts::Kind::choose, Alerts::Style::warning, form.question, QString(),
                              {L("Guardar"), L("No guardar"), L("Cancelar")}, {}, {}};
    switch (Alerts::run(ask).button) {
    case 0:
        if (form.save)
            form.save();
        return true;
    case 1:
        if (form.discard)
            form.discard();
        return true;
    default:
        return false;
    }
}

bool close(QWidget *window, const std::optional<Form> &form)
{
    if (!window)
        return false;
    if (form && form->edited && form->edited() && !settle(*form))
        return false;
    window->close();
    return true;
}

bool settleAll()
{
    auto &installed = forms();
    std::erase_if(installed, [](const auto &entry) { return !entry.first; });
    // A copy: a save or a close may install another window.
    const auto entries = installed;
    for (const auto &[window, form] : entries) {
        const auto &lost = form.lostAtQuit ? form.lostAtQuit : form.edited;
        if (!window || !lost || !lost())
            continue;
        window->show();
        window->raise();
        window->activateWindow();
        if (!settle(form))
            return false;
    }
    return true;
}

void install(QWidget *window, std::function<QWidget *()> firstField, std::optional<Form> form)
{
    if (!window)
        return;
    if (form)
        forms().emplace_back(window, *form);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    PopupEscape::shared();
    QObject::connect(escape, &QShortcut::activated, window, [window, form = std::move(form)] {
        if (PopupEscape::shared().typedIntoPopup()) {
            closeOpenPopup();
            return;
        }
        close(window, form);
    });
    new FirstField(window, std::move(firstField));
}

}
