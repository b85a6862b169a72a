#pragma once
// A terminal over libvterm's parser and state, its cells in TerminalGrid: it reads what a child
// writes (UTF-8, colours, the alternate screen, titles, the bell), keeps the lines that scroll off
// the top in a bounded scrollback of compact cells, and turns keys, pastes, the mouse and the
// wheel into the bytes the child reads.
// Not thread-safe: one thread feeds and reads it.
#include "Platform/TerminalInputFilter.h"
#include "Platform/TerminalLine.h"
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct VTerm;
struct VTermState;
class TerminalGrid;
struct TerminalCallbacks;

class TerminalEmulator
{
public:
    static constexpr int scrollbackLimit = 10000;
    static constexpr int titleLimitBytes = 4096;
    // libvterm puts a wide character's second half past the edge of a narrower screen.
    static constexpr int minimumColumns = 2;

    enum class Key { enter, tab, backspace, escape, up, down, left, right, insert, deleteKey, home, end, pageUp, pageDown, function };
    enum Modifier { shift = 1, alt = 2, control = 4 };

    TerminalEmulator(int rows, int columns);
    ~TerminalEmulator();
    TerminalEmulator(const TerminalEmulator &) = delete;
    TerminalEmulator &operator=(const TerminalEmulator &) = delete;

    // ---- Hooks, called while feeding or typing.
    // Bytes for the child (answers to queries, typed keys, pastes).
    std::function<void(const char *data, size_t size)> output;
    std::function<void(const QString &title)> titleChanged;
    std::function<void()> bell;

    // Feeds what the child wrote.
    void write(const char *data, size_t size);
    void write(const QByteArray &bytes) { write(bytes.constData(), size_t(bytes.size())); }

    void resize(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // ---- The text: lines 0 .. scrollbackSize() - 1 are the scrollback, oldest first, then the
    // screen's rows.
    int scrollbackSize() const { return int(scrollback_.size()); }
    int lineCount() const { return scrollbackSize() + rows_; }
    void readLine(int line, TerminalLine &out) const;
    // Lines ever pushed into the scrollback (the dropped ones too): line L of now is line
    // L + linesPushed() in a numbering that never shifts.
    qint64 linesPushed() const { return pushed_; }

    // ---- State the view draws.
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    bool cursorVisible() const { return cursorVisible_; }
    bool alternateScreen() const { return altScreen_; }
    bool reverseVideo() const { return reverse_; }
    const QString &title() const { return title_; }

    // libvterm and the filter in front of it, for the fuzz harness's checks.
    const VTerm *vterm() const { return vt_; }
    const TerminalInputFilter &inputFilter() const { return input_; }

    // Screen rows changed since the last call, as [first, last]; first > last when none.
    struct Damage {
        int first = 0;
        int last = -1;
        bool empty() const { return first > last; }
    };
    Damage takeDamage();

    // ---- Input.
    void typeCharacter(char32_t c, int modifiers = 0);
    void typeKey(Key key, int modifiers = 0, int functionNumber = 0);
    // Pasted text: bracketed when the program asked for it, line breaks (LF, CR LF, CR) sent as
    // returns, and every other control but tab dropped (C0, DEL and C1): a paste cannot end the
    // bracket early, press a key such as ^C or ^D, or start an escape sequence.
    void paste(const QString &text);

    // ---- The mouse, on a screen cell (clamped to the screen).
    enum class MouseButton { left = 1, middle = 2, right = 3 };
    // Whether the program asked for mouse reports (xterm's modes 1000, 1002 and 1003); only
    // then do the calls below send anything, in the encoding it chose.
    bool mouseReported() const { return mouseMode_ != 0; }
    void mouseButton(MouseButton button, bool pressed, int row, int column, int modifiers = 0);
    // Reported while a button is down (mode 1002) or always (1003).
    void mouseMove(int row, int column, int modifiers = 0);
    // `notches` turns of the wheel, positive away from the user: reported to a program that
    // asked for the mouse, otherwise sent as `lines` arrow keys a notch on the alternate screen,
    // which has no scrollback. False when neither applies and the view should scroll.
    bool wheel(int notches, int row, int column, int modifiers, int lines);

private:
    friend struct TerminalCallbacks;
    void damageRows(int first, int last);

    VTerm *vt_ = nullptr;
    VTermState *state_ = nullptr;
    std::unique_ptr<TerminalCallbacks> callbacks_;
    std::unique_ptr<TerminalGrid> grid_;
    int rows_;
    int columns_;
    std::deque<TerminalLine> scrollback_;
    qint64 pushed_ = 0;
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    bool cursorVisible_ = true;
    bool altScreen_ = false;
    bool reverse_ = false;
    int mouseMode_ = 0;
    QString title_;
    Damage damage_;
    TerminalInputFilter input_;
};
