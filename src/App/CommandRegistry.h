#pragma once
// The ordered table of every user command, built once and never changed afterwards. The
// order is the palette's listing order and follows the categories (Archivo, Edición, ...,
// ZudeZAR). Rules and check marks are not cached: each call reads the models' current state.
//
// Main thread only (the one-time creation of the shared table is guarded).
#include <QString>

#include <optional>
#include <vector>

#include "Tools/AppCommand.h"

class Workspace;
class Preferences;
struct CommandServices;
struct WindowServices;

// What the rules and actions of the table reach.
class CommandRegistry;
struct CommandContext {
    Workspace &workspace;
    Preferences &preferences;
    CommandServices &services;
    WindowServices &window;
    const CommandRegistry *registry; // the table the actions belong to
};

class CommandRegistry
{
public:
    // The table over the shared workspace, preferences and services, built on first use
    // (creating the workspace and then the preferences when this is their first use).
    static CommandRegistry &shared();

    // A table over other models (tests).
    CommandRegistry(Workspace &workspace, Preferences &preferences, CommandServices &services, WindowServices &window);
    CommandRegistry(const CommandRegistry &) = delete;
    CommandRegistry &operator=(const CommandRegistry &) = delete;

    const std::vector<AppCommand> &all() const { return all_; }
    // A copy of the command with this identifier (exact, case-sensitive), or none.
    std::optional<AppCommand> command(const QString &id) const;
    // The same without copying; nullptr when no command has the identifier.
    const AppCommand *find(const QString &id) const;

    CommandContext &context() { return context_; }

private:
    CommandContext context_;
    std::vector<AppCommand> all_;
};

// The rows of the table with their actions bound to `context` (CommandTable.cpp).
std::vector<AppCommand> buildCommandTable(CommandContext &context);
