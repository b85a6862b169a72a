#pragma once
// A terminal: a child process on a pseudo-terminal whose screen it draws and to which typing
// goes. A reader thread keeps the terminal drained into a small queue; the main thread turns a
// bounded amount of it into cells per turn, so a flood never starves the event loop; the screen
// is drawn at most once per frame, only the rows that changed, and not at all while hidden.
//
// Keys: Ctrl with a key goes to the child (Ctrl+C, Ctrl+D, Ctrl+Z), also when the window has a
// shortcut for it; Ctrl+Shift keys stay the program's, except copy (Ctrl+Shift+C) and paste
// (Ctrl+Shift+V). Alt is no meta key unless asked: it sends no escape prefix, and AltGr text is
// typed as it comes.
//
// Scrollback: Shift+PageUp/PageDown move a page, Shift+Home/End to its top and end, as xterm's
// keys do (on the alternate screen, which has none, the program gets them); a typed key goes
// back to the end.
//
// Mouse: a program that asked for the mouse gets its clicks, drags and wheel; with Shift the
// mouse selects text here instead. Otherwise the wheel scrolls the scrollback, or on the
// alternate screen (no scrollback) sends arrow keys.
//
// The bell beeps at most once per bellIntervalMs; the bells in between are dropped, so a flood
// of them costs what a flood of text costs.
#include <QAbstractScrollArea>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPoint>
#include <QRawFont>

#include <array>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "Platform/OutsideData.h"
#include "Platform/TerminalEmulator.h"

class Pty;
class PtyReader;
class QSocketNotifier;

class TerminalView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // The initial frame, before a layout sizes it.
    static constexpr int initialWidth = 600;
    static constexpr int initialHeight = 200;
    // Reading stops for a turn after this much output or time.
    static constexpr int readBudgetBytes = 256 * 1024;
    static constexpr int readBudgetMs = 8;
    static constexpr int frameMs = 16;
    static constexpr int bellIntervalMs = 100;

    explicit TerminalView(QWidget *parent = nullptr);
    ~TerminalView() override;

    void setTerminalFont(const QFont &font);
    QFont terminalFont() const { return font_; }
    void setColors(const QColor &foreground, const QColor &background, const QColor &caret);
    QColor foreground() const { return foreground_; }
    QColor background() const { return background_; }
    QColor caretColor() const { return caret_; }
    void setOptionAsMeta(bool on) { optionAsMeta_ = on; }
    bool optionAsMeta() const { return optionAsMeta_; }

    // Starts the child on a new terminal; `environment` holds "NAME=value" entries. A child
    // that cannot start writes why on the screen and ends at once (processEnded).
    bool startProcess(const QString &executable, const QStringList &arguments, const QStringList &environment,
                      const QString &argumentZero, const QString &folder = {});
    // The child's pid while it has not been reaped; -1 otherwise.
    pid_t processId() const;
    // Bytes for the child, as if typed.
    void send(const QByteArray &bytes);
    // Ends the child: closes the terminal, SIGHUP to its group, SIGKILL 2 s later; reaped in
    // the background. processEnded is not emitted.
    void hangUp();
    bool isRunning() const;
    // The child's process id; -1 without one.
    qint64 processID() const;

    const TerminalEmulator &emulator() const { return emulator_; }
    QSize cellSize() const { return {cellWidth_, cellHeight_}; }
    // Milliseconds on a clock that never goes back, for the bell's interval (tests stop it).
    std::function<qint64()> bellClock;
    // The scrollback line shown at the top; the scrollback's size when following the end.
    int topLine() const;
    bool followsOutput() const { return following_; }

    // ---- Selection over the scrollback and the screen, in lines of emulator() and columns.
    void select(QPoint from, QPoint to);
    void clearSelection();
    bool hasSelection() const;
    QString selectedText() const;
    Q_INVOKABLE void copy();
    // Reads without waiting for the program that holds the text (OutsideData); it goes to the
    // shell once it comes.
    Q_INVOKABLE void paste();
    // X11's primary selection (where the platform has one): set from each selection made,
    // pasted by the middle button.
    void pastePrimarySelection();

Q_SIGNALS:
    // The program in the terminal set its title.
    void titleChanged(const QString &title);
    // The child ended; its exit status when known (-1 otherwise).
    void processEnded(int status);
    // A frame was drawn (benchmarks and tests wait for it).
    void framePainted();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void pasteFrom(OutsideData::Source source);
    void offerPrimarySelection();
    void readOutput();
    // Beeps for the bells of the output just read, unless a beep came too short a while ago.
    void ringBell();
    void flushInput();
    // Stops watching the terminal and drops unsent input.
    void stopIO();
    void childEnded();
    void scheduleFrame();
    void frame();
    void updateGeometryOfScreen();
    void syncScrollBar();
    // Shows the scrollback from `line` (clamped); the end follows the output.
    void scrollTo(int line);
    void typeText(const QString &text);
    // The emulator's line and column under a point of the viewport.
    QPoint cellAt(QPoint position) const;
    // Whether the program gets this mouse event rather than the selection.
    bool reportsMouse(Qt::KeyboardModifiers modifiers) const;
    // Reports a press or release; false when the button is not one a program gets.
    bool reportButton(QMouseEvent *event, bool pressed);
    qint64 firstAbsolute() const;
    QColor resolve(uint32_t color, bool foreground) const;
    void paintLine(QPainter &painter, int line, int y, const TerminalLine &cells);
    // A character other than plain ASCII on its cell at `at`: box drawing as lines, the rest
    // from the font.
    void drawCell(QPainter &painter, const TerminalLine &line, const TerminalCell &cell, QPoint at,
                  const QColor &colour);

    TerminalEmulator emulator_;
    std::unique_ptr<Pty> pty_;
    // Declared after pty_: stopped before the master closes.
    std::unique_ptr<PtyReader> ptyReader_;
    QByteArray readBuffer_;
    QSocketNotifier *reader_ = nullptr;
    QSocketNotifier *writer_ = nullptr;
    QByteArray pendingInput_;
    bool running_ = false;
    // The output read since the last ringBell() rang the bell.
    bool bellRang_ = false;
    std::optional<qint64> lastBeep_;
    QTimer frameTimer_;
    QElapsedTimer lastFrame_;
    bool fullRepaint_ = true;
    qint64 pushedAtFrame_ = 0;

    QFont font_;
    QFont boldFont_;
    // The same fonts for runs of text placed glyph by glyph on the cells, and their glyphs for
    // printable ASCII (0 where a font has none), looked up once instead of at every paint.
    QRawFont rawFont_;
    QRawFont rawBoldFont_;
    std::array<quint32, 0x60> asciiGlyphs_{};
    std::array<quint32, 0x60> asciiBoldGlyphs_{};
    int cellWidth_ = 8;
    int cellHeight_ = 16;
    int ascent_ = 12;
    QColor foreground_ = Qt::black;
    QColor background_ = Qt::white;
    QColor caret_ = Qt::black;
    bool optionAsMeta_ = false;

    // Scrolling: following the end, or the absolute number of the top line.
    bool following_ = true;
    qint64 topAbsolute_ = 0;
    bool syncingScrollBar_ = false;

    // Selection ends as (absolute line, column); absolute lines never shift.
    std::optional<std::pair<qint64, int>> anchor_;
    std::optional<std::pair<qint64, int>> head_;
    bool selecting_ = false;
    // Wheel turns short of a notch (fine-grained wheels and touchpads).
    int wheelRemainder_ = 0;
};
