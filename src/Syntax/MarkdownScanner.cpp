// The Markdown scanner. Placeholder until it is written: it produces no tokens.
#include "Syntax/SyntaxScanner.h"

void SyntaxScanner::scanMarkdown(qsizetype, qsizetype) {}
