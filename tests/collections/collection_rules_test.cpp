// The collection windows' arithmetic and tables, and the factory view's loading.
#include "CollectionTestEnv.h"

#include "collections/CollectionRules.h"

using namespace CollectionRules;

// The expected list heights are rows × 22 + 2, so 12 rows give 266 and 16 rows give 354. With no
// whole row the list is hidden but still reports 2, the height of zero rows. Between heights 208
// and 207 the list loses its only row.
TEST(CollectionLayout, PanelListsStandWhereTheHeightAllows)
{
    struct Case { int height, rows, progHeight; bool shown; };
    const Case cases[] = {
        {465, 12, 266, true}, {476, 13, 288, true}, {558, 16, 354, true},
        {208, 1, 24, true},   {207, 0, 2, false},   {164, 0, 2, false}, {64, 0, 2, false}, {0, 0, 2, false},
    };
    // Every height gives the same fixed places: the bank list at 70, 90 high, ending at 160 where
    // the label starts, and the preset list starting at 180. Only the preset rows, the list height
    // and whether it is shown change with the height.
    for (const Case &c : cases) {
        const PanelPlaces p = panelPlaces(c.height);
        EXPECT_EQ(p.bankTop, 70);
        EXPECT_EQ(p.bankHeight, 90);
        EXPECT_EQ(p.labelPTop, 160);
        EXPECT_EQ(p.progTop, 180);
        // Streaming the height into each failure names the case that failed, because the loop
        // gives no other clue.
        EXPECT_EQ(p.progRows, c.rows) << c.height;
        EXPECT_EQ(p.progHeight, c.progHeight) << c.height;
        EXPECT_EQ(p.progShown, c.shown) << c.height;
    }
}

// The collection page's list starts at 150 and the user bank page's at 165. At the same height the
// user page can therefore fit one row fewer: at 192 the collection page keeps a row and the user
// page has none. Negative heights give zero rows, never a negative count.
TEST(CollectionLayout, WritePagesFitWholeRows)
{
    struct Case { int height, mirrRows, progRows; };
    // 32000 - 30 is the page height when the Write window is at its 32000 maximum height, less the
    // pages' top of 30. There the 15 pixel difference costs the user page one row, 1446 against
    // 1445.
    const Case cases[] = {{524, 16, 16}, {260, 4, 4}, {171, 0, 0}, {193, 1, 1}, {192, 1, 0}, {32000 - 30, 1446, 1445}, {-5, 0, 0}};
    for (const Case &c : cases) {
        const WritePagePlaces m = collectionPagePlaces(c.height);
        EXPECT_EQ(m.bankHeight, 90);
        EXPECT_EQ(m.progTop, 150);
        EXPECT_EQ(m.progRows, c.mirrRows) << c.height;
        // The collection page's list height is checked against listHeight of its own row count, so
        // the two must agree at every height, including zero rows.
        EXPECT_EQ(m.progHeight, listHeight(c.mirrRows));
        const WritePagePlaces u = userBankPagePlaces(c.height);
        EXPECT_EQ(u.progTop, 165);
        EXPECT_EQ(u.progRows, c.progRows) << c.height;
        EXPECT_EQ(u.progShown, c.progRows > 0);
    }
}

// Preset rows alternate 0x353535 on even rows and 0x242424 on odd rows. A selected row recolours
// only columns 0 and 1, to 0x0093D9 with 0x000000 text. Columns 2 and 3 keep the stripe and their
// own text colour even when selected.
TEST(CollectionColours, CellsFollowTheTable)
{
    // The list field picks which function paints the cell. The background is compared only for
    // cells that do not draw the display, so bank and write cells that do have no background
    // check.
    struct Case { const char *list; int row, column; bool selected; std::uint32_t back, text; bool display; };
    const Case cases[] = {
        {"preset", 0, 2, false, 0x353535, 0x6098D7, false}, {"preset", 1, 2, false, 0x242424, 0x6098D7, false},
        {"preset", 4, 0, true, 0x0093D9, 0x000000, false},  {"preset", 5, 1, true, 0x0093D9, 0x000000, false},
        {"preset", 5, 2, true, 0x242424, 0x6098D7, false},  {"preset", 6, 3, true, 0x353535, 0xFFFFFF, false},
        {"preset", 2, 0, false, 0x353535, 0xEEC139, false}, {"preset", 3, 1, false, 0x242424, 0xFFFFFF, false},
        {"bank", 0, 0, false, 0, 0xD3A412, true},           {"bank", 0, 1, false, 0, 0xFFFFFF, true},
        {"bank", 0, 0, true, 0x0080C0, 0xFFFFEE, false},    {"bank", 0, 1, true, 0x0080C0, 0xFFFFEE, false},
        {"write", 0, 0, false, 0, 0xD3A412, true},          {"write", 0, 1, false, 0, 0xFFFFFF, true},
        {"write", 0, 2, false, 0, 0x6098D7, true},          {"write", 0, 2, true, 0, 0xFFFFEE, true},
    };
    for (const Case &c : cases) {
        const std::string list = c.list;
        // bankCell and writeListCell take no row, so the bank and write lists have no striping.
        // Only the preset list varies with the row.
        const CellPaint p = list == "preset" ? presetCell(c.row, c.column, c.selected)
                            : list == "bank" ? bankCell(c.column, c.selected)
                                             : writeListCell(c.column, c.selected);
        // Unselected bank cells draw the display; selected bank cells paint 0x0080C0 instead.
        // Write list cells draw the display whether or not they are selected, and only their text
        // changes.
        EXPECT_EQ(p.drawsDisplay, c.display) << c.list << c.row << c.column;
        if (!p.drawsDisplay)
            EXPECT_EQ(p.background, c.back) << c.list << c.row << c.column;
        EXPECT_EQ(p.text, c.text) << c.list << c.row << c.column;
    }
}

// Busy takes precedence over an empty name: row 7, column 1, busy and empty is Ignore, not
// Swallow. A contextual click is ignored before its column is looked at. A row below 0, or at or
// past the row count, is ignored.
TEST(CollectionClicks, RoutingByColumnBusyAndEmptyName)
{
    struct Case { int row, column; bool busy, empty, contextual; Click want; };
    const Case cases[] = {
        {7, 0, false, false, false, Click::Select},        {7, 1, false, false, false, Click::MakeCurrent},
        {7, 2, false, false, false, Click::ChangeCategory}, {7, 3, false, false, false, Click::Send},
        {7, 3, true, false, false, Click::Ignore},          {7, 1, true, true, false, Click::Ignore},
        {7, 3, false, true, false, Click::Swallow},         {7, 1, false, true, false, Click::Swallow},
        {7, 3, false, false, true, Click::Ignore},          {-1, 3, false, false, false, Click::Ignore},
        {100, 3, false, false, false, Click::Ignore},
    };
    // The third argument is the row count, 100, so row 100 is one past the last slot.
    for (const Case &c : cases)
        EXPECT_EQ(presetClick(c.row, c.column, 100, c.busy, c.empty, c.contextual), c.want) << c.row << " " << c.column;
}

// The bank page's title appends the name it is given, while the Mirrane page's title is fixed. The
// page not in use is parked at x = -2000 rather than moved elsewhere. Both pages sit at top 30.
TEST(CollectionWriteWindow, TitleAndPagePlacesFollowThePage)
{
    const WriteType bank = writeType(false, "Vost Kestle Dorran");
    EXPECT_EQ(bank.title, "Write Preset to Vost Kestle Dorran");
    EXPECT_EQ(bank.mirrLeft, -2000);
    EXPECT_EQ(bank.progLeft, 0);
    EXPECT_TRUE(bank.progVisible && !bank.mirrVisible);
    const WriteType mirr = writeType(true, "Vost Kestle Dorran");
    EXPECT_EQ(mirr.title, "Write Preset to Mirrane Banks");
    EXPECT_EQ(mirr.mirrLeft, 0);
    EXPECT_EQ(mirr.progLeft, -2000);
    EXPECT_TRUE(mirr.mirrVisible && !mirr.progVisible);
    EXPECT_EQ(bank.top, 30);
    EXPECT_EQ(mirr.top, 30);
}

class FactoryViewTest : public CollectionTest {};

// The first file is 100 bare presets; the second starts with a text header before its presets, so
// both layouts load. A stored copy of DATA[1] checks that factory loads never write into the
// collection. ACTIVE = false puts the view on the factory sets.
TEST_F(FactoryViewTest, EachRowLoadsItsKindAndRefusalsChangeNothing)
{
    QByteArray vl, c31 = "KDPresetBnk>";
    for (int n = 0; n < 100; ++n) {
        vl += fixtures::preset(QString("Vel %1").arg(n)).Data;
        c31 += fixtures::preset(QString("C31 %1").arg(n)).Data;
    }
    writeFile(resourcesDir() + "vostkdVL.vkd", vl);
    writeFile(resourcesDir() + "vostkd31.vkd", c31);
    MirraneClass &m = shown();
    m.add_Bank(bank(2), "Second");
    banks.selectOnly(1);
    m.Select_Bank();
    const QByteArray stored = m.DATA[1];
    m.ACTIVE = false;

    struct Case { int row; QString first, last; };
    const Case cases[] = {{0, "Vel 0", "Vel 99"}, {1, "Init", "Factory 99"}, {2, "C31 0", "C31 99"}};
    for (const Case &c : cases) {
        // Each load replaces all 100 rows, numbered 000 to 099. It resets the current preset to 0
        // but keeps bank 1 as the current bank, and records which factory row and name are shown.
        m.Change_FactoryList(c.row);
        ASSERT_EQ(presets.rowCount(), 100);
        EXPECT_EQ(presets.cell(0, 0), "000");
        EXPECT_EQ(presets.cell(99, 0), "099");
        EXPECT_TRUE(m.MIRR_P[0].trimName().startsWith(c.first)) << m.MIRR_P[0].trimName().toStdString();
        EXPECT_EQ(m.MIRR_P[99].trimName(), c.last);
        EXPECT_EQ(m.mirr_PROG, 0);
        EXPECT_EQ(m.mirr_BANK, 1);
        EXPECT_EQ(m.factoryRow, c.row);
        EXPECT_EQ(m.factoryShown, MirraneClass::factoryName(c.row));
    }
    // After three factory loads the collection's bank 1 is still byte for byte what it was.
    EXPECT_EQ(m.DATA[1], stored);

    // Busy, no row and a row outside the three change nothing.
    presets.selectOnly(5);
    // Selecting row 5 and asserting it makes 5 the current preset. A real load would reset it to
    // 0, so 5 surviving below shows each refusal stopped before loading.
    m.assert_BP();
    const QByteArray shownFirst = m.MIRR_P[0].Data;
    // GONOT marks the program busy. Row 0 is refused while it is set, then -1 and 3 are refused
    // for being outside the three rows. Row 2, the last real load, stays shown.
    A_____A::GONOT = true;
    m.Change_FactoryList(0);
    A_____A::GONOT = false;
    m.Change_FactoryList(-1);
    m.Change_FactoryList(3);
    EXPECT_EQ(m.MIRR_P[0].Data, shownFirst);
    EXPECT_EQ(m.mirr_PROG, 5);
    EXPECT_EQ(m.factoryRow, 2);
}
