#include "Views/Panel/TerminalView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>

#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/Pty.h"
#include "Platform/PtyReader.h"
#include "Views/Panel/TerminalBoxDrawing.h"

namespace {

constexpr int defaultRows = 10;
constexpr int defaultColumns = 70;

// The keys that move through the scrollback with Shift.
bool scrollbackKey(int key)
{
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

bool isWordCharacter(const QString &text)
{
    return !text.isEmpty() && (text.at(0).isLetterOrNumber() || QStringLiteral("_-./~").contains(text.at(0)));
}

}

TerminalView::TerminalView(QWidget *parent)
    : QAbstractScrollArea(parent), emulator_(defaultRows, defaultColumns)
{
    resize(initialWidth, initialHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    // Programs that track every motion get moves without a button too.
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &TerminalView::frame);

    emulator_.output = [this](const char *data, size_t size) { send(QByteArray(data, qsizetype(size))); };
    emulator_.titleChanged = [this](const QString &title) { Q_EMIT titleChanged(title); };
    // Only noted here: the beep, if any, comes once the output read in this turn is in.
    emulator_.bell = [this] { bellRang_ = true; };
    bellClock = [] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };

    setTerminalFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

TerminalView::~TerminalView()
{
    // The Pty's destructor hangs up a child that still runs.
    stopIO();
}

void TerminalView::setTerminalFont(const QFont &font)
{
    font_ = font;
    font_.setStyleHint(QFont::Monospace);
    font_.setKerning(false);
    boldFont_ = font_;
    boldFont_.setBold(true);
    rawFont_ = QRawFont::fromFont(font_);
    rawBoldFont_ = QRawFont::fromFont(boldFont_);
    QString ascii;
    for (char16_t c = 0x20; c < 0x80; ++c)
        ascii += QChar(c);
    for (auto [raw, table] : {std::pair{&rawFont_, &asciiGlyphs_}, std::pair{&rawBoldFont_, &asciiBoldGlyphs_}}) {
        table->fill(0);
        const QList<quint32> glyphs = raw->isValid() ? raw->glyphIndexesForString(ascii) : QList<quint32>();
        if (glyphs.size() == ascii.size())
            std::copy(glyphs.begin(), glyphs.end(), table->begin());
    }
    const QFontMetrics metrics(font_);
    cellWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    cellHeight_ = std::max(1, metrics.height());
    ascent_ = metrics.ascent();
    verticalScrollBar()->setSingleStep(1);
    updateGeometryOfScreen();
    fullRepaint_ = true;
    viewport()->update();
}

void TerminalView::setColors(const QColor &foreground, const QColor &background, const QColor &caret)
{
    foreground_ = foreground;
    background_ = background;
    caret_ = caret;
    fullRepaint_ = true;
    viewport()->update();
}

pid_t TerminalView::processId() const
{
    return pty_ && !pty_->reaped() ? pty_->pid() : -1;
}

bool TerminalView::startProcess(const QString &executable, const QStringList &arguments,
                                const QStringList &environment, const QString &argumentZero, const QString &folder)
{
    if (pty_)
        return false;
    Pty::Spec spec;
    spec.program = executable;
    spec.arguments = arguments;
    spec.environment = environment;
    spec.argumentZero = argumentZero;
    spec.folder = folder;
    spec.rows = emulator_.rows();
    spec.columns = emulator_.columns();
    QString error;
    pty_ = Pty::start(spec, &error);
    if (!pty_) {
        emulator_.write(QString(L("No se pudo ejecutar %1: %2")).arg(executable, error).toUtf8() + "\r\n");
        scheduleFrame();
        QMetaObject::invokeMethod(this, [this] { Q_EMIT processEnded(-1); }, Qt::QueuedConnection);
        return false;
    }
    running_ = true;
    ptyReader_ = std::make_unique<PtyReader>(pty_->masterFd());
    reader_ = new QSocketNotifier(qintptr(ptyReader_->notifyFd()), QSocketNotifier::Read);
    connect(reader_, &QSocketNotifier::activated, this, &TerminalView::readOutput);
    writer_ = new QSocketNotifier(qintptr(pty_->masterFd()), QSocketNotifier::Write);
    writer_->setEnabled(false);
    connect(writer_, &QSocketNotifier::activated, this, &TerminalView::flushInput);
    flushInput();
    return true;
}

void TerminalView::send(const QByteArray &bytes)
{
    if (!running_ && pty_)
        return;
    pendingInput_ += bytes;
    if (pty_)
        flushInput();
}

void TerminalView::flushInput()
{
    if (!pty_ || pty_->masterFd() < 0) {
        pendingInput_.clear();
        return;
    }
    while (!pendingInput_.isEmpty()) {
        const qint64 n = pty_->write(pendingInput_.constData(), pendingInput_.size());
        if (n <= 0)
            break;
        pendingInput_.remove(0, n);
    }
    if (writer_)
        writer_->setEnabled(!pendingInput_.isEmpty());
}

void TerminalView::readOutput()
{
    if (!ptyReader_)
        return;
    QElapsedTimer timer;
    timer.start();
    qint64 total = 0;
    // A handler of the output (a title, say) may hang the terminal up.
    while (ptyReader_ && total < readBudgetBytes && timer.elapsed() < readBudgetMs) {
        readBuffer_.clear();
        if (ptyReader_->take(readBuffer_, PtyReader::queueLimit) == 0)
            break;
        emulator_.write(readBuffer_);
        total += readBuffer_.size();
    }
    if (total > 0)
        scheduleFrame();
    if (bellRang_)
        ringBell();
    if (ptyReader_ && ptyReader_->ended())
        childEnded();
}

void TerminalView::ringBell()
{
    bellRang_ = false;
    const qint64 now = bellClock();
    if (lastBeep_ && now - *lastBeep_ < bellIntervalMs)
        return;
    lastBeep_ = now;
    Beep::play();
}

void TerminalView::stopIO()
{
    delete reader_;
    reader_ = nullptr;
    ptyReader_.reset(); // joins the reader thread

    delete writer_;
    writer_ = nullptr;
    pendingInput_.clear();
    running_ = false;
}

void TerminalView::childEnded()
{
    stopIO();
    if (const std::optional<int> status = pty_->tryReap()) {
        QMetaObject::invokeMethod(this, [this, s = *status] { Q_EMIT processEnded(s); }, Qt::QueuedConnection);
        return;
    }
    QPointer<TerminalView> self(this);
    pty_->reapInBackground([self](int status) {
        MainQueue::async([self, status] {
            if (self)
                Q_EMIT self->processEnded(status);
        });
    });
}

void TerminalView::hangUp()
{
    stopIO();
    if (pty_)
        pty_->hangUp();
}

bool TerminalView::isRunning() const
{
    return running_;
}

qint64 TerminalView::processID() const
{
    return pty_ ? qint64(pty_->pid()) : -1;
}

// ---- Frames and scrolling.

void TerminalView::scheduleFrame()
{
    if (frameTimer_.isActive())
        return;
    // Output after a quiet spell (the echo of a typed key) is drawn at once; output within a
    // frame of the last one waits for that frame's end.
    const qint64 since = lastFrame_.isValid() ? lastFrame_.elapsed() : qint64(frameMs);
    frameTimer_.start(int(std::clamp<qint64>(frameMs - since, 0, frameMs)));
}

void TerminalView::frame()
{
    if (!isVisible())
        return; // showEvent draws everything again
    lastFrame_.start();
    const TerminalEmulator::Damage damage = emulator_.takeDamage();
    const bool scrolled = emulator_.linesPushed() != pushedAtFrame_;
    pushedAtFrame_ = emulator_.linesPushed();
    syncScrollBar();
    if (fullRepaint_ || scrolled || !following_) {
        fullRepaint_ = true;
        viewport()->update();
    } else if (!damage.empty()) {
        const int offset = emulator_.scrollbackSize() - topLine();
        viewport()->update(QRect(0, (damage.first + offset) * cellHeight_, viewport()->width(),
                                 (damage.last - damage.first + 1) * cellHeight_));
    }
}

qint64 TerminalView::firstAbsolute() const
{
    return emulator_.linesPushed() - emulator_.scrollbackSize();
}

int TerminalView::topLine() const
{
    if (following_)
        return emulator_.scrollbackSize();
    return int(std::clamp<qint64>(topAbsolute_ - firstAbsolute(), 0, emulator_.scrollbackSize()));
}

void TerminalView::scrollTo(int line)
{
    const int top = std::clamp(line, 0, emulator_.scrollbackSize());
    following_ = top == emulator_.scrollbackSize();
    topAbsolute_ = firstAbsolute() + top;
    syncScrollBar();
    fullRepaint_ = true;
    viewport()->update();
}

void TerminalView::syncScrollBar()
{
    syncingScrollBar_ = true;
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, emulator_.scrollbackSize());
    bar->setPageStep(emulator_.rows());
    bar->setValue(topLine());
    syncingScrollBar_ = false;
}

void TerminalView::scrollContentsBy(int, int)
{
    if (syncingScrollBar_)
        return;
    const int value = verticalScrollBar()->value();
    following_ = value >= emulator_.scrollbackSize();
    topAbsolute_ = firstAbsolute() + value;
    fullRepaint_ = true;
    viewport()->update();
}

void TerminalView::updateGeometryOfScreen()
{
    const int columns = std::max(TerminalEmulator::minimumColumns, viewport()->width() / cellWidth_);
    const int rows = std::max(1, viewport()->height() / cellHeight_);
    if (rows == emulator_.rows() && columns == emulator_.columns())
        return;
    emulator_.resize(rows, columns);
    if (pty_)
        pty_->setSize(rows, columns);
    pushedAtFrame_ = emulator_.linesPushed();
    syncScrollBar();
    fullRepaint_ = true;
}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateGeometryOfScreen();
}

void TerminalView::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    updateGeometryOfScreen();
    syncScrollBar();
    fullRepaint_ = true;
    viewport()->update();
}

// ---- Drawing.

QColor TerminalView::resolve(uint32_t color, bool foreground) const
{
    if (color == TerminalCell::defaultColor)
        return foreground ? foreground_ : background_;
    return QColor::fromRgb(QRgb(0xFF000000u | color));
}

void TerminalView::paintLine(QPainter &painter, int line, int y, const TerminalLine &cells)
{
    const qint64 absolute = firstAbsolute() + line;
    std::pair<qint64, int> from{0, 0}, to{0, 0};
    const bool selection = hasSelection();
    if (selection) {
        from = std::min(*anchor_, *head_);
        to = std::max(*anchor_, *head_);
    }
    auto selected = [&](int column) {
        if (!selection)
            return false;
        const std::pair<qint64, int> at{absolute, column};
        return at >= from && at < to;
    };
    const bool screenReverse = emulator_.reverseVideo();
    const QColor selectionBackground = palette().color(QPalette::Highlight);
    const QColor selectionText = palette().color(QPalette::HighlightedText);

    const int count = int(cells.cells.size());
    const int columns = emulator_.columns();
    auto backgroundAt = [&](int column) {
        if (selected(column))
            return selectionBackground;
        if (column >= count)
            return screenReverse ? foreground_ : background_;
        const TerminalCell &cell = cells.cells[size_t(column)];
        const bool reverse = bool(cell.attrs & TerminalCell::reverse) != screenReverse;
        return reverse ? resolve(cell.fg, true) : resolve(cell.bg, false);
    };
    // Backgrounds, in runs of one colour.
    for (int column = 0; column < columns;) {
        const QColor bg = backgroundAt(column);
        int end = column + 1;
        while (end < columns && backgroundAt(end) == bg)
            ++end;
        painter.fillRect(QRect(column * cellWidth_, y, (end - column) * cellWidth_, cellHeight_), bg);
        column = end;
    }
    // The rest of the row past the last column.
    painter.fillRect(QRect(columns * cellWidth_, y, viewport()->width() - columns * cellWidth_, cellHeight_),
                     screenReverse ? foreground_ : background_);

    // Nothing drawn leaves the row: marks stacked on a letter would paint over the rows above
    // and below, as xterm keeps them from doing.
    painter.setClipRect(QRect(0, y, viewport()->width(), cellHeight_));

    // Text: runs of plain ASCII in one style drawn at once, each glyph placed on its cell (the
    // font's own advance is fractional, the grid's is not: text drawn with it drifts off the
    // cells, away from the caret); other characters cell by cell, so that fallback fonts
    // cannot move the grid either. A run's spaces are left out of its glyphs rather than cut
    // it: a line of words in one colour is one run.
    QString run;
    int runStart = 0;
    QColor runColour;
    uint8_t runAttrs = 0;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        const bool bold = runAttrs & TerminalCell::bold;
        const std::array<quint32, 0x60> &table = bold ? asciiBoldGlyphs_ : asciiGlyphs_;
        painter.setPen(runColour);
        glyphs.clear();
        positions.clear();
        bool placed = true;
        for (qsizetype i = 0; i < run.size() && placed; ++i) {
            const char16_t c = run.at(i).unicode();
            if (c == u' ')
                continue;
            const quint32 glyph = table[c - 0x20];
            placed = glyph != 0;
            glyphs.append(glyph);
            positions.append(QPointF(qreal(runStart + i) * cellWidth_, y + ascent_));
        }
        if (placed) {
            if (!glyphs.isEmpty()) {
                QGlyphRun glyphRun;
                glyphRun.setRawFont(bold ? rawBoldFont_ : rawFont_);
                glyphRun.setGlyphIndexes(glyphs);
                glyphRun.setPositions(positions);
                painter.drawGlyphRun(QPointF(), glyphRun);
            }
        } else {
            painter.setFont(bold ? boldFont_ : font_);
            for (qsizetype i = 0; i < run.size(); ++i)
                if (run.at(i) != u' ')
                    painter.drawText(QPointF(qreal(runStart + i) * cellWidth_, y + ascent_), QString(run.at(i)));
        }
        const int width = int(run.size()) * cellWidth_;
        if (runAttrs & TerminalCell::underline)
            painter.drawLine(runStart * cellWidth_, y + ascent_ + 1, runStart * cellWidth_ + width - 1, y + ascent_ + 1);
        if (runAttrs & TerminalCell::strike)
            painter.drawLine(runStart * cellWidth_, y + cellHeight_ / 2, runStart * cellWidth_ + width - 1, y + cellHeight_ / 2);
        run.clear();
    };
    for (int column = 0; column < std::min(count, columns); ++column) {
        const TerminalCell &cell = cells.cells[size_t(column)];
        if (cell.isContinuation())
            continue;
        const bool reverse = bool(cell.attrs & TerminalCell::reverse) != screenReverse;
        QColor colour = reverse ? resolve(cell.bg, false) : resolve(cell.fg, true);
        if (selected(column))
            colour = selectionText;
        const uint8_t attrs = cell.attrs & (TerminalCell::bold | TerminalCell::underline | TerminalCell::strike);
        const bool plain = !(cell.attrs & TerminalCell::cluster) && cell.ch >= 0x20 && cell.ch < 0x7F;
        constexpr uint8_t lines = TerminalCell::underline | TerminalCell::strike;
        if (plain && cell.ch == U' ' && !(attrs & lines)) {
            // Nothing of a space is drawn: it joins the run before it unless that run draws lines.
            if (!run.isEmpty() && !(runAttrs & lines) && runStart + run.size() == column) {
                run += QLatin1Char(' ');
            } else {
                flush();
                runStart = column + 1;
            }
            continue;
        }
        if (!plain || colour != runColour || attrs != runAttrs || runStart + run.size() != column) {
            flush();
            runStart = column;
            runColour = colour;
            runAttrs = attrs;
        }
        if (plain) {
            run += QChar(char16_t(cell.ch));
            continue;
        }
        drawCell(painter, cells, cell, QPoint(column * cellWidth_, y), colour);
        runStart = column + 1;
    }
    flush();
    painter.setClipping(false);
}

void TerminalView::drawCell(QPainter &painter, const TerminalLine &line, const TerminalCell &cell, QPoint at,
                            const QColor &colour)
{
    if (!(cell.attrs & TerminalCell::cluster) &&
        TerminalBoxDrawing::draw(painter, QRect(at, QSize(cellWidth_, cellHeight_)), cell.ch, colour))
        return;
    const QString text = line.text(cell);
    if (text.isEmpty())
        return;
    painter.setFont(cell.attrs & TerminalCell::bold ? boldFont_ : font_);
    painter.setPen(colour);
    painter.drawText(QPointF(at.x(), at.y() + ascent_), text);
}

void TerminalView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int top = topLine();
    const int rows = emulator_.rows();
    TerminalLine cells;
    for (int row = 0; row < rows; ++row) {
        const int y = row * cellHeight_;
        if (y + cellHeight_ <= area.top() || y > area.bottom())
            continue;
        const int line = top + row;
        emulator_.readLine(line, cells);
        paintLine(painter, line, y, cells);
    }
    // Below the last whole row.
    painter.fillRect(QRect(0, rows * cellHeight_, viewport()->width(), viewport()->height() - rows * cellHeight_),
                     background_);

    // The caret: a block while focused, an outline otherwise.
    const int caretLine = emulator_.scrollbackSize() + emulator_.cursorRow();
    if (running_ && emulator_.cursorVisible() && caretLine >= top && caretLine < top + rows) {
        const QRect cell((emulator_.cursorColumn()) * cellWidth_, (caretLine - top) * cellHeight_, cellWidth_,
                         cellHeight_);
        if (hasFocus()) {
            painter.fillRect(cell, caret_);
            emulator_.readLine(caretLine, cells);
            if (emulator_.cursorColumn() < int(cells.cells.size())) {
                TerminalCell under = cells.cells[size_t(emulator_.cursorColumn())];
                under.attrs &= ~TerminalCell::bold;
                painter.setClipRect(QRect(0, cell.top(), viewport()->width(), cellHeight_));
                drawCell(painter, cells, under, cell.topLeft(), background_);
                painter.setClipping(false);
            }
        } else {
            painter.setPen(caret_);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    fullRepaint_ = false;
    Q_EMIT framePainted();
}

// ---- Keys.

bool TerminalView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool control = mods & Qt::ControlModifier;
        const bool shift = mods & Qt::ShiftModifier;
        const bool alt = mods & Qt::AltModifier;
        const bool ours = (control && !shift && !alt) ||
                          (control && shift && !alt && (key->key() == Qt::Key_C || key->key() == Qt::Key_V)) ||
                          (mods == Qt::NoModifier && key->key() == Qt::Key_Escape) ||
                          (mods == Qt::ShiftModifier && scrollbackKey(key->key()));
        if (ours) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool TerminalView::focusNextPrevChild(bool)
{
    return false; // Tab belongs to the shell
}

void TerminalView::typeText(const QString &text)
{
    for (char32_t c : text.toUcs4())
        emulator_.typeCharacter(c);
}

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool control = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    if (control && shift && !alt && event->key() == Qt::Key_C) {
        copy();
        return;
    }
    if (control && shift && !alt && event->key() == Qt::Key_V) {
        paste();
        return;
    }
    // As in xterm: Shift+PageUp/PageDown, Shift+Home/End move through the scrollback, also once
    // the child has ended; the alternate screen has none, and its program gets them.
    if (mods == Qt::ShiftModifier && scrollbackKey(event->key()) && !emulator_.alternateScreen()) {
        const int top = topLine();
        switch (event->key()) {
        case Qt::Key_PageUp: scrollTo(top - emulator_.rows()); break;
        case Qt::Key_PageDown: scrollTo(top + emulator_.rows()); break;
        case Qt::Key_Home: scrollTo(0); break;
        default: scrollTo(emulator_.scrollbackSize()); break;
        }
        return;
    }
    if (!running_) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    int modifiers = 0;
    if (shift)
        modifiers |= TerminalEmulator::shift;
    if (control)
        modifiers |= TerminalEmulator::control;
    if (alt && optionAsMeta_)
        modifiers |= TerminalEmulator::alt;

    using Key = TerminalEmulator::Key;
    std::optional<Key> special;
    int function = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: special = Key::enter; break;
    case Qt::Key_Tab: special = Key::tab; break;
    case Qt::Key_Backtab: special = Key::tab; modifiers |= TerminalEmulator::shift; break;
    case Qt::Key_Backspace: special = Key::backspace; break;
    case Qt::Key_Escape: special = Key::escape; break;
    case Qt::Key_Up: special = Key::up; break;
    case Qt::Key_Down: special = Key::down; break;
    case Qt::Key_Left: special = Key::left; break;
    case Qt::Key_Right: special = Key::right; break;
    case Qt::Key_Insert: special = Key::insert; break;
    case Qt::Key_Delete: special = Key::deleteKey; break;
    case Qt::Key_Home: special = Key::home; break;
    case Qt::Key_End: special = Key::end; break;
    case Qt::Key_PageUp: special = Key::pageUp; break;
    case Qt::Key_PageDown: special = Key::pageDown; break;
    default:
        if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) {
            special = Key::function;
            function = event->key() - Qt::Key_F1 + 1;
        }
        break;
    }

    bool typed = false;
    if (special) {
        emulator_.typeKey(*special, modifiers, function);
        typed = true;
    } else if (control && !alt) {
        // Ctrl with a letter or one of @[\]^_ and space: the control character.
        const int key = event->key();
        char32_t c = 0;
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            c = char32_t(U'a' + (key - Qt::Key_A));
        else if (key == Qt::Key_Space || key == Qt::Key_At || key == Qt::Key_BracketLeft || key == Qt::Key_Backslash ||
                 key == Qt::Key_BracketRight || key == Qt::Key_AsciiCircum || key == Qt::Key_Underscore)
            c = char32_t(key);
        if (c) {
            emulator_.typeCharacter(c, TerminalEmulator::control);
            typed = true;
        }
    }
    if (!typed) {
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F) {
            if (alt && optionAsMeta_) {
                for (char32_t c : text.toUcs4())
                    emulator_.typeCharacter(c, TerminalEmulator::alt);
            } else {
                typeText(text);
            }
            typed = true;
        }
    }
    if (!typed) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (!following_)
        scrollTo(emulator_.scrollbackSize());
    clearSelection();
}

void TerminalView::inputMethodEvent(QInputMethodEvent *event)
{
    if (running_ && !event->commitString().isEmpty())
        typeText(event->commitString());
    event->accept();
}

// ---- Selection, copy and paste.

QPoint TerminalView::cellAt(QPoint position) const
{
    const int row = std::clamp(position.y() / cellHeight_, 0, emulator_.rows() - 1);
    const int column = std::clamp((position.x() + cellWidth_ / 2) / cellWidth_, 0, emulator_.columns());
    return {column, topLine() + row};
}

void TerminalView::select(QPoint from, QPoint to)
{
    anchor_ = std::pair<qint64, int>{firstAbsolute() + from.y(), from.x()};
    head_ = std::pair<qint64, int>{firstAbsolute() + to.y(), to.x()};
    viewport()->update();
    offerPrimarySelection();
}

void TerminalView::offerPrimarySelection()
{
    // As in xterm: what is selected is X11's primary selection, which a middle click pastes.
    QClipboard *clipboard = QApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void TerminalView::clearSelection()
{
    if (!anchor_)
        return;
    anchor_.reset();
    head_.reset();
    viewport()->update();
}

bool TerminalView::hasSelection() const
{
    return anchor_ && head_ && *anchor_ != *head_;
}

QString TerminalView::selectedText() const
{
    if (!hasSelection())
        return {};
    const auto from = std::min(*anchor_, *head_);
    const auto to = std::max(*anchor_, *head_);
    const qint64 first = firstAbsolute();
    QStringList lines;
    TerminalLine cells;
    for (qint64 absolute = std::max(from.first, first); absolute <= to.first; ++absolute) {
        emulator_.readLine(int(absolute - first), cells);
        const int start = absolute == from.first ? from.second : 0;
        const int end = absolute == to.first ? to.second : -1;
        lines.append(cells.text(start, end));
    }
    return lines.join(QLatin1Char('\n'));
}

void TerminalView::copy()
{
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

void TerminalView::paste() { pasteFrom(OutsideData::Source::clipboard); }

void TerminalView::pastePrimarySelection() { pasteFrom(OutsideData::Source::primary); }

void TerminalView::pasteFrom(OutsideData::Source source)
{
    if (!running_)
        return;
    // Read without waiting for the program that holds it; it goes to the shell when it comes.
    OutsideData::readText(source, this, [self = QPointer<TerminalView>(this)](std::optional<QString> text) {
        if (self && text && !text->isEmpty() && self->running_)
            self->emulator_.paste(*text);
    });
}

namespace {

int mouseModifiers(Qt::KeyboardModifiers modifiers)
{
    int out = 0;
    if (modifiers & Qt::ShiftModifier)
        out |= TerminalEmulator::shift;
    if (modifiers & Qt::AltModifier)
        out |= TerminalEmulator::alt;
    if (modifiers & Qt::ControlModifier)
        out |= TerminalEmulator::control;
    return out;
}

}

bool TerminalView::reportsMouse(Qt::KeyboardModifiers modifiers) const
{
    return running_ && following_ && emulator_.mouseReported() && !(modifiers & Qt::ShiftModifier);
}

bool TerminalView::reportButton(QMouseEvent *event, bool pressed)
{
    using Button = TerminalEmulator::MouseButton;
    std::optional<Button> button;
    switch (event->button()) {
    case Qt::LeftButton: button = Button::left; break;
    case Qt::MiddleButton: button = Button::middle; break;
    case Qt::RightButton: button = Button::right; break;
    default: break;
    }
    if (!button)
        return false;
    const QPoint at = event->position().toPoint();
    emulator_.mouseButton(*button, pressed, at.y() / cellHeight_, at.x() / cellWidth_, mouseModifiers(event->modifiers()));
    return true;
}

void TerminalView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (reportsMouse(event->modifiers()) && reportButton(event, true))
        return;
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        pastePrimarySelection();
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint at = cellAt(event->position().toPoint());
    anchor_ = std::pair<qint64, int>{firstAbsolute() + at.y(), at.x()};
    head_ = anchor_;
    selecting_ = true;
    viewport()->update();
}

void TerminalView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release goes to the program also with Shift, so a press it got is never left down.
    if (event->button() == Qt::LeftButton && selecting_)
        offerPrimarySelection();
    if (running_ && emulator_.mouseReported() && reportButton(event, false))
        return;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TerminalView::mouseMoveEvent(QMouseEvent *event)
{
    if (reportsMouse(event->modifiers())) {
        const QPoint at = event->position().toPoint();
        emulator_.mouseMove(at.y() / cellHeight_, at.x() / cellWidth_, mouseModifiers(event->modifiers()));
        if (!selecting_)
            return;
    }
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = cellAt(event->position().toPoint());
    head_ = std::pair<qint64, int>{firstAbsolute() + at.y(), at.x()};
    viewport()->update();
}

void TerminalView::wheelEvent(QWheelEvent *event)
{
    if (!running_ || !following_ || (event->modifiers() & Qt::ShiftModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // 120 units make a notch.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / 120;
    wheelRemainder_ -= notches * 120;
    const QPoint at = event->position().toPoint();
    if (emulator_.wheel(notches, at.y() / cellHeight_, at.x() / cellWidth_, mouseModifiers(event->modifiers()),
                        QApplication::wheelScrollLines())) {
        event->accept();
        return;
    }
    wheelRemainder_ = 0;
    QAbstractScrollArea::wheelEvent(event);
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A program sees the second click as a click.
    if (reportsMouse(event->modifiers()) && reportButton(event, true))
        return;
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the pointer.
    const QPoint at = cellAt(event->position().toPoint() - QPoint(cellWidth_ / 2, 0));
    TerminalLine cells;
    emulator_.readLine(at.y(), cells);
    const int count = int(cells.cells.size());
    if (at.x() >= count || !isWordCharacter(cells.text(cells.cells[size_t(at.x())])))
        return;
    int start = at.x(), end = at.x() + 1;
    while (start > 0 && isWordCharacter(cells.text(cells.cells[size_t(start - 1)])))
        --start;
    while (end < count && isWordCharacter(cells.text(cells.cells[size_t(end)])))
        ++end;
    select(QPoint(start, at.y()), QPoint(end, at.y()));
    selecting_ = false;
}

void TerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button went to the program.
    if (event->reason() == QContextMenuEvent::Mouse && reportsMouse(event->modifiers()))
        return;
    QMenu menu(this);
    QAction *copyAction = menu.addAction(L("Copiar"), this, &TerminalView::copy);
    copyAction->setEnabled(hasSelection());
    QAction *pasteAction = menu.addAction(L("Pegar"), this, &TerminalView::paste);
    // Never the clipboard's text: what another program holds is read only for a paste.
    pasteAction->setEnabled(running_ && OutsideData::mayHoldText(OutsideData::Source::clipboard));
    menu.exec(event->globalPos());
}

void TerminalView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TerminalView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
