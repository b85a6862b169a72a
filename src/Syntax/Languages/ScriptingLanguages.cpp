// The scripting and query languages: Python, Ruby, Shell, PowerShell, Batch, Perl, Lua, R and SQL.
//
// Identity only for now (names, extensions, file names, shebangs, comment markers): enough for
// detection. The code specifications, symbol patterns and completions follow with their scanner work.
#include "Syntax/Languages.h"

namespace {
using K = LanguageKind::Case;
}

std::vector<LanguageRecord> LanguageTables::scripting()
{
    return {
        {
            .id = "python",
            .name = "Python",
            .extensions = {"py", "pyw", "pyi", "pyx", "gyp", "bzl"},
            .fileNames = {"SConstruct", "BUILD"},
            .shebangs = {"python"},
            .kind = K::code,
            .lineComment = "#",
            .indentFolding = true,
        },
        {
            .id = "ruby",
            .name = "Ruby",
            .extensions = {"rb", "rake", "gemspec", "ru", "erb"},
            .fileNames = {"Gemfile", "Rakefile", "Podfile", "Fastfile", "Vagrantfile"},
            .shebangs = {"ruby"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "shell",
            .name = "Shell (Bash / Zsh)",
            .extensions = {"sh", "bash", "zsh", "ksh", "fish", "command", "tool"},
            .fileNames = {".bashrc", ".zshrc", ".profile", ".bash_profile", ".zprofile", ".env", ".envrc"},
            .shebangs = {"sh", "bash", "zsh", "ksh", "fish"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "powershell",
            .name = "PowerShell",
            .extensions = {"ps1", "psm1", "psd1"},
            .kind = K::code,
            .lineComment = "#",
            .blockCommentOpen = "<#",
            .blockCommentClose = "#>",
        },
        {
            .id = "batch",
            .name = "Batch (Windows)",
            .extensions = {"bat", "cmd"},
            .kind = K::code,
            .lineComment = "REM ",
        },
        {
            .id = "perl",
            .name = "Perl",
            .extensions = {"pl", "pm", "t", "cgi"},
            .shebangs = {"perl"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "lua",
            .name = "Lua",
            .extensions = {"lua"},
            .shebangs = {"lua"},
            .kind = K::code,
            .lineComment = "--",
            .blockCommentOpen = "--[[",
            .blockCommentClose = "]]",
        },
        {
            .id = "r",
            .name = "R",
            .extensions = {"r", "rmd"},
            .kind = K::code,
            .lineComment = "#",
        },
        {
            .id = "sql",
            .name = "SQL",
            .extensions = {"sql", "ddl", "dml", "psql", "mysql"},
            .kind = K::code,
            .lineComment = "--",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },    };
}
