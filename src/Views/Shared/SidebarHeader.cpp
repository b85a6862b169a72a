#include "Views/Shared/SidebarHeader.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

SidebarHeader::SidebarHeader(const QString &title, QWidget *parent)
    : QWidget(parent), title_(title), row_(new QHBoxLayout(this)), titleLabel_(new QLabel(this))
{
    setFixedHeight(rowHeight);
    row_->setContentsMargins(sideInset, 0, sideInset, 0);
    row_->setSpacing(spacing);
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setText(title.toUpper());
    titleLabel_->setFont(ViewStyle::systemFont(11, QFont::DemiBold));
    // A long title gives way to the buttons instead of widening the sidebar.
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLabel_->setMinimumWidth(0);
    row_->addWidget(titleLabel_, 1, Qt::AlignVCenter);
    applyColors();
}

QToolButton *SidebarHeader::addButton(const QString &symbol, const QString &help, std::function<void()> action)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(buttonSide, buttonSide);
    button->setIconSize(QSize(iconSide, iconSide));
    button->setToolTip(help);
    button->setAccessibleName(help);
    SymbolImage::setSymbol(button, symbol);
    SymbolImage::setIcon(button, ViewStyle::secondary(palette()));
    if (action)
        connect(button, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    row_->addWidget(button, 0, Qt::AlignVCenter);
    buttons_ << button;
    return button;
}

void SidebarHeader::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void SidebarHeader::applyColors()
{
    QPalette p = titleLabel_->palette();
    p.setColor(QPalette::WindowText, ViewStyle::secondary(palette()));
    titleLabel_->setPalette(p);
    for (QToolButton *button : buttons_)
        SymbolImage::setIcon(button, ViewStyle::secondary(palette()));
}

SidebarDivider::SidebarDivider(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SidebarDivider::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), ViewStyle::separator(palette()));
}
