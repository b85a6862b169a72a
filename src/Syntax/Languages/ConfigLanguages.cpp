// Configuration, data and build-file languages: YAML, INI, Markdown, diff, Apache, Nginx, Dockerfile, Makefile and CSV.
//
// Identity only for now (names, extensions, file names, shebangs, comment markers): enough for
// detection. The code specifications, symbol patterns and completions follow with their scanner work.
#include "Syntax/Languages.h"

namespace {
using K = LanguageKind::Case;
}

std::vector<LanguageRecord> LanguageTables::config()
{
    return {
        {
            .id = "yaml",
            .name = "YAML",
            .extensions = {"yml", "yaml"},
            .fileNames = {".clang-format"},
            .kind = K::yaml,
            .lineComment = "#",
            .indentFolding = true,
        },
        {
            .id = "ini",
            .name = "INI / Config",
            .extensions = {"ini", "cfg", "conf", "cnf", "properties", "toml", "env", "editorconfig", "gitconfig", "desktop", "reg", "inf"},
            .fileNames = {".env", ".gitconfig", ".editorconfig", "my.cnf", "php.ini", ".npmrc"},
            .kind = K::ini,
            .lineComment = "#",
        },
        {
            .id = "markdown",
            .name = "Markdown",
            .extensions = {"md", "markdown", "mdown", "mkd", "mdx"},
            .fileNames = {"README"},
            .kind = K::markdown,
            .blockCommentOpen = "<!--",
            .blockCommentClose = "-->",
        },
        {
            .id = "diff",
            .name = "Diff / Patch",
            .extensions = {"diff", "patch", "rej"},
            .kind = K::diff,
        },
        {
            .id = "apache",
            .name = "Apache (.htaccess)",
            .extensions = {"htaccess", "htpasswd", "vhost"},
            .fileNames = {".htaccess", "httpd.conf", "apache2.conf"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "nginx",
            .name = "Nginx",
            .fileNames = {"nginx.conf"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "dockerfile",
            .name = "Dockerfile",
            .extensions = {"dockerfile"},
            .fileNames = {"Dockerfile", "Containerfile"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "makefile",
            .name = "Makefile",
            .extensions = {"mk", "mak"},
            .fileNames = {"Makefile", "makefile", "GNUmakefile"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "csv",
            .name = "CSV",
            .extensions = {"csv", "tsv"},
            .kind = K::plain,
        },    };
}
