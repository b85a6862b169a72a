#include "Views/Settings/StepperRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

StepperRow::StepperRow(Label label, double minimum, double maximum, double step, QWidget *parent)
    : QWidget(parent), text_(std::move(label)), minimum_(minimum), maximum_(maximum), step_(step),
      label_(new QLabel(this)), minus_(new QToolButton(this)), plus_(new QToolButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label_, 1);
    minus_->setText(QStringLiteral("−"));
    plus_->setText(QStringLiteral("+"));
    minus_->setAutoRepeat(true);
    plus_->setAutoRepeat(true);
    row->addWidget(minus_);
    row->addWidget(plus_);
    connect(minus_, &QToolButton::clicked, this, [this] { stepBy(-step_); });
    connect(plus_, &QToolButton::clicked, this, [this] { stepBy(step_); });
    setValue(minimum);
}

void StepperRow::setValue(double value)
{
    value_ = value;
    label_->setText(text_(value));
}

void StepperRow::stepBy(double delta)
{
    setValue(std::clamp(value_ + delta, minimum_, maximum_));
    Q_EMIT valueEdited(value_);
}
