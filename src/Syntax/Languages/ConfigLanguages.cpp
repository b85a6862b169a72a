// Configuration, data and build-file languages: YAML, INI, Markdown, diff, Apache, Nginx, Dockerfile, Makefile and CSV.
#include "Syntax/Languages.h"

namespace {
using K = LanguageKind::Case;
using S = SymbolKind;

// This file has its own copy because the one for the compiled languages sits in that file's
// unnamed namespace. Merging the two sources into one translation unit would make the names clash.
constexpr StringDelimiterRecord doubleQuoted{.open = "\"", .close = "\"", .escape = '\\'};
// Used only by the specifications whose syntax has single quotes; Apache's leaves it out.
constexpr StringDelimiterRecord singleQuoted{.open = "'", .close = "'", .escape = '\\'};

// Directives are listed in their usual spelling, and caseInsensitive lets rewriterule match
// RewriteRule.
CodeSpecRecord apacheCode()
{
    // Two variable prefixes are needed: % for server variables and condition matches, as in
    // %{HTTP_HOST}, and $ for rule matches, as in $1.
    return {
        .keywords = {"RewriteEngine RewriteRule RewriteCond RewriteBase Options AllowOverride Require Order Allow Deny "
                     "DirectoryIndex ErrorDocument",
                     "Header SetEnv SetEnvIf AddType AddHandler AddDefaultCharset AddOutputFilterByType ExpiresActive "
                     "ExpiresByType ExpiresDefault",
                     "Redirect RedirectMatch ServerName ServerAlias DocumentRoot Listen LoadModule Include "
                     "IncludeOptional FilesMatch Files",
                     "Directory VirtualHost IfModule Location LocationMatch AuthType AuthName AuthUserFile php_value "
                     "php_flag Satisfy"},
        .constants = {"On Off all granted denied None All"},
        .caseInsensitive = true,
        .lineComments = {"#"},
        .strings = {doubleQuoted},
        .variablePrefixes = "%$",
        .identifierExtra = "_",
        .operators = true,
    };
}

// Case matters here, unlike in the Apache specification, so directives must be listed exactly as
// written.
CodeSpecRecord nginxCode()
{
    // The underscore keeps proxy_pass one word; split at it, the directive would equal no entry.
    return {
        .keywords = {"server location listen server_name root index try_files return rewrite proxy_pass "
                     "proxy_set_header fastcgi_pass fastcgi_param include upstream http events worker_processes "
                     "error_log access_log gzip ssl_certificate ssl_certificate_key add_header client_max_body_size if "
                     "set"},
        .constants = {"on off"},
        .lineComments = {"#"},
        .strings = {doubleQuoted, singleQuoted},
        .variablePrefixes = "$",
        .identifierExtra = "_",
        .operators = true,
    };
}

// AS is not an instruction but belongs to FROM image AS stage, so it is listed with them.
CodeSpecRecord dockerfileCode()
{
    // The $ prefix covers references such as $VERSION.
    return {
        .keywords = {"FROM RUN CMD LABEL MAINTAINER EXPOSE ENV ADD COPY ENTRYPOINT VOLUME USER WORKDIR ARG ONBUILD "
                     "STOPSIGNAL HEALTHCHECK SHELL AS"},
        .lineComments = {"#"},
        .strings = {doubleQuoted, singleQuoted},
        .variablePrefixes = "$",
        .identifierExtra = "_",
        .operators = true,
    };
}

// Lists directives only; targets are found by the symbol pattern in the record below.
CodeSpecRecord makefileCode()
{
    // The $ prefix marks references such as $(CC) and automatic variables such as $@.
    return {
        .keywords = {"include define endef ifeq ifneq ifdef ifndef else endif export override .PHONY"},
        .lineComments = {"#"},
        .strings = {doubleQuoted, singleQuoted},
        .variablePrefixes = "$",
        .identifierExtra = "_",
        .operators = true,
    };
}
} // namespace

// Names with only a leading dot, such as .htaccess, have no extension by the rule of
// pathExtension, so they must be listed in fileNames. The name nginx.conf also ends in conf, an
// INI extension, so exact names have to be tried before extensions for it to be Nginx.
std::vector<LanguageRecord> LanguageTables::config()
{
    // The YAML pattern allows no indentation, so services: is a section but a nested key is not.
    // Markdown captures the marks too: ## Setup stays whole, and #tag fails for lack of a space.
    // The diff pattern takes src/x.c from diff --git a/src/x.c b/src/x.c. In the Makefile pattern
    // (?!=) rejects CC := gcc while app: main.o gives app. Records without a code specification
    // use another kind than code.
    return {
        {
            .id = "yaml",
            .name = "YAML",
            .extensions = {"yml", "yaml"},
            .fileNames = {".clang-format"},
            .kind = K::yaml,
            .lineComment = "#",
            .symbols = {{R"re(^([\w.-]+):)re", S::section, 1}},
            .indentFolding = true,
        },
        {
            .id = "ini",
            .name = "INI / Config",
            .extensions = {"ini", "cfg", "conf", "cnf", "properties", "toml", "env", "editorconfig", "gitconfig",
                           "desktop", "reg", "inf"},
            .fileNames = {".env", ".gitconfig", ".editorconfig", "my.cnf", "php.ini", ".npmrc"},
            .kind = K::ini,
            .lineComment = "#",
            .symbols = {{R"re(^\s*\[([^\]]+)\])re", S::section, 1}},
        },
        {
            .id = "markdown",
            .name = "Markdown",
            .extensions = {"md", "markdown", "mdown", "mkd", "mdx"},
            .fileNames = {"README"},
            .kind = K::markdown,
            .blockCommentOpen = "<!--",
            .blockCommentClose = "-->",
            .symbols = {{R"re(^(#{1,6}\s+.+)$)re", S::heading, 1}},
        },
        {
            .id = "diff",
            .name = "Diff / Patch",
            .extensions = {"diff", "patch", "rej"},
            .kind = K::diff,
            .symbols = {{R"re(^diff --git a/(\S+))re", S::section, 1}},
        },
        {
            .id = "apache",
            .name = "Apache (.htaccess)",
            .extensions = {"htaccess", "htpasswd", "vhost"},
            .fileNames = {".htaccess", "httpd.conf", "apache2.conf"},
            .kind = K::code,
            .code = apacheCode(),
            .lineComment = "#",
        },
        {
            .id = "nginx",
            .name = "Nginx",
            .fileNames = {"nginx.conf"},
            .kind = K::code,
            .code = nginxCode(),
            .lineComment = "#",
        },
        {
            .id = "dockerfile",
            .name = "Dockerfile",
            .extensions = {"dockerfile"},
            .fileNames = {"Dockerfile", "Containerfile"},
            .kind = K::code,
            .code = dockerfileCode(),
            .lineComment = "#",
        },
        {
            .id = "makefile",
            .name = "Makefile",
            .extensions = {"mk", "mak"},
            .fileNames = {"Makefile", "makefile", "GNUmakefile"},
            .kind = K::code,
            .code = makefileCode(),
            .lineComment = "#",
            .symbols = {{R"re(^([\w./-]+)\s*:(?!=))re", S::function, 1}},
        },
        {
            .id = "csv",
            .name = "CSV",
            .extensions = {"csv", "tsv"},
            .kind = K::plain,
        },
    };
}
