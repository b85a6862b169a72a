/*
 * Builds the menu bar and keeps its items in step with the command registry and the focused
 * widget. Command items carry their id as action data, and both the refresh on opening and the
 * trigger look the command up by it. The standard editing items instead search from the focused
 * widget upwards for one that can do the operation. A menu's items are enabled or disabled when it
 * opens and enabled again when it closes, because a disabled action would swallow its shortcut;
 * each trigger therefore checks once more before acting. Building again for another bar first
 * drops the entries of destroyed actions.
 */
#include "App/MainMenu.h"

#include "App/AppDelegate.h"
#include "App/CommandRegistry.h"
#include "Editor/BaseTextView.h"
#include "Platform/Localization.h"
#include "Platform/OutsideData.h"
#include "Views/Shared/WidgetPaste.h"
#include "Workspace/Alerts.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>

namespace {

// One Escape in a menu of the bar closes it and gives the keyboard back to where it was (the
// editor), as in Linux programs; Qt would leave the bar holding the keyboard, where a letter
// opens another menu.
class TopMenuEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *menu = qobject_cast<QMenu *>(watched);
        // Only a menu whose parent is the bar qualifies. A submenu has a menu as its parent, so
        // its Escape goes on to Qt, as does Escape with Shift, Ctrl or Alt; the keypad flag alone
        // is ignored.
        auto *bar = menu ? qobject_cast<QMenuBar *>(menu->parentWidget()) : nullptr;
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) || !bar)
            return false;
        menu->hide();
        // Opened with Alt and a letter, the bar took the keyboard: its own Escape gives it back.
        if (bar->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Delivered before the call returns, so an event on the stack is enough.
            QCoreApplication::sendEvent(bar, &escape);
        }
        // Consumed here, or the menu would handle the same Escape a second time.
        return true;
    }
};

// The action's command id; empty for items that are not command items.
QString commandID(const QAction *action)
{
    const QVariant data = action->data();
    // Data of another type gives an empty id instead of being converted to text, so it cannot be
    // mistaken for a command.
    return data.typeId() == QMetaType::QString ? data.toString() : QString();
}

// The selector a BaseTextView takes through doCommand(). It is indexed by the numeric value of
// Standard, so this list, the one in standardMethod() and the enumerators must keep the same
// order.
const char *standardSelector(int which)
{
    static const char *const selectors[] = {"undo:", "redo:", "cut:", "copy:", "paste:", "selectAll:"};
    return selectors[which];
}

// The same operations as Qt method signatures. The parentheses are needed for the lookup in
// standardTarget(); runStandard() cuts them off before calling by name.
const char *standardMethod(int which)
{
    static const char *const methods[] = {"undo()", "redo()", "cut()", "copy()", "paste()", "selectAll()"};
    return methods[which];
}

// Formats only: another program's text is read for the paste, never to open a menu.
bool clipboardHasText() { return OutsideData::mayHoldText(OutsideData::Source::clipboard); }

// The focused widget, or its nearest ancestor, that answers the standard item.
QWidget *standardTarget(int which)
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // Accepted by type, without looking for a method, because runStandard() reaches these
        // views through selectors.
        if (qobject_cast<BaseTextView *>(w))
            return w;
        // The meta-object lookup covers inherited slots and invokable methods, so a widget of any
        // class that declares, say, "copy()" can be the target.
        if (w->metaObject()->indexOfMethod(standardMethod(which)) >= 0)
            return w;
        // The window itself has been tried by now. Going past it would let a shortcut pressed in a
        // dialog edit the text of the window that owns it.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

// Marks the first free ASCII letter of the title with "&" and adds it to `taken`, so successive
// calls share out different letters. With "a" taken, "Archivo" becomes "A&rchivo"; with "v" and
// "e" taken, "Ventana" becomes "Ve&ntana".
QString MainMenu::withMnemonic(const QString &title, QSet<QChar> &taken)
{
    QString escaped = title;
    // Doubled first, so that an ampersand belonging to the title is shown as one and not read as a
    // mnemonic mark.
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i).toLower();
        if (c == QLatin1Char('&') || c.unicode() > 0x7f || !c.isLetter() || taken.contains(c))
            continue;
        taken.insert(c);
        return escaped.left(i) + QLatin1Char('&') + escaped.mid(i);
    }
    // No letter was free: the title goes without a mnemonic and `taken` is unchanged.
    return escaped;
}

MainMenu &MainMenu::shared()
{
    // Held by pointer and never deleted, so no destructor runs after the application object has
    // gone.
    static MainMenu *menu = new MainMenu(CommandRegistry::shared());
    return *menu;
}

MainMenu::MainMenu(CommandRegistry &registry, QObject *parent) : QObject(parent), registry_(registry)
{
    // A default that can be replaced: with a delegate the request goes through it, otherwise the
    // event loop is simply ended.
    quit = [] {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->requestQuit();
        else
            QCoreApplication::quit();
    };
}

MainMenu::~MainMenu() = default;

CommandContext &MainMenu::context() const
{
    return registry_.context();
}

// The first item still alive with this id. When two items share a command, that is the one added
// earlier; entries whose action was destroyed are skipped.
QAction *MainMenu::commandAction(const QString &id) const
{
    for (const auto &a : commandActions_)
        if (a && commandID(a) == id)
            return a;
    return nullptr;
}

// Creates a menu whose items are refreshed on opening and enabled again on closing. The parent's
// type decides where it is attached: a bar or another menu. With any other parent it is created
// but attached to nothing.
QMenu *MainMenu::addMenu(QWidget *parent, const QString &title)
{
    auto *menu = new QMenu(title, parent);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { validate(menu); });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { release(menu); });
    if (auto *bar = qobject_cast<QMenuBar *>(parent)) {
        bar->addMenu(menu);
        static TopMenuEscape *escape = new TopMenuEscape(qApp); // lives as long as the menus' application
        menu->installEventFilter(escape);
    }
    else if (auto *up = qobject_cast<QMenu *>(parent))
        up->addMenu(menu);
    return menu;
}

QAction *MainMenu::addCommand(QMenu *menu, const QString &id)
{
    const AppCommand *command = registry_.find(id);
    if (!command) {
        // Shown disabled; nothing runs it.
        QAction *missing = menu->addAction(QStringLiteral("¿%1?").arg(id));
        // It gets no id as data, so validate() and release() both pass it over and it stays
        // disabled.
        missing->setEnabled(false);
        return missing;
    }
    QAction *action = menu->addAction(command->title);
    // The only link from the item back to its command; the command pointer itself is not kept in
    // the action.
    action->setData(id);
    action->setShortcutContext(Qt::WindowShortcut);
    if (bound_.contains(id)) {
        // A second item of one command shows the shortcut but leaves the binding to the first:
        // two actions bound to one key would make the key ambiguous and neither would run.
        if (!command->key.isEmpty())
            action->setText(command->title + QLatin1Char('\t') + command->shortcutLabel());
    } else if (!command->key.isEmpty()) {
        action->setShortcuts(command->shortcuts());
    }
    // Recorded even for a command without a key, which does no harm: a later item of it has no
    // shortcut to show.
    bound_.insert(id);
    // Qt flips a checkable item by itself when it is triggered. The mark is set from the command's
    // real state again the next time the menu opens.
    action->setCheckable(bool(command->checked));
    connect(action, &QAction::triggered, this, [this, action] { runCommand(action); });
    commandActions_.emplace_back(action);
    return action;
}

void MainMenu::addCommands(QMenu *menu, const QStringList &ids)
{
    for (const QString &id : ids) {
        // An empty id in a list stands for a separator.
        if (id.isEmpty())
            menu->addSeparator();
        else
            addCommand(menu, id);
    }
}

// For items outside the registry. Carrying no command id, they are not touched by validate() or
// release() unless addStandard() registers them too. `run` must not be empty, as it is called
// unchecked.
QAction *MainMenu::addItem(QMenu *menu, const QString &title, const QKeySequence &key, std::function<void()> run)
{
    QAction *action = menu->addAction(title);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

void MainMenu::addStandard(QMenu *menu, const QString &title, const QKeySequence &key, Standard which)
{
    QAction *action = addItem(menu, title, key, [which] { runStandard(which); });
    // Registered as well as connected: validate() and release() find the standard items through
    // this list.
    standardActions_.emplace_back(action, which);
}

// Creates a submenu that is left empty here and stores it in the field the caller names. refill()
// runs each time it is about to show, so nothing has to be kept current while it is closed. It is
// not connected to validate() or release().
QMenu *MainMenu::addDynamic(QMenu *parent, const QString &title, QMenu *&field)
{
    field = new QMenu(title, parent);
    QMenu *menu = field;
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refill(menu); });
    parent->addMenu(menu);
    return menu;
}

// Fills `bar` with the whole menu tree. The bar must already sit in its window: several items
// capture bar->window(), which for a bar without a parent is the bar itself.
void MainMenu::build(QMenuBar *bar)
{
    bar_ = bar;
    // Cleared so that the first item of each command in this bar receives the shortcut; ids left
    // from an earlier bar would reduce the new items to a mere label.
    bound_.clear();
    // The lists hold guarded pointers, which turn null when a bar takes its actions with it. The
    // entries of bars still alive are kept.
    std::erase_if(commandActions_, [](const QPointer<QAction> &a) { return a.isNull(); });
    std::erase_if(standardActions_, [](const auto &entry) { return entry.first.isNull(); });
    QWidget *window = bar->window();

    QMenu *app = addMenu(bar, QStringLiteral("ZudeZAR"));
    addItem(app, L("Acerca de ZudeZAR"), {}, [this] { about(); });
    app->addSeparator();
    addCommand(app, QStringLiteral("app.settings"));
    app->addSeparator();
    // Linux has no application hiding: the window is minimised instead, from the menu only (a
    // letter chord would make the window vanish under a window manager without a task bar).
    addItem(app, L("Ocultar ZudeZAR"), {}, [window] { window->showMinimized(); });
    app->addSeparator();
    addItem(app, L("Salir de ZudeZAR"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
        // Read when the item is chosen, so a `quit` assigned after the bar was built is the one
        // that runs.
        if (quit)
            quit();
    });

    QMenu *file = addMenu(bar, L("Archivo"));
    addCommands(file, {"file.new", "file.open", "file.openFolder"});
    addDynamic(file, L("Abrir reciente"), recentMenu_);
    addCommands(file, {"", "file.reopenClosed", "", "file.save", "file.saveAs", "file.saveAll", "file.saveCopy",
                       "file.revert", "", "file.rename", "file.reveal", "file.copyPath", "", "file.close",
                       "file.closeOthers", "file.closeAll", "", "file.print"});

    QMenu *edit = addMenu(bar, L("Edición"));
    // These six are not registry commands: what they act on depends on the focused widget, which
    // may be a search field instead of the editor.
    addStandard(edit, L("Deshacer"), QKeySequence(Qt::CTRL | Qt::Key_Z), Standard::undo);
    addStandard(edit, L("Rehacer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Standard::redo);
    edit->addSeparator();
    addStandard(edit, L("Cortar"), QKeySequence(Qt::CTRL | Qt::Key_X), Standard::cut);
    addStandard(edit, L("Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C), Standard::copy);
    addStandard(edit, L("Pegar"), QKeySequence(Qt::CTRL | Qt::Key_V), Standard::paste);
    addStandard(edit, L("Seleccionar todo"), QKeySequence(Qt::CTRL | Qt::Key_A), Standard::selectAll);
    edit->addSeparator();
    addCommands(edit, {"edit.duplicate", "edit.deleteLine", "edit.moveUp", "edit.moveDown", "edit.join", "",
                       "edit.comment", "edit.indent", "edit.outdent", "", "edit.upper", "edit.lower", "",
                       "edit.complete", "edit.emmet"});
    edit->addSeparator();
    addCommands(addMenu(edit, L("Selección")),
                {"edit.selectLine", "edit.nextOccurrence", "edit.allOccurrences", "edit.splitLines", "edit.cursorAbove",
                 "edit.cursorBelow", "", "edit.matchBracket", "edit.selectBracket"});
    addCommands(addMenu(edit, L("Insertar")),
                {"insert.date", "insert.datetime", "insert.timestamp", "insert.uuid", "insert.lorem"});

    QMenu *find = addMenu(bar, L("Buscar"));
    addCommands(find, {"find.find", "find.replace", "find.next", "find.prev", "find.useSelection", "", "find.markAll",
                       "find.clearMarks", "", "find.inFiles", "find.selectionInFiles", "", "find.goToLine",
                       "find.goToFile", "find.goToSymbol", "find.definition", "", "find.palette", ""});
    addCommands(addMenu(find, L("Marcadores")), {"bookmark.toggle", "bookmark.next", "bookmark.prev", "bookmark.clear"});

    QMenu *view = addMenu(bar, QStringLiteral("Ver"));
    // "find.inFiles" is already in the Buscar menu, which was built first and has the binding;
    // here the item only displays the key. Swapping the order of the menus would swap the roles.
    addCommands(view, {"view.sidebar", "view.explorer", "find.inFiles", "view.remote", "view.git", "view.symbols", "",
                       "view.terminal", "view.newTerminal", "view.output", "view.transfers", "view.preview", "",
                       "view.split", "view.splitOrientation", "view.moveOther", "view.cloneOther", "view.focusOther",
                       "view.nextTab", "view.prevTab", "", "view.wrap", "view.invisibles", "view.lineNumbers",
                       "view.minimap", "view.guides", "view.currentLine", "", "view.zoomIn", "view.zoomOut",
                       "view.zoomReset", ""});
    addCommands(addMenu(view, L("Plegado")),
                {"fold.current", "fold.unfoldCurrent", "fold.all", "fold.unfoldAll", "fold.level2", "fold.level3"});
    addDynamic(view, L("Tema"), themeMenu_);
    addItem(view, L("Pantalla completa"), QKeySequence(Qt::META | Qt::CTRL | Qt::Key_F), [window] {
        // The exclusive or flips just the full-screen bit, so a maximised window is still marked
        // maximised when it comes back.
        window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
    });

    QMenu *format = addMenu(bar, L("Formato"));
    addCommands(format, {"format.document", "format.selection", "format.minify", "format.jsonSort", "format.check", ""});
    addDynamic(format, L("Lenguaje"), languageMenu_);
    addDynamic(format, L("Codificación"), encodingMenu_);
    addDynamic(format, L("Fin de línea"), eolMenu_);
    addDynamic(format, L("Sangría"), indentMenu_);
    addCommands(format, {"", "format.tabsToSpaces", "format.spacesToTabs", "format.trimTrailing", "format.detectIndent"});

    QMenu *tools = addMenu(bar, L("Herramientas"));
    addCommands(tools, {"tools.run", "tools.browser", "tools.phpServerStop", ""});
    addCommands(addMenu(tools, L("Texto")),
                {"text.sortAsc", "text.sortDesc", "text.sortCI", "text.sortNum", "text.sortLen", "text.reverse",
                 "text.shuffle", "", "text.unique", "text.uniqueConsecutive", "text.removeEmpty", "text.trimLeading",
                 "text.trimBoth", "text.number", "", "text.title", "text.sentence", "text.invert", "text.camel",
                 "text.pascal", "text.snake", "text.kebab", "text.constant", "", "text.slug", "text.stripDiacritics",
                 "text.stripTags"});
    addCommands(addMenu(tools, L("Codificar / decodificar")),
                {"enc.b64e", "enc.b64d", "enc.urle", "enc.urld", "enc.htmle", "enc.htmld", "enc.escape",
                 "enc.unescape", "enc.hexe", "enc.hexd", "enc.rot13"});
    addCommands(addMenu(tools, L("Hash")), {"hash.md5", "hash.sha1", "hash.sha256", "hash.sha512"});
    addCommands(addMenu(tools, L("Comparar")), {"compare.saved", "compare.head", "compare.clipboard", "compare.other"});
    addCommands(tools, {"", "tools.stats"});

    QMenu *macro = addMenu(bar, L("Macro"));
    addCommands(macro, {"macro.record", "macro.stop", "macro.play", "macro.times", "macro.toEnd", "", "macro.save"});
    addDynamic(macro, L("Macros guardadas"), macrosMenu_);

    QMenu *servers = addMenu(bar, L("Servidores"));
    addCommands(servers, {"remote.sites", "remote.quick"});
    addDynamic(servers, QStringLiteral("Conectar a"), sitesMenu_);
    addCommands(servers, {"", "remote.uploadActive", "remote.reload", "remote.terminal", "", "remote.disconnect"});

    QMenu *git = addMenu(bar, QStringLiteral("Git"));
    addCommands(git, {"git.commit", "git.push", "git.pull", "git.fetch", "", "git.branch", "git.switchBranch", "git.stash",
                      "git.stashPop", "", "git.blame", "git.diffHead", "", "git.init", "git.clone", ""});
    addCommands(addMenu(git, L("GitHub")), {"github.open", "github.pr", "github.publish", "github.gist", "",
                                            "github.account"});

    QMenu *windows = addMenu(bar, L("Ventana"));
    addItem(windows, L("Minimizar"), QKeySequence(Qt::CTRL | Qt::Key_M), [window] { window->showMinimized(); });
    addItem(windows, L("Zoom"), {}, [window] {
        window->setWindowState(window->windowState() ^ Qt::WindowMaximized);
    });
    windows->addSeparator();
    addItem(windows, L("Traer todo al frente"), {}, [window] {
        window->showNormal();
        window->raise();
        window->activateWindow();
    });

    QMenu *help = addMenu(bar, L("Ayuda"));
    QAction *palette = addItem(help, L("Atajos de teclado y comandos…"), {}, [this] { showPalette(); });
    // Enabled like the palette commands: only once the palette exists.
    connect(help, &QMenu::aboutToShow, palette, [this, palette] { palette->setEnabled(bool(context().window.makeCommandPalette)); });

    // Alt and a letter open a menu, each its own letter, none a command's Alt chord.
    QSet<QChar> taken;
    // Gathered before any title is marked. Only a plain Alt chord with a single-character key can
    // clash with a mnemonic; one that also needs Ctrl or Shift leaves its letter free.
    for (const AppCommand &command : registry_.all())
        if (command.mods == KeyEquivalent::option && command.key.size() == 1)
            taken.insert(command.key.at(0).toLower());
    // Menus choose from left to right, so an earlier one has first pick and a later one may get a
    // letter from the middle of its title.
    for (QAction *top : bar->actions())
        if (top->menu())
            top->setText(withMnemonic(top->text(), taken));
    // F10 opens the menu bar, as in every Linux program.
    auto *menuKey = new QAction(bar);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, bar, [bar] {
        for (QAction *top : bar->actions())
            if (top->menu() && top->isVisible()) {
                // Activating the entry opens its menu; hidden entries and those without a menu are
                // skipped.
                bar->setActiveAction(top);
                return;
            }
    });
    // The parent only settles ownership. The shortcut works once the action is added to a widget,
    // here the window.
    window->addAction(menuKey);
}

void MainMenu::runCommand(QAction *action)
{
    // An id that is no longer registered finds nothing, and the trigger is ignored.
    const AppCommand *command = registry_.find(commandID(action));
    // Asked again: a shortcut reaches an action that was enabled when its menu last closed.
    if (command && command->isEnabled())
        command->run();
}

// Brings the items of a menu about to open up to date: enabled state and check mark from the
// command, or enabled state from the focused widget for standard items. Items that are neither
// keep their state.
void MainMenu::validate(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        const QString id = commandID(action);
        if (const AppCommand *command = id.isEmpty() ? nullptr : registry_.find(id)) {
            action->setEnabled(command->isEnabled());
            if (command->checked)
                action->setChecked(command->isChecked());
        }
        for (const auto &[standard, which] : standardActions_)
            if (standard == action)
                action->setEnabled(standardEnabled(which));
    }
    // The undo items name the step they undo, as the text view names it.
    for (const auto &[action, which] : standardActions_) {
        // An action made by menu->addAction() has that menu as its parent, so the undo titles
        // change only when their own menu opens.
        if (!action || action->parent() != menu || (which != Standard::undo && which != Standard::redo))
            continue;
        // Null when the focus is in another kind of field, which then gets the bare title.
        auto *view = qobject_cast<BaseTextView *>(standardTarget(int(which)));
        const QString base = which == Standard::undo ? L("Deshacer") : L("Rehacer");
        QString name;
        if (view && view->undoManager())
            name = which == Standard::undo ? view->undoManager()->undoActionName() : view->undoManager()->redoActionName();
        // The text is rebuilt from the base each time, so names do not pile up and an old one goes
        // when there is no step left. A step named "Pegar" gives "Deshacer Pegar".
        action->setText(name.isEmpty() ? base : base + QLatin1Char(' ') + name);
    }
}

void MainMenu::release(QMenu *menu)
{
    // Closed menus keep every command and standard item enabled so their shortcuts arrive;
    // the trigger decides.
    for (QAction *action : menu->actions()) {
        if (!commandID(action).isEmpty() && registry_.find(commandID(action)))
            action->setEnabled(true);
        for (const auto &[standard, which] : standardActions_)
            if (standard == action)
                action->setEnabled(true);
    }
}

// Whether the operation would do something right now on the widget that would receive it. It
// serves both the look of an open menu and the check before a trigger acts, so the two agree.
bool MainMenu::standardEnabled(Standard which)
{
    QWidget *target = standardTarget(int(which));
    if (!target)
        return false;
    if (auto *view = qobject_cast<BaseTextView *>(target)) {
        const bool selection = !view->selectedRange().isEmpty();
        switch (which) {
        // A view may have no undo manager, which counts as nothing to undo.
        case Standard::undo: return view->undoManager() && view->undoManager()->canUndo();
        case Standard::redo: return view->undoManager() && view->undoManager()->canRedo();
        case Standard::cut: return selection && view->isEditable();
        case Standard::copy: return selection;
        // The clipboard is asked about only if the view can be edited.
        case Standard::paste: return view->isEditable() && clipboardHasText();
        case Standard::selectAll: return true;
        }
    }
    if (auto *line = qobject_cast<QLineEdit *>(target)) {
        switch (which) {
        case Standard::undo: return line->isUndoAvailable();
        case Standard::redo: return line->isRedoAvailable();
        // Cut and copy need the normal echo mode, so the text of a password field does not reach
        // the clipboard.
        case Standard::cut: return line->hasSelectedText() && !line->isReadOnly() && line->echoMode() == QLineEdit::Normal;
        case Standard::copy: return line->hasSelectedText() && line->echoMode() == QLineEdit::Normal;
        case Standard::paste: return !line->isReadOnly() && clipboardHasText();
        case Standard::selectAll: return !line->text().isEmpty();
        }
    }
    // QPlainTextEdit and QTextEdit have no common text class, but both work on a QTextDocument, so
    // one set of rules serves the two.
    const auto editState = [&](QTextDocument *doc, bool selection, bool readOnly) {
        switch (which) {
        case Standard::undo: return doc->isUndoAvailable() && !readOnly;
        case Standard::redo: return doc->isRedoAvailable() && !readOnly;
        case Standard::cut: return selection && !readOnly;
        case Standard::copy: return selection;
        case Standard::paste: return !readOnly && clipboardHasText();
        case Standard::selectAll: return !doc->isEmpty();
        }
        return false;
    };
    if (auto *plain = qobject_cast<QPlainTextEdit *>(target))
        return editState(plain->document(), plain->textCursor().hasSelection(), plain->isReadOnly());
    if (auto *rich = qobject_cast<QTextEdit *>(target))
        return editState(rich->document(), rich->textCursor().hasSelection(), rich->isReadOnly());
    return true; // a widget that offers the operation decides for itself
}

// Runs a standard operation on the current target. Closed menus leave their items enabled, so a
// shortcut can arrive with nothing selected or no suitable widget focused; it then ends here
// without effect.
void MainMenu::runStandard(Standard which)
{
    QWidget *target = standardTarget(int(which));
    if (!target || !standardEnabled(which))
        return;
    if (auto *view = qobject_cast<BaseTextView *>(target)) {
        // The text views take the operation as a selector, paste included, so they never reach the
        // field handling below.
        view->doCommand(QString::fromLatin1(standardSelector(int(which))));
        return;
    }
    // Qt's fields would read the clipboard waiting for the program that holds it.
    if (which == Standard::paste) {
        // A target for which no field is found falls through and has its own paste() called by
        // name.
        if (QWidget *field = WidgetPaste::fieldOf(target)) {
            WidgetPaste::paste(field);
            return;
        }
    }
    QByteArray method(standardMethod(int(which)));
    // Drops the "()", since invokeMethod() wants the bare name: "selectAll()" becomes "selectAll".
    method.chop(2);
    QMetaObject::invokeMethod(target, method.constData());
}

void MainMenu::showPalette()
{
    Workspace &ws = context().workspace;
    // Without a factory there is no palette to show, so the workspace state is left alone.
    if (!context().window.makeCommandPalette)
        return;
    // The mode is set before the palette is made visible, so it already lists commands when it
    // appears.
    ws.setPaletteMode(PaletteMode::commands);
    ws.setShowCommandPalette(true);
}

void MainMenu::about()
{
    // The version macro must expand to a string literal, as QStringLiteral accepts nothing else.
    Alerts::info(QStringLiteral("ZudeZAR"), L("Versión %1").arg(QStringLiteral(ZUDEZAR_VERSION)));
}
