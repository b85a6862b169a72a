#include "Views/Shared/SymbolButton.h"

#include <QToolButton>

#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

QToolButton *makeSymbolButton(const QString &symbol, const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(SymbolImage::icon(symbol, ViewStyle::secondary(parent->palette())));
    button->setIconSize(QSize(14, 14));
    button->setFixedSize(22, 22);
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}
