#include <gtest/gtest.h>

#include <QToolButton>

#include "Views/SidebarFixture.h"
#include "Views/Sidebar/OpenEditorsSection.h"
#include "Views/Shared/ViewStyle.h"

namespace {

using namespace SidebarTesting;
using TestSupport::ScriptedAlerts;

class OpenEditorsTest : public SidebarFixture
{
protected:
    std::unique_ptr<OpenEditorsSection> make()
    {
        auto section = std::make_unique<OpenEditorsSection>(*ws, store);
        section->resize(260, section->height());
        section->show();
        return section;
    }
    void hover(OpenEditorsSection &s, int row)
    {
        mouse(&s, QEvent::MouseMove, row < 0 ? QPoint(5, 5) : s.rowRect(row).center());
    }
};

TEST_F(OpenEditorsTest, CountSaveAllAndRowsInTheWorkspacesOrder)
{
    auto section = make();
    EXPECT_EQ(section->height(), OpenEditorsSection::headerHeight + OpenEditorsSection::bottomSpace)
        << "no document: the header and the space below it";
    EXPECT_FALSE(section->saveAllButton()->isVisible());

    const auto a = openLocal("a.php");
    const auto b = openLocal("b.txt");
    ws->add(a, ws->otherPane(true), true); // shown twice, listed once
    flushEvents(); // followed on the turn after, once for the three
    EXPECT_EQ(section->height(), OpenEditorsSection::headerHeight + 2 * OpenEditorsSection::rowHeight
                                     + OpenEditorsSection::bottomSpace);
    EXPECT_FALSE(section->saveAllButton()->isVisible());
    b->setDirty(true);
    EXPECT_TRUE(section->saveAllButton()->isVisible());
    EXPECT_EQ(section->saveAllButton()->text(), "Guardar todo");
    b->setDirty(false);
    EXPECT_FALSE(section->saveAllButton()->isVisible());

    EXPECT_EQ(section->look(0).icon, "chevron.left.forwardslash.chevron.right");
    EXPECT_EQ(section->look(1).icon, "doc.text");
    const auto remote = makeDocument(DocOrigin::remote({QUuid::createUuid(), "/www/index.html"}));
    ws->add(remote, nullptr, true);
    EXPECT_EQ(section->look(2).icon, "network");
    EXPECT_EQ(section->look(2).iconColor, ViewStyle::named(ViewStyle::Named::green, section->palette()));

    // The active document's row is tinted, whichever row the pointer is over.
    hover(*section, 0);
    EXPECT_TRUE(section->look(2).active);
    EXPECT_FALSE(section->look(0).active);

    click(section.get(), section->rowRect(1).center());
    EXPECT_EQ(ws->activeDocument(), b);
    section->grab();
}

TEST_F(OpenEditorsTest, MarksFollowHoverAndUnsavedChanges)
{
    const auto clean = openLocal("clean.txt");
    const auto dirty = openLocal("dirty.txt");
    dirty->setDirty(true);
    auto section = make();
    const struct {
        int hovered;
        int row;
        QString mark;
        bool visible;
    } cases[] = {
        {-1, 0, "xmark", false},      // clean, pointer elsewhere: no mark
        {0, 0, "xmark", true},        // clean under the pointer
        {-1, 1, "circle.fill", true}, // unsaved: the dot
        {1, 1, "xmark", true},        // unsaved under the pointer: the cross
    };
    for (const auto &c : cases) {
        hover(*section, c.hovered);
        EXPECT_EQ(section->hoveredRow(), c.hovered);
        EXPECT_EQ(section->look(c.row).mark, c.mark) << c.hovered << c.row;
        EXPECT_EQ(section->look(c.row).markVisible, c.visible) << c.hovered << c.row;
    }
}

TEST_F(OpenEditorsTest, ClosingFromTheMarkAsksForUnsavedTextAndCancelKeepsTheRow)
{
    const auto doc = openLocal("a.txt");
    doc->setDirty(true);
    auto section = make();
    {
        ScriptedAlerts alerts;
        alerts.answer(2); // Cancelar
        click(section.get(), section->markRect(0).center());
        ASSERT_EQ(alerts.asked().size(), 1u);
        EXPECT_EQ(alerts.asked()[0].kind, Alerts::Kind::askSave);
    }
    EXPECT_EQ(ws->documents().size(), 1u);
    EXPECT_EQ(section->height(), OpenEditorsSection::headerHeight + OpenEditorsSection::rowHeight
                                     + OpenEditorsSection::bottomSpace);
    doc->setDirty(false);
    click(section.get(), section->markRect(0).center());
    EXPECT_TRUE(ws->documents().empty());
}

TEST_F(OpenEditorsTest, TheHeaderTogglesAStoredExpansion)
{
    openLocal("a.txt");
    {
        auto section = make();
        EXPECT_TRUE(section->isExpanded());
        click(section.get(), QPoint(40, OpenEditorsSection::headerHeight / 2));
        EXPECT_FALSE(section->isExpanded());
        EXPECT_EQ(section->height(), OpenEditorsSection::headerHeight);
        EXPECT_EQ(section->rowAt(QPoint(40, OpenEditorsSection::headerHeight + 3)), -1);
    }
    EXPECT_EQ(store.object(OpenEditorsSection::expandedKey), QVariant(false));
    auto again = make();
    EXPECT_FALSE(again->isExpanded()) << "the choice outlives the view";
    again->grab();
}

}
