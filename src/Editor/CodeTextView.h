#pragma once
// The text view of the code editor: the base view over a document's storage, line index and
// shared undo manager, with the typing aids of a code editor (pairs, stepping over closers,
// wrapping, closing tags, indentation on Return and Tab, soft tabs, completion), the line and
// caret commands, comment toggling and bracket matching.
//
// Every edit goes through the base's change protocol (replaceText/applyChange): the editor
// view's change gate may refuse it (a read-only document, with one beep), several ranges are
// one batch, one notification and one undo step, and the selection is set last.
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Editor/BaseTextView.h"
#include "Editor/CommentStyle.h"
#include "Editor/MacroTarget.h"
#include "Syntax/EditorTheme.h"

class CompletionController;
class QMenu;
class EditorDocument;
class Language;

class CodeTextView : public BaseTextView, public MacroTarget
{
    Q_OBJECT
public:
    using CommentStyle = ::CommentStyle;

    // The view of a document: its storage, line index and undo manager.
    explicit CodeTextView(EditorDocument &document, QWidget *parent = nullptr);
    // A view without a document: behaviours fall back to the preferences.
    explicit CodeTextView(TextStorage *storage, LineIndex *lines = nullptr, UndoManager *undo = nullptr,
                          QWidget *parent = nullptr);
    ~CodeTextView() override;

    // Out of line: the document's type is only declared here.
    EditorDocument *document() const;
    // The hosting editor view (set by it; weak).
    QWidget *editorView() const { return editorView_; }
    void setEditorView(QWidget *view) { editorView_ = view; }

    // What the hosting editor view provides. `escapeInEditor` runs for Escape at one caret with
    // no completion popup (the workspace closes the find bar or clears highlights);
    // `showMessage` shows a short message to the user (the workspace's toast).
    std::function<void()> escapeInEditor;
    std::function<void(const QString &message)> showMessage;

    // ---- Set-up.
    // Once, after the host has set the document and itself: the 4 x 4 text insets.
    void configure();
    // Colours, the editor font's space width and the document's text attributes.
    void applyTheme(const EditorTheme &theme);
    const EditorTheme &theme() const { return theme_; }
    qreal charWidth() const { return charWidth_; }

    // The completion popup of this view, made on first use.
    CompletionController &completion();
    bool isCompletionShown() const;

    // ---- Helper queries.
    // The UTF-16 unit at `offset`, none outside the text.
    std::optional<QChar> charAt(qint64 offset) const;
    // Digits, ASCII letters, "$", "_" and every unit above 127.
    static bool isIdentChar(std::optional<QChar> c);
    // The document's language, plain text without a document.
    const Language &language() const;
    // The document's indentation width, else the preference (as stored: may be below 1).
    int tabWidth() const;
    // The document's indentation unit, else the preferences'.
    QString indentUnit() const;
    // The run of spaces and tabs at the start of `range`, never past its end.
    QString leadingWhitespace(TextRange range) const;
    // The display column of `offset` from `lineStart`, a tab advancing to the next tab stop; -1
    // while it is being counted. A walk over more than columnWalkUnits (a caret far along a line
    // of megabytes, which may lie in a file not yet read) runs on a worker, one at a time, and
    // columnCounted() tells when an answer came: asked again, the column is known at once.
    qint64 visualColumn(qint64 offset, qint64 lineStart) const;
    static constexpr qint64 columnWalkUnits = qint64(1) << 20;
    // The whole lines, line breaks included, that the primary selection touches; a non-empty
    // selection that ends just after a line break does not take in the next line.
    TextRange selectedLinesRange() const;
    // The whole line holding `offset`, with its line break.
    TextRange lineRangeAt(qint64 offset) const;
    // The word the caret commands take at `offset`: the word holding it, else the word that
    // ends there; empty between spaces and punctuation.
    TextRange wordAt(qint64 offset) const;
    using BaseTextView::lineOf;
    using BaseTextView::lineStart;
    using BaseTextView::wordRangeAt;

    // ---- Typing, deleting and the keys (overrides of the base's actions).
    void insertText(const QString &text, std::optional<TextRange> replacementRange = std::nullopt) override;
    void insertNewline() override;
    void insertTab() override;
    void insertBacktab() override;
    void deleteBackward() override;
    void deleteForward() override;
    // A long copy shares the text's pieces (several selections are joined on a worker, the
    // document showing "Copiando…"), and pasting it here takes those pieces back.
    void copy() override;
    void paste() override;
    void pasteText(QString text) override;
    // A step that puts a long text back whole lands as a long job of the document (its lines
    // indexed on a worker); any other at once, and every step while a macro replays.
    void undo() override;
    void redo() override;
    void doCommand(const QString &selector) override;
    // "complete:": the completion popup on demand.
    void complete();
    // The same text at every range; each leaves a caret after its text.
    void insertInAll(const TextRanges &ranges, const QString &text);
    // Deletes every range, or the unit beside each caret (never joining lines backwards).
    void deleteInAll(const TextRanges &ranges, bool forward);
    // Every selector doCommand() knows: the base's and "complete:".
    static const QStringList &commandNames();
    // "\r\n" and lone "\r" as "\n", the only line break of text in memory.
    static QString normalizedLineBreaks(QString text);

    // ---- Line and caret commands (EditorCommands.cpp). Each edit is one named undo step.
    // Replaces each target (the non-empty selections; in lines mode the lines of the first;
    // with nothing selected the whole text, or else the word at the caret) by `transform` of its
    // text, as one undo step named `name`, the new texts selected. Given a `busyStatus`, targets
    // of DocumentJob::backgroundUnits or more are transformed on a worker (so `transform` must be
    // safe on any thread) while the document shows that status, and land only on the text they
    // were read from. `landed` runs once the edit is in place, never for one stopped or dropped.
    void transformSelection(bool wholeDocumentIfEmpty, bool linesMode, const QString &name,
                            const std::function<QString(const QString &)> &transform, const QString &busyStatus = {},
                            const std::function<void()> &landed = {});
    // The same with each target's text read by `compute` from a snapshot where its pieces lie
    // (so an edited text is not first copied flat). Its result shares the string made, or lies
    // in a file (a long result): one target then takes it as it lies, its line index built on
    // the worker.
    void transformSelectionFromPieces(bool wholeDocumentIfEmpty, bool linesMode, const QString &name,
                                      const std::function<TextSnapshot(const TextSnapshot &, TextRange)> &compute,
                                      const QString &busyStatus = {}, const std::function<void()> &landed = {});
    void insertAtCaret(const QString &text);
    void duplicateSelectionOrLine();
    void deleteLines();
    void moveLines(bool up);
    void joinLines();
    // Indents or outdents the selected lines; many of them on a worker (replaceComputed).
    void shiftLines(bool right);
    void selectNextOccurrence();
    void selectAllOccurrences();
    // A caret at the end of each selected line. A selection of more lines than
    // maxCaretsPerLine is left as it is and answers false: millions of carets would hold the
    // window for seconds and the first key typed at them many times the text's memory.
    static constexpr qint64 maxCaretsPerLine = 100000;
    bool splitSelectionIntoLines();
    void addCursor(bool below);
    void goToMatchingBracket();
    // True when an expansion was found and its edit attempted (also when refused).
    bool expandEmmet();
    bool expandSnippet();

    // ---- Keyboard macros (CodeTextViewMacros.cpp): a replay types and runs commands here.
    void macroInsertText(const QString &text) override;
    bool macroKnowsCommand(const QString &selector) const override;
    void macroDoCommand(const QString &selector) override;
    UndoManager *macroUndoManager() const override;
    qint64 macroSelectionStart() const override;
    qint64 macroTextLength() const override;
    quint64 macroRefusedEdits() const override;
    void macroReplayWillBegin() override;
    void macroReplayDidEnd() override;
    // While a macro replays the completion popup stays closed, so that every key replays as
    // it was recorded instead of moving in a list.
    bool isReplayingMacro() const { return replayingMacro_; }

    // ---- Comments and brackets.
    std::optional<CommentStyle> commentStyle(qint64 location) const;
    std::optional<qint64> matchingBracket(qint64 offset) const;
    // The bracket next to the single caret (the one before it wins) and its partner.
    std::optional<std::pair<qint64, qint64>> bracketPairAtCaret() const;

public Q_SLOTS:
    // The editor's actions (context menu and commands).
    void goToDefinition();
    void findSelectionInFiles();
    // Comments or uncomments the selected lines; many of them on a worker (replaceComputed).
    void toggleComment();
    void formatDocument();

Q_SIGNALS:
    // A column counted on a worker came back (see visualColumn).
    void columnCounted();

public:
    // ---- Drawing, mouse, drops, focus and the context menu (CodeTextViewDrawing.cpp and
    // CodeTextViewMouse.cpp, with the editor view).
    // The context menu: the editor's four actions, a separator, then undo to select all, each
    // enabled only when it can act.
    QMenu *createContextMenu();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void drawBeneathText(QPainter &painter, const QRect &clip) override;
    void drawAboveText(QPainter &painter, const QRect &clip) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The last column worked out: a caret moving along a line of megabytes (a joined file) is
    // not walked to from the line's start at every move. An edit at or after its offset leaves
    // it true (typing at the end of such a line), one before its line moves it with the line, and
    // one after the line's last tab before it that brings in no tab and no line break moves it
    // by the units put in or taken out (typing or deleting near the end of such a line); a short
    // walk near the line's start does not replace a farther one.
    struct ColumnMemo {
        const TextStorage *storage = nullptr;
        quint64 version = 0;
        int width = 0;
        qint64 lineStart = -1;
        qint64 offset = 0;
        qint64 column = 0;
        // Just after the last tab of [lineStart, offset), lineStart when there is none: no unit
        // from here to offset is a tab.
        qint64 afterTab = -1;
    };
    mutable ColumnMemo columnMemo_;
    // A column is being counted on a worker.
    mutable bool columnCounting_ = false;
    void followColumnMemo(qint64 location, qint64 removed, qint64 inserted);
    void drawIndentGuides(QPainter &painter, const QRect &clip);
    // The edit of transformSelection: every target by its replacement, the new texts selected.
    void replaceTargets(const TextRanges &targets, const std::vector<TextSnapshot> &replacements, const QString &name);
    // Computes a replacement of each target (ascending) from a snapshot of the text as it stands
    // (`compute` gets both), here or, for DocumentJob::backgroundUnits or more with a
    // `busyStatus`, on a worker (so `compute` must be safe on any thread) while the document
    // shows that status; then `land` makes the edit on the main thread, only on the text they
    // were read from (else the user is told). With `indexNewText`, a new whole text comes with
    // its line index, built on the worker.
    void computeReplacements(const TextRanges &targets, const std::function<TextSnapshot(const TextSnapshot &, TextRange)> &compute,
                             const QString &name, const QString &busyStatus, bool indexNewText,
                             const std::function<void(const std::vector<TextSnapshot> &)> &land);
    // Replaces `range` by what `compute` makes of it (reading the text it is given where its
    // pieces lie) as one undo step named `name`, then selects what `selection` gives for the new
    // text. A range of DocumentJob::backgroundUnits or more is computed on a worker (so
    // `compute` must be safe on any thread) while the document shows `busyStatus`, and lands
    // only on the text it was read from. A long result made in a file (PartsResult) lands as it
    // lies, never copied into memory beside the text it replaces.
    void replaceComputed(TextRange range, const QString &name, const std::function<TextSnapshot(const TextSnapshot &, TextRange)> &compute,
                         const std::function<TextRange(const TextSnapshot &result)> &selection, const QString &busyStatus);
    void recordInsert(const QString &text) const;
    void recordCommand(const QString &selector) const;
    // insertText without the macro recording (Tab's own indentation).
    void insertTextUnrecorded(const QString &text);
    bool typeUnit(QChar c);
    bool isAutoPairedQuote(qint64 loc) const;
    // The offset of the last `unit` in `range`, or -1; read piece by piece from the end.
    qint64 lastUnitIn(char16_t unit, TextRange range) const;
    std::optional<QString> openTagBeforeCaret(qint64 loc) const;
    std::optional<QString> unclosedTag(qint64 before) const;
    std::optional<QString> openTagEndingAt(qint64 q) const;
    void insertIndentedNewline();
    QString tabIndentation(qint64 at) const;

    QPointer<EditorDocument> document_;
    QPointer<QWidget> editorView_;
    EditorTheme theme_;
    qreal charWidth_ = 7;
    std::unique_ptr<CompletionController> completion_;
    bool replayingMacro_ = false;
    // The rest of a closing tag that a typed "</" stepped into: keys that match it step over
    // it, one at a time, while the caret is where the last one left it and the text unchanged.
    struct TagTypeOver {
        quint64 version = 0;
        qint64 at = -1;
        qint64 end = -1;
    };
    TagTypeOver tagTypeOver_;
    // Undoes or redoes as a long job when the step needs one (see undo()); false otherwise.
    bool stepOnWorker(bool redo);
};
