// The CSS and SCSS scanner. Placeholder until it is written: it produces no tokens.
#include "Syntax/SyntaxScanner.h"

CodeScanResult SyntaxScanner::scanCSS(bool, qsizetype, qsizetype to, ScanStops)
{
    return CodeScanResult{to, std::nullopt, std::nullopt};
}
