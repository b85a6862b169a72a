// The compiled languages: C, C++, C#, Java, Kotlin, Swift, Objective-C, Go, Rust and Dart.
#include "Syntax/Languages.h"

namespace {
using K = LanguageKind::Case;
using S = SymbolKind;

// The C keywords that C, C++ and Objective-C start from.
constexpr const char *cKeywordsText =
    "auto break case char const continue default do double else enum extern float for goto if inline int long register restrict\n"
    "return short signed sizeof static struct switch typedef union unsigned void volatile while _Bool _Complex bool";

// The delimiters most of these languages share: single-line, backslash escape.
constexpr StringDelimiterRecord doubleQuoted{.open = "\"", .close = "\"", .escape = '\\'};
// The escape matters for a literal such as '\'': the backslash takes the middle quote with it, so
// the fourth character closes the string. Without an escape the string would end at the third
// character and the last quote would open a new one.
constexpr StringDelimiterRecord singleQuoted{.open = "'", .close = "'", .escape = '\\'};

// Pieces of a word list with no comma between them are joined by the compiler into one literal, so
// a piece that is continued has to end in a space: without it "strncpy " and "strcmp" would become
// the single word strncpystrcmp. A comma starts a new list entry instead. The same holds for the
// word lists of the other languages.
CodeSpecRecord cCode()
{
    // Designated initializers must name the fields in the order CodeSpecRecord declares them, and
    // a field left out keeps its default. The underscore is an extra identifier character because
    // size_t and _Bool contain it and must be read whole to equal an entry in the lists.
    return {
        .keywords = {cKeywordsText},
        .types = {"size_t ssize_t int8_t int16_t int32_t int64_t uint8_t uint16_t uint32_t uint64_t FILE"},
        .builtins = {"printf fprintf sprintf snprintf scanf malloc calloc realloc free memcpy memset strlen strcpy strncpy "
                     "strcmp fopen fclose fread fwrite exit"},
        .constants = {"NULL true false EOF stdin stdout stderr"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {doubleQuoted, singleQuoted},
        .identifierExtra = "_",
        .preprocessor = true,
        .functionCalls = true,
        .typeDeclarationKeywords = {"struct enum union"},
        .operators = true,
    };
}

// Starts from the shared C words and adds its own as further entries, so an edit to cKeywordsText
// reaches C, C++, Objective-C and Languages::cKeywords() together. A word that is a keyword in C++
// alone belongs in the later entries.
CodeSpecRecord cppCode()
{
    return {
        .keywords = {cKeywordsText,
                     "alignas alignof and asm catch class concept consteval constexpr constinit const_cast co_await co_return "
                     "co_yield decltype",
                     "delete dynamic_cast explicit export friend mutable namespace new noexcept not operator or private "
                     "protected public",
                     "reinterpret_cast requires static_assert static_cast template this thread_local throw try typeid "
                     "typename using virtual",
                     "override final"},
        .types = {"std string vector map set unordered_map unique_ptr shared_ptr size_t int64_t uint8_t auto"},
        .builtins = {"cout cin endl printf malloc free make_unique make_shared move forward"},
        .constants = {"nullptr NULL true false"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {doubleQuoted, singleQuoted},
        .identifierExtra = "_",
        .preprocessor = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .typeDeclarationKeywords = {"class struct enum union namespace"},
        .operators = true,
    };
}

// Reserved and contextual words share one list, so get, value, where and record match by spelling
// alone, even where a program uses one of them as an ordinary name.
CodeSpecRecord csharpCode()
{
    // The string prefixes let the @ or $ in front of a quote belong to the literal, as in $"total
    // {n}". The word new declares nothing but stands with the type declaration keywords because a
    // type name follows it, as in new Customer().
    return {
        .keywords = {"abstract as base break case catch checked class const continue default delegate do else enum event "
                     "explicit extern finally",
                     "fixed for foreach goto if implicit in interface internal is lock namespace new operator out override "
                     "params private",
                     "protected public readonly ref return sealed sizeof stackalloc static struct switch this throw try "
                     "typeof unchecked unsafe",
                     "using virtual volatile while async await var dynamic get set init record where yield partial when "
                     "nameof"},
        .types = {"bool byte char decimal double float int long object sbyte short string uint ulong ushort void"},
        .constants = {"true false null"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {doubleQuoted, singleQuoted},
        .stringPrefixes = "@$",
        .identifierExtra = "_",
        .preprocessor = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .typeDeclarationKeywords = {"class struct interface enum record new"},
        .operators = true,
    };
}

// Differs from the C# specification mainly in its surroundings: Java has no # directives, so
// preprocessor is left out, while annotations is set for forms such as @Override.
CodeSpecRecord javaCode()
{
    // In class A extends B implements C a type name follows each of the three keywords, which is
    // why extends and implements are listed beside class; new is there for the same reason.
    return {
        .keywords = {"abstract assert break case catch class const continue default do else enum extends final finally "
                     "for goto if implements",
                     "import instanceof interface native new package private protected public return static strictfp "
                     "super switch synchronized",
                     "this throw throws transient try volatile while var record sealed permits yield non-sealed"},
        .types = {"boolean byte char double float int long short void String Object Integer Long List Map"},
        .constants = {"true false null"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {doubleQuoted, singleQuoted},
        .identifierExtra = "_",
        .annotations = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .typeDeclarationKeywords = {"class interface enum extends implements new record"},
        .operators = true,
    };
}

// Soft keywords such as by, get, set and where are mixed with the hard ones, so they match by
// spelling wherever they occur.
CodeSpecRecord kotlinCode()
{
    return {
        .keywords = {"as break class continue do else for fun if in interface is object package return super this throw "
                     "try typealias typeof val",
                     "var when while by catch constructor delegate dynamic field file finally get import init param "
                     "property receiver set",
                     "setparam where actual abstract annotation companion const crossinline data enum expect external "
                     "final infix inline inner",
                     "internal lateinit noinline open operator out override private protected public reified sealed "
                     "suspend tailrec vararg"},
        .types = {"Int Long Short Byte Double Float Boolean Char String Unit Any Nothing List Map Set Array"},
        .constants = {"true false null"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .nestedComments = true,
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .multiline = true, .interpolates = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .interpolates = true},
                    singleQuoted},
        .identifierExtra = "_",
        .annotations = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .declarationKeywords = {"fun"},
        .typeDeclarationKeywords = {"class interface object"},
        .operators = true,
    };
}

// Swift has no single-quoted literals, so singleQuoted is left out here; an apostrophe in code
// must not open a string.
CodeSpecRecord swiftCode()
{
    // Unlike Kotlin's, the triple-quoted form takes a backslash escape, so \""" inside it does not
    // close the literal. It stays ahead of doubleQuoted because the two share their first
    // character. The preprocessor flag suits lines such as #if DEBUG, and annotations suits
    // attributes such as @MainActor.
    return {
        .keywords = {"associatedtype class deinit enum extension fileprivate func import init inout internal let open "
                     "operator private",
                     "precedencegroup protocol public rethrows static struct subscript typealias var break case catch "
                     "continue default defer do",
                     "else fallthrough for guard if in repeat return throw switch where while as async await is try throws "
                     "some any actor",
                     "nonisolated isolated consuming borrowing mutating nonmutating override final lazy weak unowned "
                     "convenience required",
                     "dynamic indirect macro package self Self super get set willSet didSet"},
        .types = {"Int Double Float Bool String Character Array Dictionary Set Optional Result Void Any AnyObject Data "
                  "Date URL"},
        .builtins = {"print debugPrint fatalError precondition assert min max abs zip stride"},
        .constants = {"true false nil"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .nestedComments = true,
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .multiline = true}, doubleQuoted},
        .identifierExtra = "_",
        .preprocessor = true,
        .annotations = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .declarationKeywords = {"func"},
        .typeDeclarationKeywords = {"class struct enum protocol extension actor"},
        .operators = true,
    };
}

// Takes the shared C words as its first entry, then adds the directives that start with @ together
// with the object and property words.
CodeSpecRecord objcCode()
{
    // The @ is an extra identifier character so that @interface or @end is read as one word and
    // can equal its entry in the keyword list. The same character also opens a string, so @"text"
    // has a delimiter of its own, whose opener is two characters long and whose closer is a plain
    // quote.
    return {
        .keywords = {cKeywordsText,
                     "@interface @implementation @end @property @synthesize @protocol @class @selector @autoreleasepool "
                     "@try @catch @finally @throw self super nil YES NO id instancetype nonatomic strong weak copy assign "
                     "readonly"},
        .types = {"NSString NSArray NSDictionary NSInteger NSUInteger CGFloat BOOL NSObject"},
        .constants = {"nil Nil YES NO NULL"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "@\"", .close = "\"", .escape = '\\'}, doubleQuoted, singleQuoted},
        .identifierExtra = "_@",
        .preprocessor = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .operators = true,
    };
}

// The predeclared functions, such as append, len and make, are kept apart from the keywords, as Go
// itself allows a program to redefine them.
CodeSpecRecord goCode()
{
    // The backquoted form spans lines and has no escape, because a backslash is literal in a Go
    // raw string: `C:\` ends at its second backquote. In type Server struct the name follows type
    // and not struct, so type is the one type declaration keyword.
    return {
        .keywords = {"break case chan const continue default defer else fallthrough for func go goto if import interface "
                     "map package range return select struct switch type var"},
        .types = {"bool byte complex64 complex128 error float32 float64 int int8 int16 int32 int64 rune string uint uint8 "
                  "uint16 uint32 uint64 uintptr any"},
        .builtins = {"append cap close complex copy delete imag len make new panic print println real recover"},
        .constants = {"true false nil iota"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {doubleQuoted, singleQuoted, {.open = "`", .close = "`", .multiline = true}},
        .identifierExtra = "_",
        .functionCalls = true,
        .declarationKeywords = {"func"},
        .typeDeclarationKeywords = {"type"},
        .operators = true,
    };
}

// Macro names are listed without their exclamation mark, println and not println!, because the
// mark is not among the identifier characters and so is not part of the word.
CodeSpecRecord rustCode()
{
    // There is no single-quote delimiter because an apostrophe also starts a lifetime: in fn
    // f<'a>(x: &'a str) a delimiter would take the text between the two marks for a string.
    // Ordinary Rust strings may run over several lines, hence multiline on the plain double quote,
    // and block comments nest.
    return {
        .keywords = {"as async await break const continue crate dyn else enum extern fn for if impl in let loop match mod "
                     "move mut pub ref return self Self static struct super trait type unsafe use where while macro_rules "
                     "union"},
        .types = {"i8 i16 i32 i64 i128 isize u8 u16 u32 u64 u128 usize f32 f64 bool char str String Vec Option Result Box "
                  "Rc Arc HashMap"},
        .builtins = {"println print format vec panic assert assert_eq unimplemented todo Some None Ok Err"},
        .constants = {"true false"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .nestedComments = true,
        .strings = {{.open = "\"", .close = "\"", .escape = '\\', .multiline = true}},
        .identifierExtra = "_",
        .functionCalls = true,
        .capitalizedTypes = true,
        .declarationKeywords = {"fn"},
        .typeDeclarationKeywords = {"struct enum trait impl type"},
        .operators = true,
    };
}

// Built-in identifiers such as get, set, show and hide are listed as keywords without regard to
// position, so a method named show matches as well.
CodeSpecRecord dartCode()
{
    // Both triple-quoted forms stand ahead of the one-character forms they begin with, so that a
    // scan in list order does not take ''' for an empty string and a new opener. Single and double
    // quotes mean the same in Dart, so their two entries differ in the quote alone and should be
    // changed together.
    return {
        .keywords = {"abstract as assert async await break case catch class const continue covariant default deferred do "
                     "dynamic else enum export extends extension external factory final finally for get hide if "
                     "implements import in interface is late library mixin new on operator part required rethrow return "
                     "set show static super switch sync this throw try typedef var void while with yield"},
        .types = {"int double num bool String List Map Set Future Stream Object dynamic void"},
        .constants = {"true false null"},
        .lineComments = {"//"},
        .blockComments = {{"/*", "*/"}},
        .strings = {{.open = "'''", .close = "'''", .escape = '\\', .multiline = true},
                    {.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .multiline = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .interpolates = true},
                    {.open = "'", .close = "'", .escape = '\\', .interpolates = true}},
        .identifierExtra = "_",
        .annotations = true,
        .functionCalls = true,
        .capitalizedTypes = true,
        .typeDeclarationKeywords = {"class enum mixin extends implements with"},
        .operators = true,
    };
}
} // namespace

// Builds fresh records on each call and returns them by value, so pointers into the result last
// only as long as the caller keeps the vector. Each id is also the name of the matching accessor
// in Languages, so a new or renamed record needs the header changed too. The comment markers
// appear both in the record and in its code specification, and an edit to one does not reach the
// other.
std::vector<LanguageRecord> LanguageTables::compiled()
{
    // In the patterns the name is the one capturing group, matching the final 1. For C, static int
    // add(int a) { gives add, while a prototype fails for want of a brace. For C++, int
    // Foo::size() const { gives Foo::size. The C# and Java method patterns need a modifier and a
    // return type, so public List<String> names( gives names but return load( does not match.
    // Kotlin's fun String.trimAll( gives trimAll, Swift's func map<T>( gives map, Objective-C's -
    // (void)add:(int)a to:(int)b gives add:, and Go's func (s *Server) Run( skips the receiver.
    return {
        {
            .id = "c",
            .name = "C",
            .extensions = {"c", "h"},
            .kind = K::code,
            .code = cCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^[A-Za-z_][\w\s\*]*?\b([A-Za-z_]\w*)\s*\([^;{]*\)\s*\{)re", S::function, 1},
                        {R"re(^\s*(?:typedef\s+)?struct\s+(\w+))re", S::type, 1}},
        },
        {
            .id = "cpp",
            .name = "C++",
            .extensions = {"cpp", "cc", "cxx", "hpp", "hh", "hxx", "ino", "ipp"},
            .kind = K::code,
            .code = cppCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^\s*(?:class|struct|namespace)\s+(\w+))re", S::type, 1},
                        {R"re(^[A-Za-z_][\w\s\*&:<>,]*?\b([A-Za-z_][\w:~]*)\s*\([^;{]*\)\s*(?:const\s*)?(?:override\s*)?\{)re",
                         S::function, 1}},
        },
        {
            .id = "csharp",
            .name = "C#",
            .extensions = {"cs", "csx"},
            .kind = K::code,
            .code = csharpCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^\s*(?:[\w\s]*?)\b(?:class|struct|interface|enum|record)\s+(\w+))re", S::type, 1},
                        {R"re(^\s*(?:(?:public|private|protected|internal|static|virtual|override|async|abstract|sealed)\s+)+[\w<>\[\],\s\?]+?\s+(\w+)\s*\()re",
                         S::method, 1}},
        },
        {
            .id = "java",
            .name = "Java",
            .extensions = {"java"},
            .kind = K::code,
            .code = javaCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^\s*(?:[\w\s]*?)\b(?:class|interface|enum|record)\s+(\w+))re", S::type, 1},
                        {R"re(^\s*(?:(?:public|private|protected|static|final|abstract|synchronized)\s+)+[\w<>\[\],\s\?]+?\s+(\w+)\s*\()re",
                         S::method, 1}},
        },
        {
            .id = "kotlin",
            .name = "Kotlin",
            .extensions = {"kt", "kts"},
            .kind = K::code,
            .code = kotlinCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^\s*(?:[\w\s]*?)\b(?:class|interface|object)\s+(\w+))re", S::type, 1},
                        {R"re(\bfun\s+(?:<[^>]*>\s*)?(?:[\w.]+\.)?(\w+)\s*\()re", S::function, 1}},
        },
        {
            .id = "swift",
            .name = "Swift",
            .extensions = {"swift"},
            .kind = K::code,
            .code = swiftCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^\s*(?:[\w\s@]*?)\b(?:class|struct|enum|protocol|extension|actor)\s+([\w.]+))re", S::type, 1},
                        {R"re(\bfunc\s+([^\s(<]+))re", S::function, 1}},
        },
        {
            .id = "objc",
            .name = "Objective-C",
            .extensions = {"m", "mm"},
            .kind = K::code,
            .code = objcCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^@(?:interface|implementation|protocol)\s+(\w+))re", S::type, 1},
                        {R"re(^[-+]\s*\([^)]*\)\s*([\w:]+))re", S::method, 1}},
        },
        {
            .id = "go",
            .name = "Go",
            .extensions = {"go"},
            .kind = K::code,
            .code = goCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^func\s+(?:\([^)]*\)\s*)?(\w+))re", S::function, 1},
                        {R"re(^type\s+(\w+))re", S::type, 1}},
        },
        {
            .id = "rust",
            .name = "Rust",
            .extensions = {"rs"},
            .kind = K::code,
            .code = rustCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(\bfn\s+(\w+))re", S::function, 1},
                        {R"re(^\s*(?:pub\s+)?(?:struct|enum|trait|impl)\s+(?:<[^>]*>\s*)?(\w+))re", S::type, 1}},
        },
        {
            .id = "dart",
            .name = "Dart",
            .extensions = {"dart"},
            .kind = K::code,
            .code = dartCode(),
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
            .symbols = {{R"re(^\s*(?:abstract\s+)?class\s+(\w+))re", S::type, 1}},
        },
    };
}

// Exposes the same text that the specifications above start from, so users of this set and those
// specifications cannot drift apart.
const QSet<QString> &Languages::cKeywords()
{
    // A local static is initialised by the first call alone, and the language makes concurrent
    // first calls wait for it. The text holds a line break as well as spaces: split at spaces
    // only, restrict and return would remain one entry.
    static const QSet<QString> set = w(cKeywordsText);
    // The reference points at the static set, so it stays valid after the call and until static
    // objects are destroyed at exit.
    return set;
}
