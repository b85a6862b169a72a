/*
 * Lets the user arrange the toolbar in two lists, with the right-hand list itself as the only
 * record of the arrangement. Each button's edit reads the ids from its rows with arrangement(),
 * changes that list and hands it to present(), which rebuilds both sides; the edit then selects a
 * row again, since rebuilding loses the selection. Dragging reorders the rows directly and needs
 * no handler, because the next read sees the new order.
 */
#include "App/ToolbarCustomizer.h"

#include "App/MainToolbar.h"
#include "Platform/Localization.h"
#include "Views/Shared/WindowKeys.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int idRole = Qt::UserRole;

// item() gives null for a row outside the list, including the -1 of a list without a current row,
// so callers get an empty id.
QString idAt(const QListWidget *list, int row)
{
    const QListWidgetItem *item = list->item(row);
    return item ? item->data(idRole).toString() : QString();
}
}

// The arrangement is shown last, once both lists exist and are set up.
ToolbarCustomizer::ToolbarCustomizer(std::vector<Entry> offered, const QStringList &current, QStringList defaults,
                                     QWidget *parent)
    : QDialog(parent), offered_(std::move(offered)), defaults_(std::move(defaults)), available_(new QListWidget),
      chosen_(new QListWidget)
{
    setWindowTitle(L("Personalizar barra de herramientas"));
    chosen_->setDragDropMode(QAbstractItemView::InternalMove);
    chosen_->setDefaultDropAction(Qt::MoveAction);
    available_->setSelectionMode(QAbstractItemView::SingleSelection);
    chosen_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *add = new QPushButton(L("Añadir"));
    auto *removeButton = new QPushButton(L("Quitar"));
    auto *up = new QPushButton(L("Subir"));
    auto *down = new QPushButton(L("Bajar"));
    auto *defaultsButton = new QPushButton(L("Restaurar predeterminados"));
    connect(add, &QPushButton::clicked, this, [this] { addAvailable(available_->currentRow()); });
    connect(available_, &QListWidget::itemDoubleClicked, this, [this] { addAvailable(available_->currentRow()); });
    connect(removeButton, &QPushButton::clicked, this, [this] { remove(chosen_->currentRow()); });
    connect(up, &QPushButton::clicked, this, [this] { move(chosen_->currentRow(), -1); });
    connect(down, &QPushButton::clicked, this, [this] { move(chosen_->currentRow(), 1); });
    connect(defaultsButton, &QPushButton::clicked, this, [this] { restoreDefaults(); });

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(add);
    middle->addWidget(removeButton);
    middle->addSpacing(12);
    middle->addWidget(up);
    middle->addWidget(down);
    middle->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(L("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(L("Cancelar"));
    // The reset role makes the button box emit neither accepted nor rejected, so the dialog stays
    // open after the defaults are put back.
    buttons->addButton(defaultsButton, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The two lists were created without a parent; laying them out in the dialog's own grid makes
    // the dialog their owner.
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(L("Disponibles")), 0, 0);
    grid->addWidget(new QLabel(L("En la barra de herramientas")), 0, 2);
    grid->addWidget(available_, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(chosen_, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);
    resize(560, 420);
    WindowKeys::install(this, [this] { return available_; });

    present(current);
}

// An id that is not on offer is shown as itself, so an unknown entry in the arrangement stays
// visible and is kept.
QString ToolbarCustomizer::label(const QString &id) const
{
    for (const Entry &e : offered_)
        if (e.id == id)
            return e.label;
    return id;
}

bool ToolbarCustomizer::repeatable(const QString &id) const
{
    return id == MainToolbar::space || id == MainToolbar::flexibleSpace;
}

// With A, B and a space on offer, the arrangement B, space leaves A and the space on the left.
void ToolbarCustomizer::present(const QStringList &arrangement)
{
    chosen_->clear();
    for (const QString &id : arrangement) {
        auto *item = new QListWidgetItem(label(id), chosen_);
        item->setData(idRole, id);
    }
    available_->clear();
    for (const Entry &e : offered_) {
        if (!repeatable(e.id) && arrangement.contains(e.id))
            continue;
        auto *item = new QListWidgetItem(e.label, available_);
        item->setData(idRole, e.id);
    }
}

QStringList ToolbarCustomizer::arrangement() const
{
    QStringList ids;
    for (int row = 0; row < chosen_->count(); ++row)
        ids << idAt(chosen_, row);
    return ids;
}

QStringList ToolbarCustomizer::available() const
{
    QStringList ids;
    for (int row = 0; row < available_->count(); ++row)
        ids << idAt(available_, row);
    return ids;
}

// With three entries and the first selected, the new one goes to row 1; with none selected, to row
// 3. It is then selected itself, so repeated additions line up one after another.
void ToolbarCustomizer::addAvailable(int row)
{
    const QString id = idAt(available_, row);
    if (id.isEmpty())
        return;
    QStringList ids = arrangement();
    // After the selected entry of the toolbar, or at its end.
    const int at = chosen_->currentRow() >= 0 ? chosen_->currentRow() + 1 : int(ids.size());
    ids.insert(at, id);
    present(ids);
    chosen_->setCurrentRow(at);
}

void ToolbarCustomizer::remove(int row)
{
    QStringList ids = arrangement();
    if (row < 0 || row >= ids.size())
        return;
    ids.removeAt(row);
    present(ids);
    // Selects the entry that moved up into the gap, or the new last one: removing row 2 of three
    // selects row 1. Removing the only entry gives -1, no selection.
    chosen_->setCurrentRow(std::min(row, int(ids.size()) - 1));
}

// Moving the first entry up, the last one down, or no entry at all changes nothing. The moved
// entry stays selected, so repeated clicks carry it on.
void ToolbarCustomizer::move(int row, int by)
{
    QStringList ids = arrangement();
    const int to = row + by;
    if (row < 0 || row >= ids.size() || to < 0 || to >= ids.size())
        return;
    ids.move(row, to);
    present(ids);
    chosen_->setCurrentRow(to);
}

void ToolbarCustomizer::restoreDefaults()
{
    present(defaults_);
}
