#include "Editor/ScratchEditor.h"

#include "App/Preferences.h"
#include "Editor/BaseTextView.h"
#include "Editor/TextStorage.h"
#include "Editor/UndoManager.h"

QWidget *makeScratchEditor(QWidget *parent)
{
    // The view owns the buffer: storage and undo history live as long as it does.
    auto *storage = new TextStorage();
    auto *undo = new UndoManager(storage);
    storage->setUndoManager(undo);
    auto *view = new BaseTextView(storage, nullptr, undo, parent);
    storage->setParent(view);
    const Preferences &prefs = Preferences::shared();
    view->setLineHeightMultiple(prefs.lineSpacing());
    view->setTextFont(prefs.editorFont());
    view->setTabWidth(prefs.tabWidth());
    view->setWrapsLines(prefs.wordWrap());
    view->setScrollsPastEnd(prefs.scrollPastEnd());
    return view;
}
