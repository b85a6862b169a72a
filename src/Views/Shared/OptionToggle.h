#pragma once
// A checkable option button ("Aa", "ab", ".*"): a click writes the option at once, and the button
// follows changes the model announces (made elsewhere, or restored). Its on state is drawn by
// the button itself, an accent-tinted face with a border in the accent and the label in it, so
// that on and off differ in every theme: the style's own sunken face barely differs from its
// raised one in a dark palette.
#include <QToolButton>

#include <functional>

class OptionToggleButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

template <typename Model>
QToolButton *makeOptionToggle(QWidget *parent, const QString &label, const QString &help, Model &model,
                              std::function<bool()> get, std::function<void(bool)> set, void (Model::*changed)())
{
    auto *button = new OptionToggleButton(parent);
    button->setText(label);
    button->setToolTip(help);
    button->setAccessibleName(help);
    button->setCheckable(true);
    button->setChecked(get());
    button->setFocusPolicy(Qt::TabFocus);
    // std::function captures: a captured pointer to member called from a slot lambda tripped ASan.
    QObject::connect(button, &QToolButton::clicked, button, [set](bool on) { set(on); });
    QObject::connect(&model, changed, button, [button, get] { button->setChecked(get()); });
    return button;
}
