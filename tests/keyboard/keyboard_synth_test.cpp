// What the simulated synthesizer hears when the musician plays: the computer keys in the
// main window and the V-Piano window's keys and wheels, driven with synthetic events through
// the real windows, the key route and the release poll, on the channel and velocity chosen
// in the V-Piano window, in MIDI Setup or with the computer keys.
#include "app/Wiring.h"
#include "controls/DrawnControls.h"
#include "core/GlobalState.h"
#include "core/NoteNames.h"
#include "editor/Parameter.h"
#include "editor/VPiano.h"
#include "keyboard/GrandPiano_Class.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/StatWin.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "midi/KeyState.h"
#include "midi/MIDI_IO.h"
#include "params/ParamTables.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <functional>

namespace {
// Port on which the simulated synthesizer is reached. The fixture connects to it, and the host
// joins the fake back end and the synthesizer there.
const QString Port = QStringLiteral("RT-9:RT-9");

// Wires the main window, MIDI Setup and keyboard views at channel 0, octave 60 and velocity 100,
// and links the fake back end to a SimSynth through SimSynthHost, so each case checks what the
// synthesizer received.
class KeyboardSynthTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        midi.createClient();
        // If the connection fails, SetUp stops and the test body is skipped.
        ASSERT_TRUE(midi.connectSynth(Port));
        AppWiring::installMainWindowView();
        AppWiring::installMidiSetupView();
        AppWiring::installKeyboard();
        MBANK::availableWidth = [] { return 1280; };
        Key_Piano_Module::Midi_CH = 0;
        Key_Piano_Module::MidiVolume = 100;
        Key_Piano_Module::octave = 60;
        Midi_KD_Module::LoadKeyList();
    }
    void TearDown() override
    {
        delete VPiano::existing();
        delete SingleWindow<MBANK>::existing();
        delete StatWin::existing();
        delete SingleWindow<MIDI_IO>::existing();
        KeyState::instance().releaseAll();
        KdTestEnv::TearDown();
    }
    // The short messages the synthesizer heard since the last call, as hex.
    QStringList heard()
    {
        // Drops system-exclusive messages, those starting 0xF0, and returns the rest as lower-case
        // hex in arrival order. Clearing `received` makes each call report only what came since
        // the previous call.
        QStringList out;
        for (const QByteArray &m : synth.received)
            if (!m.startsWith('\xF0'))
                out << QString::fromLatin1(m.toHex());
        synth.received.clear();
        return out;
    }
    static void dragWith(QWidget *w, int x, int y)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &e);
    }

    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
    SimSynth synth;
    // Declared after midi and synth, so both are built before the host that is given them and
    // destroyed after it.
    SimSynthHost host{midi, synth, Port};
};

TEST_F(KeyboardSynthTest, NotesAndWheelsReachTheSynthesizerOnTheChosenChannelAndVelocity)
{
    MBANK *main = MBANK::instance();
    VPiano *piano = VPiano::instance();
    MIDI_IO *setup = MIDI_IO::instance();
    // Event_Open runs once, before any case uses the setup window's channel box and velocity
    // slider.
    setup->Event_Open();

    // Where the channel and velocity are changed.
    const auto pianoChannel16 = [&] {
        // Menu choice 15 is channel 16, so messages go out with f as the channel nibble.
        dialogs.menuChoices = {15};
        QTest::mouseClick(piano->midibox(), Qt::LeftButton);
    };
    // The up arrow adds 1 to velocity, so 100 becomes 101 (0x65).
    const auto pianoArrowUp = [&] { QTest::mouseClick(piano->UpDownArrows1(), Qt::LeftButton, {}, QPoint(6, 3)); };
    const auto setupChannel16 = [&] {
        dialogs.menuChoices = {15};
        QTest::mouseClick(setup->MChannel(), Qt::LeftButton);
    };
    const auto setupVelocity127 = [&] { setup->SliderVol()->setValue(127); };
    const auto keysVelocityUp = [&] { QTest::keyClick(main->PrgGrid(), Qt::Key_I); };
    const auto keysOctaveUp = [&] { QTest::keyClick(main->PrgGrid(), Qt::Key_P); };

    // How the music is played.
    const auto keyZ = [&] {
        QTest::keyPress(main->PrgGrid(), Qt::Key_Z);
        QTest::keyRelease(main->PrgGrid(), Qt::Key_Z);
        MIDI_IO::instance()->TimerNote_Action();
    };
    // A click at x 5 plays note 53 (0x35). The piano ends its notes at velocity 0, while the keys
    // use the current velocity.
    const auto pianoClick = [&] { QTest::mouseClick(piano->GrandPiano(), Qt::LeftButton, {}, QPoint(5, 70)); };
    // Pressing at x 5, then dragging to 30 and 80, plays notes 53, 56 and 60 in turn. Each note
    // stays on until the release, which ends all three at velocity 0 in press order.
    const auto pianoDrag = [&] {
        QTest::mousePress(piano->GrandPiano(), Qt::LeftButton, {}, QPoint(5, 70));
        dragWith(piano->GrandPiano(), 30, 30);
        dragWith(piano->GrandPiano(), 80, 70);
        QTest::mouseRelease(piano->GrandPiano(), Qt::LeftButton, {}, QPoint(80, 70));
    };
    // Dragging the mod wheel to the top sends controller 1 at 127. Dragging the pitch wheel to the
    // bottom sends bend 00 00, and its release sends the centre, 00 40.
    const auto wheels = [&] {
        QTest::mousePress(piano->ModC11(), Qt::LeftButton, {}, QPoint(9, 45));
        dragWith(piano->ModC11(), 9, 0);
        QTest::mouseRelease(piano->ModC11(), Qt::LeftButton, {}, QPoint(9, 0));
        QTest::mousePress(piano->WheelC11(), Qt::LeftButton, {}, QPoint(9, 45));
        dragWith(piano->WheelC11(), 9, 1000);
        QTest::mouseRelease(piano->WheelC11(), Qt::LeftButton, {}, QPoint(9, 1000));
    };

    // Each case holds the setting changes, the way the music is played, and the short messages
    // expected.
    struct Case {
        const char *name;
        std::vector<std::function<void()>> change;
        std::function<void()> play;
        QStringList expected;
    } cases[] = {
        {"keys at the start values", {}, keyZ, {"903c64", "803c64"}},
        {"keys on channel 16 and velocity 101 set in V-Piano", {pianoChannel16, pianoArrowUp}, keyZ, {"9f3c65", "8f3c65"}},
        {"keys on channel 16 and velocity 127 set in MIDI Setup", {setupChannel16, setupVelocity127}, keyZ,
         {"9f3c7f", "8f3c7f"}},
        {"keys an octave up", {keysOctaveUp}, keyZ, {"904864", "804864"}},
        {"piano click at the start values", {}, pianoClick, {"903564", "803500"}},
        {"piano on channel 16 set in MIDI Setup, velocity 105 from the keys", {setupChannel16, keysVelocityUp},
         pianoClick, {"9f3569", "8f3500"}},
        {"piano drag on channel 16 set in V-Piano", {pianoChannel16}, pianoDrag,
         {"9f3564", "9f3864", "9f3c64", "8f3500", "8f3800", "8f3c00"}},
        {"wheels on channel 16 set in MIDI Setup", {setupChannel16}, wheels, {"bf017f", "ef0000", "ef0040"}},
        {"wheels at the start channel", {}, wheels, {"b0017f", "e00000", "e00040"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case restarts from channel 0, velocity 100, octave 60 and the mod wheel at 0, so
        // values set by the previous case can't carry over.
        Key_Piano_Module::Midi_CH = 0;
        Key_Piano_Module::MidiVolume = 100;
        Key_Piano_Module::octave = 60;
        piano->ModC11()->SetValue(0);
        for (const auto &step : c.change)
            step();
        // Discards what the setting changes themselves sent, so only the playing is compared.
        heard();
        c.play();
        EXPECT_EQ(heard(), c.expected);
    }
}
} // namespace
