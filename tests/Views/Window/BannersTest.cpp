#include "Views/ViewsFixture.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include <sys/stat.h>

#include "Views/Window/DocumentBanners.h"
#include "Views/Window/EditorArea.h"
#include "Views/Window/MainView.h"
#include "Views/Window/PaneView.h"

namespace {

using namespace ViewsTesting;

class Banners : public ViewsFixture
{
protected:
    void SetUp() override
    {
        ws->installFileOperations();
        path = writeFile(QStringLiteral("index.html"), "<p>disco</p>\n");
        view = std::make_unique<MainView>(*ws, services, prefs, macros);
        view->resize(1000, 700);
        view->show();
        QApplication::setActiveWindow(view.get());
        doc = ws->open(path);
        ASSERT_NE(doc, nullptr);
        flushEvents();
        ASSERT_NE(banners(), nullptr);
    }
    void TearDown() override { view.reset(); }

    DocumentBanners *banners() const { return view->editorArea()->paneViews()[0]->banners(); }
    void click(const QString &title) { banners()->button(title)->click(); }
    // Types at the start of the text through the editor, as one undo step.
    void edit(const QString &text)
    {
        DocumentTextView *link = doc->lastTextView();
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->shouldChangeText(TextRange(0, 0), text));
        doc->storage().replace(TextRange(0, 0), text);
        link->didChangeText();
    }
    // Rewrites the file with a modification time of its own.
    void changeOnDisk(const QByteArray &bytes, int secondsAgo)
    {
        writeFile(QStringLiteral("index.html"), bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
    }

    QString path;
    std::shared_ptr<EditorDocument> doc;
    std::unique_ptr<MainView> view;
};

TEST_F(Banners, BothShowTheChangeAboveTheReadOnlyOne)
{
    EXPECT_FALSE(banners()->isVisible());
    doc->setReadOnly(true);
    doc->setExternalChange(true);
    flushEvents();
    ASSERT_TRUE(banners()->changeBanner()->isVisible());
    ASSERT_TRUE(banners()->readOnlyBanner()->isVisible());
    EXPECT_LT(banners()->changeBanner()->y(), banners()->readOnlyBanner()->y());
    EXPECT_TRUE(banners()->changeBanner()->findChild<QLabel *>() != nullptr);
    QStringList texts;
    for (QLabel *label : banners()->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("\u2068index.html\u2069 cambió en disco."))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Solo lectura")));

    click(QStringLiteral("Permitir edición"));
    EXPECT_FALSE(doc->readOnly());
    EXPECT_FALSE(banners()->readOnlyBanner()->isVisible());
    EXPECT_TRUE(banners()->changeBanner()->isVisible());
}

TEST_F(Banners, IgnoredChangeComesBackWithTheNextOne)
{
    edit(QStringLiteral("mío "));
    ASSERT_TRUE(doc->isDirty() || doc->changeCount() != doc->savedChangeCount());
    changeOnDisk("<p>otro</p>\n", 100);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->externalChange(); }));
    EXPECT_TRUE(banners()->changeBanner()->isVisible());

    click(QStringLiteral("Ignorar"));
    EXPECT_FALSE(doc->externalChange());
    EXPECT_EQ(doc->fileModificationDate(), EditorDocument::modificationDate(path));
    EXPECT_FALSE(banners()->isVisible());
    EXPECT_TRUE(doc->text().startsWith(QStringLiteral("mío "))) << "the editor text stays";

    changeOnDisk("<p>tercero</p>\n", 50);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return doc->externalChange(); }));
    EXPECT_TRUE(banners()->changeBanner()->isVisible());
}

TEST_F(Banners, ReloadReplacesTheEditsAsOneUndoableStep)
{
    edit(QStringLiteral("cambio "));
    changeOnDisk("<p>nuevo</p>\n", 100);
    doc->setExternalChange(true);
    click(QStringLiteral("Recargar"));
    EXPECT_EQ(doc->text(), QStringLiteral("<p>nuevo</p>\n"));
    EXPECT_FALSE(doc->isDirty());
    EXPECT_FALSE(doc->externalChange());
    EXPECT_FALSE(banners()->isVisible());
    EXPECT_EQ(doc->undoManager().undoActionName(), QStringLiteral("Recargar"));
    doc->undoManager().undo();
    EXPECT_EQ(doc->text(), QStringLiteral("cambio <p>disco</p>\n"));
}

TEST_F(Banners, CompareShowsTheDiskTextBesideTheEditorText)
{
    struct Call {
        QString left, leftTitle, right, rightTitle;
    };
    std::vector<Call> calls;
    services.compare = [&](const QString &l, const QString &lt, const QString &r, const QString &rt) {
        calls.push_back({l, lt, r, rt});
    };
    // The hook was empty when the banners were made: make them again.
    view = std::make_unique<MainView>(*ws, services, prefs, macros);
    view->show();
    flushEvents();
    edit(QStringLiteral("x"));
    writeFile(QStringLiteral("index.html"), QByteArray("caf\xe9\r\n")); // windows-1252 with CRLF
    doc->setExternalChange(true);
    click(QStringLiteral("Comparar"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].left, QStringLiteral("café\n"));
    EXPECT_EQ(calls[0].leftTitle, QStringLiteral("En disco"));
    EXPECT_EQ(calls[0].right, QStringLiteral("x<p>disco</p>\n"));
    EXPECT_EQ(calls[0].rightTitle, QStringLiteral("Editor"));
    EXPECT_TRUE(doc->externalChange()) << "the banner stays";
}

TEST_F(Banners, ReloadAndCompareReturnAtOnceWhenTheFileIsGoneOrAPipe)
{
    int compared = 0;
    services.compare = [&](const QString &, const QString &, const QString &, const QString &) { ++compared; };
    view = std::make_unique<MainView>(*ws, services, prefs, macros);
    view->show();
    flushEvents();
    edit(QStringLiteral("sin guardar "));
    const QString before = doc->text();
    doc->setExternalChange(true);

    const struct {
        const char *what;
        std::function<void()> replace;
    } cases[] = {
        {"deleted", [&] { QFile::remove(path); }},
        {"a pipe in its place", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        c.replace();
        click(QStringLiteral("Recargar"));
        click(QStringLiteral("Comparar"));
        EXPECT_EQ(doc->text(), before);
        EXPECT_TRUE(doc->externalChange());
        EXPECT_TRUE(banners()->changeBanner()->isVisible());
        EXPECT_EQ(compared, 0);
    }
}

}
