#pragma once
// Replace all of a document's text as a text of its own: the matcher writes the new text where
// whole-text commands write theirs, so that a long one goes to an unnamed file as it is made
// rather than sitting in memory beside the text it replaces. On a worker of a document's job the
// file's room is asked of that document's history (StowedText::ResultRoom).
//
// Invariants: the same count, status and units as RegexMatcher::replaceAll into a string; a file
// that fails is made again in memory.
#include <QString>

#include <optional>

#include "Platform/Regex.h"
#include "Text/TextSnapshot.h"

// Every match of the text `matcher` was reset to, replaced by `replacementTemplate`: none where
// RegexMatcher::replaceAll fails (time-out, bad template, stop), empty without a match.
std::optional<TextSnapshot> replacedText(RegexMatcher &matcher, const QString &replacementTemplate, qint64 *count,
                                         RegexMatcher::Status *status);
