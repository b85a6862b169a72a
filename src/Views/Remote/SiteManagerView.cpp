#include "Views/Remote/SiteManagerView.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SiteManagerModel.h"
#include "Views/Remote/SiteForm.h"
#include "Views/Remote/SiteManagerWindow.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/Alerts.h"

namespace {

constexpr int siteRole = Qt::UserRole + 1;

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

QToolButton *smallButton(const QString &symbol, const QString &help, const QPalette &palette)
{
    auto *button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(SymbolImage::icon(symbol, ViewStyle::primary(palette)));
    button->setIconSize(QSize(14, 14));
    button->setToolTip(help);
    return button;
}

}

SiteManagerView::SiteManagerView(SiteManagerModel &model, QWidget *parent) : QWidget(parent), model_(model)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(Qt::Horizontal);
    split->setChildrenCollapsible(false);
    outer->addWidget(split);

    auto *column = new QWidget;
    column->setMinimumWidth(200);
    column->setMaximumWidth(320);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    list_ = new QListView;
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_ = new QStandardItemModel(this);
    list_->setModel(rows_);
    list_->viewport()->installEventFilter(this);
    columnLayout->addWidget(list_, 1);
    columnLayout->addWidget(divider());

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->setSpacing(4);
    addButton = smallButton(QStringLiteral("plus"), L("Nuevo servidor"), palette());
    deleteButton = smallButton(QStringLiteral("minus"), L("Eliminar"), palette());
    duplicateButton = smallButton(QStringLiteral("plus.square.on.square"), L("Duplicar"), palette());
    importButton = smallButton(QStringLiteral("square.and.arrow.down"), L("Importar"), palette());
    auto *importMenu = new QMenu(importButton);
    importMenu->addAction(L("Importar de FileZilla…"), [] { SiteManagerWindow::importFileZilla(); });
    importMenu->addAction(L("Importar de ~/.ssh/config"), [] { SiteManagerWindow::importSSHConfig(); });
    importButton->setMenu(importMenu);
    importButton->setPopupMode(QToolButton::InstantPopup);
    importButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    for (QToolButton *b : {addButton, deleteButton, duplicateButton, importButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    columnLayout->addLayout(buttons);

    form_ = new SiteForm(model_);
    form_->setMinimumWidth(480);
    split->addWidget(column);
    split->addWidget(form_);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({230, 590});

    connect(addButton, &QToolButton::clicked, this, [this] { model_.newSite(); });
    connect(deleteButton, &QToolButton::clicked, this, [this] { deleteSelected(); });
    connect(duplicateButton, &QToolButton::clicked, this, [this] { duplicateSelected(); });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // Keyboard moves; clicks are taken by the event filter.
        if (showingSelection_ || !current.isValid())
            return;
        const QVariant id = current.data(siteRole);
        if (id.isValid())
            select(id.toUuid());
    });
    connect(&model_.store(), &RemoteSiteStore::sitesChanged, this, [this] { rebuildList(); });
    connect(&model_, &SiteManagerModel::selectedIDChanged, this, [this] {
        showSelection();
        refreshButtons();
    });
    rebuildList();
    refreshButtons();
}

void SiteManagerView::rebuildList()
{
    rows_->clear();
    const QList<RemoteSite> &sites = model_.store().sites();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const QString &group : model_.store().groups()) {
        auto *header = new QStandardItem(group.isEmpty() ? L("Servidores") : ViewText::literalLine(group));
        header->setFlags(Qt::ItemIsEnabled);
        QFont bold = font();
        bold.setWeight(QFont::DemiBold);
        header->setFont(bold);
        header->setForeground(ViewStyle::secondary(palette()));
        rows_->appendRow(header);
        std::vector<const RemoteSite *> members;
        for (const RemoteSite &s : sites)
            if (s.group == group)
                members.push_back(&s);
        std::stable_sort(members.begin(), members.end(), [&](const RemoteSite *a, const RemoteSite *b) {
            return collator.compare(a->name, b->name) < 0;
        });
        for (const RemoteSite *s : members) {
            const QString symbol = s->proto == RemoteProtocol::sftp ? QStringLiteral("lock.shield")
                                                                   : QStringLiteral("externaldrive.connected.to.line.below");
            auto *row = new QStandardItem(SymbolImage::icon(symbol, ViewStyle::secondary(palette())),
                                          ViewText::literalLine(s->name));
            row->setData(s->id, siteRole);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            rows_->appendRow(row);
        }
    }
    showSelection();
    refreshButtons();
}

void SiteManagerView::showSelection()
{
    showingSelection_ = true;
    QModelIndex found;
    if (const auto id = model_.selectedID()) {
        for (int r = 0; r < rows_->rowCount() && !found.isValid(); ++r)
            if (rows_->item(r)->data(siteRole).toUuid() == *id && rows_->item(r)->data(siteRole).isValid())
                found = rows_->index(r, 0);
    }
    if (found.isValid()) {
        list_->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(found);
    } else {
        list_->selectionModel()->clearSelection();
        list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    showingSelection_ = false;
}

void SiteManagerView::refreshButtons()
{
    const bool selected = model_.selectedID().has_value();
    deleteButton->setEnabled(selected);
    duplicateButton->setEnabled(selected);
}

void SiteManagerView::select(const std::optional<QUuid> &id)
{
    if (model_.hasEdits() && (id != model_.selectedID() || !model_.draft().host.isEmpty())
        && !WindowKeys::settle(editsForm(model_))) {
        showSelection();
        return;
    }
    if (id) {
        model_.setSelectedID(id);
        model_.loadSelected();
    }
    showSelection();
}

WindowKeys::Form SiteManagerView::editsForm(SiteManagerModel &model)
{
    WindowKeys::Form form;
    // Escape asks about a record with a server; one without is kept hidden, as the close button
    // keeps it, and only the quit asks.
    form.edited = [&model] { return model.hasEdits() && !model.draft().host.isEmpty(); };
    form.lostAtQuit = [&model] { return model.hasEdits(); };
    form.question = L("¿Guardar los cambios del servidor?");
    form.save = [&model] { model.save(); };
    form.discard = [&model] { model.discardEdits(); };
    form.unsavable = [&model] { return model.unsavableReason(); };
    return form;
}

void SiteManagerView::deleteSelected()
{
    const auto site = model_.selectedSite();
    if (!site)
        return;
    Alerts::Request ask{Alerts::Kind::choose, Alerts::Style::critical, L("¿Eliminar «%1»?").arg(LiteralText::isolatedLine(site->name)),
                        L("También se borra la contraseña guardada."), {L("Eliminar"), L("Cancelar")}, {}, {}};
    ask.destructiveButton = 0;
    if (Alerts::run(ask).button == 0)
        model_.removeSelected();
}

void SiteManagerView::duplicateSelected()
{
    model_.duplicateSelected();
}

QStringList SiteManagerView::rowTexts() const
{
    QStringList texts;
    for (int r = 0; r < rows_->rowCount(); ++r)
        texts << rows_->item(r)->text();
    return texts;
}

bool SiteManagerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QModelIndex index = list_->indexAt(mouse->position().toPoint());
        list_->setFocus(Qt::MouseFocusReason);
        if (!index.isValid())
            select(std::nullopt);
        else if (const QVariant id = index.data(siteRole); id.isValid())
            select(id.toUuid());
        return true; // the selection follows the model, never the click itself
    }
    return QWidget::eventFilter(watched, event);
}

void SiteManagerView::keyPressEvent(QKeyEvent *event)
{
    // Return in a field (fields pass it on) is "Conectar", the window's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (form_->connectButton->isEnabled())
            form_->connectSite();
        return;
    }
    QWidget::keyPressEvent(event);
}
