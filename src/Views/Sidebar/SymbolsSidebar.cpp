#include "Views/Sidebar/SymbolsSidebar.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Editor/EditorDocument.h"
#include "Platform/Localization.h"
#include "Syntax/Language.h"
#include "Views/Shared/ListOpening.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Sidebar/SymbolList.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

// A list whose click acts on the row under the pointer, anywhere across it.
class SymbolListView : public QListView
{
public:
    using QListView::QListView;
    std::function<void(int row)> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QListView::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton)
            return;
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && clicked)
            clicked(index.row());
    }
};

}

SymbolsSidebar::SymbolsSidebar(Workspace &workspace, QWidget *parent)
    : QWidget(parent), workspace_(workspace), observerID_(QUuid::createUuid())
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    header_ = new SidebarHeader(L("Lista de funciones"), this);
    header_->addButton(QStringLiteral("arrow.clockwise"), L("Actualizar"), [this] { reread(true); });
    stack->addWidget(header_);
    stack->addWidget(new SidebarDivider(this));

    filter_ = new QLineEdit(this);
    filter_->setPlaceholderText(L("Filtrar"));
    filter_->setClearButtonEnabled(false);
    auto *filterRow = new QVBoxLayout;
    filterRow->setContentsMargins(8, 8, 8, 8);
    filterRow->addWidget(filter_);
    stack->addLayout(filterRow);
    connect(filter_, &QLineEdit::textChanged, this, [this] { showList(model_->symbols(), shownVersion_); });

    content_ = new QStackedWidget(this);
    message_ = new QLabel(content_);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    message_->setContentsMargins(16, 8, 16, 8);
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, ViewStyle::secondary(palette()));
    message_->setPalette(p);

    auto *list = new SymbolListView(content_);
    list_ = list;
    denseList(list_);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFocusPolicy(Qt::NoFocus);
    model_ = new SymbolListModel(this);
    delegate_ = new SymbolRowDelegate(this);
    list_->setItemDelegate(delegate_);
    list_->setModel(model_);
    list->clicked = [this](int row) { activateRow(row); };
    ListOpening::install(list_, workspace_);

    content_->addWidget(message_);
    content_->addWidget(list_);
    stack->addWidget(content_, 1);

    for (auto signal : {&Workspace::changed, &Workspace::activePaneIDChanged, &Workspace::panesChanged,
                        &Workspace::documentsChanged})
        connect(&workspace_, signal, this, &SymbolsSidebar::followActiveDocument);
    connect(&workspace_, &Workspace::cursorChanged, this, [this] { model_->setCaretLine(caretLine()); });
    followActiveDocument();
    reread();
}

SymbolsSidebar::~SymbolsSidebar()
{
    unwatch();
}

QString SymbolsSidebar::message() const
{
    return content_->currentWidget() == message_ ? message_->text() : QString();
}

qint64 SymbolsSidebar::caretLine() const
{
    return workspace_.cursor().line - 1;
}

void SymbolsSidebar::followActiveDocument()
{
    const auto doc = workspace_.activeDocument();
    const QUuid id = doc ? doc->id() : QUuid();
    if (id == shownID_ && shown_.lock() == doc)
        return;
    unwatch();
    if (doc)
        watch(doc);
    reread();
}

void SymbolsSidebar::watch(const std::shared_ptr<EditorDocument> &doc)
{
    shown_ = doc;
    shownID_ = doc->id();
    // Extraction is a pass over the whole text: after edits it waits for a pause in typing.
    doc->addEditObserver(observerID_, [this](TextRange, qint64) {
        rereadLater_.schedule(rereadDelayMs, [this] { reread(); });
    });
    languageWatch_ = connect(doc.get(), &EditorDocument::languageChanged, this, [this] {
        shownVersion_ = -1; // any list shown is of another language
        reread();
    });
    readWatch_ = connect(doc.get(), &EditorDocument::symbolsRead, this, &SymbolsSidebar::symbolsRead);
}

void SymbolsSidebar::unwatch()
{
    if (const auto doc = shown_.lock())
        doc->removeEditObserver(observerID_);
    disconnect(languageWatch_);
    disconnect(readWatch_);
    shown_.reset();
    shownID_ = QUuid();
    shownVersion_ = -1;
    rereadLater_.cancel();
    model_->clear();
}

void SymbolsSidebar::reread(bool fresh)
{
    rereadLater_.cancel();
    const auto doc = shown_.lock();
    if (!doc) {
        model_->clear();
        message_->setText(L("Abrí un archivo."));
        content_->setCurrentWidget(message_);
        return;
    }
    scrollToTop_ = scrollToTop_ || fresh;
    if (doc->language().symbols.empty()) {
        showList(std::make_shared<const DocSymbols>(), doc->editVersion());
        return;
    }
    ++reads_;
    if (auto current = doc->currentSymbols()) {
        showList(std::move(current), doc->editVersion());
        return;
    }
    // Read on a worker; symbolsRead() shows it. What shows meanwhile stays.
    doc->readSymbols();
    if (shownVersion_ < 0) {
        model_->clear();
        content_->setCurrentWidget(list_);
    }
}

void SymbolsSidebar::symbolsRead(const std::shared_ptr<const DocSymbols> &symbols, qint64 version,
                                 const Language *language)
{
    const auto doc = shown_.lock();
    // A read of another language, or older than the list shown (a list kept before), stays
    // unseen.
    if (doc && language == &doc->language() && version > shownVersion_)
        showList(symbols, version);
}

void SymbolsSidebar::showList(std::shared_ptr<const DocSymbols> symbols, qint64 version)
{
    const auto doc = shown_.lock();
    if (!doc || !symbols)
        return;
    const int scroll = list_->verticalScrollBar() ? list_->verticalScrollBar()->value() : 0;
    model_->setSymbols(std::move(symbols), filter_->text(), caretLine());
    shownVersion_ = version;
    if (model_->count() == 0) {
        message_->setText(doc->language().symbols.empty()
                              ? L("Sin lista de funciones para %1.").arg(doc->language().displayName())
                              : L("No se encontraron funciones."));
        content_->setCurrentWidget(message_);
        return;
    }
    content_->setCurrentWidget(list_);
    if (std::exchange(scrollToTop_, false))
        list_->scrollToTop();
    else
        list_->verticalScrollBar()->setValue(scroll);
}

void SymbolsSidebar::activateRow(int row)
{
    if (row < 0 || row >= model_->count())
        return;
    const DocSymbol symbol = model_->symbol(row);
    PaneEditor *editor = workspace_.activeEditor();
    if (!editor)
        return;
    ListOpening::opening(list_);
    // Unfolds what hides the symbol, scrolls to it, puts the caret at its start and focuses
    // the editor's text view.
    if (auto *navigation = dynamic_cast<EditorNavigation *>(editor)) {
        EditorDocument *doc = editor->document();
        const qint64 start = doc && symbol.line < doc->lines().count() ? doc->lines().start(symbol.line) : 0;
        navigation->goToLine(symbol.line, symbol.location - start);
    }
}
