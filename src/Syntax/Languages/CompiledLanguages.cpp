// The compiled languages: C, C++, C#, Java, Kotlin, Swift, Objective-C, Go, Rust and Dart.
//
// Identity only for now (names, extensions, file names, shebangs, comment markers): enough for
// detection. The code specifications, symbol patterns and completions follow with their scanner work.
#include "Syntax/Languages.h"

namespace {
using K = LanguageKind::Case;

// The C keywords that C, C++ and Objective-C start from.
constexpr const char *cKeywordsText =
    "auto break case char const continue default do double else enum extern float for goto if inline int long register restrict\n"
    "return short signed sizeof static struct switch typedef union unsigned void volatile while _Bool _Complex bool";
}

std::vector<LanguageRecord> LanguageTables::compiled()
{
    return {
        {
            .id = "c",
            .name = "C",
            .extensions = {"c", "h"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "cpp",
            .name = "C++",
            .extensions = {"cpp", "cc", "cxx", "hpp", "hh", "hxx", "ino", "ipp"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "csharp",
            .name = "C#",
            .extensions = {"cs", "csx"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "java",
            .name = "Java",
            .extensions = {"java"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "kotlin",
            .name = "Kotlin",
            .extensions = {"kt", "kts"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "swift",
            .name = "Swift",
            .extensions = {"swift"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "objc",
            .name = "Objective-C",
            .extensions = {"m", "mm"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "go",
            .name = "Go",
            .extensions = {"go"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "rust",
            .name = "Rust",
            .extensions = {"rs"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },
        {
            .id = "dart",
            .name = "Dart",
            .extensions = {"dart"},
            .kind = K::code,
            .lineComment = "//",
            .blockCommentOpen = "/*",
            .blockCommentClose = "*/",
        },    };
}

const QSet<QString> &Languages::cKeywords()
{
    static const QSet<QString> set = w(cKeywordsText);
    return set;
}
