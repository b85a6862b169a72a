// The INI, YAML and diff scanners. Placeholders until they are written: they produce no tokens.
#include "Syntax/SyntaxScanner.h"

void SyntaxScanner::scanINI(qsizetype, qsizetype) {}
void SyntaxScanner::scanYAML(qsizetype, qsizetype) {}
void SyntaxScanner::scanDiff(qsizetype, qsizetype) {}
