// From start-up on, the main window's commands open the transfer windows, and a receive
// runs through the dispatcher as the program wires it.

#include "TransferFixture.h"

#include "app/App.h"
#include "mainwindow/MBANK.h"
#include "support/RecordingMainWindowView.h"
#include "transfer/KDOSUP.h"
#include "transfer/M_REC.h"
#include "transfer/M_TRN.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
class TransferStartup : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        useEmptyResources();
        for (const App::Step &step : App::startupSteps())
            if (QStringList{"Views", "TransferWindows", "SynthInput"}.contains(step.name))
                step.run();
        // The bank grid stands in for the main window, which these tests don't open.
        MainWindowView::install(&main);
        A_____A::TimeIntRP = 100;
    }
    void TearDown() override
    {
        delete M_REC::existing();
        delete M_TRN::existing();
        delete MBANK::instance();
        TransferTest::TearDown();
    }
    RecordingMainWindowView main;
};

TEST_F(TransferStartup, TheMenuCommandsOpenTheRealWindows)
{
    MBANK *m = MBANK::instance();
    EXPECT_EQ(m->mnuRC()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(m->mnuTR()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(m->mnuuos()->text(), QStringLiteral("OS Updater"));

    m->mnuRC()->trigger();
    ASSERT_TRUE(M_REC::exists());
    EXPECT_EQ(A_____A::Receive_TYPE, 1);
    M_REC::existing()->PushButton1_Action();

    m->mnuTR()->trigger();
    ASSERT_TRUE(M_TRN::exists());
    EXPECT_EQ(A_____A::Receive_TYPE, 7);
    M_TRN::existing()->PushButton1_Action();

    // The main window's RECEIVE and TRANSMIT buttons open the same windows.
    m->PushBB(3)->click();
    ASSERT_TRUE(M_REC::exists());
    EXPECT_EQ(A_____A::Receive_TYPE, 1);
    M_REC::existing()->PushButton1_Action();
    m->PushBB(4)->click();
    ASSERT_TRUE(M_TRN::exists());
    EXPECT_EQ(A_____A::Receive_TYPE, 7);
    M_TRN::existing()->PushButton1_Action();

    // The plain build: no images, three disabled buttons and the notice; Cancel closes.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        KDOSUP *k = KDOSUP::existing();
        ASSERT_TRUE(k);
        seen = true;
        EXPECT_FALSE(k->PushBut(1)->isEnabled() || k->PushBut(2)->isEnabled() || k->PushBut(4)->isEnabled());
        EXPECT_FALSE(k->NoImages()->isHidden());
        k->canc()->click();
    });
    m->mnuuos()->trigger();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(KDOSUP::exists());
}

TEST_F(TransferStartup, AReceiveRunsThroughTheDispatcherFromStartUp)
{
    MBANK::instance()->mnuRC()->trigger();
    M_REC *w = M_REC::existing();
    w->TimerStart()->stop();
    w->TimerStart_Action();
    for (int i = 0; i < 300 && M_REC::exists(); ++i) {
        FakeMidiBackend::flush();
        if (M_REC::exists() && w->Timer1()->isActive())
            w->Timer1_Action();
    }
    EXPECT_FALSE(M_REC::exists());
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(A_____A::VOST_PRG[s].Data, synth.bank[s]) << s;
    EXPECT_EQ(main.cells[99][1], A_____A::VOST_PRG[99].name());
}
} // namespace
