// Drags with the real mouse between the Mirrane Banks window and the main window, both open
// side by side on an X server (run by real_drag.sh under Xvfb): collection rows onto the
// bank grid, then library rows onto the collection's preset list.

#include "CollectionTestEnv.h"

#include "app/Wiring.h"
#include "collections/CollectionLists.h"
#include "collections/MirrSnd.h"
#include "collections/Mirrane_control.h"
#include "core/CoreWindowKit.h"
#include "core/IntroCon.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/ModeTimer.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/FakeMidiBackend.h"
#include "support/RealDrag.h"

#include <QItemSelectionModel>
#include <QTest>

namespace {
namespace Lib = Vost_Lib_Module;

class CollectionRealDragTest : public CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        midi.createClient();
        midi.openOutput(0);
        AppWiring::installViews();
        AppWiring::installMainWindowView();
        KdWindowKit::setDarkAppearanceOverride(false);
        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s] = fixtures::preset(QStringLiteral("SLOT %1").arg(s), 2, s);
        QByteArray bank;
        for (int s = 0; s < 100; ++s)
            bank += fixtures::preset(QStringLiteral("MIRR %1").arg(s), 5, s).Data;
        start().add_Bank(bank, "Shown bank");
        for (const char *name : {"LIB A", "LIB B", "LIB C"})
            Lib::Libra_AddItem(fixtures::preset(name, 0, 1), 0);

        MBANK::availableWidth = [] { return 1280; };
        main = MBANK::instance();
        main->move(0, 0);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        // The splash would take the first presses.
        main->TimerIntr()->setRunMode(0);
        main->IntroPanel()->hide();
        Lib::Libra_DisplayCat(0);

        mirr = MirrSnd::instance();
        mirr->move(main->frameGeometry().right() + 20, 0);
        mirr->Timer1_Action();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mirr));
        mirr->PCON()->Combo_Bank()->selectRow(1);   // as a user click; bank 0 is the initial one
    }
    void TearDown() override
    {
        delete MirrSnd::existing();
        delete SingleWindow<MBANK>::existing();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        CollectionTest::TearDown();
    }
    static QPoint rowCentre(QAbstractItemView *v, int row)
    {
        return v->viewport()->mapToGlobal(v->visualRect(v->model()->index(row, 0)).center());
    }
    static QPoint inside(QAbstractItemView *v) { return v->viewport()->mapToGlobal(QPoint(120, 60)); }
    MirraneProgListClass *list() const { return mirr->PCON()->Combo_Prog(); }
    FakeMidiBackend midi;
    MBANK *main = nullptr;
    MirrSnd *mirr = nullptr;
};

TEST_F(CollectionRealDragTest, CollectionRowsOntoTheBankGridAndLibraryRowsOntoTheCollection)
{
    MirraneClass &m = *FileH::MrC;
    ASSERT_EQ(m.MIRR_P[3].trimName(), "MIRR 3");

    // Three collection rows onto the bank grid: they land from the selected slot on.
    ProgListClass *bank = main->PrgGrid();
    bank->selectOnly(20);
    // Activation refills the list, as a musician's first click into the window would: the
    // rows are chosen in the active window.
    mirr->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mirr));
    list()->adapter()->selectOnly(3);
    list()->adapter()->addToSelection(4);
    list()->adapter()->addToSelection(5);
    dialogs.yesNo = {true};
    EXPECT_TRUE(RealDrag::drag(rowCentre(list(), 4), inside(bank),
                               [] { return A_____A::VOST_PRG[22].trimName() == "MIRR 5"; }));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(A_____A::VOST_PRG[20 + k].Data, m.MIRR_P[3 + k].Data) << "slot " << 20 + k;
    EXPECT_EQ(A_____A::VOST_PRG[19].trimName(), "SLOT 19");
    EXPECT_EQ(A_____A::VOST_PRG[23].trimName(), "SLOT 23");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains("Replace Presets: 20")) << dialogs.shown[0].toStdString();

    // Two library rows onto the collection's list: they land from its selected row on, in
    // the bank shown and in the stored collection.
    LibListClass *lib = main->LibGrid();
    ASSERT_EQ(lib->rowCount(), 3);
    lib->selectOnly(0);
    lib->selectionModel()->select(lib->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list()->adapter()->selectOnly(10);
    dialogs.yesNo = {true};
    EXPECT_TRUE(RealDrag::drag(rowCentre(lib, 0), inside(list()),
                               [&m] { return m.MIRR_P[11].trimName() == "LIB B"; }));
    EXPECT_EQ(m.MIRR_P[10].trimName(), "LIB A");
    EXPECT_EQ(m.MIRR_P[11].trimName(), "LIB B");
    EXPECT_EQ(m.MIRR_P[12].trimName(), "MIRR 12");
    EXPECT_EQ(m.get_prgData(1, 10), m.MIRR_P[10].Data);
    EXPECT_EQ(m.get_prgData(1, 11), m.MIRR_P[11].Data);
    EXPECT_EQ(list()->item(11, 1)->text().trimmed(), "LIB B") << "the list shows the new rows";
}
} // namespace
