// The eight submenus whose items follow the models: recent files, languages, encodings, line
// endings, indentation, themes, saved macros and sites. Each is emptied and rebuilt every time
// it opens; each item carries the value its action needs.
#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "App/MainMenu.h"
#include "Editor/EditorDocument.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Settings/Preferences.h"
#include "Syntax/EditorTheme.h"
#include "Syntax/Language.h"
#include "Syntax/Languages.h"
#include "Views/Shared/PlainText.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFileIconProvider>
#include <QMenu>
#include <QStyle>

namespace {

// Ascending by name without regard to case; equal names keep their order.
template <class T, class Name>
void sortByName(std::vector<T> &items, Name name)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) { return collator.compare(name(a), name(b)) < 0; });
}

QString withTilde(const QString &path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QAction *addPlaceholder(QMenu *menu, const QString &title)
{
    QAction *a = menu->addAction(title);
    a->setEnabled(false);
    return a;
}

QAction *addMarked(QMenu *menu, const QString &title, bool checked)
{
    QAction *a = menu->addAction(title);
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

} // namespace

void MainMenu::refill(QMenu *menu)
{
    menu->clear();
    if (menu == recentMenu_)
        fillRecent(menu);
    else if (menu == languageMenu_)
        fillLanguages(menu);
    else if (menu == encodingMenu_)
        fillEncodings(menu);
    else if (menu == eolMenu_)
        fillLineEndings(menu);
    else if (menu == indentMenu_)
        fillIndentation(menu);
    else if (menu == themeMenu_)
        fillThemes(menu);
    else if (menu == macrosMenu_)
        fillMacros(menu);
    else if (menu == sitesMenu_)
        fillSites(menu);
}

void MainMenu::fillRecent(QMenu *menu)
{
    const QStringList recent = context().workspace.recentFiles();
    if (recent.isEmpty()) {
        addPlaceholder(menu, L("Nada todavía"));
        return;
    }
    QFileIconProvider icons;
    for (const QString &path : recent) {
        QAction *a = menu->addAction(plainMenuText(withTilde(path)));
        QIcon icon = icons.icon(QFileInfo(path));
        if (icon.isNull()) // no icon theme on this desktop
            icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        a->setIcon(QIcon(icon.pixmap(16, 16)));
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    menu->addSeparator();
    connect(menu->addAction(L("Borrar la lista")), &QAction::triggered, this, [this] { clearRecent(); });
}

void MainMenu::fillLanguages(QMenu *menu)
{
    const auto doc = context().workspace.activeDocument();
    std::vector<const Language *> languages = Languages::all();
    sortByName(languages, [](const Language *l) { return l->displayName(); });
    for (const Language *language : languages) {
        QAction *a = addMarked(menu, language->displayName(), doc && doc->language().id == language->id);
        a->setData(language->id);
        a->setEnabled(bool(doc));
        connect(a, &QAction::triggered, this, [this, id = language->id] { setLanguage(id); });
    }
}

void MainMenu::fillEncodings(QMenu *menu)
{
    const auto doc = context().workspace.activeDocument();
    auto *reopen = new QMenu(menu);
    auto *convert = new QMenu(menu);
    for (const auto &group : TextEncodingOption::groups()) {
        for (QMenu *list : {reopen, convert}) {
            if (!list->isEmpty())
                list->addSeparator();
            addPlaceholder(list, group.name);
        }
        for (const TextEncodingOption &option : group.options) {
            QAction *r = reopen->addAction(option.name);
            r->setData(option.id);
            connect(r, &QAction::triggered, this, [this, id = option.id] { reopenEncoding(id); });
            QAction *c = addMarked(convert, option.name, doc && doc->encoding().id == option.id);
            c->setData(option.id);
            connect(c, &QAction::triggered, this, [this, id = option.id] { convertEncoding(id); });
        }
    }
    addPlaceholder(menu, L("Actual: %1").arg(doc ? doc->encoding().name : QStringLiteral("—")));
    menu->addSeparator();
    menu->addAction(L("Convertir a…"))->setMenu(convert);
    menu->addAction(L("Volver a abrir con…"))->setMenu(reopen);
}

void MainMenu::fillLineEndings(QMenu *menu)
{
    const auto doc = context().workspace.activeDocument();
    for (LineEnding ending : LineEndings::allCases) {
        const QString raw = LineEndings::rawValue(ending);
        QAction *a = addMarked(menu, LineEndings::longLabel(ending), doc && doc->lineEnding() == ending);
        a->setData(raw);
        connect(a, &QAction::triggered, this, [this, raw] { setLineEnding(raw); });
    }
}

void MainMenu::fillIndentation(QMenu *menu)
{
    const auto doc = context().workspace.activeDocument();
    QAction *tabs = addMarked(menu, L("Usar tabulaciones"), doc && doc->indentWithTabs());
    tabs->setData(0);
    connect(tabs, &QAction::triggered, this, [this] { setIndent(0); });
    menu->addSeparator();
    for (int width : {2, 3, 4, 8}) {
        QAction *a = addMarked(menu, QString::number(width) + QStringLiteral(" espacios"),
                               doc && !doc->indentWithTabs() && doc->indentWidth() == width);
        a->setData(width);
        connect(a, &QAction::triggered, this, [this, width] { setIndent(width); });
    }
}

void MainMenu::fillThemes(QMenu *menu)
{
    const EditorTheme &effective = context().preferences.theme();
    for (const EditorTheme &theme : EditorTheme::all()) {
        if (theme.isDark != effective.isDark)
            continue;
        QAction *a = addMarked(menu, theme.displayName(), theme.id == effective.id);
        a->setData(theme.id);
        connect(a, &QAction::triggered, this, [this, id = theme.id] { setTheme(id); });
    }
    menu->addSeparator();
    // Themes of the other kind are chosen in the settings window.
    addPlaceholder(menu, effective.isDark ? L("Temas claros (en Ajustes)") : L("Temas oscuros (en Ajustes)"));
}

void MainMenu::fillMacros(QMenu *menu)
{
    const auto &macros = context().services.macros;
    const auto saved = macros.saved ? macros.saved() : std::vector<CommandServices::SavedMacro>{};
    if (saved.empty()) {
        addPlaceholder(menu, L("No hay macros guardadas"));
        return;
    }
    for (const auto &macro : saved) {
        QAction *a = menu->addAction(macro.name);
        a->setData(macro.id);
        connect(a, &QAction::triggered, this, [this, id = macro.id] { runMacro(id); });
    }
    menu->addSeparator();
    connect(menu->addAction(L("Eliminar la última macro guardada")), &QAction::triggered, this, [this] { deleteLastMacro(); });
}

void MainMenu::fillSites(QMenu *menu)
{
    const RemoteStatusSource &remote = *context().window.remote;
    std::vector<RemoteSiteSummary> sites = remote.sites();
    if (sites.empty()) {
        addPlaceholder(menu, L("Todavía no hay servidores"));
        return;
    }
    sortByName(sites, [](const RemoteSiteSummary &s) { return s.name; });
    const QSet<QUuid> connected = remote.connected();
    const bool canOpen = bool(context().services.openSite);
    for (const RemoteSiteSummary &site : sites) {
        // Each name isolated beside the other; "&" would mark a mnemonic.
        const QString title = LiteralText::isolatedLine(site.name) + QStringLiteral("  —  ") + LiteralText::isolatedLine(site.label);
        QAction *a = addMarked(menu, QString(title).replace(QLatin1Char('&'), QLatin1String("&&")), connected.contains(site.id));
        a->setData(site.id);
        a->setEnabled(canOpen);
        connect(a, &QAction::triggered, this, [this, id = site.id] { connectSite(id); });
    }
}

// ---- Item actions.

void MainMenu::openRecent(const QString &path)
{
    context().workspace.openSoon(path);
}

void MainMenu::clearRecent()
{
    context().workspace.clearRecentFiles();
}

void MainMenu::setLanguage(const QString &id)
{
    const Language *language = Languages::byID(id);
    const auto doc = context().workspace.activeDocument();
    if (language && doc)
        doc->setLanguage(*language);
}

void MainMenu::reopenEncoding(const QString &id)
{
    if (const auto doc = context().workspace.activeDocument())
        context().workspace.reopen(*doc, TextEncodingOption::byID(id));
}

void MainMenu::convertEncoding(const QString &id)
{
    if (const auto doc = context().workspace.activeDocument())
        context().workspace.convert(*doc, TextEncodingOption::byID(id));
}

void MainMenu::setLineEnding(const QString &raw)
{
    const auto ending = LineEndings::fromRawValue(raw);
    const auto doc = context().workspace.activeDocument();
    if (ending && doc)
        context().workspace.setLineEnding(*doc, *ending);
}

void MainMenu::setIndent(int width)
{
    const auto doc = context().workspace.activeDocument();
    if (!doc)
        return;
    if (width == 0) {
        doc->setIndentWithTabs(true);
    } else {
        doc->setIndentWithTabs(false);
        doc->setIndentWidth(width);
    }
    doc->refreshBaseAttributes();
}

void MainMenu::setTheme(const QString &id)
{
    const EditorTheme &theme = EditorTheme::byID(id);
    Preferences &prefs = context().preferences;
    if (theme.isDark)
        prefs.set_darkTheme(theme.id);
    else
        prefs.set_lightTheme(theme.id);
}

void MainMenu::runMacro(const QUuid &id)
{
    const auto &macros = context().services.macros;
    PaneEditor *editor = context().workspace.activeEditor();
    if (!editor || !macros.saved || !macros.playSaved)
        return;
    const auto saved = macros.saved();
    if (std::any_of(saved.begin(), saved.end(), [&](const auto &m) { return m.id == id; }))
        macros.playSaved(id, *editor);
}

void MainMenu::deleteLastMacro()
{
    if (const auto &drop = context().services.macros.deleteLastSaved)
        drop();
}

void MainMenu::connectSite(const QUuid &id)
{
    const auto sites = context().window.remote->sites();
    if (std::none_of(sites.begin(), sites.end(), [&](const RemoteSiteSummary &s) { return s.id == id; }))
        return;
    // The menu returns at once; opening the site may connect.
    MainQueue::async([open = context().services.openSite, id] {
        if (open)
            open(id);
    });
}
