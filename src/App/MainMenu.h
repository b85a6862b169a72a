#pragma once
// The menu bar of the main window: twelve menus of command items (each an action whose data is
// the command id), a few standard items, and eight submenus filled from the models each time
// they open. Commands run only when their rule holds at that moment. The menus' titles carry
// Alt mnemonics (their text holds the "&").
//
// Qt delivers a shortcut without asking anyone first, and a disabled action swallows its
// shortcut. So command actions stay enabled while their menu is closed: opening a menu shows
// the rules' answers (enabled state, check marks), closing it enables its actions again, and
// every trigger asks the rule once more and does nothing when it answers false.
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <vector>

class CommandRegistry;
struct CommandContext;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MainMenu : public QObject
{
    Q_OBJECT
public:
    // The menu over the shared command table.
    static MainMenu &shared();
    explicit MainMenu(CommandRegistry &registry, QObject *parent = nullptr);
    ~MainMenu() override;

    // Fills `bar` (the main window's) with the twelve menus, "ZudeZAR" to "Ayuda", each with
    // an Alt mnemonic, and binds F10 to open the bar; one Escape in a menu of the bar closes
    // it and leaves the keyboard where it was.
    void build(QMenuBar *bar);
    // `title` with "&" before its first ASCII letter not in `taken` (which then holds it); as
    // it stands, its "&" doubled, when every letter is taken.
    static QString withMnemonic(const QString &title, QSet<QChar> &taken);

    // "Salir de ZudeZAR": the application's quit sequence unless replaced.
    std::function<void()> quit;

    // The command item of an id (the first one: "find.inFiles" has a second in Ver).
    QAction *commandAction(const QString &id) const;
    // The eight submenus whose items follow the models.
    QMenu *recentMenu() const { return recentMenu_; }
    QMenu *languageMenu() const { return languageMenu_; }
    QMenu *encodingMenu() const { return encodingMenu_; }
    QMenu *eolMenu() const { return eolMenu_; }
    QMenu *indentMenu() const { return indentMenu_; }
    QMenu *themeMenu() const { return themeMenu_; }
    QMenu *macrosMenu() const { return macrosMenu_; }
    QMenu *sitesMenu() const { return sitesMenu_; }

    // Refills one of the eight submenus (what opening it does).
    void refill(QMenu *menu);

    // Appends command items for `ids` to `menu`, an empty id standing for a separator. An id no
    // command has gives the disabled item "¿id?".
    void addCommands(QMenu *menu, const QStringList &ids);

private:
    enum class Standard { undo, redo, cut, copy, paste, selectAll };

    QMenu *addMenu(QWidget *parent, const QString &title);
    QAction *addCommand(QMenu *menu, const QString &id);
    QAction *addItem(QMenu *menu, const QString &title, const QKeySequence &key, std::function<void()> action);
    void addStandard(QMenu *menu, const QString &title, const QKeySequence &key, Standard which);
    QMenu *addDynamic(QMenu *parent, const QString &title, QMenu *&field);

    void runCommand(QAction *action);
    void validate(QMenu *menu);
    void release(QMenu *menu);
    static bool standardEnabled(Standard which);
    static void runStandard(Standard which);

    // The submenus' contents.
    void fillRecent(QMenu *menu);
    void fillLanguages(QMenu *menu);
    void fillEncodings(QMenu *menu);
    void fillLineEndings(QMenu *menu);
    void fillIndentation(QMenu *menu);
    void fillThemes(QMenu *menu);
    void fillMacros(QMenu *menu);
    void fillSites(QMenu *menu);

    // The submenus' item actions.
    void openRecent(const QString &path);
    void clearRecent();
    void setLanguage(const QString &id);
    void reopenEncoding(const QString &id);
    void convertEncoding(const QString &id);
    void setLineEnding(const QString &raw);
    void setIndent(int width);
    void setTheme(const QString &id);
    void runMacro(const QUuid &id);
    void deleteLastMacro();
    void connectSite(const QUuid &id);
    void showPalette();
    void about();

    CommandContext &context() const;

    CommandRegistry &registry_;
    QPointer<QMenuBar> bar_;
    std::vector<QPointer<QAction>> commandActions_;
    QSet<QString> bound_; // commands whose key the bar being built binds already
    std::vector<std::pair<QPointer<QAction>, Standard>> standardActions_;
    QMenu *recentMenu_ = nullptr;
    QMenu *languageMenu_ = nullptr;
    QMenu *encodingMenu_ = nullptr;
    QMenu *eolMenu_ = nullptr;
    QMenu *indentMenu_ = nullptr;
    QMenu *themeMenu_ = nullptr;
    QMenu *macrosMenu_ = nullptr;
    QMenu *sitesMenu_ = nullptr;
};
