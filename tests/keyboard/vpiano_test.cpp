// The V-Piano window: the bytes and texts of its handlers, the arrows, the channel pop-up,
// letting go when the window goes away, and a fresh window after a close.
#include "core/GlobalState.h"
#include "core/NoteNames.h"
#include "editor/Parameter.h"
#include "editor/VPiano.h"
#include "keyboard/GrandPiano_Class.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QTest>

namespace {
// Checks the V-Piano window against a fake MIDI backend: the bytes each handler sends, the texts
// and status strip it writes, the velocity arrows, the channel pop-up, and what is let go when the
// window is deactivated or closed. SetUp sets the shared channel and velocity statics, loads the
// key list, takes the window from VPiano::instance() and empties the sent list, so each test sees
// only its own messages. Sent messages are compared as hex strings in standard MIDI layout: a
// status byte with the channel in its low nibble, then the data bytes.
class VPianoTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        midi.createClient();
        midi.openOutput(0);
        Key_Piano_Module::Midi_CH = 0;
        Key_Piano_Module::MidiVolume = 100;
        Midi_KD_Module::LoadKeyList();
        w = VPiano::instance();
        midi.sent.clear();
    }
    void TearDown() override
    {
        // Deletes whichever window exists at the end; after a close, that is the fresh one the
        // test stored in w.
        delete VPiano::existing();
        KdTestEnv::TearDown();
    }
    // The status strip's pixels, to tell whether a text was written.
    QImage strip() const { return w->GrandPiano()->BUFF().copy(0, 86, 320, 10); }

    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
    VPiano *w = nullptr;
};

TEST_F(VPianoTest, LayoutAndLabels)
{
    EXPECT_EQ(w->windowTitle(), "V-Piano");
    EXPECT_EQ(w->size(), QSize(638, 134));
    EXPECT_EQ(w->GrandPiano()->geometry(), QRect(100, 19, 460, 96));
    EXPECT_EQ(w->WheelC11()->Value(), 64);
    EXPECT_EQ(w->ModC11()->Value(), 0);
    // Channel 0 is shown one-based.
    EXPECT_EQ(w->midibox()->text(), "Chn. 1");
    EXPECT_EQ(w->LabVol()->text(), "Vel.100");
    EXPECT_EQ(w->midibox()->toolTip(), "Midi Channel");
    EXPECT_EQ(w->LabVol()->toolTip(), "Piano Note Velocity");
    // The backdrop carries the wheel marks and the emblem beside the ground.
    EXPECT_EQ(w->backdrop().size(), QSize(638, 200));
    EXPECT_EQ(w->backdrop().pixelColor(5, 5), QColor(0x29, 0x29, 0x29));
    EXPECT_NE(w->backdrop().pixelColor(15 + 4, 21 + 45), QColor(0x29, 0x29, 0x29));
    EXPECT_NE(w->backdrop().pixelColor(59 + w->ModC11()->width() + 2 + 3, 21 + 5), QColor(0x29, 0x29, 0x29));
}

TEST_F(VPianoTest, HandlersSendTheirBytesAndTexts)
{
    Key_Piano_Module::Midi_CH = 15;
    w->GrandPiano_Key_ON(0);
    w->GrandPiano_Key_ON(43);
    w->GrandPiano_Key_OFF(0);
    w->GrandPiano_Key_ON(80);   // note 133: nothing sent
    // Key 0 sends note 0x35 (53) and key 43 sends note 0x60 (96), so the note is the key plus 53;
    // that puts key 80 at 133, outside the MIDI range. 0x64 is the velocity of 100, and 9f and 8f
    // carry channel 15; the note-off has velocity 0.
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"9f3564", "9f6064", "8f3500"}));
    Key_Piano_Module::Midi_CH = 0;
    // Modulation goes out as controller 1 carrying the slider's value, checked at both ends, 0 and
    // 127.
    for (auto [v, bytes] : {std::pair{0, "b00100"}, {127, "b0017f"}}) {
        w->ModC11()->SetValue(v);
        w->ModC11_ValueChanged();
        EXPECT_EQ(midi.takeSent(), QByteArrayList{bytes});
    }
    w->WheelC11()->SetValue(100);
    w->WheelC11_ValueChanged();
    const QImage pitchText = strip();
    w->WheelC11_MouseUp();
    // The wheel at 100 sends pitch bend with 0x64 in its last byte; mouse-up springs it back to 64
    // and sends 0x40.
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"e00064", "e00040"}));
    EXPECT_EQ(w->WheelC11()->Value(), 64);
    EXPECT_EQ(strip(), pitchText);   // spring-back writes no status
    w->WheelC11_MouseUp();           // also when not moved
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"e00040"});
}

TEST_F(VPianoTest, ArrowsStopAtTheirBounds)
{
    struct Case {
        int start;
        bool up;
        int after;
        const char *label;
    } cases[] = {{100, true, 101, "Vel.101"}, {127, true, 127, "Vel.127"}, {1, false, 1, "Vel.1"},
                 {0, false, 0, "Vel.0"},      {0, true, 1, "Vel.1"},       {2, false, 1, "Vel.1"}};
    for (const Case &c : cases) {
        Key_Piano_Module::MidiVolume = c.start;
        c.up ? w->UpDownArrows1_Up() : w->UpDownArrows1_Down();
        EXPECT_EQ(Key_Piano_Module::MidiVolume, c.after) << c.start;
        EXPECT_EQ(w->LabVol()->text(), c.label) << c.start;
    }
    // By mouse: the upper half raises, the lower half lowers.
    Key_Piano_Module::MidiVolume = 50;
    QTest::mouseClick(w->UpDownArrows1(), Qt::LeftButton, {}, QPoint(6, 3));
    QTest::mouseClick(w->UpDownArrows1(), Qt::LeftButton, {}, QPoint(6, 3));
    // Two clicks in the upper half and one in the lower half take 50 to 52 and back to 51.
    QTest::mouseClick(w->UpDownArrows1(), Qt::LeftButton, {}, QPoint(6, 20));
    EXPECT_EQ(Key_Piano_Module::MidiVolume, 51);
}

TEST_F(VPianoTest, ChannelPopUpChoiceAndDismissal)
{
    // The first pop-up picks entry 15; the second is dismissed (-1) and must leave channel 15 in
    // place.
    dialogs.menuChoices = {15, -1};
    QTest::mouseClick(w->midibox(), Qt::LeftButton);
    EXPECT_EQ(Key_Piano_Module::Midi_CH, 15);
    EXPECT_EQ(w->midibox()->text(), "Chn. 16");
    w->MIDI_Channel_pop();
    EXPECT_EQ(Key_Piano_Module::Midi_CH, 15);
    EXPECT_EQ(w->midibox()->text(), "Chn. 16");
    QStringList channels;
    for (int i = 1; i <= 16; ++i)
        channels << QStringLiteral("Channel %1").arg(i);
    const QString menu = QStringLiteral("menu: ") + channels.join('|');
    EXPECT_EQ(dialogs.shown, (QStringList{menu, menu}));
    // The computer keys now play on it too.
    w->GrandPiano_Key_ON(7);
    // Key 7 is note 0x3c (60), now sent on channel 15.
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"9f3c64"});
}

TEST_F(VPianoTest, LosingTheWindowDuringAPressLetsEverythingGo)
{
    w->GrandPiano()->pressAt(5, 70, false);
    w->GrandPiano()->dragTo(30, 30);
    w->WheelC11()->SetValue(90);
    w->WheelC11_ValueChanged();
    midi.takeSent();
    w->Event_Deactivate();
    // Deactivation sends a note-off for both held keys, 53 (key 0) and 56 (key 3, reached by the
    // drag), then centres the pitch wheel.
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"803500", "803800", "e00040"}));
    w->GrandPiano()->releaseAll();   // the late mouse release finds nothing to do
    w->WheelC11_MouseUp();
    // Only the wheel's mouse-up still sends the centre value; the late piano release sends
    // nothing.
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"e00040"});
}

TEST_F(VPianoTest, ClosingGivesAFreshWindowWithTheSharedSettings)
{
    w->show();
    w->ModC11()->SetValue(99);
    w->UpDownArrows1_Up();
    w->GrandPiano()->pressAt(5, 70, false);
    midi.takeSent();
    w->close();
    // Closing lets the held key 0 go.
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"803500"});
    EXPECT_FALSE(VPiano::existing());
    VPiano *again = VPiano::instance();
    EXPECT_NE(again, w);
    // The modulation slider starts from 0 in the new window, while the velocity raised before the
    // close stays at 101 because it lives in Key_Piano_Module.
    EXPECT_EQ(again->ModC11()->Value(), 0);
    EXPECT_EQ(again->LabVol()->text(), "Vel.101");
    w = again;
}
} // namespace
