// The scripting and query languages: Python, Ruby, Shell, PowerShell, Batch, Perl, Lua, R and SQL.
#include "Syntax/Languages.h"

namespace {
using K = LanguageKind::Case;
using S = SymbolKind;

// The soft keywords match and case are listed with the reserved words, and self and cls, which are
// mere conventions in Python, with the builtins.
CodeSpecRecord pythonCode()
{
    // The triple quotes come first because each begins with the one-character form: tried in list
    // order, """ would otherwise be an empty string plus an opener. Only the triple forms run over
    // lines. The prefix letters let r"\d" or rb"x" count as one literal, and annotations suits
    // decorators such as @property.
    return {
        .keywords = {"and as assert async await break class continue def del elif else except finally for from global "
                     "if import in is lambda nonlocal not or pass raise return try while with yield match case"},
        .types = {"int float str bool list dict set tuple bytes object type complex frozenset"},
        .builtins = {"print len range open isinstance issubclass enumerate zip map filter sorted reversed sum min max "
                     "abs any all super input iter next getattr setattr hasattr repr hash id round format vars dir help "
                     "Exception ValueError TypeError KeyError IndexError RuntimeError self cls"},
        .constants = {"True False None NotImplemented Ellipsis __name__ __main__ __file__"},
        .lineComments = {"#"},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .multiline = true},
                    {.open = "'''", .close = "'''", .escape = '\\', .multiline = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'}},
        .stringPrefixes = "rRbBfFuU",
        .identifierExtra = "_",
        .annotations = true,
        .functionCalls = true,
        .declarationKeywords = {"def"},
        .typeDeclarationKeywords = {"class"},
        .operators = true,
    };
}

// Methods that act like syntax, such as attr_accessor, require and raise, are listed as keywords,
// although Ruby defines them as ordinary methods.
CodeSpecRecord rubyCode()
{
    // The extra characters ? and ! belong to Ruby method names, so empty? and save! are read
    // whole, and defined? can equal its keyword entry. The prefixes cover @name and $stdout. Both
    // quote forms may span lines.
    return {
        .keywords = {"BEGIN END alias and begin break case class def defined? do else elsif end ensure for if in module "
                     "next not or redo rescue retry return self super then undef unless until when while yield require "
                     "require_relative include extend attr_accessor attr_reader attr_writer private protected public "
                     "lambda proc raise"},
        .builtins = {"puts print p gets each map select reject reduce inject new"},
        .constants = {"true false nil __FILE__ __LINE__"},
        .lineComments = {"#"},
        .blockComments = {{"=begin", "=end"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\', .multiline = true},
                    {.open = "'", .close = "'", .escape = '\\', .multiline = true}},
        .variablePrefixes = "@$",
        .identifierExtra = "_?!",
        .functionCalls = true,
        .capitalizedTypes = true,
        .declarationKeywords = {"def"},
        .typeDeclarationKeywords = {"class module"},
        .operators = true,
    };
}

// Common external commands share the builtins list with true builtins such as cd and read, since
// both are used in the same position.
CodeSpecRecord shellCode()
{
    // Single quotes have no escape, because a backslash is literal inside them in the shell: 'a\'
    // is complete at its second quote. With an escape the string would run on into the following
    // code. The hyphen is an identifier character, so apt-get is one word and a name like my-test
    // does not contain the builtin test. The heredoc flag suits text opened by <<EOF.
    return {
        .keywords = {"if then else elif fi case esac for select while until do done in function time return exit break "
                     "continue local declare export readonly unset shift source alias set trap eval exec"},
        .builtins = {"echo printf read cd pwd ls cp mv rm mkdir rmdir cat grep sed awk find xargs sort uniq head tail wc "
                     "cut tr tee chmod chown ln curl wget tar gzip ssh scp rsync git sudo test kill ps sleep date "
                     "basename dirname which command type true false"},
        .lineComments = {"#"},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\', .multiline = true, .interpolates = true},
                    {.open = "'", .close = "'", .multiline = true},
                    {.open = "`", .close = "`", .escape = '\\', .multiline = true}},
        .variablePrefixes = "$",
        .identifierExtra = "_-",
        .heredoc = true,
    };
}

// Cmdlet names are listed in their usual capitals, but caseInsensitive lets write-host match
// Write-Host.
CodeSpecRecord powershellCode()
{
    // The escape is the backquote and not the backslash, so "C:\" closes at its second quote while
    // a quote after a backquote stays inside. Single-quoted text has no escape at all. The hyphen
    // must be an identifier character for Get-Item to be read as one word.
    return {
        .keywords = {"begin break catch class continue data define do dynamicparam else elseif end exit filter finally "
                     "for foreach from function if in param process return switch throw trap try until using var while "
                     "workflow"},
        .builtins = {"Write-Host Write-Output Get-Item Set-Item Get-ChildItem Get-Content Set-Content New-Item "
                     "Remove-Item Copy-Item Move-Item Invoke-WebRequest Invoke-RestMethod Select-Object Where-Object "
                     "ForEach-Object Sort-Object"},
        .constants = {"$true $false $null"},
        .caseInsensitive = true,
        .lineComments = {"#"},
        .blockComments = {{"<#", "#>"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '`', .multiline = true, .interpolates = true},
                    {.open = "'", .close = "'", .multiline = true}},
        .variablePrefixes = "$",
        .identifierExtra = "_-",
        .functionCalls = true,
        .operators = true,
    };
}

// Commands such as echo, copy and del stand among the keywords, as this specification has no
// builtins list.
CodeSpecRecord batchCode()
{
    // The space at the end of the rem markers keeps a word like remove from starting a comment; a
    // bare rem at the end of a line lacks that space, but is still listed as a keyword. Strings
    // have no escape because the backslash separates path parts: "C:\dir\" must end at its last
    // quote.
    return {
        .keywords = {"echo set if else for do in goto call exit not exist defined errorlevel setlocal endlocal shift "
                     "pause cls rem start cd copy del move mkdir rmdir type"},
        .caseInsensitive = true,
        .lineComments = {"::", "rem ", "REM ", "@rem ", "@REM "},
        .strings = {{.open = "\"", .close = "\""}},
        .variablePrefixes = "%",
        .identifierExtra = "_",
        .operators = true,
    };
}

// The quoting operator qw and functions such as print and die are listed with the keywords, as
// there is no builtins list here.
CodeSpecRecord perlCode()
{
    // The three prefixes are Perl's sigils for scalars, arrays and hashes, as in $x, @list and
    // %map. The =pod and =cut pair covers documentation blocks. Only double quotes interpolate,
    // but both forms take escapes and may span lines.
    return {
        .keywords = {"my our local sub if elsif else unless while until for foreach last next redo return use require "
                     "package BEGIN END do eval and or not qw print printf die warn"},
        .lineComments = {"#"},
        .blockComments = {{"=pod", "=cut"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\', .multiline = true, .interpolates = true},
                    {.open = "'", .close = "'", .escape = '\\', .multiline = true}},
        .variablePrefixes = "$@%",
        .identifierExtra = "_",
        .functionCalls = true,
        .declarationKeywords = {"sub"},
        .operators = true,
    };
}

// Library tables such as string and math are listed beside functions, so in string.format( the
// first word matches a builtin.
CodeSpecRecord luaCode()
{
    // The block opener --[[ begins with the line marker --, so it has to be tried first; otherwise
    // just the rest of the first line would be a comment. The same brackets without dashes open a
    // long string, which spans lines and has no escape because backslashes are literal there.
    return {
        .keywords = {"and break do else elseif end for function goto if in local not or repeat return then until while"},
        .builtins = {"print pairs ipairs type tostring tonumber require pcall error assert setmetatable getmetatable "
                     "table string math os io"},
        .constants = {"true false nil"},
        .lineComments = {"--"},
        .blockComments = {{"--[[", "]]"}},
        .strings = {{.open = "[[", .close = "]]", .multiline = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'}},
        .identifierExtra = "_",
        .functionCalls = true,
        .declarationKeywords = {"function"},
        .operators = true,
    };
}

// The functions library and require are listed with the keywords, and the short forms T and F with
// the constants.
CodeSpecRecord rCode()
{
    // The dot is an ordinary name character in R, so read.csv and is.na are single words and not a
    // name followed by a member.
    return {
        .keywords = {"if else repeat while function for in next break return library require"},
        .constants = {"TRUE FALSE NULL NA Inf NaN T F"},
        .lineComments = {"#"},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'}, {.open = "'", .close = "'", .escape = '\\'}},
        .identifierExtra = "_.",
        .functionCalls = true,
        .operators = true,
    };
}

// The lists are in lower case and rely on caseInsensitive, so SELECT and select both match. They
// mix words of several SQL dialects, such as auto_increment and nvarchar.
CodeSpecRecord sqlCode()
{
    // Backquotes enclose identifiers and not text, so that entry sets its kind to variable: in
    // select `order` the quoted word is a column name and neither a string nor the keyword. The
    // prefixes cover @total and the bound parameter :id.
    return {
        .keywords = {"select from where and or not in is null like between exists insert into values update set delete "
                     "create alter drop table",
                     "view index trigger procedure function database schema primary key foreign references unique check "
                     "default constraint",
                     "join inner left right full outer cross on using group by order asc desc having limit offset union "
                     "all distinct as case",
                     "when then else end begin commit rollback transaction grant revoke if declare returns return while "
                     "loop replace truncate",
                     "auto_increment engine charset collate unsigned show describe use explain with recursive over "
                     "partition row_number"},
        .types = {"int integer bigint smallint tinyint decimal numeric float double real char varchar text nvarchar date "
                  "datetime timestamp time boolean bool blob json uuid serial enum longtext mediumtext"},
        .builtins = {"count sum avg min max coalesce ifnull isnull nullif concat substring trim upper lower length now "
                     "current_date current_timestamp date_format cast convert round abs group_concat"},
        .constants = {"true false null"},
        .caseInsensitive = true,
        .lineComments = {"--", "#"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "'", .close = "'", .escape = '\\', .multiline = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "`", .close = "`", .kind = TokenKind::variable}},
        .variablePrefixes = "@:",
        .identifierExtra = "_",
        .functionCalls = true,
        .operators = true,
    };
}
} // namespace

// PowerShell, Batch, R and SQL list no shebangs, so here only the file name can identify them.
// Extensions are given in lower case while pathExtension keeps the case of the file name:
// analysis.R yields R, so the comparison has to fold case to find r.
std::vector<LanguageRecord> LanguageTables::scripting()
{
    // Python's pattern takes load from async def load(self):, and Ruby's takes find from def
    // self.find(id) and name= from def name=(v). The first shell pattern needs parentheses and a
    // brace, as in deploy() {, and the second covers function deploy without them. Batch labels
    // need a word character after the colon, so :build matches but a :: comment does not. Lua's
    // function M.run( gives M.run, while an anonymous function( has no name to capture. The SQL
    // pattern steps over optional words and an opening quote: CREATE TABLE IF NOT EXISTS `users`
    // gives users.
    return {
        {
            .id = "python",
            .name = "Python",
            .extensions = {"py", "pyw", "pyi", "pyx", "gyp", "bzl"},
            .fileNames = {"SConstruct", "BUILD"},
            .shebangs = {"python"},
            .kind = K::code,
            .code = pythonCode(),
            .lineComment = "#",
            .symbols = {{R"re(^\s*class\s+(\w+))re", S::type, 1},
                        {R"re(^\s*(?:async\s+)?def\s+(\w+))re", S::function, 1}},
            .indentFolding = true,
        },
        {
            .id = "ruby",
            .name = "Ruby",
            .extensions = {"rb", "rake", "gemspec", "ru", "erb"},
            .fileNames = {"Gemfile", "Rakefile", "Podfile", "Fastfile", "Vagrantfile"},
            .shebangs = {"ruby"},
            .kind = K::code,
            .code = rubyCode(),
            .lineComment = "#",
            .symbols = {{R"re(^\s*(?:class|module)\s+([\w:]+))re", S::type, 1},
                        {R"re(^\s*def\s+(?:self\.)?([\w?!=]+))re", S::method, 1}},
        },
        {
            .id = "shell",
            .name = "Shell (Bash / Zsh)",
            .extensions = {"sh", "bash", "zsh", "ksh", "fish", "command", "tool"},
            .fileNames = {".bashrc", ".zshrc", ".profile", ".bash_profile", ".zprofile", ".env", ".envrc"},
            .shebangs = {"sh", "bash", "zsh", "ksh", "fish"},
            .kind = K::code,
            .code = shellCode(),
            .lineComment = "#",
            .symbols = {{R"re(^\s*(?:function\s+)?([\w-]+)\s*\(\s*\)\s*\{)re", S::function, 1},
                        {R"re(^\s*function\s+([\w-]+))re", S::function, 1}},
        },
        {
            .id = "powershell",
            .name = "PowerShell",
            .extensions = {"ps1", "psm1", "psd1"},
            .kind = K::code,
            .code = powershellCode(),
            .lineComment = "#",
            .blockCommentOpen = "<#",
            .blockCommentClose = "#>",
            .symbols = {{R"re(^\s*function\s+([\w-]+))re", S::function, 1}},
        },
        {
            .id = "batch",
            .name = "Batch (Windows)",
            .extensions = {"bat", "cmd"},
            .kind = K::code,
            .code = batchCode(),
            .lineComment = "REM ",
            .symbols = {{R"re(^:(\w+))re", S::function, 1}},
        },
        {
            .id = "perl",
            .name = "Perl",
            .extensions = {"pl", "pm", "t", "cgi"},
            .shebangs = {"perl"},
            .kind = K::code,
            .code = perlCode(),
            .lineComment = "#",
            .symbols = {{R"re(^\s*sub\s+(\w+))re", S::function, 1}},
        },
        {
            .id = "lua",
            .name = "Lua",
            .extensions = {"lua"},
            .shebangs = {"lua"},
            .kind = K::code,
            .code = luaCode(),
            .lineComment = "--",
            .blockCommentOpen = "--[[",
            .blockCommentClose = "]]",
            .symbols = {{R"re(\bfunction\s+([\w.:]+))re", S::function, 1}},
        },
        {
            .id = "r",
            .name = "R",
            .extensions = {"r", "rmd"},
            .kind = K::code,
            .code = rCode(),
            .lineComment = "#",
        },
        {
            .id = "sql",
            .name = "SQL",
            .extensions = {"sql", "ddl", "dml", "psql", "mysql"},
            .kind = K::code,
            .code = sqlCode(),
            .lineComment = "--",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re((?i)^\s*create\s+(?:or\s+replace\s+)?(?:table|view|procedure|function|trigger|index)\s+(?:if\s+not\s+exists\s+)?[`"\[]?([\w.]+))re",
                         S::type, 1}},
        },
    };
}
