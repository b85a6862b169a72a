#pragma once
// The main window's toolbar: eighteen icon buttons that run commands of the command table, in
// an arrangement the user can change ("Personalizar barra de herramientas…" in its context
// menu) and that comes back at the next start. Every button stays clickable: a click runs its
// command when the command's rule allows it and beeps otherwise.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolBar>

#include <vector>

class CommandRegistry;
class QMainWindow;
class UserDefaults;

class MainToolbar : public QObject
{
    Q_OBJECT
public:
    struct Item {
        QString id;      // the toolbar item's identifier ("save")
        QString command; // the command it runs ("file.save")
        QString icon;    // symbol name of the bundled icon set
        QString label;   // shown as its tooltip and in the customisation dialog
    };

    static inline const QString storeKey = QStringLiteral("ZudeZARToolbar");
    // The two kinds of space an arrangement may hold.
    static inline const QString space = QStringLiteral("space");
    static inline const QString flexibleSpace = QStringLiteral("flexibleSpace");

    // The toolbar over the shared command table and the standard store.
    static MainToolbar &shared();
    MainToolbar(CommandRegistry &registry, UserDefaults &store, QObject *parent = nullptr);

    const std::vector<Item> &items() const { return items_; }
    const Item *item(const QString &id) const;
    // The arrangement of a first start (22 entries).
    static const QStringList &defaultArrangement();
    // What the customisation offers: the 18 buttons in order, then the two spaces.
    QStringList allowedItems() const;

    // Puts the toolbar ("ZudeZARToolbar", icons only) on `window` in the stored arrangement.
    QToolBar *install(QMainWindow *window);
    QToolBar *toolBar() const { return bar_; }

    // The arrangement shown (and stored).
    const QStringList &arrangement() const { return arrangement_; }
    // Shows `ids` (unknown ones and repeated buttons are left out) and stores it.
    void setArrangement(const QStringList &ids);
    // The stored arrangement: unknown identifiers are skipped; a stored value that names no
    // item at all, or none stored, gives the default.
    QStringList storedArrangement() const;

    // A button's help text: its label, then two spaces and the shortcut in parentheses when
    // its command has one.
    QString toolTip(const Item &item) const;
    // What a click does: the item's command runs when enabled; otherwise, and for an unknown
    // item, a beep.
    void run(const QString &itemID);
    // The customisation dialog (modal); its choice is shown and stored.
    void customize();

private:
    void rebuild();
    void refreshIcons();
    static QStringList sanitized(const QStringList &ids, const std::vector<Item> &items);

    CommandRegistry &registry_;
    UserDefaults &store_;
    std::vector<Item> items_;
    QStringList arrangement_;
    QPointer<QToolBar> bar_;
};
