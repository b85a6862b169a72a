#include "Views/Compare/CompareView.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>


#include "Settings/Preferences.h"
#include "Platform/Localization.h"
#include "Tools/CompareModel.h"
#include "Views/Compare/DiffRowView.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"

namespace {

QFrame *divider(Qt::Orientation orientation)
{
    auto *line = new QFrame;
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgba(128, 128, 128, 70);"));
    return line;
}

// A count with its symbol, in the count's colour.
QLabel *countLabel(QWidget *parent, QHBoxLayout *row, const QString &symbol, const QColor &colour)
{
    auto *icon = new QLabel(parent);
    icon->setPixmap(SymbolImage::pixmap(symbol, colour, 14, parent->devicePixelRatioF()));
    auto *text = new QLabel(parent);
    ViewStyle::setTextColor(text, colour);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(4);
    pair->addWidget(icon);
    pair->addWidget(text);
    row->addLayout(pair);
    return text;
}

QString count(const char *key, qsizetype n)
{
    return L(key).replace(QLatin1String("%lld"), QString::number(n));
}

QLabel *title(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(10, 0, 10, 0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}

CompareView::CompareView(CompareModel *model, Preferences &prefs, QWidget *parent)
    : QWidget(parent), model_(model), prefs_(prefs)
{
    model_->setParent(this);
    setMinimumSize(700, 400);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const QPalette &p = palette();
    auto *toolbar = new QWidget(this);
    toolbar->setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    auto *tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(12, 8, 12, 8);
    tools->setSpacing(12);
    added_ = countLabel(toolbar, tools, QStringLiteral("plus"), ViewStyle::named(ViewStyle::Named::green, p));
    removed_ = countLabel(toolbar, tools, QStringLiteral("minus"), ViewStyle::named(ViewStyle::Named::red, p));
    changed_ = countLabel(toolbar, tools, QStringLiteral("pencil"), ViewStyle::named(ViewStyle::Named::orange, p));
    coarse_ = new QLabel(L("Comparación aproximada: hay demasiadas diferencias."), toolbar);
    ViewStyle::setSecondaryTextColor(coarse_);
    tools->addWidget(coarse_);
    tools->addStretch(1);
    whitespace_ = new QCheckBox(L("Ignorar espacios"), toolbar);
    tools->addWidget(whitespace_);
    const auto button = [&](const QString &symbol, const QString &help, bool forward) {
        auto *b = new QToolButton(toolbar);
        b->setIcon(SymbolImage::icon(symbol, ViewStyle::primary(p)));
        b->setToolTip(help);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, forward] { model_->next(forward); });
        tools->addWidget(b);
        return b;
    };
    button(QStringLiteral("chevron.up"), L("Diferencia anterior"), false);
    button(QStringLiteral("chevron.down"), L("Diferencia siguiente"), true);
    column->addWidget(toolbar);
    column->addWidget(divider(Qt::Horizontal));

    auto *header = new QWidget(this);
    QFont headerFont = ViewStyle::font(ViewStyle::TextStyle::callout);
    headerFont.setWeight(QFont::DemiBold);
    header->setFont(headerFont);
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Button);
    auto *titles = new QHBoxLayout(header);
    titles->setContentsMargins(0, 5, 0, 5);
    titles->setSpacing(0);
    titles->addWidget(title(model_->leftTitle(), header), 1);
    titles->addWidget(divider(Qt::Vertical));
    titles->addWidget(title(model_->rightTitle(), header), 1);
    column->addWidget(header);
    column->addWidget(divider(Qt::Horizontal));

    body_ = new QStackedWidget(this);
    auto *empty = new QWidget(body_);
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    auto *icon = new QLabel(empty);
    icon->setPixmap(SymbolImage::pixmap(QStringLiteral("checkmark.circle"), ViewStyle::secondary(p), 40, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(icon);
    emptyTitle_ = new QLabel(L("Los textos son idénticos"), empty);
    emptyTitle_->setFont(ViewStyle::font(ViewStyle::TextStyle::headline));
    emptyTitle_->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyTitle_);
    emptyDescription_ = new QLabel(empty);
    emptyDescription_->setAlignment(Qt::AlignCenter);
    ViewStyle::setSecondaryTextColor(emptyDescription_);
    emptyColumn->addWidget(emptyDescription_);
    emptyColumn->addStretch(1);
    body_->addWidget(empty);
    list_ = new DiffList(*model_, body_);
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    connect(whitespace_, &QCheckBox::toggled, this, [this](bool on) { model_->setIgnoreWhitespace(on); });
    connect(model_, &CompareModel::ignoreWhitespaceChanged, this, [this] {
        whitespace_->setChecked(model_->ignoreWhitespace());
        refresh();
    });
    connect(model_, &CompareModel::rowsChanged, this, &CompareView::refresh);
    connect(model_, &CompareModel::focusRowChanged, this, [this] {
        if (const auto row = model_->focusRow())
            list_->centre(*row);
    });
    preferencesToken_ = NotificationCenter::shared().observe(Preferences::changed, [this](const Notification &) { applyFontSize(); });
    applyFontSize();
    refresh();
}

void CompareView::applyFontSize()
{
    list_->setFontSize(prefs_.fontSize());
}

void CompareView::refresh()
{
    const CompareModel::Stats stats = model_->stats();
    added_->setText(count("%lld añadidas", stats.added));
    removed_->setText(count("%lld eliminadas", stats.removed));
    changed_->setText(count("%lld modificadas", stats.changed));
    coarse_->setVisible(model_->isCoarse());
    emptyDescription_->setText(model_->ignoreWhitespace() ? L("Sin contar diferencias de espacios.") : QString());
    body_->setCurrentIndex(model_->identical() ? 0 : 1);
}

QString CompareView::countsText() const
{
    return QStringList{added_->text(), removed_->text(), changed_->text()}.join(QStringLiteral(", "));
}

bool CompareView::showsEmptyState() const
{
    return body_->currentIndex() == 0;
}

QString CompareView::emptyTitle() const
{
    return emptyTitle_->text();
}

QString CompareView::emptyDescription() const
{
    return emptyDescription_->text();
}

bool CompareView::showsCoarseNote() const
{
    return !coarse_->isHidden();
}
