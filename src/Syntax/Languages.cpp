/*
 * Builds the process-wide list of languages once and finds entries by id, file name, first line or
 * code fence tag. One macro list of ids generates the index enum, the id array and the accessors,
 * so a language's position in all() equals its enum index. The first lookup that reaches all()
 * runs buildAll, which gathers the table records and builds them in that order. Where several
 * languages share an extension or shebang word, the earlier one in the list wins.
 */
#include "Syntax/Languages.h"

#include <QHash>

#include <array>

namespace {
// The fixed order of the registry: plain text first, then by display name.
#define ZZ_LANGUAGE_IDS(X)                                                                                  \
    X(plain) X(apache) X(batch) X(c) X(csharp) X(cpp) X(css) X(csv) X(dart) X(diff) X(dockerfile) X(go)      \
    X(html) X(ini) X(java) X(javascript) X(json) X(kotlin) X(lua) X(makefile) X(markdown) X(nginx) X(objc)   \
    X(perl) X(php) X(powershell) X(python) X(r) X(ruby) X(rust) X(scss) X(shell) X(sql) X(swift)             \
    X(typescript) X(xml) X(yaml)

enum LanguageIndex {
#define ZZ_INDEX(id) index_##id,
    ZZ_LANGUAGE_IDS(ZZ_INDEX)
#undef ZZ_INDEX
    languageCount
};
// Adding or removing an id in the list means changing this number too.
static_assert(languageCount == 37);

constexpr std::array<const char *, languageCount> order = {
#define ZZ_NAME(id) #id,
    ZZ_LANGUAGE_IDS(ZZ_NAME)
#undef ZZ_NAME
};

std::vector<const Language *> buildAll()
{
    std::vector<LanguageRecord> records;
    for (auto group : {&LanguageTables::web, &LanguageTables::compiled, &LanguageTables::scripting,
                       &LanguageTables::config}) {
        std::vector<LanguageRecord> part = group();
        for (LanguageRecord &r : part)
            records.push_back(std::move(r));
    }
    std::vector<const Language *> all;
    all.reserve(languageCount);
    // The list drives the result, not the tables: a record whose id is not listed is dropped, and
    // of two records with the same id the first in group order is used.
    for (const char *id : order) {
        const LanguageRecord *found = nullptr;
        for (const LanguageRecord &r : records)
            if (qstrcmp(r.id, id) == 0) {
                found = &r;
                break;
            }
        // A group that lacks a record still leaves a usable (plain) entry in its place.
        LanguageRecord fallback{.id = id, .name = id};
        // Definitions live for the whole process (scans may still read them during exit), so
        // they are never freed.
        all.push_back(new Language(*buildLanguage(found ? *found : fallback)));
    }
    return all;
}
}

const std::vector<const Language *> &Languages::all()
{
    // A function-local static is initialised once even if several threads arrive together, and the
    // vector behind the pointer is not destroyed at exit.
    static const std::vector<const Language *> *languages = new std::vector<const Language *>(buildAll());
    return *languages;
}

// For css this defines Languages::css(), which returns entry 6. The index needs no check because
// buildAll adds exactly one entry per id.
#define ZZ_ACCESSOR(id) \
    const Language &Languages::id() { return *all()[index_##id]; }
ZZ_LANGUAGE_IDS(ZZ_ACCESSOR)
#undef ZZ_ACCESSOR

const Language *Languages::byID(const QString &id)
{
    for (const Language *l : all())
        if (l->id == id)
            return l;
    return nullptr;
}

QString Languages::pathExtension(const QString &fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot marks a hidden file, not an extension: "src/.profile" and "Makefile" give an
    // empty string, "a/b.tar.gz" gives "gz".
    if (dot <= 0)
        return {};
    return name.mid(dot + 1);
}

namespace {
const Language *byExtension(const QString &ext)
{
    // The comparison below is exact, so callers pass ext in lower case.
    if (ext.isEmpty())
        return nullptr;
    for (const Language *l : Languages::all())
        if (l->extensions.contains(ext))
            return l;
    return nullptr;
}
}

const Language &Languages::detect(const QString &fileName, const QString &firstLine)
{
    // The tests go from the name to the content and the first hit returns. Directories are not
    // stripped here, so the whole-name and prefix tests expect a bare file name.
    const QString lower = fileName.toLower();
    for (const Language *l : all())
        for (const QString &name : l->fileNames)
            if (name.toLower() == lower)
                return *l;
    // Comes before the extension test, so "Dockerfile.dev" is settled by its prefix.
    if (lower.startsWith(QLatin1String("dockerfile")))
        return dockerfile();
    if (lower.endsWith(QLatin1String(".blade.php")))
        return php();
    if (const Language *l = byExtension(pathExtension(fileName).toLower()))
        return *l;
    // pathExtension gives nothing for ".bashrc", so the part after the dot, "bashrc", is tried as
    // an extension. Names with a second dot had their extension tried above.
    if (lower.startsWith(QLatin1Char('.'))) {
        const QString rest = lower.mid(1);
        if (!rest.contains(QLatin1Char('.')))
            if (const Language *l = byExtension(rest))
                return *l;
    }
    // Words are matched as case-sensitive substrings, so "python" would also be found in
    // "#!/usr/bin/env python3".
    if (firstLine.startsWith(QLatin1String("#!")))
        for (const Language *l : all())
            for (const QString &word : l->shebangs)
                if (firstLine.contains(word))
                    return *l;
    if (firstLine.startsWith(QLatin1String("<?php")))
        return php();
    if (firstLine.startsWith(QLatin1String("<?xml")))
        return xml();
    const QString lowerLine = firstLine.toLower();
    if (lowerLine.startsWith(QLatin1String("<!doctype html")) || lowerLine.startsWith(QLatin1String("<html")))
        return html();
    return plain();
}

const Language *Languages::forFence(const QString &tag)
{
    static const QHash<QString, QString> aliases = {
        {"js", "javascript"}, {"ts", "typescript"}, {"sh", "shell"},      {"bash", "shell"},
        {"zsh", "shell"},     {"py", "python"},     {"rb", "ruby"},       {"yml", "yaml"},
        {"c++", "cpp"},       {"cs", "csharp"},     {"objective-c", "objc"}, {"htm", "html"},
        {"md", "markdown"},   {"golang", "go"},     {"rs", "rust"},       {"kt", "kotlin"},
        {"ps1", "powershell"}, {"docker", "dockerfile"}, {"jsonc", "json"},
    };
    const QString lower = tag.toLower();
    // A tag without an alias stands for itself: "JS" becomes "js" and then "javascript", while
    // "css" is looked up directly. Tags that are no id are tried as extensions, and an unknown or
    // empty one gives nullptr, unlike detect(), which falls back to plain text.
    if (const Language *l = byID(aliases.value(lower, lower)))
        return l;
    return byExtension(lower);
}
