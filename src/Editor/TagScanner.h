#pragma once
// The tags of a piece of markup, found in one linear pass: exactly the matches, in order, that
// the pattern <(/?)([A-Za-z][\w:.-]*)(?:[^>"']|"[^"]*"|'[^']*')*?(/?)> gives when searched
// again and again from the end of the previous match. Running that pattern itself is quadratic
// on text such as «<a<a<a…», where every "<" scans to the end for a ">".
#include <QStringView>

#include <vector>

struct TagMatch {
    qsizetype start = 0; // the "<"
    qsizetype end = 0;   // after the ">"
    bool closing = false;     // "</name"
    bool selfClosing = false; // "/>"
    qsizetype nameStart = 0;
    qsizetype nameLength = 0;
};

std::vector<TagMatch> scanTags(QStringView text);
