// An address or file that nothing outside the program opens is told, with the address and a
// button that copies it; every part of the program that opens pages goes through the opener.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "App/OpenRefusal.h"
#include "Platform/UrlOpener.h"
#include "support/TestEnvironment.h"

TEST(OpenRefusal, WhatNothingOpensIsToldWithTheAddressToCopy)
{
    UrlOpener::setOpener([](const QUrl &) { return false; }); // no browser, no application
    OpenRefusal::install();
    const struct {
        QUrl url;
        int button;
        const char *title;
        const char *copied; // "" when nothing is copied
    } cases[] = {
        {QUrl("http://localhost:8123/app/index.php?id=1"), 0, "No se pudo abrir el navegador",
         "http://localhost:8123/app/index.php?id=1"},
        {QUrl("https://ejemplo.com.ar/ruta%20con%20espacios"), 1, "No se pudo abrir el navegador", ""},
        {QUrl::fromLocalFile("/tmp/una carpeta/página.html"), 0, "No se pudo abrir con otra aplicación",
         "/tmp/una carpeta/página.html"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        TestSupport::ScriptedAlerts alerts;
        alerts.answer(c.button);
        EXPECT_FALSE(UrlOpener::open(c.url));
        ASSERT_EQ(alerts.asked().size(), 1u);
        const Alerts::Request &asked = alerts.asked().front();
        EXPECT_EQ(asked.title, QString::fromUtf8(c.title));
        const QString address = c.url.isLocalFile() ? c.url.toLocalFile() : c.url.toString(QUrl::FullyEncoded);
        EXPECT_TRUE(asked.message.contains(address)) << asked.message.toStdString();
        EXPECT_EQ(asked.buttons.size(), 2);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), *c.copied ? QString::fromUtf8(c.copied) : QStringLiteral("antes"));
    }
    UrlOpener::setRefusal(nullptr);
    TestSupport::installFailingUrlOpener();
}
