#pragma once
// The comment syntax in force at a place of a document: markers put before each line, or one
// opening and one closing marker around a block. Kept apart from the text view so that models
// (snippet tables) can take it without a widget header.
#include <QString>

struct CommentStyle {
    enum class Kind { line, block };

    Kind kind = Kind::line;
    QString open;  // the line marker, or the block's opening marker
    QString close; // empty for a line style

    static CommentStyle line(const QString &marker) { return {Kind::line, marker, {}}; }
    static CommentStyle block(const QString &open, const QString &close) { return {Kind::block, open, close}; }
    bool isLine() const { return kind == Kind::line; }
    bool isBlock() const { return kind == Kind::block; }

    friend bool operator==(const CommentStyle &, const CommentStyle &) = default;
};
