#pragma once
// The editor's actions that belong to later layers: the commands fill these in when they
// start. They act on the active editor, not on the view that asks; an empty hook beeps.
#include <functional>

struct EditorActions {
    std::function<void()> goToDefinition;
    std::function<void()> findSelectionInFiles;
    std::function<void(bool selectionOnly)> format;

    static EditorActions &shared();
};
