// The desktop turning dark or light while the look follows it is heard, once per turn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "Platform/Appearance.h"

TEST(Appearance, TheDesktopTurningDarkOrLightIsHeardWhileTheLookFollowsIt)
{
    if (Appearance::applied() != Appearance::Look::System)
        Appearance::apply(Appearance::Look::System);
    const QPalette kept = QApplication::palette();
    ASSERT_FALSE(Appearance::effectiveIsDark());
    QPalette dark = kept;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x22));
    QPalette darker = dark;
    darker.setColor(QPalette::Highlight, QColor(0x40, 0x40, 0x90));

    int heard = 0;
    Appearance::onSystemChange([&] { ++heard; });
    const struct {
        const QPalette *palette;
        int heard;
    } steps[] = {{&dark, 1}, {&darker, 1}, {&kept, 2}};
    for (const auto &step : steps) {
        QApplication::setPalette(*step.palette);
        EXPECT_EQ(heard, step.heard);
    }
    Appearance::onSystemChange(nullptr);
    QApplication::setPalette(dark);
    EXPECT_EQ(heard, 2) << "no longer listening";
    QApplication::setPalette(kept);
}
