#include "Views/Shared/TreeKeys.h"

#include <QKeyEvent>

namespace TreeKeys {

std::optional<Action> actionFor(const QKeyEvent &event, const Row &row)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Right:
        if (!row.folder)
            return Action::none;
        if (!row.expanded)
            return Action::expand;
        return row.childFollows ? Action::firstChild : Action::none;
    case Qt::Key_Left:
        if (row.folder && row.expanded)
            return Action::collapse;
        return row.parentShown ? Action::parent : Action::none;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Action::activate;
    case Qt::Key_Space:
        if (!row.folder)
            return Action::none;
        return row.expanded ? Action::collapse : Action::expand;
    default:
        return std::nullopt;
    }
}

}
