/*
 * Builds the command table once, over the models it is given, and finds commands by scanning it
 * for their identifier.
 */
#include "App/CommandRegistry.h"

#include "App/CommandServices.h"
#include "Settings/Preferences.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

CommandRegistry &CommandRegistry::shared()
{
    static CommandRegistry registry = [] {
        // Named locals fix the creation order; as plain call arguments, either could be created
        // first.
        Workspace &workspace = Workspace::shared();
        Preferences &preferences = Preferences::shared();
        // Constructed directly in the static, without copy or move, so the `this` kept in the
        // context stays valid.
        return CommandRegistry(workspace, preferences, CommandServices::shared(), WindowServices::shared());
    }();
    return registry;
}

// `context_` must stay declared before `all_`, because the table is built from the finished
// context.
CommandRegistry::CommandRegistry(Workspace &workspace, Preferences &preferences, CommandServices &services,
                                 WindowServices &window)
    : context_{workspace, preferences, services, window, this}, all_(buildCommandTable(context_))
{
}

const AppCommand *CommandRegistry::find(const QString &id) const
{
    // If two rows shared an identifier, the earlier would win; the returned pointer refers into
    // `all_` and lives as long as the registry.
    for (const AppCommand &c : all_)
        if (c.id == id)
            return &c;
    return nullptr;
}

std::optional<AppCommand> CommandRegistry::command(const QString &id) const
{
    if (const AppCommand *c = find(id))
        return *c;
    return std::nullopt;
}
