// The code scanner. Placeholder until the code scanner is written: it produces no tokens.
#include "Syntax/SyntaxScanner.h"

CodeScanResult SyntaxScanner::scanCode(const CompiledSpec &, qsizetype, qsizetype to, ScanStops, std::optional<int>)
{
    return CodeScanResult{to, std::nullopt, std::nullopt};
}

std::pair<qsizetype, std::optional<int>> SyntaxScanner::scanStringBody(const CompiledSpec &, int, qsizetype,
                                                                       qsizetype to, ScanStops, qsizetype)
{
    return {to, std::nullopt};
}

qsizetype SyntaxScanner::scanNumber(qsizetype start, qsizetype)
{
    return start;
}

std::optional<qsizetype> SyntaxScanner::scanHeredoc(qsizetype, qsizetype)
{
    return std::nullopt;
}

std::optional<qsizetype> SyntaxScanner::scanRegex(qsizetype, qsizetype)
{
    return std::nullopt;
}

void SyntaxScanner::retag(qsizetype, qsizetype, TokenKind) {}

bool SyntaxScanner::isAllCaps(qsizetype, qsizetype) const
{
    return false;
}

void SyntaxScanner::scanTrailingComment(qsizetype, qsizetype) {}
