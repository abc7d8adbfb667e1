/*
 * Tests the exclusion panel: a grid of 61 parameter rows whose "E" column holds a check box per
 * row, and a column of group boxes EXCL(box), each covering several rows. Boxes, grid ticks,
 * clicks on the other columns and reset all write the same per-row flags, read through
 * excluded(row) and flags(). An ExclusionPlace picks the layout, either the genetics window's or
 * the morpher's. The tests check geometry, that ticks and flags stay equal after each kind of
 * change, and how the grid paints in light and dark appearances.
 */
#include "genetics/ExclusionPanel.h"

#include "core/CoreWindowKit.h"
#include "params/ParamTables.h"
#include "support/KdTestEnv.h"

#include <QCheckBox>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

using namespace KdGenetics;

namespace {
// Gives the panel a parent widget of the window's size, so the place's geometries apply as in the
// real window.
class Host : public QWidget {
public:
    explicit Host(const ExclusionPlace &place) : panel(this, place) { resize(892, 526); }
    ExclusionPanel panel;
};
} // namespace

class ExclusionPanelTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        host = std::make_unique<Host>(GeneticsPlace);
        // fill builds the grid's rows after Load_Dorran has loaded the parameter tables. The
        // morpher host in the first test is never filled, and only its geometry is checked.
        host->panel.fill();
    }
    void TearDown() override
    {
        host.reset();
        // The appearance override is global, so it is cleared before the next test.
        KdWindowKit::setDarkAppearanceOverride(std::nullopt);
        KdTestEnv::TearDown();
    }
    ExclusionPanel &panel() { return host->panel; }
    // A row's mark is the check state of its "E" column.
    bool mark(int row) { return panel().PPGrid()->topLevelItem(row)->checkState(1) == Qt::Checked; }
    void expectMarksEqualFlags()
    {
        for (int r = 0; r < RowCount; ++r)
            EXPECT_EQ(mark(r), panel().excluded(r)) << r;
    }
    std::unique_ptr<Host> host;
};

TEST_F(ExclusionPanelTest, GridAndBoxesAtTheirPlaces)
{
    QTreeWidget *g = panel().PPGrid();
    EXPECT_EQ(g->geometry(), QRect(668, 45, 221, 477));
    ASSERT_EQ(g->topLevelItemCount(), 61);
    EXPECT_EQ(g->headerItem()->text(0), QStringLiteral("No."));
    EXPECT_EQ(g->headerItem()->text(1), QStringLiteral("E"));
    EXPECT_EQ(g->headerItem()->text(2), QStringLiteral("Parameter"));
    EXPECT_EQ(g->topLevelItem(0)->text(0), QStringLiteral("00"));
    EXPECT_EQ(g->topLevelItem(60)->text(0), QStringLiteral("60"));
    EXPECT_EQ(g->topLevelItem(2)->text(2), QStringLiteral("Mod Source "));
    EXPECT_EQ(g->columnWidth(1), 16);
    // Group boxes stand at x 545, 20 pixels apart from y 64, in the order of boxIndexes. Index 11
    // has no box.
    int top = 64;
    for (int box : boxIndexes()) {
        ASSERT_NE(panel().EXCL(box), nullptr) << box;
        EXPECT_EQ(panel().EXCL(box)->geometry(), QRect(545, top, 15, 14)) << box;
        EXPECT_FALSE(panel().EXCL(box)->isChecked());
        EXPECT_EQ(panel().EXCL(box)->focusPolicy(), Qt::NoFocus);
        top += 20;
    }
    EXPECT_EQ(panel().EXCL(11), nullptr);
    expectMarksEqualFlags();
    EXPECT_FALSE(panel().flags().any());

    // The morpher place orders the boxes differently: box 16 is at the top (151) and box 10 sits
    // 220 pixels lower.
    Host morpher(MorpherPlace);
    EXPECT_EQ(morpher.panel.PPGrid()->geometry(), QRect(318, 151, 221, 234));
    EXPECT_EQ(morpher.panel.EXCL(16)->geometry(), QRect(215, 151, 15, 14));
    EXPECT_EQ(morpher.panel.EXCL(10)->geometry(), QRect(215, 371, 15, 14));
}

TEST_F(ExclusionPanelTest, BoxesGridClicksAndResetKeepFlagsAndMarksEqual)
{
    // Box 1 covers rows 2, 3, 4, 33, 34 and 39.
    panel().EXCL(1)->setChecked(true);
    for (int r : {2, 3, 4, 33, 34, 39})
        EXPECT_TRUE(panel().excluded(r)) << r;
    panel().EXCL(0)->setChecked(true);
    panel().EXCL(0)->setChecked(false);   // clears row 2 even though box 1 stays checked
    EXPECT_FALSE(panel().excluded(2));
    EXPECT_TRUE(panel().EXCL(1)->isChecked());
    expectMarksEqualFlags();

    // Columns 0 and 2 toggle once each; column 1 is the check box's.
    panel().PPGrid_CellClick(17, 0);
    EXPECT_TRUE(panel().excluded(17));
    panel().PPGrid_CellClick(17, 2);
    EXPECT_FALSE(panel().excluded(17));
    panel().PPGrid_CellClick(17, 1);
    EXPECT_FALSE(panel().excluded(17));
    // A click on row -1 changes nothing.
    panel().PPGrid_CellClick(-1, 0);
    panel().PPGrid()->topLevelItem(26)->setCheckState(1, Qt::Checked);  // the user's tick
    EXPECT_TRUE(panel().excluded(26));
    // Unchecking one row leaves its box checked; re-checking the box flags the row again.
    panel().PPGrid()->topLevelItem(3)->setCheckState(1, Qt::Unchecked);
    EXPECT_FALSE(panel().excluded(3));
    EXPECT_TRUE(panel().EXCL(1)->isChecked());
    panel().EXCL(1)->setChecked(false);
    panel().EXCL(1)->setChecked(true);
    EXPECT_TRUE(panel().excluded(3));
    expectMarksEqualFlags();

    panel().EXCL(16)->setChecked(true);
    // reset clears every flag, unticks every box, and leaves the grid's ticks equal to the flags.
    panel().reset();
    EXPECT_FALSE(panel().flags().any());
    for (int box : boxIndexes())
        EXPECT_FALSE(panel().EXCL(box)->isChecked()) << box;
    expectMarksEqualFlags();
}

// The same colours are expected in both appearances, so the grid paints its own cells rather than
// following the appearance.
TEST_F(ExclusionPanelTest, GridCellsAreDarkWithWhiteTextAndTheSelectedRowBlack)
{
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        KdWindowKit::setDarkAppearanceOverride(dark);
        QTreeWidget *g = panel().PPGrid();
        // Row 1 is made current so that it draws as selected, with black text; row 4 stays
        // unselected, with white text.
        g->setCurrentItem(g->topLevelItem(1));
        const QImage img = g->grab().toImage();
        const QRect unselected = g->visualItemRect(g->topLevelItem(4)).translated(g->viewport()->pos());
        const QRect selected = g->visualItemRect(g->topLevelItem(1)).translated(g->viewport()->pos());
        // The fill shows at the right end of the name column, past the text.
        EXPECT_EQ(img.pixelColor(unselected.left() + 200, unselected.center().y()), QColor(0x12, 0x22, 0x3F));
        bool white = false, black = false;
        // Text is searched between 50 and 150 pixels into the row, where the parameter names are
        // drawn.
        for (int x = unselected.left() + 50; x < unselected.left() + 150; ++x)
            for (int y = unselected.top(); y <= unselected.bottom(); ++y)
                white |= img.pixelColor(x, y) == QColor(Qt::white);
        for (int x = selected.left() + 50; x < selected.left() + 150; ++x)
            for (int y = selected.top(); y <= selected.bottom(); ++y)
                black |= img.pixelColor(x, y) == QColor(Qt::black);
        EXPECT_TRUE(white);
        EXPECT_TRUE(black);
    }
}

// The "E" column keeps its 16 pixels and shows each row's check box whole: what is drawn
// over the cell's fill stays clear of the cell's edges, in both places of the panel; a click
// on the box toggles the row.
TEST_F(ExclusionPanelTest, CheckBoxesOfTheNarrowColumnShowWholeAndAnswerClicks)
{
    for (const ExclusionPlace *place : {&GeneticsPlace, &MorpherPlace}) {
        Host h(*place);
        h.panel.fill();
        QTreeWidget *g = h.panel.PPGrid();
        EXPECT_EQ(g->columnWidth(1), 16);
        // Row 2 is ticked and row 1 is not, so the scan below covers both the checked and the
        // unchecked box.
        g->topLevelItem(2)->setCheckState(1, Qt::Checked);
        const QImage img = g->viewport()->grab().toImage();
        for (int row : {1, 2}) {
            const QRect cell = g->visualRect(g->model()->index(row, 1));
            QRect drawn;
            // The bounding box of every pixel that differs from the place's grid colour is taken
            // as what was drawn in the cell. It must be at least 10 by 10 and stay strictly inside
            // the cell's edges.
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (img.pixelColor(x, y) != place->gridColour)
                        drawn |= QRect(x, y, 1, 1);
            SCOPED_TRACE(row);
            EXPECT_GE(drawn.width(), 10);
            EXPECT_GE(drawn.height(), 10);
            EXPECT_GT(drawn.left(), cell.left());
            EXPECT_LT(drawn.right(), cell.right());
            EXPECT_GT(drawn.top(), cell.top());
            EXPECT_LT(drawn.bottom(), cell.bottom());
        }
        // Clicking the centre of row 5's "E" cell twice toggles only that row, so row 2's earlier
        // tick survives.
        const QPoint box = g->visualRect(g->model()->index(5, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box);
        EXPECT_TRUE(h.panel.excluded(5));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box);
        EXPECT_FALSE(h.panel.excluded(5));
        EXPECT_TRUE(h.panel.excluded(2));
    }
}
