// Drags with the real mouse on an X server (run by real_drag.sh under Xvfb): xdotool presses
// on a selected row, moves in steps and releases over the target; the stores show the
// result. Bank rows onto the library grid, then library rows onto another category's label.

#include "app/Wiring.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/ModeTimer.h"
#include "core/IntroCon.h"
#include "protocol/ProtocolFixture.h"
#include "support/RealDrag.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

namespace {
namespace Lib = Vost_Lib_Module;

class RealDragTest : public ProtocolTest {
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // Each test gets a fresh MirraneClass, so library contents from an earlier test are not
        // carried over.
        FileH::MrC = std::make_unique<MirraneClass>();
        // Every one of the 100 bank slots gets its own name, "SLOT 0" to "SLOT 99", so the checks
        // below can tell which rows were copied or moved by name alone.
        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s].Data = image(QStringLiteral("SLOT %1").arg(s), 2, unsigned(s + 1));
        AppWiring::installMainWindowView();
        // Fixing the width MBANK reads as available to 1280 keeps the layout the same on any
        // screen, so the fixed drop points below land where expected.
        MBANK::availableWidth = [] { return 1280; };
        w = MBANK::instance();
        w->move(0, 0);
        w->show();
        w->activateWindow();
        // The real mouse events from xdotool can only reach a window that is exposed, so the test
        // stops here if it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The splash would take the first presses.
        w->TimerIntr()->setRunMode(0);
        w->IntroPanel()->hide();
    }
    void TearDown() override
    {
        // Deleting the window means the next test's MBANK::instance() builds a new one.
        delete SingleWindow<MBANK>::existing();
        ProtocolTest::TearDown();
    }
    // Returns the trimmed names of library category c in row order, so the list can be compared
    // directly with the expected names.
    static QStringList names(int c)
    {
        QStringList out;
        for (int i = 0; i < Lib::LIB_SIZE(c); ++i)
            out << Lib::LIB_VOST(c, i).trimName();
        return out;
    }
    // selectOnly clears any earlier selection, then each further row is added; for example
    // select(g, 3, 5) leaves rows 3, 4 and 5 selected.
    static void select(KdGrid *g, int first, int last)
    {
        g->selectOnly(first);
        for (int r = first + 1; r <= last; ++r)
            g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // EXPECT rather than ASSERT means a drag that times out is reported, and the checks on the
    // stores still run and show what did arrive.
    void drag(QPoint from, QPoint to, const std::function<bool()> &done) { EXPECT_TRUE(RealDrag::drag(from, to, done)); }
    ScriptedDialogs dialogs;
    MBANK *w = nullptr;
};

TEST_F(RealDragTest, BankRowsOntoTheLibraryThenLibraryRowsOntoAnotherLabel)
{
    ProgListClass *bank = w->PrgGrid();
    LibListClass *lib = w->LibGrid();
    select(bank, 3, 5);
    // The press lands on row 4, inside the selection, so the drag carries all three selected rows
    // instead of reselecting one.
    const QPoint from = bank->viewport()->mapToGlobal(bank->visualRect(bank->model()->index(4, 0)).center());
    const QPoint to = lib->viewport()->mapToGlobal(QPoint(100, 60));
    // The wait ends as soon as library category 0 holds three items.
    drag(from, to, [] { return Lib::LIB_SIZE(0) == 3; });
    ASSERT_EQ(names(0), QStringList({"SLOT 3", "SLOT 4", "SLOT 5"}));
    EXPECT_EQ(Lib::LIB_VOST(0, 0).GetCat(), 0) << "the copies carry the current category";
    EXPECT_EQ(lib->rowCount(), 3);

    // Rows 0 and 1 of the library are now SLOT 3 and SLOT 4.
    select(lib, 0, 1);
    const QPoint libRow = lib->viewport()->mapToGlobal(lib->visualRect(lib->model()->index(0, 0)).center());
    const QPoint label = w->CatN(7)->mapToGlobal(w->CatN(7)->rect().center());
    drag(libRow, label, [] { return Lib::LIB_SIZE(7) == 2; });
    EXPECT_EQ(names(7), QStringList({"SLOT 3", "SLOT 4"}));
    // The rows were moved, not copied: category 0 keeps only the row that was not selected.
    EXPECT_EQ(names(0), QStringList({"SLOT 5"}));
}
} // namespace
