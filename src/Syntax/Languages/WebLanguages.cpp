// The web languages: plain text, PHP, HTML, XML, CSS, SCSS, JavaScript, TypeScript and JSON,
// with the word lists and code specifications other parts of the editor share.
#include "Syntax/Languages.h"

namespace {

// PHP keywords (70)
constexpr const char *phpKeywordsText =
    "abstract and as break callable case catch class clone const continue declare default do echo else "
    "elseif empty enddeclare endfor endforeach endif endswitch endwhile enum eval exit die extends final "
    "finally fn for foreach function global goto if implements include include_once instanceof insteadof "
    "interface isset list match namespace new or print private protected public readonly require "
    "require_once return static switch throw trait try unset use var while xor yield from";

// PHP types (13)
constexpr const char *phpTypesText =
    "int float bool string array object mixed void iterable never self parent static";

// PHP constants (24)
constexpr const char *phpConstantsText =
    "true false null TRUE FALSE NULL __CLASS__ __DIR__ __FILE__ __FUNCTION__ __LINE__ __METHOD__ "
    "__NAMESPACE__ __TRAIT__ PHP_EOL PHP_VERSION PHP_INT_MAX PHP_INT_MIN E_ALL E_ERROR E_WARNING E_NOTICE "
    "E_STRICT DIRECTORY_SEPARATOR";

// phpFunctions (241)
constexpr const char *phpFunctionsText =
    "strlen strtolower strtoupper ucfirst ucwords lcfirst trim ltrim rtrim str_replace str_ireplace "
    "substr substr_count strpos stripos strrpos str_contains str_starts_with str_ends_with str_pad "
    "str_repeat str_split strrev strcmp strcasecmp strncmp nl2br htmlspecialchars htmlspecialchars_decode "
    "html_entity_decode htmlentities strip_tags addslashes stripslashes sprintf printf vsprintf "
    "number_format implode explode join wordwrap md5 sha1 hash crc32 base64_encode base64_decode "
    "urlencode urldecode rawurlencode http_build_query parse_str parse_url json_encode json_decode "
    "serialize unserialize var_dump var_export print_r count sizeof in_array array_search array_keys "
    "array_values array_merge array_merge_recursive array_combine array_flip array_slice array_splice "
    "array_map array_filter array_reduce array_walk array_key_exists array_key_first array_key_last "
    "array_unique array_reverse array_sum array_product array_push array_pop array_shift array_unshift "
    "array_fill array_fill_keys array_column array_chunk array_diff array_intersect array_pad range "
    "compact extract sort rsort usort uasort uksort ksort krsort asort arsort shuffle min max abs ceil "
    "floor round intval floatval boolval strval settype gettype is_array is_string is_int is_integer "
    "is_float is_numeric is_bool is_null is_object is_callable isset unset empty define defined constant "
    "function_exists method_exists property_exists class_exists interface_exists get_class "
    "get_object_vars call_user_func call_user_func_array func_get_args date time mktime strtotime "
    "checkdate date_default_timezone_set microtime usleep sleep uniqid rand mt_rand random_int "
    "random_bytes file_get_contents file_put_contents fopen fclose fread fwrite fgets feof file_exists "
    "is_file is_dir mkdir rmdir unlink rename copy scandir glob basename dirname pathinfo realpath "
    "tempnam sys_get_temp_dir header headers_sent setcookie session_start session_destroy session_id "
    "session_regenerate_id ob_start ob_get_clean ob_end_clean http_response_code filter_var filter_input "
    "preg_match preg_match_all preg_replace preg_replace_callback preg_split preg_quote mb_strlen "
    "mb_substr mb_strtolower mb_strtoupper mb_strpos mb_str_split iconv utf8_encode utf8_decode "
    "password_hash password_verify openssl_encrypt openssl_decrypt curl_init curl_setopt curl_exec "
    "curl_close curl_error mysqli_connect mysqli_query mysqli_fetch_assoc mysqli_real_escape_string "
    "mysqli_close error_log error_reporting ini_set ini_get set_error_handler set_exception_handler "
    "trigger_error spl_autoload_register array_is_list iterator_to_array exit die echo print mail";

// htmlTags (114)
constexpr const char *htmlTagsText =
    "a abbr address area article aside audio b base bdi bdo blockquote body br button canvas caption cite "
    "code col colgroup data datalist dd del details dfn dialog div dl dt em embed fieldset figcaption "
    "figure footer form h1 h2 h3 h4 h5 h6 head header hgroup hr html i iframe img input ins kbd label "
    "legend li link main map mark menu meta meter nav noscript object ol optgroup option output p param "
    "picture pre progress q rp rt ruby s samp script section select slot small source span strong style "
    "sub summary sup table tbody td template textarea tfoot th thead time title tr track u ul var video "
    "wbr svg path";

// htmlAttributes (48)
constexpr const char *htmlAttributesText =
    "class id style href src alt title type name value placeholder action method target rel charset "
    "content lang width height disabled checked selected readonly required multiple autocomplete "
    "autofocus for form tabindex role aria-label data-id onclick onchange onsubmit onload oninput onkeyup "
    "onkeydown colspan rowspan loading defer async crossorigin integrity";

// voidElements (16)
constexpr const char *voidElementsText =
    "area base br col embed hr img input link meta param source track wbr keygen command";

// cssProperties (102)
constexpr const char *cssPropertiesText =
    "align-content align-items align-self animation background background-color background-image "
    "background-position background-repeat background-size border border-bottom border-collapse "
    "border-color border-left border-radius border-right border-style border-top border-width bottom "
    "box-shadow box-sizing clear color column-gap columns content cursor display filter flex flex-basis "
    "flex-direction flex-flow flex-grow flex-shrink flex-wrap float font font-family font-size font-style "
    "font-weight gap grid grid-area grid-column grid-row grid-template-areas grid-template-columns "
    "grid-template-rows height justify-content justify-items left letter-spacing line-height list-style "
    "margin margin-bottom margin-left margin-right margin-top max-height max-width min-height min-width "
    "object-fit opacity order outline overflow overflow-x overflow-y padding padding-bottom padding-left "
    "padding-right padding-top pointer-events position right text-align text-decoration text-overflow "
    "text-shadow text-transform top transform transition user-select vertical-align visibility "
    "white-space width word-break word-wrap z-index backdrop-filter aspect-ratio inset";

// jsKeywords (42)
constexpr const char *jsKeywordsText =
    "break case catch class const continue debugger default delete do else export extends finally for "
    "function if import in instanceof let new return super switch this throw try typeof var void while "
    "with yield async await of static get set from as";

// jsBuiltins (50)
constexpr const char *jsBuiltinsText =
    "console window document Math JSON Object Array String Number Boolean Promise Date RegExp Map Set "
    "WeakMap WeakSet Symbol Error TypeError parseInt parseFloat isNaN setTimeout setInterval clearTimeout "
    "clearInterval fetch require module exports globalThis localStorage sessionStorage navigator location "
    "history alert confirm prompt encodeURIComponent decodeURIComponent structuredClone queueMicrotask "
    "process Buffer BigInt Proxy Reflect Intl";

// TypeScript keywords (17)
constexpr const char *tsKeywordsText =
    "interface type enum implements namespace declare abstract private public protected readonly keyof "
    "infer is satisfies override module";

// TypeScript types (17)
constexpr const char *tsTypesText =
    "any unknown never string number boolean object void bigint symbol Record Partial Readonly Pick Omit "
    "Array Promise";

using K = LanguageKind::Case;
using S = SymbolKind;

// PHP inside PHP blocks; PHP files themselves are scanned as markup.
const CodeSpecRecord &phpCodeRecord()
{
    // Designated initializers must keep the order in which CodeSpecRecord declares its fields, so
    // a new field goes in its declared place; fields left out keep their defaults. All three quote
    // kinds are multiline, but only the double quote interpolates, so "$name" is marked for it and
    // not for the single quote. The dollar sign is a variable prefix here, while identifierExtra
    // adds just the underscore. The hash sign is listed as a line comment, and hashAttributes goes
    // with it because PHP 8 opens an attribute with a hash sign followed by a square bracket.
    static const CodeSpecRecord r{
        .keywords = {phpKeywordsText},
        .types = {phpTypesText},
        .builtins = {phpFunctionsText},
        .constants = {phpConstantsText},
        .caseInsensitive = true,
        .lineComments = {"//", "#"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\', .multiline = true, .interpolates = true},
                    {.open = "'", .close = "'", .escape = '\\', .multiline = true},
                    {.open = "`", .close = "`", .escape = '\\', .multiline = true}},
        .variablePrefixes = "$",
        .identifierExtra = "_",
        .functionCalls = true,
        .capitalizedTypes = true,
        .heredoc = true,
        .hashAttributes = true,
        .arrowMembers = true,
        .declarationKeywords = {"function fn"},
        .typeDeclarationKeywords = {"class interface trait enum extends implements new instanceof"},
        .operators = true,
    };
    // The record is a function-local static: it is made on the first call and lives until the
    // program ends, so callers may keep the reference.
    return r;
}

// Shared by the javascript entry of web() and by Languages::jsCode(), so a change here reaches
// both. The TypeScript record repeats these fields instead of copying them: a change meant for
// both languages has to be made twice.
const CodeSpecRecord &jsCodeRecord()
{
    // The dollar sign is part of a name in JavaScript, not a prefix as in PHP, so identifierExtra
    // holds it and names such as $el or a$b stay whole. Only the backtick string is multiline,
    // since a template literal may run over lines while the two quoted kinds may not. true, false
    // and null stand under constants and are absent from the keyword text, so each has one class.
    static const CodeSpecRecord r{
        .keywords = {jsKeywordsText},
        .builtins = {jsBuiltinsText},
        .constants = {"true false null undefined NaN Infinity"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {.open = "`", .close = "`", .escape = '\\', .multiline = true}},
        .identifierExtra = "_$",
        .annotations = true,
        .functionCalls = true,
        .regexLiterals = true,
        .declarationKeywords = {"function"},
        .typeDeclarationKeywords = {"class extends new instanceof"},
        .operators = true,
    };
    return r;
}

// jsCode with the TypeScript keywords and types, capitalised types and four more type
// declaration keywords.
const CodeSpecRecord &tsCodeRecord()
{
    // The word fields take several texts, each a list split by blanks, which lets the TypeScript
    // words sit beside the JavaScript ones without joining the strings. Some words are in two
    // lists: Array and Promise are both types and builtins, and module is both a keyword and a
    // builtin. Case tells others apart: symbol is a type, Symbol a builtin. Keep that in mind
    // before changing the order in which the lists are consulted.
    static const CodeSpecRecord r{
        .keywords = {jsKeywordsText, tsKeywordsText},
        .types = {tsTypesText},
        .builtins = {jsBuiltinsText},
        .constants = {"true false null undefined NaN Infinity"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {.open = "`", .close = "`", .escape = '\\', .multiline = true}},
        .identifierExtra = "_$",
        .annotations = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .regexLiterals = true,
        .declarationKeywords = {"function"},
        .typeDeclarationKeywords = {"class extends new instanceof", "interface type enum implements"},
        .operators = true,
    };
    return r;
}

// JSON has no keywords, types or builtins; its three literal words are given as constants, and
// everything else is left to strings and to the jsonKeys flag.
const CodeSpecRecord &jsonCodeRecord()
{
    // Strict JSON has no comments, but the json entry of web() also claims the jsonc and json5
    // extensions, whose formats allow both kinds, so the comment marks are listed here. Only
    // double-quoted strings are described.
    static const CodeSpecRecord r{
        .constants = {"true false null"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'}},
        .identifierExtra = "_",
        .jsonKeys = true,
    };
    return r;
}

// Each pattern puts the symbol's name in its first capturing group and writes its other groups as
// non-capturing. Keep to that when adding one: a plain pair of parentheses before the name would
// make the name group 2.
const std::vector<SymbolRecord> &jsSymbolRecords()
{
    // "export default class Foo" gives Foo, and "async function* gen(" gives gen. The third
    // pattern takes functions held in variables: "const add = (a, b) => a + b" gives add, while
    // "const n = 5" has neither the word function nor an arrow and is passed over. The method
    // pattern asks for leading white space and an opening brace after the parameters, so "  async
    // load(url) {" gives load but the call "  load(url);" gives nothing. Its lookahead keeps "  if
    // (x) {" from being listed as a method named if; the word boundary there still lets a method
    // named iffy through.
    static const std::vector<SymbolRecord> r{
        {R"re(^\s*(?:export\s+)?(?:default\s+)?class\s+([A-Za-z_$][\w$]*))re", S::type, 1},
        {R"re(^\s*(?:export\s+)?(?:default\s+)?(?:async\s+)?function\s*\*?\s*([A-Za-z_$][\w$]*)\s*\()re", S::function, 1},
        {R"re(^\s*(?:export\s+)?(?:const|let|var)\s+([A-Za-z_$][\w$]*)\s*=\s*(?:async\s*)?(?:function\b|\([^)]*\)\s*=>|[A-Za-z_$][\w$]*\s*=>))re",
         S::function, 1},
        {R"re(^\s+(?:static\s+|async\s+|get\s+|set\s+)*(?!if\b|for\b|while\b|switch\b|catch\b|return\b|function\b)([A-Za-z_$][\w$]*)\s*\([^)\n]*\)\s*\{)re",
         S::method, 1},
    };
    return r;
}

// The lazy group followed by optional white space leaves the blanks before the brace out of the
// name: ".card > a  {" gives ".card > a". Since that white space may include a line feed, a brace
// on the next line is found too. Semicolons are excluded, so a finished declaration cannot become
// part of a selector, and "@media print {" at the start of a line does not match because of its
// first character. The css and scss entries both use this pattern.
const char *const cssSelectorPattern = R"re(^\s*([^{}\n;/@][^{}\n;]*?)\s*\{)re";

// Returns the JavaScript patterns followed by one for the declarations that only TypeScript has:
// "export interface Shape" gives Shape. The pattern wants a name right after the word, so an
// assignment such as "type = 5" is not taken for a declaration.
std::vector<SymbolRecord> withTypeScriptSymbols()
{
    // This has to be a copy. The source is the one static list that Languages::jsSymbols() also
    // reads, and adding to it would put TypeScript's pattern into JavaScript, once more on each
    // call.
    std::vector<SymbolRecord> all = jsSymbolRecords();
    all.push_back({R"re(^\s*(?:export\s+)?(?:interface|type|enum)\s+([A-Za-z_$][\w$]*))re", S::type, 1});
    return all;
}

} // namespace

// Makes the whole list afresh on each call, unlike the static records it draws on, so the result
// is the caller's own. Extensions are written without their dot, and none stands in two entries;
// keep it so, or a file's language would depend on how the lookup settles ties. The entries of
// kind code carry a code record. PHP is of kind markup and has none: its code rules are reached
// through Languages::phpCode() instead.
std::vector<LanguageRecord> LanguageTables::web()
{
    // In the php entry the method pattern needs at least one modifier and the function pattern
    // allows none, so a line matches one or the other: "public static function make(" is the
    // method make, "function run(" the function run, even inside a class. The optional ampersand
    // skips the mark of a function returning by reference. In the html entry a heading's text is
    // cut at 80 characters or at the next tag, whichever comes first. The mixin pattern for scss
    // takes hyphens, so "@mixin flex-center" gives the full name and not just flex.
    return {
        {
            .id = "plain",
            .name = "Texto sin formato",
            .localizedName = true,
            .extensions = {"txt", "text", "log"},
            .kind = K::plain,
        },
        {
            .id = "php",
            .name = "PHP",
            .extensions = {"php", "php3", "php4", "php5", "php7", "php8", "phtml", "phps", "inc", "ctp"},
            .shebangs = {"php"},
            .kind = K::markup,
            .php = true,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^\s*(?:(?:abstract|final|readonly)\s+)*(?:class|interface|trait|enum)\s+(\w+))re", S::type, 1},
                        {R"re(^\s*(?:(?:public|private|protected|static|abstract|final)\s+)+function\s+&?(\w+))re", S::method, 1},
                        {R"re(^\s*function\s+&?(\w+)\s*\()re", S::function, 1}},
            .completions = {phpKeywordsText, phpTypesText, phpConstantsText, phpFunctionsText},
        },
        {
            .id = "html",
            .name = "HTML",
            .extensions = {"html", "htm", "xhtml", "shtml", "tpl", "twig", "blade", "hbs", "mustache", "ejs", "erb",
                           "jsp", "asp", "aspx", "cshtml", "vue", "svelte", "astro"},
            .kind = K::markup,
            .blockCommentOpen = "<!--",
            .blockCommentClose = "-->",
            .symbols = {{R"re(<(?:section|div|nav|header|footer|main|article|form|table)\b[^>]*\bid\s*=\s*["']([^"']+))re", S::section, 1},
                        {R"re(<h[1-6][^>]*>([^<]{1,80}))re", S::heading, 1}},
            .completions = {htmlTagsText, htmlAttributesText},
        },
        {
            .id = "xml",
            .name = "XML",
            .extensions = {"xml", "xsd", "xsl", "xslt", "svg", "plist", "rss", "atom", "xaml", "csproj", "config",
                           "resx", "storyboard", "xib", "wsdl", "kml", "gpx", "pom"},
            .kind = K::markup,
            .xml = true,
            .blockCommentOpen = "<!--",
            .blockCommentClose = "-->",
        },
        {
            .id = "css",
            .name = "CSS",
            .extensions = {"css"},
            .kind = K::css,
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{cssSelectorPattern, S::selector, 1},
                        {R"re(^\s*(@media[^{\n]*)\{)re", S::section, 1}},
            .completions = {cssPropertiesText},
        },
        {
            .id = "scss",
            .name = "SCSS / Sass / Less",
            .extensions = {"scss", "sass", "less", "styl"},
            .kind = K::css,
            .scss = true,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{cssSelectorPattern, S::selector, 1},
                        {R"re(^\s*@mixin\s+([\w-]+))re", S::function, 1}},
            .completions = {cssPropertiesText},
        },
        {
            .id = "javascript",
            .name = "JavaScript",
            .extensions = {"js", "mjs", "cjs", "jsx", "es6", "gs"},
            .shebangs = {"node", "deno", "bun"},
            .kind = K::code,
            .code = jsCodeRecord(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = jsSymbolRecords(),
        },
        {
            .id = "typescript",
            .name = "TypeScript",
            .extensions = {"ts", "tsx", "mts", "cts"},
            .kind = K::code,
            .code = tsCodeRecord(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = withTypeScriptSymbols(),
        },
        {
            .id = "json",
            .name = "JSON",
            .extensions = {"json", "jsonc", "json5", "geojson", "webmanifest", "babelrc", "eslintrc", "prettierrc",
                           "har", "ipynb"},
            .fileNames = {"composer.lock", "package-lock.json"},
            .kind = K::code,
            .code = jsonCodeRecord(),
        },
    };
}

// ---- Shared members ----

const QSet<QString> &Languages::phpFunctions()
{
    // Made from the text on the first call and shared afterwards. The text also holds words from
    // the keyword list, such as isset, empty, exit and echo, so being in this set does not mean
    // that a word is no keyword.
    static const QSet<QString> set = w(phpFunctionsText);
    return set;
}

const QSet<QString> &Languages::htmlTags()
{
    // The names are in lower case and QString lookups heed case, so DIV is found only if the
    // caller lowers it first.
    static const QSet<QString> set = w(htmlTagsText);
    return set;
}

const QSet<QString> &Languages::htmlAttributes()
{
    // Names with a hyphen are whole entries, not prefixes: data-id is found, data-role is not.
    static const QSet<QString> set = w(htmlAttributesText);
    return set;
}

// Elements that take no closing tag, so an opening one must not wait for its partner. keygen and
// command are here but not among htmlTags(): this set is not a subset of that one.
const QSet<QString> &Languages::voidElements()
{
    static const QSet<QString> set = w(voidElementsText);
    return set;
}

const QSet<QString> &Languages::cssProperties()
{
    // A property must be looked up whole, hyphens included: background-color is an entry of its
    // own beside background. No entry starts with a hyphen, so custom properties and
    // vendor-prefixed ones are not found.
    static const QSet<QString> set = w(cssPropertiesText);
    return set;
}

const QSet<QString> &Languages::jsKeywords()
{
    // Holds words that are keywords only in some places, such as of, get, set, from and as, which
    // are also valid names. The words TypeScript adds, such as interface, are not in it.
    static const QSet<QString> set = w(jsKeywordsText);
    return set;
}

const QSet<QString> &Languages::jsBuiltins()
{
    // Case matters here: Map is found, but map, a common method name, is not.
    static const QSet<QString> set = w(jsBuiltinsText);
    return set;
}

const CodeSpec &Languages::phpCode()
{
    // The static pointer owns the spec, which is what keeps the returned reference valid after the
    // call. Should building throw, the static stays unset and the next call tries again.
    static const std::shared_ptr<const CodeSpec> spec = buildCodeSpec(phpCodeRecord());
    return *spec;
}

const CodeSpec &Languages::jsCode()
{
    // The record's own static is complete before this one, and statics are destroyed in reverse
    // order, so the record outlives the spec built from it.
    static const std::shared_ptr<const CodeSpec> spec = buildCodeSpec(jsCodeRecord());
    return *spec;
}

const std::vector<SymbolPattern> &Languages::jsSymbols()
{
    // Built once, because turning the records into patterns on each call would repeat the same
    // work. The list is JavaScript's alone: TypeScript's extra pattern goes into the copy made by
    // withTypeScriptSymbols().
    static const std::vector<SymbolPattern> patterns = buildSymbols(jsSymbolRecords());
    return patterns;
}
