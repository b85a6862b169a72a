#pragma once
// One recorded step of a keyboard macro, and a macro kept under a name.
#include <QList>
#include <QString>
#include <QUuid>

struct MacroStep {
    enum class Kind { insert, command };

    Kind kind = Kind::insert;
    QString text; // the typed or pasted text, or the selector name ("deleteBackward:")

    static MacroStep insert(const QString &text) { return {Kind::insert, text}; }
    static MacroStep command(const QString &name) { return {Kind::command, name}; }
    bool isInsert() const { return kind == Kind::insert; }

    friend bool operator==(const MacroStep &, const MacroStep &) = default;
};

struct SavedMacro {
    QUuid id;
    QString name;
    QList<MacroStep> steps;

    friend bool operator==(const SavedMacro &, const SavedMacro &) = default;
};
