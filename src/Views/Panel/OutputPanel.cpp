/*
 * Shows the workspace's log as a list without keeping a copy of it: the model holds a row count
 * and the running number of its first line, and reads each text from the workspace when asked. A
 * logged line starts a short timer, and the sync it leads to turns the difference between the
 * model's numbers and the log's into row removals and insertions, then signals the view. The view
 * measures whether it stands at the end before rows change and scrolls after the signal. Opening a
 * row hands its message to the jump, which tries the open documents before the disk.
 */
#include "Views/Panel/OutputPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "Editor/EditorDocument.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Views/Shared/ListOpening.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

constexpr int padding = 8;
constexpr int gap = 8;

QFont outputFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    return font;
}

// A row: the time in the tertiary colour, then the message, red for an error.
class OutputDelegate : public QStyledItemDelegate
{
public:
    explicit OutputDelegate(QObject *parent) : QStyledItemDelegate(parent), font_(outputFont())
    {
        const QFontMetrics metrics(font_);
        // Digits share one width in a fixed font, so one measurement fits all times and the
        // messages line up in a column.
        timeWidth_ = metrics.horizontalAdvance(QStringLiteral("00:00:00"));
        height_ = metrics.height() + 1;
    }

    // Depends on the font alone, never on the row, as setUniformItemSizes needs.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {100, height_}; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        const QPalette &palette = option.palette;
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, ViewStyle::withOpacity(ViewStyle::accent(palette), 0.25));
        painter->setFont(font_);
        const QRect r = option.rect.adjusted(padding, 0, -padding, 0);
        painter->setPen(ViewStyle::tertiary(palette));
        painter->drawText(QRect(r.left(), r.top(), timeWidth_, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(OutputModel::TimeRole).toString());
        // What the time leaves over: in a row 400 wide with a time 56 wide, the message starts at
        // 8 + 56 + 8 = 72 and has 400 - 16 - 56 - 8 = 320 to itself.
        const QRect text(r.left() + timeWidth_ + gap, r.top(), r.width() - timeWidth_ - gap, r.height());
        painter->setPen(index.data(OutputModel::ErrorRole).toBool() ? ViewStyle::named(ViewStyle::Named::red, palette)
                                                                     : ViewStyle::primary(palette));
        // A huge line is drawn elided, never laid out whole; the names and the programs' words
        // in it are drawn literally (a tab is only spacing).
        QString message = index.data().toString();
        if (message.size() > 4096)
            message.truncate(4096);
        message.replace(QLatin1Char('\t'), QLatin1Char(' '));
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(LiteralText::messageLine(message), Qt::ElideRight, text.width()));
        painter->restore();
    }

private:
    QFont font_;
    int timeWidth_ = 60;
    int height_ = 16;
};

}

// ---- Model.

OutputModel::OutputModel(Workspace &workspace, QObject *parent) : QAbstractListModel(parent), workspace_(workspace)
{
    rows_ = int(workspace_.output().size());
    first_ = workspace_.outputLinesLogged() - rows_;
    frame_.setSingleShot(true);
    frame_.setInterval(frameMs);
    connect(&frame_, &QTimer::timeout, this, &OutputModel::sync);
    // A running timer is left alone: restarting it on each line would put the sync off for as long
    // as a busy log keeps writing.
    connect(&workspace_, &Workspace::outputChanged, this, [this] {
        if (!frame_.isActive())
            frame_.start();
    });
}

int OutputModel::rowCount(const QModelIndex &parent) const
{
    // The count last announced to the view, not the log's present size, which may already differ;
    // the two meet in sync().
    return parent.isValid() ? 0 : rows_;
}

QVariant OutputModel::data(const QModelIndex &index, int role) const
{
    // Rows are read through the logged-line numbers, so they stay right between syncs.
    const auto &output = workspace_.output();
    const qint64 at = first_ + index.row() - (workspace_.outputLinesLogged() - qint64(output.size()));
    if (!index.isValid() || at < 0 || at >= qint64(output.size()))
        return {};
    const OutputLine &line = output[size_t(at)];
    switch (role) {
    case Qt::DisplayRole: return line.text;
    case ErrorRole: return line.isError;
    case TimeRole: {
        static const QString format = QStringLiteral("HH:mm:ss");
        return line.date.toString(format);
    }
    default: return {};
    }
}

void OutputModel::sync()
{
    // A direct call makes the pending one needless.
    frame_.stop();
    const qint64 logged = workspace_.outputLinesLogged();
    const int size = int(workspace_.output().size());
    const qint64 firstNow = logged - size;
    const qint64 dropped = firstNow - first_;
    const int before = rows_;
    bool changed = false;
    if (dropped > 0 && dropped >= rows_) {
        // Everything shown is gone (cleared, or more than a whole log in one frame).
        if (rows_ > 0) {
            beginResetModel();
            rows_ = size;
            first_ = firstNow;
            endResetModel();
            // None of the rows shown before is left, so any non-empty log counts as changed and
            // sends the view to the end, even if the number of rows is the same.
            Q_EMIT synced(size > 0);
            return;
        }
        // There were no rows to remove; only the numbering moves on, and the insertion below adds
        // what the log holds.
        first_ = firstNow;
    } else if (dropped > 0) {
        beginRemoveRows({}, 0, int(dropped) - 1);
        rows_ -= int(dropped);
        first_ = firstNow;
        endRemoveRows();
        changed = true;
    }
    const int added = size - rows_;
    if (added > 0) {
        beginInsertRows({}, rows_, size - 1);
        rows_ = size;
        first_ = firstNow;
        endInsertRows();
        changed = true;
    }
    if (changed)
        Q_EMIT synced(rows_ != before);
}

// ---- View.

OutputPanel::OutputPanel(Workspace &workspace, QWidget *parent) : QListView(parent), workspace_(workspace)
{
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, padding, 0, padding);
    setBackgroundRole(QPalette::Base);
    model_ = new OutputModel(workspace_, this);
    setModel(model_);
    setItemDelegate(new OutputDelegate(this));

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { atBottom_ = value >= verticalScrollBar()->maximum(); });
    // Measured again here because the bar's maximum can change, as on a resize, without its value
    // changing, and then valueChanged says nothing.
    connect(model_, &OutputModel::rowsAboutToBeInserted, this,
            [this] { atBottom_ = verticalScrollBar()->value() >= verticalScrollBar()->maximum(); });
    connect(model_, &OutputModel::rowsAboutToBeRemoved, this,
            [this] { atBottom_ = verticalScrollBar()->value() >= verticalScrollBar()->maximum(); });
    connect(model_, &OutputModel::synced, this, [this](bool countChanged) {
        // A new line shows the end; at the cap (as many rows as before) only a view that was
        // at the end follows it.
        if (countChanged || atBottom_)
            scrollToBottom();
    });
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        ListOpening::opening(this);
        jump(workspace_, index.data().toString());
    });
    ListOpening::install(this, workspace_, [this] {
        if (const QModelIndex index = currentIndex(); index.isValid()) {
            ListOpening::opening(this);
            jump(workspace_, index.data().toString());
        }
    });
    scrollToBottom();
}

void OutputPanel::jump(Workspace &workspace, const QString &text)
{
    static const QRegularExpression quoted(QStringLiteral("^\\x{2068}([^\\x{2066}-\\x{2069}]*)\\x{2069}:(\\d+)"));
    // The shortest name followed by a colon and digits: "a.cpp:42:7: error" gives a.cpp and 42,
    // and in "C:/a.cpp:42" the first colon is passed over since no digit follows it.
    static const QRegularExpression pattern(QStringLiteral("^(.+?):(\\d+)"));
    if (!quoted.isValid() || !pattern.isValid())
        return;
    QRegularExpressionMatch match = quoted.match(text);
    const bool isQuoted = match.hasMatch();
    if (!isQuoted)
        match = pattern.match(text);
    if (!match.hasMatch())
        return;
    bool ok = false;
    // Fails on a number too large for 64 bits, and the text then opens nothing.
    const qint64 number = match.captured(2).toLongLong(&ok);
    if (!ok)
        return;
    const QString name = match.captured(1);
    // Messages count lines from 1, the editor from 0.
    const qint64 line = number - 1;
    // A quoted name was altered for display, so the candidate goes through the same change before
    // the two are compared.
    const auto names = [&name, isQuoted](const QString &candidate) {
        return (isQuoted ? LiteralText::line(candidate) : candidate) == name;
    };
    // The first match wins when several documents share a title.
    for (const auto &document : workspace.documents()) {
        const std::optional<QString> path = document->fileURL();
        if (!names(document->title()) && (!path || !names(*path)))
            continue;
        workspace.activate(document);
        // The workspace may be gone when the queued block runs; the active editor is looked up
        // then too, not now.
        QPointer<Workspace> ws(&workspace);
        MainQueue::async([ws, line] {
            if (!ws)
                return;
            if (auto *navigation = dynamic_cast<EditorNavigation *>(ws->activeEditor()))
                navigation->goToLine(line, 0);
        });
        return;
    }
    // A quoted name is as shown, which may not be the file's own.
    if (!isQuoted && QFileInfo(name).isFile())
        workspace.open(QFileInfo(name).absoluteFilePath(), line, 0, nullptr, true);
}

QString OutputPanel::selectedMessages() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // The selection model promises no order, so the rows are sorted to copy the messages as they
    // were logged.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex &row : rows)
        lines.append(row.data().toString());
    return lines.join(QLatin1Char('\n'));
}

void OutputPanel::copy()
{
    // With nothing selected the clipboard keeps its contents.
    if (selectionModel()->hasSelection())
        QApplication::clipboard()->setText(selectedMessages());
}

void OutputPanel::keyPressEvent(QKeyEvent *event)
{
    // Taken before the base class, whose own copy puts just the current item on the clipboard.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    QListView::keyPressEvent(event);
}

void OutputPanel::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(L("Copiar"), this, &OutputPanel::copy)->setEnabled(selectionModel()->hasSelection());
    // Blocks until the menu closes while the log goes on syncing, so the copy takes the rows
    // selected at the moment it is chosen.
    menu.exec(event->globalPos());
}

void OutputPanel::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    // The delegate reads its colours from the palette at each paint, so a repaint is enough.
    if (event->type() == QEvent::PaletteChange)
        viewport()->update();
}
