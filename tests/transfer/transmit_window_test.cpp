// The bank transmit window: opening methods, Start's refusals, the run on its timer
// (handlers called directly), pacing, activation during an update, and every close.

#include "TransferFixture.h"

#include "core/Settings.h"
#include "library/Vost_Functions_Module.h"
#include "transfer/M_REC.h"
#include "support/FakeViews.h"
#include "support/RecordingMainWindowView.h"
#include "transfer/M_TRN.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
class TransmitWindow : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        // The tests open the window through M_TRN::instance() and TRANSMITALLFUN, so this wiring
        // is done before any test body runs.
        AppWiring::installTransferWindows();
        // A long period, so that only the test ticks the timer.
        A_____A::TimeIntTP = 100;
    }
    void TearDown() override
    {
        // Deletes a window a test left open, so the next test starts without one; deleting a null
        // pointer does nothing.
        delete M_TRN::existing();
        TransferTest::TearDown();
    }
    // Ticks until the timer stops or the window closes.
    void run(M_TRN *w)
    {
        // The QPointer goes null when a tick closes and destroys the window, so the loop never
        // touches a freed window. The cap of 200 bounds a run whose timer never stops.
        QPointer<M_TRN> alive(w);
        for (int i = 0; i < 200 && alive && w->Timer1()->isActive(); ++i)
            w->Timer1_Action();
        // Hands on whatever the fake backend queued during the ticks, so the synth's received
        // dumps are complete before the test checks them.
        FakeMidiBackend::flush();
    }
    RecordingMainWindowView main;
};

TEST_F(TransmitWindow, TheUserBankGoesOutWholeThenTheWindowClosesAndRedraws)
{
    // Opening through the library's transmit-all entry sets Receive_TYPE to 7 and shows the window
    // modally, but nothing is sent until Start.
    Vost_Functions_Module::TRANSMITALLFUN();
    M_TRN *w = M_TRN::existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(A_____A::Receive_TYPE, 7);
    EXPECT_TRUE(w->isVisible() && w->isModal());
    EXPECT_TRUE(midi.sent.isEmpty()) << "nothing before Start";

    w->StartCom_Action();
    EXPECT_FALSE(w->StartCom()->isEnabled());
    EXPECT_TRUE(w->Timer1()->isActive());
    // The bar's maximum is 128 although 100 slots go out. Each tick sends one preset, so 100 ticks
    // bring the bar to 100, and the 101st tick closes the window.
    EXPECT_EQ(w->PBar()->maximum(), 128);
    w->Timer1_Action();
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Transmiting Preset P-01 ") + A_____A::VOST_PRG[0].trimName());
    // A dump from the synthesizer meanwhile changes nothing.
    midi.inject(MidiBackend::Input::Synth, SimSynth::presetDump(50, synth.bank[7]));
    FakeMidiBackend::flush();
    for (int i = 1; i < 100; ++i)
        w->Timer1_Action();
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Transmiting Preset P-100 ") + A_____A::VOST_PRG[99].trimName());
    EXPECT_EQ(w->PBar()->value(), 100);
    EXPECT_EQ(main.bankRedraws, 0);
    // Tick 101 finds no slot left. The window closes, clears the flags and asks the main window
    // for exactly one bank redraw.
    w->Timer1_Action();
    FakeMidiBackend::flush();
    EXPECT_FALSE(M_TRN::exists());
    EXPECT_EQ(main.bankRedraws, 1);
    EXPECT_EQ(dumpSlots().size(), 100);
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(synth.bank[s], A_____A::VOST_PRG[s].Data) << s;
    EXPECT_EQ(A_____A::VOST_PRG[50].Data, SimSynth::generatedImage(250));
    EXPECT_FALSE(A_____A::Transmit_ON || A_____A::Receive_ON);
    EXPECT_EQ(A_____A::Receive_TYPE, 0);
    EXPECT_EQ(A_____A::Update_ON, 0);
}

TEST_F(TransmitWindow, ARangeStaysOpenOnPresetsSentAndRunsAgain)
{
    // Slots 3..7 inclusive give five dumps. The bar's maximum is the last slot (7), and the
    // counter starts at the first slot (3).
    M_TRN *w = M_TRN::instance();
    w->ShowTransFew(777, 3, 7);
    w->StartCom_Action();
    EXPECT_EQ(w->PBar()->maximum(), 7);
    EXPECT_EQ(w->counter(), 3);
    run(w);
    EXPECT_EQ(dumpSlots(), (QList<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(w->Stat()->text(), TransferTexts::PresetsSent);
    EXPECT_TRUE(w->StartCom()->isEnabled());
    // After a range the window stays open and Start is enabled again. Transmit_ON stays set, so
    // incoming dumps are still ignored until the window closes.
    EXPECT_TRUE(A_____A::Transmit_ON) << "Range done keeps dumps out";
    synth.received.clear();
    w->StartCom_Action();
    run(w);
    EXPECT_EQ(dumpSlots(), (QList<int>{3, 4, 5, 6, 7}));

    // The adjusted slots only; a bar of range 0..0 still has a maximum.
    synth.received.clear();
    // With an explicit list {3, 5} only those slots go out, although the range still reads 3..7.
    w->ShowTransFew(777, 3, 7, {3, 5});
    w->StartCom_Action();
    run(w);
    EXPECT_EQ(dumpSlots(), (QList<int>{3, 5}));
    // A range of 0..0 would give a bar maximum of 0; the window raises it to at least 1.
    w->ShowTransFew(777, 0, 0);
    w->StartCom_Action();
    EXPECT_GE(w->PBar()->maximum(), 1);
}

TEST_F(TransmitWindow, RefusalsAndFailuresAreSaid)
{
    M_TRN *w = M_TRN::instance();
    // The range 95..120 runs past slot 99, so the window reports InvalidRange at once. Start then
    // does nothing and the timer stays off.
    w->ShowTransFew(777, 95, 120);
    EXPECT_EQ(w->Stat()->text(), TransferTexts::InvalidRange);
    w->StartCom_Action();
    EXPECT_TRUE(w->StartCom()->isEnabled());
    EXPECT_FALSE(w->Timer1()->isActive());

    w->ShowTransMirr();
    w->StartCom_Action();
    EXPECT_EQ(w->Stat()->text(), TransferTexts::NoCollection);

    w->ShowTransBank();
    midi.closeOutput();
    w->StartCom_Action();
    EXPECT_EQ(w->Stat()->text(), TransferTexts::NoOutput);
    EXPECT_FALSE(A_____A::Transmit_ON);
    EXPECT_TRUE(midi.sent.isEmpty());

    // A send refused mid-run stops on that slot.
    ASSERT_TRUE(midi.openOutput(0));
    // The first tick sends P-01. With sends failing, the second tick stops on P-02 and leaves the
    // counter at 1, so a new Start resumes from that slot.
    w->StartCom_Action();
    w->Timer1_Action();
    midi.sendFails = true;
    w->Timer1_Action();
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Stopped at P-02: the MIDI output failed."));
    EXPECT_FALSE(w->Timer1()->isActive());
    EXPECT_TRUE(w->StartCom()->isEnabled());
    EXPECT_EQ(w->counter(), 1);
}

TEST_F(TransmitWindow, CancelMidCollectionRunLeavesExactlyTheCopiedSlots)
{
    // Slot v gets generatedImage(500 + v), unlike the bank's 200 + v, so the check can tell copied
    // slots from untouched ones.
    FakeMirrane collection;
    collection.slot = [](int v) {
        Vost_Prog p;
        p.Data = SimSynth::generatedImage(500 + v);
        return p;
    };
    M_TRN *w = M_TRN::instance();
    w->ShowTransMirr();
    w->StartCom_Action();
    for (int i = 0; i < 4; ++i)
        w->Timer1_Action();
    // Cancel after four ticks: slots 0..3 hold the collection's images, the rest keep 200 + s, and
    // the bank is still redrawn once.
    w->PushButton1_Action();
    FakeMidiBackend::flush();
    EXPECT_FALSE(M_TRN::exists());
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(A_____A::VOST_PRG[s].Data, SimSynth::generatedImage(s < 4 ? 500 + s : 200 + s)) << s;
    EXPECT_EQ(dumpSlots(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(main.bankRedraws, 1);
}

TEST_F(TransmitWindow, PacingChangesAtOnceAndActivationFollowsTheUpdateFlag)
{
    // 0 is below the bar's range, so activation raises TimeIntTP to 1. That equals the bar's
    // layout value, so no change fires and the interval stays at 10.
    A_____A::TimeIntTP = 0;
    M_TRN *w = M_TRN::instance();
    EXPECT_EQ(w->SSPanel1()->text(), QStringLiteral("10 mS"));
    EXPECT_EQ(w->Timer1()->interval(), 10);
    w->ShowTransBank();
    w->Event_Activate();
    EXPECT_EQ(A_____A::TimeIntTP, 1);
    EXPECT_EQ(w->Timer1()->interval(), 10) << "value 1 is the layout's: no change yet";
    // Each move updates the label and the timer at once. The label shows ten times the value, and
    // the interval is that plus one: 5 gives "50 mS" and 51.
    w->HScroll1()->setValue(5);
    EXPECT_EQ(w->SSPanel1()->text(), QStringLiteral("50 mS"));
    EXPECT_EQ(w->Timer1()->interval(), 51);
    w->StartCom_Action();
    // This also applies while running: 9 gives 91 on the active timer and stores 9 in TimeIntTP.
    w->HScroll1()->setValue(9);
    EXPECT_TRUE(w->Timer1()->isActive());
    EXPECT_EQ(w->Timer1()->interval(), 91);
    EXPECT_EQ(A_____A::TimeIntTP, 9);

    // 400 is above the bar's range; activation clamps the bar and TimeIntTP to 100.
    A_____A::TimeIntTP = 400;
    w->Event_Activate();
    EXPECT_EQ(w->HScroll1()->value(), 100);
    EXPECT_EQ(A_____A::TimeIntTP, 100);

    // With Update_ON set, activation hides the pacing bar, its label and the progress bar, but
    // leaves Start enabled. Clearing the flag and activating again shows them.
    A_____A::Update_ON = 1;
    w->Event_Activate();
    EXPECT_TRUE(w->HScroll1()->isHidden() && w->SSPanel1()->isHidden() && w->PBar()->isHidden());
    EXPECT_TRUE(w->StartCom()->isEnabled());
    A_____A::Update_ON = 0;
    w->Event_Activate();
    EXPECT_FALSE(w->HScroll1()->isHidden());
}

TEST_F(TransmitWindow, BothPacingValuesSurviveARestartAHandEditedOneAs100)
{
    // This goes through the bar, so 7 reaches TimeIntTP. The receive window's activation turns the
    // hand-edited 300 into 100 before the settings are written and read back.
    M_TRN::instance()->HScroll1()->setValue(7);
    A_____A::Receive_TYPE = 1;
    A_____A::TimeIntRP = 300;   // as a hand-edited settings file gives it
    M_REC *r = M_REC::instance();
    r->Event_Activate();
    ASSERT_TRUE(Additions_Module::ReadWriteIni(QStringLiteral("W")));
    delete r;
    A_____A::TimeIntRP = A_____A::TimeIntTP = 0;
    ASSERT_TRUE(Additions_Module::ReadWriteIni(QStringLiteral("R")));
    EXPECT_EQ(A_____A::TimeIntRP, 100);
    EXPECT_EQ(A_____A::TimeIntTP, 7);
}

TEST_F(TransmitWindow, EveryCloseClearsAllFourFlagsAndRedraws)
{
    // Three ways out, the Cancel button, close() and a plain delete, must each clear the same
    // state and redraw once.
    const std::function<void(M_TRN *)> closers[] = {
        [](M_TRN *w) { w->PushButton1_Action(); },
        [](M_TRN *w) { w->close(); },
        [](M_TRN *w) { delete w; },
    };
    int redraws = 0;
    for (const auto &closeIt : closers) {
        M_TRN *w = M_TRN::instance();
        w->ShowTransBank();
        w->StartCom_Action();
        w->Timer1_Action();
        // These are raised after Start so that each close has all four flags to clear.
        A_____A::Receive_ON = true;
        A_____A::Update_ON = 1;
        closeIt(w);
        EXPECT_FALSE(M_TRN::exists());
        EXPECT_FALSE(A_____A::Transmit_ON || A_____A::Receive_ON);
        EXPECT_EQ(A_____A::Receive_TYPE, 0);
        EXPECT_EQ(A_____A::Update_ON, 0);
        EXPECT_EQ(main.bankRedraws, ++redraws);
    }
    // Each run sent one preset on its single tick, so three dumps mean no timer fired after any
    // close.
    EXPECT_EQ(dumpSlots().size(), 3) << "no tick after a close";
}
} // namespace
