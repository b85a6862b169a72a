#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

namespace {

// The most opaque pixel of an image, where the symbol's colour shows undiluted.
QColor strongestPixel(const QImage &image)
{
    QColor best(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    return best;
}

TEST(SymbolImage, EveryNameOfTheTableHasAnEmbeddedIconThatRenders)
{
    const QStringList names = SymbolImage::names();
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = SymbolImage::resourcePath(name);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        const QPixmap pm = SymbolImage::pixmap(name, Qt::red, 16);
        ASSERT_FALSE(pm.isNull());
        EXPECT_GT(strongestPixel(pm.toImage()).alpha(), 100) << "something is drawn";
    }
}

TEST(SymbolImage, DrawsInTheWantedColourAndSize)
{
    struct Case {
        const char *name;
        QColor color;
        int size;
        qreal ratio;
    };
    const Case cases[] = {
        {"folder", QColor(0x12, 0x80, 0xF0), 17, 1.0}, // an outline icon: stroked
        {"lock.fill", QColor(0x20, 0xA0, 0x40), 16, 2.0}, // a filled icon
        {"xmark", QColor(0xFF, 0xFF, 0xFF), 10, 1.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap pm = SymbolImage::pixmap(QString::fromLatin1(c.name), c.color, c.size, c.ratio);
        ASSERT_FALSE(pm.isNull());
        EXPECT_EQ(pm.width(), qRound(c.size * c.ratio));
        EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), c.ratio);
        const QColor got = strongestPixel(pm.toImage());
        EXPECT_EQ(got.alpha(), 255);
        EXPECT_EQ(got.rgb(), c.color.rgb());
    }

    // A translucent colour fades the whole symbol evenly, crossings included.
    QColor half(10, 20, 30);
    half.setAlphaF(0.5);
    const QImage faded = SymbolImage::pixmap(QStringLiteral("network"), half, 24).toImage();
    EXPECT_NEAR(strongestPixel(faded).alpha(), 128, 2);

    EXPECT_TRUE(SymbolImage::pixmap(QStringLiteral("no.such.symbol"), Qt::black, 16).isNull());
    EXPECT_TRUE(SymbolImage::resourcePath(QStringLiteral("no.such.symbol")).isEmpty());
    EXPECT_TRUE(SymbolImage::pixmap(QStringLiteral("folder"), Qt::black, 0).isNull());
}

TEST(SymbolImage, RepeatedRequestsComeFromTheCacheAndIconsFollowTheirSize)
{
    const QPixmap a = SymbolImage::pixmap(QStringLiteral("eye"), Qt::blue, 20);
    const QPixmap b = SymbolImage::pixmap(QStringLiteral("eye"), Qt::blue, 20);
    const QPixmap other = SymbolImage::pixmap(QStringLiteral("eye"), Qt::green, 20);
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_NE(a.cacheKey(), other.cacheKey());

    const QIcon icon = SymbolImage::icon(QStringLiteral("gearshape"), Qt::black);
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).width(), 32);
    const QColor normal = strongestPixel(icon.pixmap(QSize(16, 16)).toImage());
    const QColor disabled = strongestPixel(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
    EXPECT_LT(disabled.alpha(), normal.alpha());
}

TEST(ViewStyle, TextStylesAndColours)
{
    using S = ViewStyle::TextStyle;
    const std::pair<S, int> sizes[] = {{S::body, 13}, {S::callout, 12}, {S::subheadline, 11}, {S::caption, 10},
                                       {S::caption2, 10}, {S::footnote, 10}, {S::headline, 13}};
    for (const auto &[style, px] : sizes)
        EXPECT_EQ(ViewStyle::font(style).pixelSize(), px);
    EXPECT_EQ(ViewStyle::font(S::headline).weight(), QFont::DemiBold);
    EXPECT_EQ(ViewStyle::font(S::body).weight(), QFont::Normal);

    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0x007AFF));
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x1E1E1E));
    dark.setColor(QPalette::WindowText, Qt::white);
    EXPECT_FALSE(ViewStyle::isDark(light));
    EXPECT_TRUE(ViewStyle::isDark(dark));
    EXPECT_EQ(ViewStyle::accent(light), QColor(0x007AFF));
    EXPECT_NEAR(ViewStyle::secondary(dark).alphaF(), 0.55, 0.01);
    EXPECT_EQ(ViewStyle::secondary(dark).rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(ViewStyle::tertiary(light).alphaF(), 0.26, 0.01);
    EXPECT_NEAR(ViewStyle::separator(light).alphaF(), 0.10, 0.01);

    using N = ViewStyle::Named;
    EXPECT_EQ(ViewStyle::named(N::orange, light), QColor(0xFF9500));
    EXPECT_EQ(ViewStyle::named(N::orange, dark), QColor(0xFF9F0A));
    EXPECT_EQ(ViewStyle::named(N::green, false), QColor(0x34C759));
    EXPECT_EQ(ViewStyle::named(N::red, true), QColor(0xFF453A));
    EXPECT_EQ(ViewStyle::named(N::gray, true), QColor(0x8E8E93));
}

}

TEST(ViewStyle, SecondaryTextFollowsTheAppearance)
{
    // A caption keeps the secondary colour of the palette it sits in when the look changes;
    // a fixed colour stays dark on a dark window.
    const QPalette saved = QApplication::palette();
    QWidget window;
    auto *caption = new QLabel(QStringLiteral("Ayuda"), &window);
    ViewStyle::setSecondaryTextColor(caption);
    const auto shown = [&] { return caption->palette().color(QPalette::WindowText); };
    EXPECT_EQ(shown(), ViewStyle::secondary(window.palette()));
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_EQ(shown(), ViewStyle::secondary(dark));
    QApplication::setPalette(saved);
    QApplication::processEvents();
    EXPECT_EQ(shown(), ViewStyle::secondary(saved));

    // Given before it has a parent: it takes the parent's palette once it gets one.
    QWidget panel;
    QPalette own = panel.palette();
    own.setColor(QPalette::WindowText, Qt::blue);
    panel.setPalette(own);
    auto *late = new QLabel(QStringLiteral("Nota"));
    ViewStyle::setSecondaryTextColor(late);
    late->setParent(&panel);
    EXPECT_EQ(late->palette().color(QPalette::WindowText), ViewStyle::secondary(own));
}
