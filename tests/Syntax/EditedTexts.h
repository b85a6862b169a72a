#pragma once
// Texts of every scanner family and random edits over them, with what a whole scan of a text
// finds, for the tests that hold rescans and lookups against it.
#include "Syntax/Languages.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Syntax/SyntaxScanner.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace EditedTexts {

struct Family {
    const char *name;
    const Language &(*language)();
    const char *fixture;
};

inline const Family families[] = {
    {"javascript", &Languages::javascript,
     "/* header\n * of the file */\nimport x from 'y';\nconst re = /a[/]b\\/c/g, t = `tpl ${v}\n`;\n"
     "function f(a, b) {\n  if (a) { return \"s\\\"q\"; }\n  // line { comment\n  return a / b;\n}\n"
     "class K extends B {\n  m() { return this.p?.q; }\n}\n"},
    {"c", &Languages::c,
     "#include <stdio.h>\n#define M(x) \\\n  ((x) + 1)\nint main(void) {\n  char *s = \"a\\n\";\n"
     "  /* c */ return M(2);\n}\n"},
    {"php", &Languages::php,
     "<!doctype html>\n<html>\n<head><style>\nbody { color: red; }\n</style></head>\n<body>\n"
     "<?php\n$a = \"x $b\";\necho <<<EOT\nhere $c\nEOT;\n?>\n<script>\nlet q = '</scr' + 'ipt>';\n"
     "if (q) { f(); }\n</script>\n<!-- note -->\n<p class=\"c\">text &amp; more</p>\n</body>\n</html>\n"},
    {"html", &Languages::html,
     "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<style type=\"text/css\">\n.a > b { color: #fff; }\n"
     "@media print {\n  p { margin: 0 }\n}\n</style>\n</head>\n<body class=x>\n<div id='d'>\n<!-- a\n comment -->\n"
     "<ul>\n<li>uno &amp; dos\n<li>tres</li>\n</ul>\n<script type=\"module\">\nconst s = `</div>`;\n"
     "if (a < b) { f(/re/g); }\n</script>\n<script type=\"text/template\"><p>{{x}}</p>\n</script>\n"
     "<![CDATA[ raw ]]>\n<br/>\n</div>\n</body>\n</html>\n"},
    {"xml", &Languages::xml,
     "<?xml version=\"1.0\"?>\n<root a=\"1\">\n  <item>\n    <name>x</name>\n  </item>\n  <empty/>\n"
     "  <!-- c -->\n  <![CDATA[ <not/> ]]>\n</root>\n"},
    {"css", &Languages::css,
     "@media screen {\n  a:hover, .b > c { color: #fff; margin: 0 1px; }\n}\n/* c */\n"
     "d::after { content: \"}\"; background: url(x.png); }\n"},
    {"scss", &Languages::scss,
     "$w: 10px;\n.a {\n  .b { width: $w * 2; }\n  // line\n  &:hover { color: red; }\n}\n"},
    {"markdown", &Languages::markdown,
     "# Title\n\nSome *emphasis* and `code` and [a link](http://x).\n\n```js\nlet a = {\n  b: 1\n};\n```\n"
     "> quote\n- item\n- item **b**\n\n    indented\n"},
    {"ini", &Languages::ini, "; comment\n[section]\nkey = value ; trailing\nother=\"q\"\n[two]\na=1\n"},
    {"yaml", &Languages::yaml,
     "# c\nroot:\n  key: value\n  list:\n    - a\n    - 'b'\n  block: |\n    text\n    more\nother: 1\n"},
    {"diff", &Languages::diff,
     "diff --git a/x b/x\n--- a/x\n+++ b/x\n@@ -1,3 +1,3 @@\n context\n-old\n+new\n"},
    {"python", &Languages::python,
     "# c\nclass A(B):\n    \"\"\"Doc\n    string\"\"\"\n    def f(self, x):\n        if x:\n"
     "            return 'a' + r\"\\d\"\n\n        return [\n            1,\n        ]\n"},
};

// Pieces that open and close what scanners track.
inline const char *const pieces[] = {"/*", "*/", "\"", "'", "`", "{", "}", "\n", "\n\n", "<?php ", "?>", "<script>",
                              "</script>", "<style>", "</style>", "```", "#", "//", "/", "\\", "<!--", "-->",
                              "x", "word ", "  ", "(", ")", "[", "]", "$v", "<<<EOT\n", "EOT;\n", "- ", ": ",
                              "@@ -1 +1 @@\n", "+", "-", "*", "<p>", "</p>", "&", ";", "<div>", "</div>",
                              "<li>", "<x a=\"", ">", "<", "<![CDATA[", "]]>", ":", "~~~\n", "[s]\n", "key=",
                              "\n```\n"};

// A whole scan's tokens as a token list keeps them: without the plain ones.
inline std::vector<Token> wholeScanTokens(const QString &text, const Language &language)
{
    SyntaxScanner scanner;
    std::vector<Token> tokens = scanner.run(text, language).tokens;
    std::erase_if(tokens, [](const Token &t) { return t.kind == TokenKind::plain; });
    return tokens;
}

inline std::vector<FoldRegion> wholeScanFolds(const QString &text, const Language &language)
{
    SyntaxScanner scanner;
    std::vector<FoldRegion> folds = scanner.run(text, language).folds;
    if (language.indentFolding) {
        const std::vector<FoldRegion> more =
            SyntaxHighlighter::indentFolds(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
        folds.insert(folds.end(), more.begin(), more.end());
    }
    return folds;
}

// A random edit: a piece inserted, a stretch deleted, or a stretch replaced by a piece.
struct Edit {
    qint64 at;
    qint64 removed;
    QString inserted;
};

inline Edit randomEdit(std::mt19937 &random, qint64 length)
{
    const qint64 at = std::uniform_int_distribution<qint64>(0, length)(random);
    const int what = std::uniform_int_distribution<int>(0, 2)(random);
    const qint64 removed = what == 0 ? 0 : std::uniform_int_distribution<qint64>(0, std::min<qint64>(12, length - at))(random);
    QString inserted;
    if (what != 1)
        inserted = QString::fromUtf8(pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)]);
    return {at, removed, inserted};
}

// The kinds whole scans of the texts a unit was part of gave it, followed through edits since
// the last reset: a unit typed since has none until the next scan of a text holding it. A
// colour shown on a unit that none of those scans gave it is a colour read at the wrong place.
class KindsSeen
{
public:
    void reset(const QString &text, const Language &language)
    {
        kinds_.assign(size_t(text.size()), 0);
        add(text, language);
    }
    void edit(qint64 at, qint64 removed, qint64 inserted)
    {
        kinds_.erase(kinds_.begin() + at, kinds_.begin() + at + removed);
        kinds_.insert(kinds_.begin() + at, size_t(inserted), 0);
    }
    void add(const QString &text, const Language &language)
    {
        for (const Token &t : wholeScanTokens(text, language))
            for (qint64 p = t.start; p < t.end(); ++p)
                kinds_[size_t(p)] |= 1u << TokenKinds::raw(t.kind);
    }
    bool allows(qint64 at, TokenKind kind) const
    {
        return kind == TokenKind::plain || ((kinds_[size_t(at)] >> TokenKinds::raw(kind)) & 1u);
    }
    std::uint32_t kinds(qint64 at) const { return kinds_[size_t(at)]; }

private:
    std::vector<std::uint32_t> kinds_;
};

} // namespace EditedTexts
