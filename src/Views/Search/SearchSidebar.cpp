#include "Views/Search/SearchSidebar.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Tools/FindInFiles.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Views/Shared/ListOpening.h"
#include "Views/Shared/OptionToggle.h"
#include "Views/Search/SearchResultRows.h"
#include "Views/Search/SearchResultsModel.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

namespace {
constexpr int formMargin = 8;
constexpr int chevronWidth = 12;
constexpr int optionsGap = 16;
constexpr int spinnerSide = 12;

void bindText(QLineEdit *field, QObject *context, FindInFiles &search, const QString &(FindInFiles::*get)() const,
              void (FindInFiles::*set)(const QString &), void (FindInFiles::*changed)())
{
    field->setText((search.*get)());
    QObject::connect(field, &QLineEdit::textEdited, context, [&search, set](const QString &text) { (search.*set)(text); });
    QObject::connect(&search, changed, field, [field, &search, get] {
        if (field->text() != (search.*get)())
            field->setText((search.*get)());
    });
}

QToolButton *chevronButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedWidth(chevronWidth);
    button->setIconSize(QSize(9, 9));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}
}

SearchSidebar::SearchSidebar(FindInFiles &search, QWidget *parent) : QWidget(parent), search_(search)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new SidebarHeader(L("Buscar en archivos"), this);
    collapseButton_ = header_->addButton(QStringLiteral("rectangle.compress.vertical"), L("Plegar resultados"),
                                         [this] { toggleAll(); });
    stopButton_ = header_->addButton(QStringLiteral("stop.circle"), L("Detener"), [this] { search_.cancel(); });
    column->addWidget(header_);
    column->addWidget(new SidebarDivider(this));
    column->addWidget(makeForm());
    column->addWidget(new SidebarDivider(this));

    summaryRow_ = new QWidget(this);
    auto *summary = new QHBoxLayout(summaryRow_);
    summary->setContentsMargins(8, 4, 8, 4);
    spinner_ = new BusySpinner(spinnerSide, summaryRow_);
    summary->addWidget(spinner_);
    summaryLabel_ = new QLabel(summaryRow_);
    summaryLabel_->setTextFormat(Qt::PlainText);
    summaryLabel_->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    summaryLabel_->setWordWrap(true);
    summary->addWidget(summaryLabel_, 1);
    column->addWidget(summaryRow_);

    model_ = new SearchResultsModel(search_, this);
    tree_ = new QTreeView(this);
    denseList(tree_);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setIndentation(0);
    tree_->setItemsExpandable(false); // folding goes through the file rows and the header
    tree_->setExpandsOnDoubleClick(false);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setItemDelegate(new SearchResultDelegate(
        [this](const QModelIndex &row) {
            const FileMatches *file = model_->file(row);
            return file && collapsed_.contains(file->id);
        },
        tree_));
    tree_->setModel(model_);
    connect(tree_, &QTreeView::clicked, this, &SearchSidebar::fileClicked);
    ListOpening::install(tree_, search_.workspace(), [this] { fileClicked(tree_->currentIndex()); });
    connect(tree_, &QTreeView::customContextMenuRequested, this, &SearchSidebar::showFileMenu);
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    applyExpansion(first, last - first + 1);
            });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { applyExpansion(0, model_->rowCount()); });
    column->addWidget(tree_, 1);

    connect(&search_, &FindInFiles::runningChanged, this, [this] {
        updateButtons();
        updateSummary();
    });
    connect(&search_, &FindInFiles::summaryChanged, this, &SearchSidebar::updateSummary);
    connect(&search_, &FindInFiles::queryChanged, this, &SearchSidebar::updateButtons);
    connect(&search_, &FindInFiles::scopeChanged, this, [this] {
        scopePicker_->setCurrentIndex(int(search_.scope()));
        updateButtons();
        updateFolder();
    });
    connect(&search_, &FindInFiles::customFolderChanged, this, &SearchSidebar::updateFolder);
    connect(&search_, &FindInFiles::resultsReset, this, &SearchSidebar::updateButtons);
    connect(&search_, &FindInFiles::resultsAppended, this, &SearchSidebar::updateButtons);

    focusToken_ = NotificationCenter::shared().observe(Notifications::focusSearchField, [this](const Notification &) {
        if (isVisible())
            focusQuery();
    });

    applyExpansion(0, model_->rowCount());
    updateButtons();
    updateFolder();
    updateSummary();
    updateChevrons();
}

QWidget *SearchSidebar::makeForm()
{
    auto *form = new QWidget(this);
    auto *rows = new QVBoxLayout(form);
    rows->setContentsMargins(formMargin, formMargin, formMargin, formMargin);
    rows->setSpacing(6);

    auto *queryRow = new QHBoxLayout;
    queryRow->setSpacing(4);
    replaceSwitch_ = chevronButton(form);
    connect(replaceSwitch_, &QToolButton::clicked, this, [this] {
        replaceRow_->setVisible(!replaceRow_->isVisibleTo(this));
        updateChevrons();
    });
    queryRow->addWidget(replaceSwitch_);
    queryField_ = new QLineEdit(form);
    queryField_->setPlaceholderText(L("Buscar"));
    bindText(queryField_, this, search_, &FindInFiles::query, &FindInFiles::setQuery, &FindInFiles::queryChanged);
    queryField_->installEventFilter(this);
    queryRow->addWidget(queryField_, 1);
    rows->addLayout(queryRow);

    auto *options = new QHBoxLayout;
    options->setSpacing(4);
    options->addSpacing(optionsGap);
    toggle(QStringLiteral("Aa"), L("Distinguir mayúsculas"), [this] { return search_.caseSensitive(); },
           [this](bool on) { search_.setCaseSensitive(on); }, &FindInFiles::caseSensitiveChanged, form);
    QToolButton *word = toggle(QStringLiteral("ab"), L("Palabra completa"), [this] { return search_.wholeWord(); },
                               [this](bool on) { search_.setWholeWord(on); }, &FindInFiles::wholeWordChanged, form);
    QFont underlined = word->font();
    underlined.setUnderline(true);
    word->setFont(underlined);
    toggle(QStringLiteral(".*"), L("Expresión regular"), [this] { return search_.useRegex(); }, [this](bool on) { search_.setUseRegex(on); },
           &FindInFiles::useRegexChanged, form);
    for (QToolButton *button : std::as_const(toggles_))
        options->addWidget(button);
    options->addStretch(1);
    searchButton_ = new QToolButton(form);
    searchButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SymbolImage::setSymbol(searchButton_, QStringLiteral("magnifyingglass"));
    searchButton_->setAccessibleName(L("Buscar"));
    connect(searchButton_, &QToolButton::clicked, this, [this] { search_.run(); });
    options->addWidget(searchButton_);
    rows->addLayout(options);

    replaceRow_ = new QWidget(form);
    auto *replace = new QHBoxLayout(replaceRow_);
    replace->setContentsMargins(0, 0, 0, 0);
    replace->setSpacing(4);
    replace->addSpacing(optionsGap);
    replaceField_ = new QLineEdit(replaceRow_);
    replaceField_->setPlaceholderText(L("Reemplazar"));
    bindText(replaceField_, this, search_, &FindInFiles::replacement, &FindInFiles::setReplacement,
             &FindInFiles::replacementChanged);
    replace->addWidget(replaceField_, 1);
    replaceAll_ = new QPushButton(L("Todo"), replaceRow_);
    replaceAll_->setToolTip(L("Reemplazar en todos los archivos encontrados"));
    connect(replaceAll_, &QPushButton::clicked, this, [this] { search_.replaceAll(); });
    replace->addWidget(replaceAll_);
    replaceRow_->hide();
    rows->addWidget(replaceRow_);

    filtersSwitch_ = new QToolButton(form);
    filtersSwitch_->setAutoRaise(true);
    filtersSwitch_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    filtersSwitch_->setIconSize(QSize(9, 9));
    filtersSwitch_->setText(L("Dónde buscar"));
    filtersSwitch_->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    filtersSwitch_->setCheckable(true);
    filtersSwitch_->setChecked(true);
    connect(filtersSwitch_, &QToolButton::toggled, this, [this](bool on) {
        filters_->setVisible(on);
        updateChevrons();
    });
    rows->addWidget(filtersSwitch_);
    filters_ = makeFilters(form);
    rows->addWidget(filters_);
    return form;
}

QWidget *SearchSidebar::makeFilters(QWidget *parent)
{
    auto *group = new QWidget(parent);
    auto *items = new QVBoxLayout(group);
    items->setContentsMargins(0, 4, 0, 0);
    items->setSpacing(5);
    const QFont caption = ViewStyle::font(ViewStyle::TextStyle::caption);

    scopePicker_ = new QComboBox(group);
    scopePicker_->setFont(caption);
    for (SearchScope scope : SearchScopes::allCases)
        scopePicker_->addItem(SearchScopes::label(scope));
    scopePicker_->setCurrentIndex(int(search_.scope()));
    connect(scopePicker_, &QComboBox::activated, this,
            [this](int index) { search_.setScope(SearchScopes::allCases[std::clamp(index, 0, 3)]); });
    items->addWidget(scopePicker_);

    folderLabel_ = new ElidedLabel(Qt::ElideLeft, group);
    folderLabel_->setFont(caption);
    items->addWidget(folderLabel_);

    includeField_ = new QLineEdit(group);
    includeField_->setFont(caption);
    includeField_->setPlaceholderText(L("Incluir (p. ej. *.php, *.js)"));
    bindText(includeField_, this, search_, &FindInFiles::include, &FindInFiles::setInclude, &FindInFiles::includeChanged);
    includeField_->installEventFilter(this);
    items->addWidget(includeField_);
    excludeField_ = new QLineEdit(group);
    excludeField_->setFont(caption);
    excludeField_->setPlaceholderText(L("Excluir"));
    bindText(excludeField_, this, search_, &FindInFiles::exclude, &FindInFiles::setExclude, &FindInFiles::excludeChanged);
    excludeField_->installEventFilter(this);
    items->addWidget(excludeField_);
    return group;
}

QToolButton *SearchSidebar::toggle(const QString &label, const QString &help, std::function<bool()> get,
                                   std::function<void(bool)> set, void (FindInFiles::*changed)(), QWidget *parent)
{
    QToolButton *button = makeOptionToggle(parent, label, help, search_, std::move(get), std::move(set), changed);
    toggles_ << button;
    return button;
}

QSet<QUuid> SearchSidebar::toggledCollapse(const QSet<QUuid> &collapsed, const QList<FileMatches> &results)
{
    if (collapsed.size() == results.size())
        return {};
    QSet<QUuid> all;
    for (const FileMatches &file : results)
        all.insert(file.id);
    return all;
}

void SearchSidebar::toggleAll()
{
    collapsed_ = toggledCollapse(collapsed_, search_.results());
    applyExpansion(0, model_->rowCount());
}

void SearchSidebar::toggleFile(const QUuid &id)
{
    if (!collapsed_.remove(id))
        collapsed_.insert(id);
    const auto &results = search_.results();
    for (int row = 0; row < model_->rowCount(); ++row)
        if (row < results.size() && results.at(row).id == id)
            applyExpansion(row, 1);
}

void SearchSidebar::applyExpansion(int first, int count)
{
    const auto &results = search_.results();
    for (int row = first; row < first + count && row < results.size(); ++row)
        tree_->setExpanded(model_->index(row, 0), !collapsed_.contains(results.at(row).id));
    tree_->viewport()->update();
}

void SearchSidebar::fileClicked(const QModelIndex &index)
{
    const FileMatches *file = model_->file(index);
    if (!file)
        return;
    if (SearchResultsModel::isFileRow(index)) {
        toggleFile(file->id);
        return;
    }
    if (const LineMatch *match = model_->match(index)) {
        // Copies: opening may start work that changes the list.
        const FileMatches chosen = *file;
        const LineMatch at = *match;
        ListOpening::opening(tree_);
        search_.open(chosen, at);
    }
}

void SearchSidebar::showFileMenu(const QPoint &at)
{
    const QModelIndex index = tree_->indexAt(at);
    if (!SearchResultsModel::isFileRow(index))
        return;
    const FileMatches *file = model_->file(index);
    if (!file)
        return;
    QMenu menu(this);
    const FileMatches chosen = *file;
    menu.addAction(L("Abrir"), this, [this, chosen] { search_.open(chosen, std::nullopt); });
    menu.exec(tree_->viewport()->mapToGlobal(at));
}

void SearchSidebar::updateButtons()
{
    stopButton_->setEnabled(search_.running());
    searchButton_->setEnabled(!search_.query().isEmpty());
    replaceAll_->setEnabled(!search_.results().isEmpty() && search_.scope() != SearchScope::server);
}

void SearchSidebar::updateFolder()
{
    const bool shown = search_.scope() == SearchScope::folder && search_.customFolder().has_value();
    folderLabel_->setText(shown ? *search_.customFolder() : QString());
    folderLabel_->setVisible(shown);
}

void SearchSidebar::updateSummary()
{
    const bool shown = !search_.summary().isEmpty();
    summaryLabel_->setText(search_.summary());
    summaryRow_->setVisible(shown);
    spinner_->setVisible(shown && search_.running());
}

void SearchSidebar::updateChevrons()
{
    const QColor color = ViewStyle::secondary(palette());
    auto chevron = [](bool open) { return open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"); };
    replaceSwitch_->setIcon(SymbolImage::icon(chevron(replaceRow_->isVisibleTo(this)), color));
    filtersSwitch_->setIcon(SymbolImage::icon(chevron(filtersSwitch_->isChecked()), color));
    SymbolImage::setIcon(searchButton_, color);
    ViewStyle::setTextColor(summaryLabel_, color);
    folderLabel_->setColor(color);
}

void SearchSidebar::focusQuery()
{
    queryField_->selectAll();
    KeyboardReturn::take(queryField_);
}

bool SearchSidebar::eventFilter(QObject *watched, QEvent *event)
{
    // Return searches from the query and from either filter alike.
    const bool searchField = watched == queryField_ || watched == includeField_ || watched == excludeField_;
    if (searchField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search_.run();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchSidebar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QPointer<SearchSidebar> self(this);
    MainQueue::async([self] {
        if (self && self->isVisible())
            self->focusQuery();
    });
}

void SearchSidebar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateChevrons();
}
