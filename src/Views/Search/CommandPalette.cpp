#include "Views/Search/CommandPalette.h"

#include <QAbstractListModel>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QVBoxLayout>

#include <atomic>

#include "Editor/BaseTextView.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/SerialQueue.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/FileIcon.h"
#include "Views/Shared/PlainText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/WindowServices.h"
#include "Workspace/WorkspaceFiles.h"

// The rows as a list model; the delegate reads the items themselves.
class PaletteRowModel : public QAbstractListModel
{
public:
    explicit PaletteRowModel(const std::vector<PaletteItem> &rows, QObject *parent) : QAbstractListModel(parent), rows_(rows) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= rows_.size())
            return {};
        const PaletteItem &item = rows_[size_t(index.row())];
        if (role == Qt::DisplayRole)
            return LiteralText::line(item.title);
        if (role == Qt::ToolTipRole)
            return plainToolTip(item.subtitle);
        return {};
    }
    const PaletteItem &item(int row) const { return rows_[size_t(row)]; }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<PaletteItem> &rows_;
};

namespace {

std::atomic<quint64> openings{0};

class PaletteRowDelegate : public QStyledItemDelegate
{
public:
    PaletteRowDelegate(const CommandPalette &palette, const PaletteRowModel &model, QObject *parent)
        : QStyledItemDelegate(parent), palette_(palette), model_(model)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {CommandPalette::panelWidth - 12, CommandPalette::rowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaletteItem &item = model_.item(index.row());
        const QPalette &pal = option.palette;
        const bool highlighted = index.row() == palette_.selected();
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing);
        if (highlighted) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(option.rect), 6, 6);
            painter->fillPath(shape, ViewStyle::accent(pal));
        }
        const QColor white(Qt::white);
        const QColor primary = highlighted ? white : ViewStyle::primary(pal);
        const QColor secondary = highlighted ? ViewStyle::withOpacity(white, 0.8) : ViewStyle::secondary(pal);
        const QColor shortcutColor = highlighted ? ViewStyle::withOpacity(white, 0.9) : ViewStyle::secondary(pal);

        QRect content = option.rect.adjusted(12, 6, -12, -6);
        const int iconSize = 18;
        const QPixmap icon = SymbolImage::pixmap(item.icon, highlighted ? white : ViewStyle::secondary(pal), iconSize,
                                                 painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
        const QRect iconRect(content.left(), content.center().y() - iconSize / 2 + 1, iconSize, iconSize);
        painter->drawPixmap(iconRect, icon);
        content.setLeft(iconRect.right() + 1 + 10);

        if (!item.shortcut.isEmpty()) {
            QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            mono.setPixelSize(ViewStyle::pixelSize(ViewStyle::TextStyle::caption));
            painter->setFont(mono);
            painter->setPen(shortcutColor);
            const int width = QFontMetrics(mono).horizontalAdvance(item.shortcut);
            painter->drawText(QRect(content.right() - width, content.top(), width, content.height()),
                              Qt::AlignVCenter | Qt::AlignRight, item.shortcut);
            content.setRight(content.right() - width - 10);
        }

        const QFont titleFont = ViewStyle::font(ViewStyle::TextStyle::body);
        const QFont captionFont = ViewStyle::font(ViewStyle::TextStyle::caption);
        const QFontMetrics titleMetrics(titleFont), captionMetrics(captionFont);
        const int titleHeight = titleMetrics.height();
        const int captionHeight = item.subtitle.isEmpty() ? 0 : captionMetrics.height() + 1;
        const int top = content.top() + (content.height() - titleHeight - captionHeight) / 2;
        painter->setFont(titleFont);
        painter->setPen(primary);
        // Names and paths from the project, drawn literally.
        painter->drawText(QRect(content.left(), top, content.width(), titleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                          DenseRowDelegate::oneLine(item.title, titleMetrics, content.width()));
        if (!item.subtitle.isEmpty()) {
            painter->setFont(captionFont);
            painter->setPen(secondary);
            // The end of a long path stays visible.
            painter->drawText(QRect(content.left(), top + titleHeight + 1, content.width(), captionMetrics.height()),
                              Qt::AlignVCenter | Qt::AlignLeft,
                              DenseRowDelegate::oneLine(item.subtitle, captionMetrics, content.width(), Qt::ElideLeft));
        }
        painter->restore();
    }

private:
    const CommandPalette &palette_;
    const PaletteRowModel &model_;
};

// The text view of a pane editor: the editor's widget or a child of it.
BaseTextView *textViewOf(PaneEditor &editor)
{
    QWidget *widget = editor.widget();
    if (!widget)
        return nullptr;
    if (auto *view = qobject_cast<BaseTextView *>(widget))
        return view;
    return widget->findChild<BaseTextView *>();
}

// Puts the caret at `column` of a 0-based line (both clamped) and shows it.
void goToLine(PaneEditor &editor, qint64 line, qint64 column)
{
    if (auto *navigation = dynamic_cast<EditorNavigation *>(&editor)) {
        navigation->goToLine(line, column);
        return;
    }
    EditorDocument *doc = editor.document();
    BaseTextView *view = textViewOf(editor);
    if (!doc || !view)
        return;
    const LineIndex &lines = doc->lines();
    const qint64 index = std::clamp<qint64>(line, 0, lines.count() - 1);
    const qint64 start = lines.start(index);
    const qint64 end = index + 1 < lines.count() ? lines.start(index + 1) - 1 : view->textStorage()->length();
    const TextRange caret(start + std::clamp<qint64>(column, 0, end - start), 0);
    view->setSelectedRange(caret);
    view->scrollRangeToVisible(caret);
    editor.focusTextView();
}

// Selects `length` units from `location` (clamped to the text) and shows them.
void reveal(PaneEditor &editor, qint64 location, qint64 length)
{
    BaseTextView *view = textViewOf(editor);
    if (!view)
        return;
    const qint64 textLength = view->textStorage()->length();
    location = std::clamp<qint64>(location, 0, textLength);
    const TextRange range(location, std::clamp<qint64>(length, 0, textLength - location));
    // The editor's own navigation unfolds what hides the line and scrolls it into place.
    if (auto *navigation = dynamic_cast<EditorNavigation *>(&editor)) {
        if (EditorDocument *doc = editor.document()) {
            const qint64 line = doc->lines().line(location);
            navigation->goToLine(line, location - doc->lines().start(line));
        }
    }
    view->setSelectedRange(range);
    view->scrollRangeToVisible(range);
}

}

CommandPalette::CommandPalette(Workspace &workspace, PaletteMode mode, const std::vector<AppCommand> &commands,
                               QWidget *parent)
    : QFrame(parent), workspace_(workspace), mode_(mode), commands_(commands), opening_(++openings)
{
    // The panel takes the keyboard from this editor; its rows act on it and it gets the
    // keyboard back, whatever the focus met on its way.
    originPane_ = workspace_.activePane().id();
    if (const auto doc = workspace_.activeDocument())
        originDocument_ = doc->id();
    keyboardOrigin_ = KeyboardReturn::current(workspace_);
    setObjectName(QStringLiteral("commandPalette"));
    setFixedWidth(panelWidth);
    setAttribute(Qt::WA_StyledBackground, false);
    // Its shadow is the window's (PanelShadow), drawn once for its size: an effect on the panel
    // would blur it again at each key typed.

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(12, 12, 12, 12);
    fieldRow->setSpacing(8);
    icon_ = new QLabel(this);
    icon_->setFixedSize(18, 18);
    fieldRow->addWidget(icon_);
    field_ = new QLineEdit(this);
    field_->setFrame(false);
    field_->setFont(ViewStyle::systemFont(15));
    field_->setPlaceholderText(placeholder(mode));
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    field_->installEventFilter(this);
    fieldRow->addWidget(field_, 1);
    column->addLayout(fieldRow);

    divider_ = new QFrame(this);
    divider_->setFixedHeight(1);
    divider_->setAutoFillBackground(true);
    column->addWidget(divider_);

    list_ = new QListView(this);
    model_ = new PaletteRowModel(rows_, this);
    list_->setModel(model_);
    list_->setItemDelegate(new PaletteRowDelegate(*this, *model_, list_));
    list_->setUniformItemSizes(true);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSpacing(0);
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; padding: 6px; }"));
    column->addWidget(list_);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        setSelected(index.row());
        run();
    });

    empty_ = new QLabel(this);
    empty_->setContentsMargins(14, 14, 14, 14);
    empty_->setWordWrap(true);
    column->addWidget(empty_);

    connect(field_, &QLineEdit::textChanged, this, [this] {
        selected_ = 0;
        rebuild();
    });
    // The open documents' rows are read again only after these.
    const auto documentsChanged = [this] {
        documents_.reset();
        rebuild();
    };
    for (auto signal : {&Workspace::changed, &Workspace::documentsChanged})
        connect(&workspace_, signal, this, documentsChanged);
    connect(&workspace_, &Workspace::documentRetitled, this, documentsChanged);
    for (auto signal : {&Workspace::projectFoldersChanged, &Workspace::activePaneIDChanged})
        connect(&workspace_, signal, this, &CommandPalette::rebuild);

    const QPalette pal = palette();
    icon_->setPixmap(SymbolImage::pixmap(modeIcon(mode), ViewStyle::secondary(pal), 18, devicePixelRatioF()));
    QPalette dividerPalette = divider_->palette();
    dividerPalette.setColor(QPalette::Window, ViewStyle::separator(pal));
    divider_->setPalette(dividerPalette);
    ViewStyle::setSecondaryTextColor(empty_);

    rebuild();
}

CommandPalette::~CommandPalette() = default;

void CommandPalette::install(WindowServices &services, const std::vector<AppCommand> &commands)
{
    services.makeCommandPalette = [&commands](Workspace &workspace, PaletteMode mode) -> QWidget * {
        return new CommandPalette(workspace, mode, commands);
    };
}

QString CommandPalette::placeholder(PaletteMode mode)
{
    switch (mode) {
    case PaletteMode::commands: return L("Escribí un comando…  (Tip: «>» no hace falta)");
    case PaletteMode::files: return L("Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)");
    case PaletteMode::symbols: return L("Ir a una función, clase o sección…");
    }
    return {};
}

QString CommandPalette::modeIcon(PaletteMode mode)
{
    switch (mode) {
    case PaletteMode::commands: return QStringLiteral("command");
    case PaletteMode::files: return QStringLiteral("doc.text.magnifyingglass");
    case PaletteMode::symbols: return QStringLiteral("list.bullet.indent");
    }
    return {};
}

PaletteSource CommandPalette::source() const
{
    PaletteSource s;
    if (wantsDocuments()) {
        if (!documents_) {
            const auto &open = workspace_.documents();
            documents_.emplace();
            documents_->reserve(open.size());
            for (const auto &doc : open)
                documents_->push_back({doc->id(), doc->title(), doc->pathDescription(), doc->fileURL()});
        }
        s.documents = *documents_;
    }
    s.projectFolders = workspace_.projectFolders();
    if (wantsSymbols()) {
        const auto active = originDocument();
        if (active && symbolsKey_ == SymbolsKey{active->id(), active->editVersion(), &active->language()})
            s.symbols = symbols_;
    }
    s.commands = &commands_;
    s.fileIcon = [](const QString &name) { return FileIcon::symbol(name, false).symbol; };
    QPointer<Workspace> ws(&workspace_);
    s.activate = [ws](const QUuid &id) {
        if (!ws)
            return;
        if (auto doc = ws->document(id))
            ws->activate(doc);
    };
    s.open = [ws](const QString &path) {
        if (ws)
            ws->openSoon(path);
    };
    const QUuid pane = originPane_, document = originDocument_;
    s.reveal = [ws, pane, document](qint64 location, qint64 length) {
        if (PaneEditor *editor = ws ? ws->cachedEditor(document, pane) : nullptr)
            reveal(*editor, location, length);
    };
    s.goToLine = [ws, pane, document](qint64 line) {
        if (PaneEditor *editor = ws ? ws->cachedEditor(document, pane) : nullptr)
            goToLine(*editor, line, 0);
    };
    return s;
}

bool CommandPalette::wantsSymbols() const
{
    // Symbols are read only when the list can show them.
    const QString text = field_->text();
    return mode_ == PaletteMode::symbols
           || (mode_ == PaletteMode::files && (text.startsWith(QLatin1Char('@')) || text.startsWith(QLatin1String(">@"))));
}

bool CommandPalette::wantsDocuments() const
{
    const QString text = field_->text();
    return mode_ == PaletteMode::files && !text.startsWith(QLatin1Char('>')) && !text.startsWith(QLatin1Char('@'));
}

std::shared_ptr<EditorDocument> CommandPalette::originDocument() const
{
    Pane *pane = workspace_.pane(originPane_);
    return pane && pane->tabs().contains(originDocument_) ? workspace_.document(originDocument_) : nullptr;
}

void CommandPalette::loadSymbols()
{
    const auto doc = originDocument();
    if (!doc)
        return;
    const SymbolsKey key{doc->id(), doc->editVersion(), &doc->language()};
    if (key == symbolsKey_)
        return; // shown, or on its way
    symbolsKey_ = key;
    symbols_.reset();
    disconnect(symbolsWatch_);
    if (auto list = doc->currentSymbols()) {
        foldSymbols(key, std::move(list));
        return;
    }
    // The document reads the list on a worker (one read, shared with the function list).
    symbolsWatch_ = connect(doc.get(), &EditorDocument::symbolsRead, this,
                            [this, key](const std::shared_ptr<const DocSymbols> &list, qint64 version,
                                        const Language *language) {
                                if (SymbolsKey{key.document, version, language} == symbolsKey_)
                                    foldSymbols(symbolsKey_, list);
                            });
    doc->readSymbols();
}

void CommandPalette::foldSymbols(const SymbolsKey &key, std::shared_ptr<const DocSymbols> list)
{
    QThreadPool::globalInstance()->start([self = QPointer<CommandPalette>(this), key, list = std::move(list)]() mutable {
        auto symbols = std::make_shared<const PaletteSymbols>(std::move(list));
        MainQueue::async([self, key, symbols = std::move(symbols)]() mutable {
            if (self)
                self->deliverSymbols(key, std::move(symbols));
        });
    });
}

void CommandPalette::deliverSymbols(const SymbolsKey &key, std::shared_ptr<const PaletteSymbols> symbols)
{
    if (key != symbolsKey_)
        return; // another document or an older text: its own read is on its way
    symbols_ = std::move(symbols);
    rebuild();
}

void CommandPalette::rebuild()
{
    const quint64 asked = ++rowsAsked_;
    if (!wantsSymbols()) {
        showRows(PaletteItems::items(mode_, field_->text(), files_, source()));
        return;
    }
    loadSymbols();
    PaletteSource from = source();
    if (!from.symbols || from.symbols->symbols().size() < symbolsOnWorker) {
        showRows(PaletteItems::items(mode_, field_->text(), files_, from));
        return;
    }
    // A walk of millions of names would hold the window for each key: the rows come from a
    // worker, only the newest filter's (a filter already overtaken is not walked at all).
    static SerialQueue queue(QStringLiteral("zudezar.palette"));
    newestRows_->store(asked);
    queue.async([self = QPointer<CommandPalette>(this), asked, newest = newestRows_, mode = mode_, text = field_->text(),
                 from = std::move(from)] {
        if (newest->load() != asked)
            return;
        auto rows = std::make_shared<std::vector<PaletteItem>>(PaletteItems::items(mode, text, PaletteFiles(), from));
        MainQueue::async([self, asked, rows] {
            if (self && self->rowsAsked_ == asked)
                self->showRows(std::move(*rows));
        });
    });
}

void CommandPalette::showRows(std::vector<PaletteItem> rows)
{
    shownRows_ = rowsAsked_;
    rows_ = std::move(rows);
    model_->reset();
    const bool empty = rows_.empty();
    list_->setVisible(!empty);
    empty_->setVisible(empty);
    if (empty) {
        if (mode_ == PaletteMode::files && workspace_.projectFolders().isEmpty()) {
            QString label;
            for (const AppCommand &c : commands_) {
                if (c.id == QLatin1String("file.openFolder"))
                    label = c.shortcutLabel();
            }
            empty_->setText(L("Abrí una carpeta (%1) para buscar entre sus archivos.").arg(label));
        } else {
            empty_->setText(L("Sin resultados"));
        }
    }
    updateSizes();
    if (!empty)
        list_->scrollTo(model_->index(std::clamp(selected_, 0, int(rows_.size()) - 1)));
    if (std::exchange(runWhenShown_, false))
        run();
}

void CommandPalette::updateSizes()
{
    const int content = int(rows_.size()) * rowHeight + 12;
    list_->setFixedHeight(std::min(content, maxListHeight));
    updateGeometry();
    adjustSize();
}

void CommandPalette::setSelected(int row)
{
    if (row == selected_)
        return;
    selected_ = row;
    list_->viewport()->update();
    if (row >= 0 && size_t(row) < rows_.size())
        list_->scrollTo(model_->index(row));
}

void CommandPalette::run()
{
    if (filtering()) {
        runWhenShown_ = true; // the row of the text typed, once shown
        return;
    }
    if (selected_ < 0 || size_t(selected_) >= rows_.size())
        return;
    const std::function<void()> action = rows_[size_t(selected_)].run;
    close();
    if (action)
        MainQueue::async(action);
}

void CommandPalette::close()
{
    runWhenShown_ = false;
    // The editor takes the keyboard before the panel hides: hiding the field that holds it
    // would hand it to the next widget of the window, perhaps the other pane's editor.
    keyboardOrigin_.giveBack(workspace_);
    hide();
    workspace_.setShowCommandPalette(false);
}

void CommandPalette::deliverFiles(quint64 opening, PaletteFiles files)
{
    if (opening != opening_)
        return;
    files_ = std::move(files);
    filesLoaded_ = true;
    rebuild();
}

void CommandPalette::startLoad()
{
    if (loadStarted_ || mode_ != PaletteMode::files)
        return;
    loadStarted_ = true;
    // The folders are read here; the worker touches nothing shared.
    const QStringList folders = workspace_.projectFolders();
    QPointer<CommandPalette> self(this);
    const quint64 opening = opening_;
    QThreadPool::globalInstance()->start([folders, self, opening] {
        auto files = std::make_shared<PaletteFiles>(PaletteFiles::load(folders, PaletteItems::fileLimit));
        MainQueue::async([self, opening, files] {
            if (self)
                self->deliverFiles(opening, std::move(*files));
        });
    });
}

void CommandPalette::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    KeyboardReturn::take(field_);
    startLoad();
}

bool CommandPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
            setSelected(std::min(selected_ + 1, std::max(int(rows_.size()) - 1, 0)));
            return true;
        case Qt::Key_Up:
            setSelected(std::max(selected_ - 1, 0));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            run();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default: break;
        }
    }
    if (watched == field_ && event->type() == QEvent::ShortcutOverride) {
        // Escape and the arrows belong to the panel, not to a window shortcut.
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CommandPalette::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(shape, 12, 12);
    painter.fillPath(path, ViewStyle::windowBackground(palette()));
    painter.setPen(QPen(ViewStyle::withOpacity(ViewStyle::primary(palette()), 0.1), 1));
    painter.drawPath(path);
}
