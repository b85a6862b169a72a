// The markup scanner. Placeholder until it is written: it produces no tokens.
#include "Syntax/SyntaxScanner.h"

void SyntaxScanner::scanMarkup(qsizetype, qsizetype, bool, bool) {}
