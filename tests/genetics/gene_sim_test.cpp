// The genetics window as a new user meets it, through the program's own wiring, with the
// simulated synthesizer on the fake MIDI back end: opened from both windows' menus,
// parents auditioned, a run, the kids bank sent to the synthesizer, "Edit", and the main
// window's "Add From Top Offspring".

#include "app/Wiring.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "editor/KDEDIT.h"
#include "genetics/Gene.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "midi/MidiViews.h"
#include "panel/KD_Class.h"
#include "params/ParamTables.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"
#include "support/SimSynthRig.h"
#include "transfer/M_TRN.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int Wait = 5000;

class GeneSim : public KdTestEnv, protected SimSynthRig {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        ASSERT_TRUE(plugInSynth());
        A_____A::TimeIntTP = 100;
        AppWiring::installMainWindowView();
        AppWiring::installEditWindowView();
        AppWiring::installTransferWindows();
        AppWiring::installGeneticsViews();
        AppWiring::installKeyboard();
        FileH::MrC = std::make_unique<MirraneClass>();
        MBANK::availableWidth = [] { return 1280; };
        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s].Data = s == 5 ? QByteArray() : SimSynth::generatedImage(s + 200);
        synth.editBuffer = SimSynth::generatedImage(7);
    }
    void TearDown() override
    {
        delete Gene::existing();
        delete M_TRN::existing();
        delete KDEDIT::existing();
        delete SingleWindow<MBANK>::existing();
        FileH::MrC.reset();
        MidiInputView::install(nullptr);
        KdTestEnv::TearDown();
    }
    static void pick(QTreeWidget *list, int row)
    {
        list->clearSelection();
        list->topLevelItem(row)->setSelected(true);
    }

    ScriptedDialogs dialogs;
};
} // namespace

TEST_F(GeneSim, ANewUsersRoundFromTheMainWindow)
{
    MBANK *m = MBANK::instance();
    m->show();
    QAction *open = m->menuItem(QStringLiteral("OptionsGenetics"));
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    open->trigger();
    Gene *g = Gene::existing();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isVisible());

    // Parents auditioned byte for byte; the empty slot sends nothing.
    pick(g->PrList(0), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return synth.editBuffer == A_____A::VOST_PRG[3].Data; }, Wait));
    EXPECT_EQ(g->Stat()->text(), A_____A::VOST_PRG[3].name());
    const qsizetype sent = midi.sent.size();
    pick(g->PrList(1), 5);
    pick(g->PrList(1), 8);
    EXPECT_TRUE(QTest::qWaitFor([&] { return synth.editBuffer == A_____A::VOST_PRG[8].Data; }, Wait));
    EXPECT_EQ(midi.sent.size(), sent + 1);

    // A run sends nothing and leaves the current sound.
    const QString sound = A_____A::KD_Name;
    const qsizetype beforeRun = midi.sent.size();
    g->menuItem(QStringLiteral("FunctionsMorph"))->trigger();
    ASSERT_EQ(g->Kids()->topLevelItemCount(), 100);
    EXPECT_EQ(midi.sent.size(), beforeRun);
    EXPECT_EQ(A_____A::KD_Name, sound);
    EXPECT_EQ(A_____A::MW_Kid[0].Data.left(21), A_____A::VOST_PRG[3].Data.left(21));

    // A kid auditioned, kept, and added to the library from the main window.
    pick(g->Kids(), 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return synth.editBuffer == A_____A::MW_Kid[40].Data; }, Wait));
    g->BevMove_Action();
    A_____A::Cur_Cat = 2;
    m->menuItem(QStringLiteral("mnuAFT"))->trigger();
    ASSERT_EQ(Vost_Lib_Module::LIB_SIZE(2), 1);
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(2, 0).name(), A_____A::MW_Kid[40].name());

    // OK in the replace question: the bank in the editor, its grid, then Start sends it.
    dialogs.questions = {1};
    g->menuItem(QStringLiteral("FileReplaceZephrinBankwithKids"))->trigger();
    EXPECT_EQ(m->PrgGrid()->Cell(60, 1), A_____A::MW_Kid[60].name());
    M_TRN *t = M_TRN::existing();
    ASSERT_TRUE(t);
    t->StartCom_Action();
    QPointer<M_TRN> alive(t);
    for (int i = 0; i < 200 && alive && t->Timer1()->isActive(); ++i)
        t->Timer1_Action();
    FakeMidiBackend::flush();
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(synth.bank[s], A_____A::MW_Kid[s].Data) << s;
}

TEST_F(GeneSim, TheEditingWindowOpensItAndEditBringsItBack)
{
    KDEDIT *e = KDEDIT::instance();
    e->show();
    e->choose(QStringLiteral("GeneratorPatchGenetics"));
    EXPECT_FALSE(e->isVisible());
    Gene *g = Gene::existing();
    ASSERT_TRUE(g && g->isVisible());

    pick(g->PrList(0), 9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return synth.editBuffer == A_____A::VOST_PRG[9].Data; }, Wait));
    g->PushButton1()->click();
    EXPECT_EQ(KDEDIT::existing(), e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->KDC()->CName, A_____A::VOST_PRG[9].name());
    EXPECT_NE(e->parent(), g);
    ASSERT_TRUE(e->windowHandle());
    EXPECT_EQ(e->windowHandle()->transientParent(), g->windowHandle());

    // The close box discards the genetics window only.
    g->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KDEDIT::existing(), e);
}

TEST_F(GeneSim, EditMakesTheEditingWindowWhenNoneIsOpen)
{
    ASSERT_FALSE(KDEDIT::existing());
    Gene *g = Gene::showWindow();
    pick(g->PrList(0), 12);
    EXPECT_TRUE(QTest::qWaitFor([&] { return synth.editBuffer == A_____A::VOST_PRG[12].Data; }, Wait));
    QTest::keyClick(g->PrList(0), Qt::Key_Return);
    KDEDIT *e = KDEDIT::existing();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->KDC()->CName, A_____A::VOST_PRG[12].name());
    EXPECT_EQ(e->parent(), nullptr);
}
