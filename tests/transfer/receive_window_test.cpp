// The bank receive window against the simulated synthesizer, through the real dispatcher;
// timer handlers are called directly.

#include "TransferFixture.h"

#include "library/Vost_Functions_Module.h"
#include "protocol/ProtocolViews.h"
#include "support/RecordingMainWindowView.h"
#include "transfer/M_REC.h"
#include "transfer/TransferModel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
class ReceiveWindow : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        AppWiring::installTransferWindows();
        // A long pause, so that only the test fires the request timer.
        A_____A::TimeIntRP = 100;
    }
    void TearDown() override
    {
        delete M_REC::existing();
        TransferTest::TearDown();
    }
    // Opens the window as RECEIVE does; the test starts it, unless it keeps the start timer.
    M_REC *open(bool keepStartTimer = false)
    {
        // The window opens as the RECEIVE command opens it. Stopping its start timer lets the test
        // decide when the receive starts.
        Vost_Functions_Module::RECEIVEALLFUN(0);
        M_REC *w = M_REC::existing();
        EXPECT_TRUE(w);
        if (w && !keepStartTimer)
            w->TimerStart()->stop();
        return w;
    }
    // Delivers replies and fires the request timer until nothing is pending.
    void runChain(int maxSteps = 300)
    {
        // Each step first delivers pending replies and then fires the request timer that the reply
        // restarted. The loop ends when the window has closed or no request is pending. maxSteps
        // bounds the loop; a 100-slot bank needs about 100 steps.
        for (int i = 0; i < maxSteps; ++i) {
            FakeMidiBackend::flush();
            M_REC *w = M_REC::existing();
            if (!w || !w->Timer1()->isActive())
                return;
            w->Timer1_Action();
        }
    }
    RecordingMainWindowView main;
};

TEST_F(ReceiveWindow, AWholeReceiveFillsTheBankAndTheGridThenCloses)
{
    M_REC *w = open(true);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->TimerStart()->interval(), 500);
    EXPECT_TRUE(w->TimerStart()->isActive());
    EXPECT_TRUE(midi.sent.isEmpty()) << "nothing before the start timer";
    w->TimerStart()->stop();
    A_____A::Dev_ID = 0x11;

    w->TimerStart_Action();
    ASSERT_EQ(requests().size(), 1);
    // A request has 17 bytes: the header, 06 04, the slot byte 00, nine zero bytes, the device ID
    // 11 and F7. That size is what requests() filters on.
    EXPECT_EQ(requests()[0], QByteArray::fromHex("F00405060400") + QByteArray(9, 0) + QByteArray::fromHex("11F7"));
    EXPECT_EQ(w->Stat()->text(), TransferTexts::Requesting);
    EXPECT_EQ(w->PBar()->maximum(), 128);
    EXPECT_TRUE(A_____A::Receive_ON);

    FakeMidiBackend::flush();
    // After the flush, the first dump is stored, the bar reads 1 and FireHH holds the next slot to
    // request.
    EXPECT_EQ(w->PBar()->value(), 1);
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Receiving Preset: 01 ") + A_____A::VOST_PRG[0].name());
    EXPECT_EQ(main.cells[0][1], A_____A::VOST_PRG[0].name());
    EXPECT_TRUE(w->Timer1()->isActive());
    EXPECT_EQ(w->FireHH, 1);

    runChain();
    EXPECT_FALSE(M_REC::exists());
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(A_____A::VOST_PRG[s].Data, synth.bank[s]) << s;
    // There is exactly one request per slot, with none repeated.
    EXPECT_EQ(requests().size(), 100);
    EXPECT_EQ(main.gridRowsSet.size(), 100);
    EXPECT_FALSE(A_____A::Receive_ON);
    EXPECT_EQ(A_____A::Receive_TYPE, 0);
}

TEST_F(ReceiveWindow, PacingFollowsTheBarWithItsFloorAndCeiling)
{
    struct Case {
        std::int64_t stored;
        int thumb;
        QString label;
        int period;
    };
    // Worked example: a stored 0 is raised to the floor of 2, which gives thumb 2, "20 mS" and a
    // 21 ms period (ten times the value plus one). A stored 250 is lowered to 100, which gives a
    // 1001 ms period.
    const Case cases[] = {{0, 2, "20 mS", 21}, {5, 5, "50 mS", 51}, {250, 100, "1000 mS", 1001}};
    for (const Case &c : cases) {
        A_____A::TimeIntRP = c.stored;
        M_REC *w = open();
        w->Event_Activate();
        EXPECT_EQ(w->HScroll1()->value(), c.thumb);
        EXPECT_EQ(w->SSPanel1()->text(), c.label);
        EXPECT_EQ(w->Timer1()->interval(), c.period);
        EXPECT_EQ(A_____A::TimeIntRP, c.thumb);
        w->close();
    }
    M_REC *w = open();
    // Moving the thumb below the floor is allowed. A value of 0 gives a 1 ms period, and the
    // stored value follows the thumb.
    w->HScroll1()->setValue(0);
    EXPECT_EQ(w->SSPanel1()->text(), QStringLiteral("0 mS"));
    EXPECT_EQ(w->Timer1()->interval(), 1);
    EXPECT_EQ(A_____A::TimeIntRP, 0);
}

TEST_F(ReceiveWindow, FireReqReplacesTheStoredRequestAndRestartsTheTimer)
{
    M_REC *w = open();
    // A second Fire_Req before the timer fires replaces the first, so only slot 20 goes out. The
    // timer does not restart after sending.
    w->Fire_Req(4, 10, 0);
    w->Fire_Req(4, 20, 7);
    EXPECT_TRUE(w->Timer1()->isActive());
    EXPECT_EQ(w->FireLL, 7);
    w->Timer1_Action();
    ASSERT_EQ(requests().size(), 1);
    EXPECT_EQ(quint8(requests()[0][5]), 20);
    EXPECT_FALSE(w->Timer1()->isActive());
}

TEST_F(ReceiveWindow, EveryCloseClearsTheFlagsAndDropsTheStoredRequest)
{
    // Four ways to close: the button, the window's close, the view's Close and deletion.
    const std::function<void(M_REC *)> closers[] = {
        [](M_REC *w) { w->PushButton1_Action(); },
        [](M_REC *w) { w->close(); },
        [](M_REC *) { ReceiveWindowView::current().Close(); },
        [](M_REC *w) { delete w; },
    };
    for (const auto &closeIt : closers) {
        M_REC *w = open();
        w->StartCom_Action();
        // A request is stored here. Closing must drop it, so the flush afterwards sends nothing.
        w->Fire_Req(4, 5, 0);
        midi.sent.clear();
        closeIt(w);
        EXPECT_FALSE(M_REC::exists());
        EXPECT_FALSE(A_____A::Receive_ON);
        EXPECT_EQ(A_____A::Receive_TYPE, 0);
        FakeMidiBackend::flush();
        EXPECT_TRUE(requests().isEmpty());
    }
}

TEST_F(ReceiveWindow, ReopeningOnlyRaisesTheOpenWindow)
{
    M_REC *w = open();
    // Opening again returns the same window and does not restart its stopped start timer.
    EXPECT_EQ(open(true), w);
    EXPECT_FALSE(w->TimerStart()->isActive()) << "no second automatic start";
}

TEST_F(ReceiveWindow, CallsWithoutAWindowDoNothingAndCreateNothing)
{
    // The view with no window open: each call is ignored.
    ReceiveWindowView &v = ReceiveWindowView::current();
    v.PBar(5);
    v.Stat(QStringLiteral("x"));
    v.Fire_Req(4, 1, 0);
    v.Close();
    EXPECT_FALSE(M_REC::exists());
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(ReceiveWindow, AVanishedSynthesizerLeavesNoPartialSlotAndSaysSo)
{
    struct Case {
        const char *what;
        int silentAfter, cutAfter;
        int lastNew;
    };
    // In the first case, replies stop after slot 4, so slots 0 to 4 are new. In the second, every
    // dump is cut to 200 bytes and no slot changes (lastNew is -1).
    const Case cases[] = {{"falls silent after slot 4", 4, -1, 4}, {"cuts every dump short", -1, 200, -1}};
    for (const Case &c : cases) {
        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(200 + s);
        synth.silentAfterSlot = c.silentAfter;
        synth.cutReplyAfter = c.cutAfter;
        M_REC *w = open();
        w->StartCom_Action();
        runChain();
        for (int s = 0; s < 100; ++s)
            ASSERT_EQ(A_____A::VOST_PRG[s].Data, s <= c.lastNew ? synth.bank[s] : SimSynth::generatedImage(200 + s))
                << c.what << " slot " << s;
        // The stall timer runs while the window waits for an answer. Firing it only reports
        // NoAnswer and leaves Receive_ON set.
        EXPECT_TRUE(w->StallTimer()->isActive()) << c.what;
        EXPECT_EQ(w->StallTimer()->interval(), M_REC::StallMs);
        w->StallTimer_Action();
        EXPECT_EQ(w->Stat()->text(), TransferTexts::NoAnswer) << c.what;
        EXPECT_TRUE(A_____A::Receive_ON) << "a late dump still continues";

        // It answers again: Start runs the chain from slot 0.
        synth.silentAfterSlot = -1;
        synth.cutReplyAfter = -1;
        midi.sent.clear();
        w->StartCom_Action();
        ASSERT_FALSE(requests().isEmpty());
        EXPECT_EQ(quint8(requests()[0][5]), 0);
        runChain();
        EXPECT_FALSE(M_REC::exists()) << c.what;
        EXPECT_EQ(A_____A::VOST_PRG[99].Data, synth.bank[99]);
    }
}

TEST_F(ReceiveWindow, AnswersForAnotherSlotContinueFromIt)
{
    M_REC *w = open();
    // The reply names slot 7 although slot 0 was requested. It is stored in slot 7, and the chain
    // continues at slot 8.
    synth.nextReplySlotByte = 7;
    w->StartCom_Action();
    FakeMidiBackend::flush();
    EXPECT_EQ(A_____A::VOST_PRG[7].Data, synth.bank[0]) << "stored in the slot it names";
    EXPECT_EQ(w->FireHH, 8);

    // A slot byte of 64 hex or more is ignored: nothing stored, nothing requested.
    synth.nextReplySlotByte = 0x64;
    // This fires the request for slot 8. The answer carries slot byte 64 hex, so it is ignored and
    // the timer is not restarted.
    w->Timer1_Action();
    FakeMidiBackend::flush();
    EXPECT_FALSE(w->Timer1()->isActive());
    EXPECT_EQ(A_____A::VOST_PRG[8].Data, SimSynth::generatedImage(208));
}

TEST_F(ReceiveWindow, ADumpBeforeTheStartIsAnOrdinarySingleDump)
{
    M_REC *w = open();
    // This dump arrives without a request. It is stored like any single dump and redraws the bank
    // once, leaving the window's bar, status and timer untouched.
    midi.inject(MidiBackend::Input::Synth, SimSynth::presetDump(12, synth.bank[12]));
    FakeMidiBackend::flush();
    EXPECT_EQ(A_____A::VOST_PRG[12].Data, synth.bank[12]);
    EXPECT_EQ(main.bankRedraws, 1);
    EXPECT_EQ(w->PBar()->value(), 0);
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("-"));
    EXPECT_FALSE(w->Timer1()->isActive());
}
} // namespace
