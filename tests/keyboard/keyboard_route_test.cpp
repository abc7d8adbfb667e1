// Computer keys through the real windows: the route, the key state, the release poll of
// the MIDI Setup window and the pop-up.
#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "core/IntroCon.h"
#include "core/NoteNames.h"
#include "params/ParamTables.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "keyboard/StatWin.h"
#include "editor/KDEDIT.h"
#include "editor/VPiano.h"
#include "globals/GLB.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "midi/KeyState.h"
#include "midi/MIDI_IO.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>

namespace {
// Wires the main window, MIDI Setup and keyboard views on the fake back end with output 0 open, at
// channel 0, octave 60 and velocity 100. The release poll asks the `down` set which keys are held
// instead of asking KeyState, so each test decides when a key counts as released.
class KeyRouteTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        midi.createClient();
        midi.openOutput(0);
        AppWiring::installMainWindowView();
        AppWiring::installMidiSetupView();
        AppWiring::installKeyboard();
        MBANK::availableWidth = [] { return 1280; };
        Key_Piano_Module::Midi_CH = 0;
        Key_Piano_Module::MidiVolume = 100;
        Key_Piano_Module::octave = 60;
        Midi_KD_Module::LoadKeyList();
        MIDI_IO::keyIsDown() = [this](int code) { return down.count(code) > 0; };
    }
    void TearDown() override
    {
        delete SingleWindow<MBANK>::existing();
        delete StatWin::existing();
        delete SingleWindow<MIDI_IO>::existing();
        // Points the poll's lookup back at KeyState before the key state is cleared.
        MIDI_IO::keyIsDown() = [](int code) { return KeyState::instance().isDown(code); };
        KeyState::instance().releaseAll();
        KdTestEnv::TearDown();
    }
    // Runs one pass of the release poll directly instead of waiting for its timer.
    void tick() { MIDI_IO::instance()->TimerNote_Action(); }

    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
    std::set<int> down;   // keys the poll finds held
};

TEST_F(KeyRouteTest, ZInTheMainWindowPlaysAndItsReleaseEndsTheNote)
{
    MBANK *w = MBANK::instance();
    midi.sent.clear();
    // Z on the program grid plays note 60 at once. The route also marks code 6 down in KeyState
    // and starts the poll timer.
    QTest::keyPress(w->PrgGrid(), Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"903c64"});
    EXPECT_EQ(w->Stat()->text(), "Play Chn: 1 Key: C3 Vel: 100");
    // The route recorded the press it consumed.
    EXPECT_TRUE(KeyState::instance().isDown(6));
    EXPECT_TRUE(MIDI_IO::instance()->TimerNote()->isActive());
    // Repeats while held send nothing; the poll keeps the note while the key is down.
    down = {6};
    QTest::keyPress(w->PrgGrid(), Qt::Key_Z, Qt::NoModifier);
    // While `down` holds 6, neither the repeated press nor the poll sends anything.
    tick();
    EXPECT_TRUE(midi.takeSent().isEmpty());
    down.clear();
    // With 6 gone from `down`, the poll sends the note-off, and its timer is no longer active.
    tick();
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"803c64"});
    EXPECT_FALSE(MIDI_IO::instance()->TimerNote()->isActive());
}

TEST_F(KeyRouteTest, TextFieldsKeepTheirKeysEverythingElsePlays)
{
    MBANK *w = MBANK::instance();
    w->show();
    QLineEdit *field = w->EditCat();
    auto *button = new QPushButton(w);
    struct Case {
        const char *name;
        QWidget *target;
        bool plays;
    } cases[] = {{"grid", w->PrgGrid(), true}, {"button", button, true}, {"window", w, true},
                 {"category field", field, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Key_Play_Module::reset();
        c.target->setFocus();
        QApplication::setActiveWindow(w);
        if (field)
            field->clear();
        midi.sent.clear();
        // A click is a press followed by a release. Space then adds 16 all-notes-off messages, so
        // a target that plays sends 17 messages, while the line edit receives the text "z "
        // instead.
        QTest::keyClick(c.target, Qt::Key_Z, Qt::NoModifier);
        QTest::keyClick(c.target, Qt::Key_Space, Qt::NoModifier);
        EXPECT_EQ(midi.takeSent().size(), c.plays ? 17 : 0);
        if (!c.plays)
            EXPECT_EQ(field->text(), "z ");
    }
    // Only the line edit counts as editing text; a null widget does not.
    EXPECT_TRUE(KeyRoute::editsText(field));
    EXPECT_FALSE(KeyRoute::editsText(w->PrgGrid()));
    EXPECT_FALSE(KeyRoute::editsText(nullptr));
}

TEST_F(KeyRouteTest, HeldNotesEndOnOctaveChangeChannelChangeAndLosingTheKeyboard)
{
    MBANK *w = MBANK::instance();
    midi.sent.clear();
    // Octave change while held: the note ends at once; the key's release sends nothing.
    QTest::keyPress(w, Qt::Key_Z);
    down = {6};
    // P at octave 60 ends the held z with 803c64, then moves to 72, and the pop-up shows 72 / 12 -
    // 2 = 4.
    QTest::keyPress(w, Qt::Key_P);
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"903c64", "803c64"}));
    ASSERT_TRUE(StatWin::existing());
    EXPECT_EQ(StatWin::existing()->Stat()->text(), "Octave 4");
    down.clear();
    // The release of z now finds no note left to end.
    tick();
    EXPECT_TRUE(midi.takeSent().isEmpty());
    // Channel changed elsewhere while held: the note-off goes to the old channel.
    QTest::keyPress(w, Qt::Key_X);
    Key_Piano_Module::Midi_CH = 9;
    down = {7};
    // The poll still sees code 7 down after channel 9 is set, so it sends nothing.
    tick();
    KeyState::instance().releaseAll();   // the application went inactive
    MIDI_IO::keyIsDown() = [](int code) { return KeyState::instance().isDown(code); };
    // With the lookup back on the cleared KeyState, x counts as released, and its note-off goes on
    // channel 0, where it started.
    tick();
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"904a64", "804a64"}));
}

TEST_F(KeyRouteTest, ClosingTheMidiSetupWindowEndsHeldNotes)
{
    ZZZZA::MacX = true;
    MIDI_IO *setup = MIDI_IO::instance();
    setup->setAttribute(Qt::WA_DeleteOnClose);
    MBANK *w = MBANK::instance();
    midi.sent.clear();
    QTest::keyPress(w, Qt::Key_C);
    // U lowers velocity from 100 to 95, and the note-off then uses it as 0x5f.
    QTest::keyPress(w, Qt::Key_U);
    down = {8, 32};
    // Closing the window ends both held notes, even though `down` still lists codes 8 and 32.
    setup->close();
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"904064", "80405f"}));
    EXPECT_FALSE(Key_Play_Module::NOTE_KEY(8));
    EXPECT_FALSE(Key_Play_Module::NOTE_KEY(32));
}

TEST_F(KeyRouteTest, PopUpLivesASecondAfterItsLastText)
{
    MBANK *w = MBANK::instance();
    QTest::keyPress(w, Qt::Key_I);
    QPointer<StatWin> pop = StatWin::existing();
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->Stat()->text(), "Note Velocity: 105");
    EXPECT_EQ(pop->size(), QSize(275, 20));
    EXPECT_TRUE(pop->Timer1()->isSingleShot());
    EXPECT_EQ(pop->Timer1()->interval(), 1000);
    EXPECT_TRUE(pop->Timer1()->isActive());
    // Keys typed into the pop-up play too.
    midi.sent.clear();
    // Z typed into the pop-up is routed like a key in any other window and plays at the new
    // velocity, 0x69.
    QTest::keyPress(pop, Qt::Key_Z);
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"903c69"});
    // Firing the timer by hand closes the pop-up, and the next message builds a new one.
    pop->Timer1_Action();
    EXPECT_FALSE(StatWin::existing());
    // O lowers the octave from 60 to 48, shown as Octave 2.
    QTest::keyPress(w, Qt::Key_O);
    ASSERT_TRUE(StatWin::existing());
    EXPECT_NE(StatWin::existing(), pop.data());
    EXPECT_EQ(StatWin::existing()->Stat()->text(), "Octave 2");
}

TEST_F(KeyRouteTest, EditingGlobalsAndPianoWindowsPlayToo)
{
    KDEDIT *edit = KDEDIT::instance();
    // X in the editing window plays note 62 and writes the status to that window's own label.
    QTest::keyPress(edit, Qt::Key_X);
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"903e64"});
    EXPECT_EQ(edit->Stat()->text(), "Play Chn: 1 Key: D3 Vel: 100");
    QTest::keyPress(GLB::instance(), Qt::Key_C);
    // C and V play notes 64 and 65 from the globals and piano windows.
    QTest::keyPress(VPiano::instance(), Qt::Key_V);
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"904064", "904164"}));
    // Ctrl+P in the editing window opens the piano.
    delete VPiano::existing();
    edit->show();
    QApplication::setActiveWindow(edit);
    // Ctrl+P opens the piano and sends no MIDI.
    QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(VPiano::existing() && VPiano::existing()->isVisible());
    EXPECT_TRUE(midi.takeSent().isEmpty());
    delete VPiano::existing();
    delete GLB::instance();
    delete edit;
}

TEST_F(KeyRouteTest, KeyTableAgreesWithTheKeyState)
{
    // Qt::Key_A to Qt::Key_Z are consecutive, so each row's letter is turned into its Qt key by
    // offset, and KeyCodes must return the code that the table holds.
    for (const auto &row : Key_Play_Module::Keys)
        EXPECT_EQ(KeyCodes::fromQtKey(Qt::Key_A + (row.ch - 'a')), row.code) << row.ch;
}
} // namespace
