#pragma once
// A number with − and + buttons and a label that shows it. A click moves the number by the
// step, brings it within the range and reports it at once; fractions of a stored number are
// kept (13.5 + 1 = 14.5). A number out of range is shown as it is until the first click.
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

class StepperRow : public QWidget
{
    Q_OBJECT
public:
    using Label = std::function<QString(double value)>;
    StepperRow(Label label, double minimum, double maximum, double step, QWidget *parent = nullptr);

    // Shows a value without reporting it.
    void setValue(double value);
    double value() const { return value_; }

    QLabel *label() const { return label_; }
    QToolButton *minusButton() const { return minus_; }
    QToolButton *plusButton() const { return plus_; }

Q_SIGNALS:
    void valueEdited(double value);

private:
    void stepBy(double delta);

    Label text_;
    double minimum_;
    double maximum_;
    double step_;
    double value_ = 0;
    QLabel *label_;
    QToolButton *minus_;
    QToolButton *plus_;
};
