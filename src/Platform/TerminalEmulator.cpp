#include "Platform/TerminalEmulator.h"

#include "Platform/TerminalGrid.h"

#include <vterm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

static_assert(VTERM_VERSION_MAJOR == 0 && VTERM_VERSION_MINOR == 1, "TerminalInputFilter follows libvterm 0.1's parser");

namespace {

// The bytes a paste sends between its brackets.
QByteArray pastedBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // In UTF-8 a C0 control or DEL is one byte, and a C1 control (U+0080-U+009F) is 0xC2
    // followed by 0x80-0x9F; no other character uses those bytes. Filtered in place, as the
    // result is never longer: runs of ordinary bytes move in one piece.
    const auto special = [](char c) { return (unsigned char)c < 0x20 || c == 0x7F || (unsigned char)c == 0xC2; };
    char *const data = bytes.data();
    char *const end = data + bytes.size();
    char *read = std::find_if(data, end, special);
    char *write = read;
    // Whether the last byte kept is a CR, so that an LF after it (once the controls between
    // are dropped) ends the same line.
    bool afterReturn = false;
    while (read < end) {
        char *const next = std::find_if(read, end, special);
        if (next > read) {
            std::memmove(write, read, size_t(next - read));
            write += next - read;
            afterReturn = false;
        }
        if (next == end)
            break;
        const unsigned char c = (unsigned char)*next;
        read = next + 1;
        if (c == '\r' || (c == '\n' && !afterReturn)) {
            *write++ = '\r';
            afterReturn = c == '\r';
        } else if (c == '\n') {
            afterReturn = false;
        } else if (c == '\t') {
            *write++ = '\t';
            afterReturn = false;
        } else if (c == 0xC2) {
            if (read < end && (unsigned char)*read >= 0x80 && (unsigned char)*read <= 0x9F) {
                ++read; // a C1 control
            } else {
                *write++ = char(c);
                afterReturn = false;
            }
        }
        // Any other control is dropped.
    }
    bytes.truncate(write - data);
    return bytes;
}

}

struct TerminalCallbacks final : TerminalGrid::Owner {
    explicit TerminalCallbacks(TerminalEmulator &emulator) : t(emulator) {}
    TerminalEmulator &t;

    void scrolledOff(const TerminalLine &row) override
    {
        // A full scrollback hands its oldest line's storage to the new one.
        TerminalLine line;
        if (int(t.scrollback_.size()) >= TerminalEmulator::scrollbackLimit) {
            line = std::move(t.scrollback_.front());
            t.scrollback_.pop_front();
        }
        TerminalGrid::copyLine(row, line, true);
        if (line.cells.capacity() > 2 * line.cells.size() + 16)
            line.cells.shrink_to_fit();
        t.scrollback_.push_back(std::move(line));
        ++t.pushed_;
    }
    bool takeBack(TerminalLine &line) override
    {
        if (t.scrollback_.empty())
            return false;
        line = std::move(t.scrollback_.back());
        t.scrollback_.pop_back();
        --t.pushed_;
        return true;
    }
    void damaged(int first, int last) override { t.damageRows(first, last); }
    void cursorMoved(VTermPos pos, VTermPos old, bool visible) override
    {
        t.damageRows(old.row, old.row);
        t.damageRows(pos.row, pos.row);
        t.cursorRow_ = pos.row;
        t.cursorColumn_ = pos.col;
        t.cursorVisible_ = visible;
    }
    void propertyChanged(VTermProp prop, const VTermValue &value) override
    {
        switch (prop) {
        case VTERM_PROP_CURSORVISIBLE:
            t.cursorVisible_ = value.boolean != 0;
            t.damageRows(t.cursorRow_, t.cursorRow_);
            break;
        case VTERM_PROP_ALTSCREEN:
            t.altScreen_ = value.boolean != 0;
            t.damageRows(0, t.rows_ - 1);
            break;
        case VTERM_PROP_REVERSE:
            t.reverse_ = value.boolean != 0;
            t.damageRows(0, t.rows_ - 1);
            break;
        case VTERM_PROP_MOUSE:
            t.mouseMode_ = value.number;
            break;
        case VTERM_PROP_TITLE: {
            const char *s = value.string ? value.string : "";
            const size_t length = std::min(std::strlen(s), size_t(TerminalEmulator::titleLimitBytes));
            t.title_ = QString::fromUtf8(s, qsizetype(length));
            if (t.titleChanged)
                t.titleChanged(t.title_);
            break;
        }
        default:
            break;
        }
    }
    void rang() override
    {
        if (t.bell)
            t.bell();
    }
    static void output(const char *s, size_t length, void *user)
    {
        TerminalEmulator &t = *static_cast<TerminalEmulator *>(user);
        if (t.output)
            t.output(s, length);
    }
};

TerminalEmulator::TerminalEmulator(int rows, int columns)
    : rows_(std::max(1, rows)), columns_(std::max(minimumColumns, columns)),
      input_([this](const char *data, size_t size) { vterm_input_write(vt_, data, size); },
             [this](const char *data, size_t size) { TerminalCallbacks::output(data, size, this); })
{
    vt_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &TerminalCallbacks::output, this);
    state_ = vterm_obtain_state(vt_);
    callbacks_ = std::make_unique<TerminalCallbacks>(*this);
    grid_ = std::make_unique<TerminalGrid>(state_, rows_, columns_, *callbacks_);
    vterm_state_reset(state_, 1);
    input_.setRepeatLimit(columns_);
}

TerminalEmulator::~TerminalEmulator()
{
    vterm_free(vt_);
}

void TerminalEmulator::write(const char *data, size_t size)
{
    if (size == 0)
        return;
    input_.write(data, size);
    // libvterm reports a restored cursor before bringing it onto a smaller screen, and not after.
    VTermPos cursor;
    vterm_state_get_cursorpos(state_, &cursor);
    if (cursor.row != cursorRow_ || cursor.col != cursorColumn_) {
        damageRows(cursorRow_, cursorRow_);
        damageRows(cursor.row, cursor.row);
        cursorRow_ = cursor.row;
        cursorColumn_ = cursor.col;
    }
}

void TerminalEmulator::resize(int rows, int columns)
{
    rows = std::max(1, rows);
    columns = std::max(minimumColumns, columns);
    if (rows == rows_ && columns == columns_)
        return;
    columns_ = columns;
    input_.setRepeatLimit(columns);
    const bool shorter = rows < rows_;
    // Shrinking pushes the top rows into the scrollback; growing takes them back.
    vterm_set_size(vt_, rows, columns);
    rows_ = rows;
    VTermPos cursor;
    vterm_state_get_cursorpos(state_, &cursor);
    if (shorter || cursor.row < 0 || cursor.row >= rows || cursor.col < 0 || cursor.col >= columns) {
        // libvterm keeps a scroll region that no longer fits (its next scroll moves a negative
        // number of lines) and moves a cursor on a pushed row above the screen: the region is
        // reset, as xterm does, and the cursor put back on the screen.
        const std::string reset = "\x1b[r\x1b[" + std::to_string(std::clamp(cursor.row, 0, rows - 1) + 1) + ';' +
                                  std::to_string(std::clamp(cursor.col, 0, columns - 1) + 1) + 'H';
        input_.interject(reset.data(), reset.size());
        vterm_state_get_cursorpos(state_, &cursor);
    }
    // Rows damaged before (or by libvterm while it resized) may be past the new bottom; the
    // whole new screen is damaged anyway.
    damage_ = {};
    damageRows(0, rows_ - 1);
    cursorRow_ = cursor.row;
    cursorColumn_ = cursor.col;
}

void TerminalEmulator::readLine(int line, TerminalLine &out) const
{
    out.cells.clear();
    out.clusters.clear();
    if (line < 0 || line >= lineCount())
        return;
    if (line < scrollbackSize()) {
        out = scrollback_[size_t(line)];
        return;
    }
    grid_->readRow(line - scrollbackSize(), out);
}

void TerminalEmulator::damageRows(int first, int last)
{
    first = std::max(0, first);
    last = std::min(rows_ - 1, last);
    if (first > last)
        return;
    if (damage_.empty()) {
        damage_ = {first, last};
        return;
    }
    damage_.first = std::min(damage_.first, first);
    damage_.last = std::max(damage_.last, last);
}

TerminalEmulator::Damage TerminalEmulator::takeDamage()
{
    const Damage taken = damage_;
    damage_ = {};
    return taken;
}

void TerminalEmulator::typeCharacter(char32_t c, int modifiers)
{
    vterm_keyboard_unichar(vt_, uint32_t(c), VTermModifier(modifiers));
}

void TerminalEmulator::typeKey(Key key, int modifiers, int functionNumber)
{
    VTermKey k = VTERM_KEY_NONE;
    switch (key) {
    case Key::enter: k = VTERM_KEY_ENTER; break;
    case Key::tab: k = VTERM_KEY_TAB; break;
    case Key::backspace: k = VTERM_KEY_BACKSPACE; break;
    case Key::escape: k = VTERM_KEY_ESCAPE; break;
    case Key::up: k = VTERM_KEY_UP; break;
    case Key::down: k = VTERM_KEY_DOWN; break;
    case Key::left: k = VTERM_KEY_LEFT; break;
    case Key::right: k = VTERM_KEY_RIGHT; break;
    case Key::insert: k = VTERM_KEY_INS; break;
    case Key::deleteKey: k = VTERM_KEY_DEL; break;
    case Key::home: k = VTERM_KEY_HOME; break;
    case Key::end: k = VTERM_KEY_END; break;
    case Key::pageUp: k = VTERM_KEY_PAGEUP; break;
    case Key::pageDown: k = VTERM_KEY_PAGEDOWN; break;
    case Key::function: k = VTermKey(VTERM_KEY_FUNCTION(std::clamp(functionNumber, 1, 12))); break;
    }
    vterm_keyboard_key(vt_, k, VTermModifier(modifiers));
}

void TerminalEmulator::paste(const QString &text)
{
    const QByteArray bytes = pastedBytes(text);
    vterm_keyboard_start_paste(vt_);
    if (output && !bytes.isEmpty())
        output(bytes.constData(), size_t(bytes.size()));
    vterm_keyboard_end_paste(vt_);
}

void TerminalEmulator::mouseButton(MouseButton button, bool pressed, int row, int column, int modifiers)
{
    if (!mouseReported())
        return;
    mouseMove(row, column, modifiers);
    vterm_mouse_button(vt_, int(button), pressed, VTermModifier(modifiers));
}

void TerminalEmulator::mouseMove(int row, int column, int modifiers)
{
    if (mouseReported())
        vterm_mouse_move(vt_, std::clamp(row, 0, rows_ - 1), std::clamp(column, 0, columns_ - 1), VTermModifier(modifiers));
}

bool TerminalEmulator::wheel(int notches, int row, int column, int modifiers, int lines)
{
    if (notches == 0)
        return mouseReported() || altScreen_;
    const int count = std::abs(notches);
    if (mouseReported()) {
        mouseMove(row, column, modifiers);
        // Buttons 4 and 5 are the wheel; they report presses only.
        for (int i = 0; i < count; ++i)
            vterm_mouse_button(vt_, notches > 0 ? 4 : 5, true, VTermModifier(modifiers));
        return true;
    }
    if (!altScreen_)
        return false;
    for (int i = 0; i < count * std::max(1, lines); ++i)
        typeKey(notches > 0 ? Key::up : Key::down);
    return true;
}
