#include "Views/Window/ActivityBar.h"

#include "Platform/Localization.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// ---- ActivityButton

ActivityButton::ActivityButton(QString symbol, int symbolSize, QSize frame, QWidget *parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), symbolSize_(symbolSize), frame_(frame)
{
    setFixedSize(frame);
    setFocusPolicy(Qt::NoFocus);
}

void ActivityButton::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    update();
}

void ActivityButton::setBadgeText(const QString &text)
{
    if (text == badgeText_)
        return;
    badgeText_ = text;
    update();
}

void ActivityButton::setDot(bool dot)
{
    if (dot == dot_)
        return;
    dot_ = dot;
    update();
}

namespace {

QFont badgeFont()
{
    return ViewStyle::systemFont(9, QFont::Bold);
}

}

QRect ActivityButton::badgeRect() const
{
    // Anchored at the top-trailing corner of the frame, moved in and down.
    if (dot_)
        return QRect(width() - 6 - 7, 6, 7, 7);
    if (badgeText_.isEmpty())
        return {};
    const QFontMetrics fm(badgeFont());
    const int w = std::max(fm.horizontalAdvance(badgeText_) + 8, fm.height() + 2);
    const int h = fm.height() + 2;
    return QRect(width() - 2 - w, 2, w, h);
}

void ActivityButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    QColor color = selected_ ? ViewStyle::accent(pal) : ViewStyle::secondary(pal);
    if (!isEnabled())
        color = ViewStyle::tertiary(pal);
    const QPixmap symbol = SymbolImage::pixmap(symbol_, color, symbolSize_, devicePixelRatioF());
    p.drawPixmap((width() - symbolSize_) / 2, (height() - symbolSize_) / 2, symbol);

    const QRect badge = badgeRect();
    if (dot_) {
        p.setPen(Qt::NoPen);
        p.setBrush(ViewStyle::named(ViewStyle::Named::green, pal));
        p.drawEllipse(badge);
    } else if (!badge.isEmpty()) {
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(badge), badge.height() / 2.0, badge.height() / 2.0);
        p.fillPath(capsule, ViewStyle::accent(pal));
        p.setFont(badgeFont());
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, badgeText_);
    }
}

// ---- ActivityBar

ActivityBar::ActivityBar(Workspace &workspace, WindowServices &services, QWidget *parent)
    : QWidget(parent), workspace_(workspace), services_(services)
{
    setFixedWidth(barWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(4);

    static const char *const symbols[] = {"folder", "server.rack", "magnifyingglass", "arrow.triangle.branch",
                                          "list.bullet.indent"};
    for (SidebarMode mode : SidebarModes::allCases) {
        auto *button = new ActivityButton(QString::fromLatin1(symbols[int(mode)]), 18, QSize(40, 36), this);
        button->setObjectName(SidebarModes::rawValue(mode));
        button->setToolTip(SidebarModes::title(mode));
        connect(button, &QAbstractButton::clicked, this, [this, mode] {
            workspace_.setSidebarMode(workspace_.sidebarMode() == mode ? std::nullopt : std::optional(mode));
        });
        column->addWidget(button, 0, Qt::AlignHCenter);
        modes_.push_back(button);
    }
    column->addStretch(1);

    terminal_ = new ActivityButton(QStringLiteral("terminal"), 16, QSize(40, 34), this);
    terminal_->setObjectName(QStringLiteral("terminal"));
    terminal_->setToolTip(L("Terminal (%1)").arg(ViewText::shortcut("Meta+`")));
    terminal_->setEnabled(WindowActions::canToggleTerminal(services_));
    connect(terminal_, &QAbstractButton::clicked, this, [this] { WindowActions::toggleTerminal(workspace_, services_); });
    column->addWidget(terminal_, 0, Qt::AlignHCenter);

    settings_ = new ActivityButton(QStringLiteral("gearshape"), 16, QSize(40, 34), this);
    settings_->setObjectName(QStringLiteral("settings"));
    settings_->setToolTip(L("Ajustes (%1)").arg(ViewText::shortcut("Ctrl+,")));
    settings_->setEnabled(bool(services_.showSettings));
    connect(settings_, &QAbstractButton::clicked, this, [this] {
        if (services_.showSettings)
            services_.showSettings();
    });
    column->addWidget(settings_, 0, Qt::AlignHCenter);

    connect(&workspace_, &Workspace::sidebarModeChanged, this, &ActivityBar::updateModes);
    connect(&workspace_, &Workspace::bottomPanelChanged, this, &ActivityBar::updateTerminal);
    connect(services_.git, &GitStatusSource::changesChanged, this, &ActivityBar::updateBadges);
    connect(services_.remote, &RemoteStatusSource::connectedChanged, this, &ActivityBar::updateBadges);
    updateModes();
    updateTerminal();
    updateBadges();
}

ActivityButton *ActivityBar::modeButton(SidebarMode mode) const
{
    return modes_[size_t(mode)];
}

void ActivityBar::updateModes()
{
    const auto shown = workspace_.sidebarMode();
    for (SidebarMode mode : SidebarModes::allCases)
        modeButton(mode)->setSelected(shown == mode);
}

void ActivityBar::updateTerminal()
{
    terminal_->setSelected(workspace_.bottomPanel() == BottomPanel::terminal);
}

void ActivityBar::updateBadges()
{
    modeButton(SidebarMode::remote)->setDot(!services_.remote->connected().isEmpty());
    const size_t changes = services_.git->changes().size();
    modeButton(SidebarMode::git)->setBadgeText(changes > 0 ? L("%1").arg(changes) : QString());
}

void ActivityBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ViewStyle::withOpacity(ViewStyle::windowBackground(palette()), 0.6));
    p.fillRect(QRect(width() - 1, 0, 1, height()), ViewStyle::separator(palette()));
}
