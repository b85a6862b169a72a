#include "App/FindServices.h"

#include "App/CommandRegistry.h"
#include "App/CommandServices.h"
#include "Tools/FindController.h"
#include "Tools/FindInFiles.h"
#include "Views/Search/FindBar.h"
#include "Views/Search/GoToLineView.h"
#include "Views/Search/SearchSidebar.h"
#include "Views/Sidebar/SidebarView.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

namespace FindServices {

void install(CommandServices &services, Workspace &workspace, FindController &find, FindInFiles &search)
{
    FindController *f = &find;
    auto &bar = services.find;
    bar.find = [f](bool forward, bool fromStart) { f->find(forward, fromStart); };
    bar.markAll = [f] { f->markAll(); };
    bar.clearHighlights = [f] { f->clearHighlights(); };
    bar.setQuery = [f](const QString &query) { f->setQuery(query); };
    bar.setUseRegex = [f](bool on) { f->setUseRegex(on); };
    bar.clearSearchScope = [f] { f->setSearchScope(std::nullopt); };
    bar.liveUpdate = [f] { f->liveUpdate(); };
    workspace.hooks.clearAllSearchHighlights = [f] { f->clearHighlights(); };

    FindInFiles *s = &search;
    auto &files = services.findInFiles;
    files.setQuery = [s](const QString &query) { s->setQuery(query); };
    files.setUseRegex = [s](bool on) { s->setUseRegex(on); };
    files.setCaseSensitive = [s](bool on) { s->setCaseSensitive(on); };
    files.setWholeWord = [s](bool on) { s->setWholeWord(on); };
    files.run = [s] { s->run(); };
}

void installViews(WindowServices &window, FindController &find, FindInFiles &search)
{
    auto keyOf = [](const char *id) {
        const AppCommand *command = CommandRegistry::shared().find(QString::fromLatin1(id));
        return command ? command->shortcutLabel() : QString();
    };
    window.makeFindBar = [f = &find, s = &search, previous = keyOf("find.prev"), next = keyOf("find.next")](
                             Workspace &workspace) -> QWidget * {
        return new FindBar(*f, *s, workspace, previous, next);
    };
    window.makeGoToLine = [](Workspace &workspace) -> QWidget * { return new GoToLineView(workspace); };
    window.searchInFolder = [s = &search](const QString &folder) {
        s->setScope(SearchScope::folder);
        s->setCustomFolder(folder);
    };
    SidebarView::setPanelFactory(SidebarMode::search, [s = &search](Workspace &, WindowServices &) -> QWidget * {
        return new SearchSidebar(*s);
    });
}

}
