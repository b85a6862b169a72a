#include "Views/Settings/SettingsForm.h"

#include "Settings/Preferences.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Settings/StepperRow.h"
#include "Views/Shared/ViewStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

SettingsForm::SettingsForm(Preferences &prefs, QWidget *parent) : QScrollArea(parent), prefs_(prefs)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(16, 12, 16, 16);
    column_->setSpacing(6);
    column_->addStretch(1);
    setWidget(content);
    connect(&prefs_, &Preferences::settingChanged, this, [this](const QString &key) {
        const auto [first, last] = refreshers_.equal_range(key);
        for (auto it = first; it != last; ++it)
            it->second();
    });
}

QSize SettingsForm::minimumSizeHint() const
{
    QSize size = QScrollArea::minimumSizeHint();
    if (const QWidget *content = widget())
        size.setWidth(std::max(size.width(), content->sizeHint().width() + verticalScrollBar()->sizeHint().width()
                                                 + 2 * frameWidth()));
    return size;
}

QFormLayout *SettingsForm::section(const QString &header)
{
    const int at = column_->count() - 1; // before the stretch
    int inserted = 0;
    if (!header.isEmpty()) {
        auto *label = new QLabel(header);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        column_->insertWidget(at, label);
        ++inserted;
    }
    auto *frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto *form = new QFormLayout(frame);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    column_->insertWidget(at + inserted, frame);
    column_->insertSpacing(at + inserted + 1, 10);
    return form;
}

QLabel *SettingsForm::caption(QFormLayout *form, const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    ViewStyle::setSecondaryTextColor(label);
    form->addRow(label);
    return label;
}

void SettingsForm::follow(const QString &key, std::function<void()> refresh)
{
    refresh();
    refreshers_.emplace(key, std::move(refresh));
}

QCheckBox *SettingsForm::toggle(QFormLayout *form, const QString &text, const QString &key, std::function<bool()> read,
                                std::function<void(bool)> write)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(key);
    form->addRow(box);
    follow(key, [box, read] {
        const QSignalBlocker blocker(box);
        box->setChecked(read());
    });
    connect(box, &QCheckBox::toggled, this, [write](bool on) { write(on); });
    return box;
}

QComboBox *SettingsForm::picker(QFormLayout *form, const QString &text, const std::vector<Entry> &entries,
                                const QString &key, std::function<QString()> read,
                                std::function<void(const QString &)> write)
{
    auto *box = new QComboBox;
    box->setObjectName(key);
    for (const Entry &e : entries)
        box->addItem(e.label, e.value);
    form->addRow(text, box);
    follow(key, [box, read] {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(box->findData(read()));
    });
    connect(box, &QComboBox::activated, this, [box, write](int index) {
        if (index >= 0)
            write(box->itemData(index).toString());
    });
    return box;
}

StepperRow *SettingsForm::stepper(QFormLayout *form, std::function<QString(double)> label, double minimum,
                                  double maximum, double step, const QString &key, std::function<double()> read,
                                  std::function<void(double)> write)
{
    auto *row = new StepperRow(std::move(label), minimum, maximum, step);
    row->setObjectName(key);
    form->addRow(row);
    follow(key, [row, read] {
        const QSignalBlocker blocker(row);
        row->setValue(read());
    });
    connect(row, &StepperRow::valueEdited, this, [write](double v) { write(v); });
    return row;
}
