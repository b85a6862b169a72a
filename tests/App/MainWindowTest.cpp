#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "App/MainWindow.h"
#include "Platform/UserDefaults.h"

TEST(MainWindow, TitleAndMinimumSize)
{
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("w.conf"));
    MainWindow w(store);
    EXPECT_EQ(w.windowTitle(), "ZudeZAR");
    EXPECT_EQ(w.minimumSize(), QSize(640, 420));
}

TEST(MainWindow, RememberedFrameRule)
{
    const struct { QString stored; bool used; } cases[] = {
        {"", false}, {"10 20 900 560", true}, {"10 20 899 700", false}, {"10 20 1000 559", false},
        {"30 40 1500 900", true}, {"garbage", false}, {"1 2 3", false}, {"2147483000 20 1500 900", false},
        {"10 2147483000 1500 900", false}};
    for (const auto &c : cases) {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath("w.conf"));
        if (!c.stored.isEmpty())
            store.set(MainWindow::frameKey, c.stored);
        MainWindow w(store);
        EXPECT_EQ(w.restoreFrame(), c.used) << c.stored.toStdString();
        if (c.used) {
            EXPECT_EQ(w.geometry(), *MainWindow::parseFrame(c.stored));
        } else {
            EXPECT_EQ(w.size(), QSize(1320, 860));
            if (QScreen *screen = QGuiApplication::primaryScreen()) {
                const QPoint center = screen->availableGeometry().center();
                EXPECT_LE(std::abs(w.geometry().center().x() - center.x()), 1);
                EXPECT_LE(std::abs(w.geometry().center().y() - center.y()), 1);
            }
        }
    }
}

TEST(MainWindow, FrameIsRememberedOnClose)
{
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("w.conf"));
    {
        MainWindow w(store);
        w.restoreFrame();
        w.show();
        w.setGeometry(50, 60, 1000, 700);
        bool asked = false;
        w.shouldClose = [&] { asked = true; return true; };
        w.close();
        EXPECT_TRUE(asked);
    }
    MainWindow again(store);
    EXPECT_TRUE(again.restoreFrame());
    EXPECT_EQ(again.size(), QSize(1000, 700));
}

TEST(MainWindow, RefusedCloseKeepsTheWindow)
{
    QTemporaryDir dir;
    UserDefaults store(dir.filePath("w.conf"));
    MainWindow w(store);
    w.show();
    w.shouldClose = [] { return false; };
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
}
