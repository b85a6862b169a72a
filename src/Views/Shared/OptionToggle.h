#pragma once

#include <QToolButton>

#include <functional>

// A checkable option button: a click writes the option at once, and the button follows changes
// the model announces (made elsewhere, or restored).
template <typename Model>
QToolButton *makeOptionToggle(QWidget *parent, const QString &label, const QString &help, Model &model,
                              std::function<bool()> get, std::function<void(bool)> set, void (Model::*changed)())
{
    auto *button = new QToolButton(parent);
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
