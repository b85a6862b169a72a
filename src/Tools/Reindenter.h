#pragma once
// Re-indents code by bracket nesting: only the indentation at the start of each line changes
// (and white space at line ends goes); brackets in strings, comments and regular expressions do
// not count, and lines that continue such a literal stay exactly as they are.
#include <QString>

class Language;

namespace Reindenter {
QString reindent(const QString &text, const Language &language, const QString &unit);
}
