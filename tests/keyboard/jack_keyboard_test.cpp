// The computer keys and the V-Piano window over a real JACK server: the editor's RtMidi back
// end against the simulated synthesizer as its own program, which prints every message it
// hears. The server is started by scripts/test (dummy driver); without one the test is
// skipped, except under CI=true, where it fails.

#include "app/App.h"
#include "core/GlobalState.h"
#include "editor/Parameter.h"
#include "editor/VPiano.h"
#include "keyboard/GrandPiano_Class.h"
#include "keyboard/StatWin.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "midi/KeyState.h"
#include "midi/MIDI_IO.h"
#include "midi/RtMidiBackend.h"
#include "support/JackSupport.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {
using JackSupport::serverAnswers;
using JackSupport::waitFor;

class JackKeyboard : public JackSupport::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (!ready())
            return;
        installBackend();
        MBANK::availableWidth = [] { return 1280; };
        for (const App::Step &step : App::startupSteps())
            if (QStringList{"Defaults", "Load_Dorran", "LoadKeyList", "QHEAD", "Views", "SynthInput", "MIDI_INITIALIZE"}
                    .contains(step.name))
                step.run();
        MIDI_IO *w = MIDI_IO::instance();
        ASSERT_TRUE(waitFor([&] { return !w->SearchForIF()->isActive(); }));
        ASSERT_TRUE(waitFor([&] { return w->StatC()->text().startsWith("Vost KD "); }));
    }
    void TearDown() override
    {
        delete VPiano::existing();
        delete SingleWindow<MBANK>::existing();
        delete StatWin::existing();
        KeyState::instance().releaseAll();
        Fixture::TearDown();
    }
    // The short messages the synthesizer printed, in order, once `count` have come.
    QStringList shortMessages(int count)
    {
        const auto shorts = [this] {
            QStringList s;
            for (const QString &l : heard_)
                if (!l.startsWith("f0") && l != "ready")
                    s << l;
            return s;
        };
        waitFor([&] { return shorts().size() >= count; });
        QTest::qWait(100);   // anything more would show as a difference
        return shorts();
    }
    static void dragWith(QWidget *w, int x, int y)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(JackKeyboard, KeysAndThePianoPlayTheSynthesizerOnTheSharedChannelAndVelocity)
{
    MBANK *main = MBANK::instance();
    VPiano *piano = VPiano::instance();
    heard_.clear();

    // At the start values, then on channel 16 chosen in V-Piano with velocity 105 from "i".
    QTest::keyPress(main->PrgGrid(), Qt::Key_Z);
    QTest::keyRelease(main->PrgGrid(), Qt::Key_Z);
    MIDI_IO::instance()->TimerNote_Action();
    dialogs_.menuChoices = {15};
    QTest::mouseClick(piano->midibox(), Qt::LeftButton);
    QTest::keyClick(main->PrgGrid(), Qt::Key_I);
    QTest::keyPress(main->PrgGrid(), Qt::Key_Z);
    QTest::keyRelease(main->PrgGrid(), Qt::Key_Z);
    MIDI_IO::instance()->TimerNote_Action();

    // The piano: a click, then both wheels.
    QTest::mouseClick(piano->GrandPiano(), Qt::LeftButton, {}, QPoint(5, 70));
    QTest::mousePress(piano->ModC11(), Qt::LeftButton, {}, QPoint(9, 45));
    dragWith(piano->ModC11(), 9, 0);
    QTest::mouseRelease(piano->ModC11(), Qt::LeftButton, {}, QPoint(9, 0));
    QTest::mousePress(piano->WheelC11(), Qt::LeftButton, {}, QPoint(9, 45));
    dragWith(piano->WheelC11(), 9, 1000);
    QTest::mouseRelease(piano->WheelC11(), Qt::LeftButton, {}, QPoint(9, 1000));

    const QStringList expected{"903c64", "803c64", "9f3c69", "8f3c69", "9f3569", "8f3500", "bf017f", "ef0000", "ef0040"};
    EXPECT_EQ(shortMessages(expected.size()), expected);
}
} // namespace
