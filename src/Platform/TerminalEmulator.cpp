#include "Platform/TerminalEmulator.h"

#include <vterm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

static_assert(VTERM_VERSION_MAJOR == 0 && VTERM_VERSION_MINOR == 1, "TerminalInputFilter follows libvterm 0.1's parser");

namespace {

// A cell that ends a line as if nothing were there: an empty or space cell without a
// background, reverse video or lines.
bool isBlank(const VTermScreenCell &cell)
{
    return (cell.chars[0] == 0 || (cell.chars[0] == ' ' && cell.chars[1] == 0)) && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) &&
           !cell.attrs.reverse && !cell.attrs.underline && !cell.attrs.strike;
}

void appendCodePoint(QString &out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    const char32_t one[1] = {c};
    out += QString::fromUcs4(one, 1);
}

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

QString TerminalLine::text(const TerminalCell &cell) const
{
    QString out;
    if (cell.attrs & TerminalCell::cluster) {
        if (cell.ch < clusters.size())
            for (char32_t c : clusters[cell.ch])
                appendCodePoint(out, c);
        return out;
    }
    if (cell.ch == 0 || cell.ch == TerminalCell::continuation)
        return out;
    appendCodePoint(out, cell.ch);
    return out;
}

QString TerminalLine::text(int from, int to) const
{
    const int end = to < 0 ? int(cells.size()) : std::min(to, int(cells.size()));
    QString out;
    for (int i = std::max(0, from); i < end; ++i) {
        const TerminalCell &cell = cells[size_t(i)];
        if (cell.ch == TerminalCell::continuation && !(cell.attrs & TerminalCell::cluster))
            continue;
        if (cell.ch == 0 && !(cell.attrs & TerminalCell::cluster))
            out += QLatin1Char(' ');
        else
            out += text(cell);
    }
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

struct TerminalCallbacks {
    static TerminalEmulator &self(void *user) { return *static_cast<TerminalEmulator *>(user); }

    static int damage(VTermRect rect, void *user)
    {
        self(user).damageRows(rect.start_row, rect.end_row - 1);
        return 1;
    }
    static int moveCursor(VTermPos pos, VTermPos old, int visible, void *user)
    {
        TerminalEmulator &t = self(user);
        t.damageRows(old.row, old.row);
        t.damageRows(pos.row, pos.row);
        t.cursorRow_ = pos.row;
        t.cursorColumn_ = pos.col;
        t.cursorVisible_ = visible != 0;
        return 1;
    }
    static int setProperty(VTermProp prop, VTermValue *value, void *user)
    {
        TerminalEmulator &t = self(user);
        switch (prop) {
        case VTERM_PROP_CURSORVISIBLE:
            t.cursorVisible_ = value->boolean != 0;
            t.damageRows(t.cursorRow_, t.cursorRow_);
            break;
        case VTERM_PROP_ALTSCREEN:
            t.altScreen_ = value->boolean != 0;
            t.damageRows(0, t.rows_ - 1);
            break;
        case VTERM_PROP_REVERSE:
            t.reverse_ = value->boolean != 0;
            t.damageRows(0, t.rows_ - 1);
            break;
        case VTERM_PROP_MOUSE:
            t.mouseMode_ = value->number;
            break;
        case VTERM_PROP_TITLE: {
            const char *s = value->string ? value->string : "";
            const size_t length = std::min(std::strlen(s), size_t(TerminalEmulator::titleLimitBytes));
            t.title_ = QString::fromUtf8(s, qsizetype(length));
            if (t.titleChanged)
                t.titleChanged(t.title_);
            break;
        }
        default:
            break;
        }
        return 1;
    }
    static int bell(void *user)
    {
        TerminalEmulator &t = self(user);
        if (t.bell)
            t.bell();
        return 1;
    }
    static int pushLine(int columns, const VTermScreenCell *cells, void *user)
    {
        TerminalEmulator &t = self(user);
        // Trailing blanks are found on libvterm's cells, so only the written part is converted.
        int used = columns;
        while (used > 0 && isBlank(cells[used - 1]))
            --used;
        // A full scrollback hands its oldest line's storage to the new one.
        TerminalLine line;
        if (int(t.scrollback_.size()) >= TerminalEmulator::scrollbackLimit) {
            line = std::move(t.scrollback_.front());
            t.scrollback_.pop_front();
            line.clusters.clear();
            if (line.cells.capacity() > 2 * size_t(used) + 16)
                line.cells = {};
        }
        line.cells.resize(size_t(used));
        for (int i = 0; i < used; ++i)
            t.convert(&cells[i], line.cells[size_t(i)], line.clusters);
        t.scrollback_.push_back(std::move(line));
        ++t.pushed_;
        return 1;
    }
    static int popLine(int columns, VTermScreenCell *cells, void *user)
    {
        TerminalEmulator &t = self(user);
        if (t.scrollback_.empty())
            return 0;
        const TerminalLine line = std::move(t.scrollback_.back());
        t.scrollback_.pop_back();
        --t.pushed_;
        VTermColor fg, bg;
        vterm_state_get_default_colors(t.state_, &fg, &bg);
        for (int i = 0; i < columns; ++i) {
            VTermScreenCell &out = cells[i];
            std::memset(&out, 0, sizeof out);
            out.width = 1;
            out.fg = fg;
            out.bg = bg;
            if (size_t(i) >= line.cells.size())
                continue;
            const TerminalCell &in = line.cells[size_t(i)];
            // libvterm writes a wide character's second half itself, also past the edge of a
            // now narrower screen: a cut one becomes a blank, as does a stray second half.
            if (in.ch == TerminalCell::continuation && !(in.attrs & TerminalCell::cluster))
                continue;
            if (i + in.width > columns)
                continue;
            if (in.attrs & TerminalCell::cluster) {
                const std::u32string &cluster = line.clusters[in.ch];
                for (size_t k = 0; k < cluster.size() && k < VTERM_MAX_CHARS_PER_CELL; ++k)
                    out.chars[k] = uint32_t(cluster[k]);
            } else {
                out.chars[0] = uint32_t(in.ch);
            }
            out.width = char(in.width);
            out.attrs.bold = (in.attrs & TerminalCell::bold) != 0;
            out.attrs.italic = (in.attrs & TerminalCell::italic) != 0;
            out.attrs.underline = (in.attrs & TerminalCell::underline) ? VTERM_UNDERLINE_SINGLE : 0;
            out.attrs.reverse = (in.attrs & TerminalCell::reverse) != 0;
            out.attrs.strike = (in.attrs & TerminalCell::strike) != 0;
            if (in.fg != TerminalCell::defaultColor)
                vterm_color_rgb(&out.fg, uint8_t(in.fg >> 16), uint8_t(in.fg >> 8), uint8_t(in.fg));
            if (in.bg != TerminalCell::defaultColor)
                vterm_color_rgb(&out.bg, uint8_t(in.bg >> 16), uint8_t(in.bg >> 8), uint8_t(in.bg));
        }
        return 1;
    }
    static void output(const char *s, size_t length, void *user)
    {
        TerminalEmulator &t = self(user);
        if (t.output)
            t.output(s, length);
    }
};

namespace {
const VTermScreenCallbacks screenCallbacks = {
    &TerminalCallbacks::damage,
    nullptr, // moves are redrawn as damage
    &TerminalCallbacks::moveCursor,
    &TerminalCallbacks::setProperty,
    &TerminalCallbacks::bell,
    nullptr,
    &TerminalCallbacks::pushLine,
    &TerminalCallbacks::popLine,
};
}

TerminalEmulator::TerminalEmulator(int rows, int columns)
    : rows_(std::max(1, rows)), columns_(std::max(minimumColumns, columns)),
      input_([this](const char *data, size_t size) { vterm_input_write(vt_, data, size); },
             [this](const char *data, size_t size) { TerminalCallbacks::output(data, size, this); })
{
    vt_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &TerminalCallbacks::output, this);
    state_ = vterm_obtain_state(vt_);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_set_callbacks(screen_, &screenCallbacks, this);
    vterm_screen_set_damage_merge(screen_, VTERM_DAMAGE_SCROLL);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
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
    vterm_screen_flush_damage(screen_);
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
    vterm_screen_flush_damage(screen_);
    // Rows damaged before (or by libvterm while it resized) may be past the new bottom; the
    // whole new screen is damaged anyway.
    damage_ = {};
    damageRows(0, rows_ - 1);
    cursorRow_ = cursor.row;
    cursorColumn_ = cursor.col;
}

void TerminalEmulator::convert(const void *vtermCell, TerminalCell &cell, std::vector<std::u32string> &clusters) const
{
    const VTermScreenCell &in = *static_cast<const VTermScreenCell *>(vtermCell);
    cell = TerminalCell{};
    if (in.chars[0] == uint32_t(-1)) {
        cell.ch = TerminalCell::continuation;
    } else if (in.chars[0] != 0 && in.chars[1] != 0) {
        std::u32string cluster;
        for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && in.chars[k]; ++k)
            cluster += char32_t(in.chars[k]);
        cell.ch = char32_t(clusters.size());
        cell.attrs |= TerminalCell::cluster;
        clusters.push_back(std::move(cluster));
    } else {
        cell.ch = char32_t(in.chars[0]);
    }
    cell.width = uint8_t(std::max(1, int(in.width)));
    if (in.attrs.bold)
        cell.attrs |= TerminalCell::bold;
    if (in.attrs.italic)
        cell.attrs |= TerminalCell::italic;
    if (in.attrs.underline)
        cell.attrs |= TerminalCell::underline;
    if (in.attrs.reverse)
        cell.attrs |= TerminalCell::reverse;
    if (in.attrs.strike)
        cell.attrs |= TerminalCell::strike;
    auto rgb = [this](VTermColor color) {
        vterm_screen_convert_color_to_rgb(screen_, &color);
        return (uint32_t(color.rgb.red) << 16) | (uint32_t(color.rgb.green) << 8) | uint32_t(color.rgb.blue);
    };
    if (!VTERM_COLOR_IS_DEFAULT_FG(&in.fg))
        cell.fg = rgb(in.fg);
    if (!VTERM_COLOR_IS_DEFAULT_BG(&in.bg))
        cell.bg = rgb(in.bg);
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
    const int row = line - scrollbackSize();
    out.cells.resize(size_t(columns_));
    VTermScreenCell cell;
    for (int col = 0; col < columns_; ++col) {
        vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
        convert(&cell, out.cells[size_t(col)], out.clusters);
    }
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
