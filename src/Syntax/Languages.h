#pragma once
// The fixed registry of the 37 language definitions and its lookups.
#include "Syntax/Language.h"

class Languages {
public:
    // The 37 definitions: plain text first, then by display name. Built once, thread-safely.
    static const std::vector<const Language *> &all();

    // The language with exactly this id, or nullptr.
    static const Language *byID(const QString &id);
    // From a file name (last path component) and the file's first line; plain text when
    // nothing matches.
    static const Language &detect(const QString &fileName, const QString &firstLine);
    // The language of a Markdown code fence's info word, or nullptr.
    static const Language *forFence(const QString &tag);
    // The text after the last "." of the last path component; none when the only "." is the
    // first character (".htaccess"). Not lower-cased.
    static QString pathExtension(const QString &fileName);

    // One member per language, named by its id.
    static const Language &plain();
    static const Language &apache();
    static const Language &batch();
    static const Language &c();
    static const Language &csharp();
    static const Language &cpp();
    static const Language &css();
    static const Language &csv();
    static const Language &dart();
    static const Language &diff();
    static const Language &dockerfile();
    static const Language &go();
    static const Language &html();
    static const Language &ini();
    static const Language &java();
    static const Language &javascript();
    static const Language &json();
    static const Language &kotlin();
    static const Language &lua();
    static const Language &makefile();
    static const Language &markdown();
    static const Language &nginx();
    static const Language &objc();
    static const Language &perl();
    static const Language &php();
    static const Language &powershell();
    static const Language &python();
    static const Language &r();
    static const Language &ruby();
    static const Language &rust();
    static const Language &scss();
    static const Language &shell();
    static const Language &sql();
    static const Language &swift();
    static const Language &typescript();
    static const Language &xml();
    static const Language &yaml();

    // Shared word lists and specifications of the web languages (Languages/WebLanguages.cpp).
    static const QSet<QString> &phpFunctions();
    static const QSet<QString> &htmlTags();
    static const QSet<QString> &htmlAttributes();
    static const QSet<QString> &voidElements();
    static const QSet<QString> &cssProperties();
    static const QSet<QString> &jsKeywords();
    static const QSet<QString> &jsBuiltins();
    static const CodeSpec &phpCode();       // PHP inside PHP blocks of markup
    static const CodeSpec &jsCode();        // JavaScript; base of TypeScript
    static const std::vector<SymbolPattern> &jsSymbols();
    // The C keywords that C, C++ and Objective-C start from (Languages/CompiledLanguages.cpp).
    static const QSet<QString> &cKeywords();
};
