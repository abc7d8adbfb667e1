// Storing the synthesizer's current sound in a collection slot, end to end: the request goes
// out through the senders to the simulated synthesizer, its edit-buffer dump comes back
// through the MIDI input and the SysEx filter.
#include "CollectionSynthEnv.h"

#include "midi/MidiViews.h"
#include "midi/Module_MIDI.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"

#include <QCoreApplication>

class CollectionSynthTest : public CollectionSynthEnv {};

TEST_F(CollectionSynthTest, TheRepliedSoundIsStoredInTheSelectedSlotAfterTheQuestion)
{
    MirraneClass &m = shown();
    m.add_Bank(bank(7), "Target");
    presets.selectOnly(33);
    m.assert_BP();
    synth.editBuffer = fixtures::preset("From Synth", 9, 33).Data;
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::Yes};

    m.menu_EditAddCurrentProgram();
    FakeMidiBackend::flush();
    QCoreApplication::processEvents();

    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toMIRR);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith("yesnocancel: Replace "));
    EXPECT_EQ(m.DATA[1].mid(33 * 169, 169), synth.editBuffer);
    EXPECT_EQ(m.DATA[1].left(33 * 169), bank(7).left(33 * 169));
    EXPECT_EQ(m.DATA[1].mid(34 * 169), bank(7).mid(34 * 169));
}

TEST_F(CollectionSynthTest, WithoutAReplyNothingIsStored)
{
    MirraneClass &m = shown();
    presets.selectOnly(3);
    m.assert_BP();
    midi.closeOutput();
    const QByteArray before = m.DATA[0];
    m.menu_EditAddCurrentProgram();
    FakeMidiBackend::flush();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toMIRR);   // pending until the main window's time-out
    EXPECT_EQ(m.DATA[0], before);
}

TEST_F(CollectionSynthTest, EditSendsTheSlotAndAPendingRequestStoresIt)
{
    MirraneClass &m = shown();
    QByteArray source;
    for (int s = 0; s < 100; ++s)
        source += fixtures::preset(QString("Slot %1").arg(s), s % 24, s).Data;
    m.add_Bank(source, "Source");
    presets.selectOnly(20);
    m.assert_BP();
    m.Send_and_edit();
    FakeMidiBackend::flush();
    EXPECT_EQ(synth.editBuffer, m.MIRR_P[20].Data);
    EXPECT_EQ(KD_Module::PackVost(), m.MIRR_P[20].Data);

    // A pending collection request is served by the preset EDIT sends; it is stored where
    // the current slot is when the store runs.
    midi.closeOutput();
    Mirrane_Module::WRITE_ADD_toMIRR = true;
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::Yes};
    const QByteArray sent = m.MIRR_P[20].Data;
    m.Send_and_edit();
    presets.selectOnly(21);
    m.assert_BP();
    QCoreApplication::processEvents();
    EXPECT_EQ(m.DATA[1].mid(21 * 169, 169), sent);
}
