// The option switches of the find bar and of find in files («Aa», «ab», «.*») look different on
// and off in the light and the dark palette alike.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPalette>

#include <cstdlib>

#include "Views/Shared/OptionToggle.h"

TEST(OptionToggle, OnAndOffDifferInEveryPalette)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    dark.setColor(QPalette::Button, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::ButtonText, QColor(0xE6, 0xE6, 0xE6));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Highlight, QColor(0x0A, 0x84, 0xFF));
    const struct {
        const char *what;
        QPalette palette;
    } cases[] = {{"light", QApplication::palette()}, {"dark", dark}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        parent.setPalette(c.palette);
        // The model: an action announces its changes, the option is a flag beside it.
        QAction model;
        bool value = false;
        QToolButton *button = makeOptionToggle<QAction>(&parent, QStringLiteral("Aa"), QStringLiteral("Distinguir mayúsculas"),
                                                        model, [&value] { return value; }, [&value](bool v) { value = v; },
                                                        &QAction::changed);
        button->resize(26, 22);
        parent.show();
        const QImage off = button->grab().toImage();
        value = true;
        model.setText(QStringLiteral("cambiado")); // announces the change
        ASSERT_TRUE(button->isChecked());
        const QImage on = button->grab().toImage();
        ASSERT_EQ(on.size(), off.size());
        // Share of the pixels whose lightness moved by more than a fifth of the range.
        int changed = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                changed += std::abs(on.pixelColor(x, y).lightness() - off.pixelColor(x, y).lightness()) > 50
                    || std::abs(on.pixelColor(x, y).hue() - off.pixelColor(x, y).hue()) > 40;
        EXPECT_GT(changed, on.width() * on.height() / 5) << changed << " of " << on.width() * on.height();
    }
}
