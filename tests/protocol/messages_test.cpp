// Outgoing messages: the builders byte for byte, the senders, and the local echo.

#include "ProtocolFixture.h"

#include "protocol/Mirrane_Module.h"
#include "params/NameAlphabet.h"
#include "params/ParamStore.h"
#include "protocol/PairPacking.h"

namespace {
using Messages = ProtocolTest;

// QByteArray::fromHex skips the spaces, so expected messages can be written byte by byte.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

TEST_F(Messages, DumpRequestsByteForByte)
{
    struct Case {
        int type, slot, dev;
        QByteArray expected;
    };
    // Bytes 4 and 5 carry the type and the slot, and byte 15 carries the device id. Type 3 leaves
    // the slot byte at 0 even for slot 55, and Dev_ID 0x85 goes out as 05.
    const Case cases[] = {
        {4, 7, 0, hex("F0 04 05 06 04 07 00 00 00 00 00 00 00 00 00 00 F7")},
        {3, 55, 0, hex("F0 04 05 06 03 00 00 00 00 00 00 00 00 00 00 00 F7")},
        {5, 0, 9, hex("F0 04 05 06 05 00 00 00 00 00 00 00 00 00 00 09 F7")},
        {4, 99, 0x85, hex("F0 04 05 06 04 63 00 00 00 00 00 00 00 00 00 05 F7")},   // device byte masked
    };
    A_____A::QHEAD.clear();   // the builders carry their own header
    for (const Case &c : cases) {
        midi.sent.clear();
        A_____A::Dev_ID = c.dev;
        KD_Module::Dump_Reqest(c.type, c.slot);
        ASSERT_EQ(midi.sent.size(), 1);
        EXPECT_EQ(midi.sent[0], c.expected) << c.type << "/" << c.slot;
    }
    EXPECT_EQ(A_____A::Dev_ID, 0x85);   // the stored value is kept

    // A slot request outside the bank sends nothing.
    midi.sent.clear();
    // Slot 99 went out above while 100 and −1 do not, so requests accept slots 0 to 99.
    KD_Module::Dump_Reqest(4, 100);
    KD_Module::Dump_Reqest(4, -1);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(Messages, DumpLayoutsCarryTheImageAfterTheZeroRun)
{
    const QByteArray img = image(QStringLiteral("Layout"), 9, 4);
    // Preset layout: six header bytes ending in the slot, then 210 zeros, then 01, so offsets 215
    // and 216 hold the 00 01 pair that GetPresetData searches for. The 169-byte image and 00 F7
    // follow: 6 + 210 + 1 + 169 + 2 = 388.
    const QByteArray preset = KD_Module::PresetDumpMessage(99, img);
    ASSERT_EQ(preset.size(), 388);
    EXPECT_EQ(preset.left(6), hex("F0 04 05 05 03 63"));
    EXPECT_EQ(preset.mid(6, 210), QByteArray(210, '\0'));
    EXPECT_EQ(quint8(preset[216]), 1);
    EXPECT_EQ(preset.mid(217, 169), img);
    EXPECT_EQ(preset.right(2), hex("00 F7"));

    // The edit-buffer layout has no slot byte, so every offset is one lower and the total is 387.
    const QByteArray edit = KD_Module::EditDumpMessage(img);
    ASSERT_EQ(edit.size(), 387);
    EXPECT_EQ(edit.left(5), hex("F0 04 05 04 03"));
    EXPECT_EQ(edit.mid(5, 210), QByteArray(210, '\0'));
    EXPECT_EQ(quint8(edit[215]), 1);
    EXPECT_EQ(edit.mid(216, 169), img);
    EXPECT_EQ(edit.right(2), hex("00 F7"));

    // The builders are pure: any image length goes in as it is.
    EXPECT_EQ(KD_Module::PresetDumpMessage(0, QByteArray()).size(), 219);
    EXPECT_EQ(KD_Module::EditDumpMessage(QByteArray(10, '\x01')).size(), 228);

    Vost_Prog p;
    p.Data = img;
    // Format_Preset yields the same bytes as PresetDumpMessage, and Transmit_Preset sends exactly
    // that as its first message.
    EXPECT_EQ(p.Format_Preset(5), KD_Module::PresetDumpMessage(5, img));
    KD_Module::Transmit_Preset(p, 5);
    ASSERT_FALSE(midi.sent.isEmpty());
    EXPECT_EQ(midi.sent[0], p.Format_Preset(5));
}

TEST_F(Messages, NameSequenceOnController66)
{
    const char *name = "BASS";
    // The first four name values hold the characters' NameCharIndex codes, and the remaining nine
    // hold 0.
    for (int i = 0; i < 13; ++i)
        KD_Module::set_MParV(i + 1, i < 4 ? KD_Module::NameCharIndex(quint8(name[i])) : 0);
    KD_Module::set_MParV(13, 80);   // 74..83 read as a space

    struct Case {
        int channel;
        int status;
    };
    // Channels 0 to 15 set the low nibble of the status byte; 20 and −1 fall back to B0, and
    // Midi_CH keeps the value set here.
    for (const Case c : {Case{0, 0xB0}, Case{3, 0xB3}, Case{15, 0xBF}, Case{20, 0xB0}, Case{-1, 0xB0}}) {
        midi.sent.clear();
        Key_Piano_Module::Midi_CH = c.channel;
        KD_Module::SendName();
        QList<int> values;
        for (const QByteArray &m : midi.sent) {
            ASSERT_EQ(m.size(), 3);
            EXPECT_EQ(quint8(m[0]), c.status) << c.channel;
            EXPECT_EQ(quint8(m[1]), 66);
            values << quint8(m[2]);
        }
        // The 17 values on controller 66 are four leading values and then the 13 name characters
        // as text: B, A, S, S and nine spaces, because both 0 and 80 come out as 32.
        EXPECT_EQ(values, (QList<int>{19, 15, 13, 1, 66, 65, 83, 83, 32, 32, 32, 32, 32, 32, 32, 32, 32}));
        EXPECT_EQ(Key_Piano_Module::Midi_CH, c.channel);
    }
}

TEST_F(Messages, SendRawSendsThePanelAndChangesNothing)
{
    KD_Module::UnPackVost(image(QStringLiteral("Raw"), 2, 6));
    Mirrane_Module::WRITE_ADD_toWRITE = true;
    // SendRaw packs the current panel into one edit-buffer dump, calls no view, and leaves
    // WRITE_ADD_toWRITE set; Send_Edit below clears that flag.
    KD_Module::SendRaw();
    ASSERT_EQ(midi.sent.size(), 1);
    EXPECT_EQ(midi.sent[0], KD_Module::EditDumpMessage(KD_Module::PackVost()));
    EXPECT_EQ(rec.calls(), QStringList());
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toWRITE);
}

TEST_F(Messages, TransmitPresetSendsThenEchoes)
{
    A_____A::EDIT_B_ON = true;
    A_____A::CatLabel[9] = QStringLiteral("Leads");
    Vost_Prog p;
    p.Data = image(QStringLiteral("Sent"), 9, 2);
    KD_Module::Transmit_Preset(p, 12);
    // The dump is sent first, then echoed locally: bank display, panel display, the slot's stored
    // data, and KD_Name padded to 13 characters.
    EXPECT_EQ(rec.log, (QStringList{QStringLiteral("send F0 04 05 05 03 0C ...388"), QStringLiteral("Bank_DisplayAll"),
                                    QStringLiteral("MBANK.KDC.DisplayVost")}));
    EXPECT_EQ(A_____A::VOST_PRG[12].Data, p.Data);
    EXPECT_EQ(A_____A::KD_Name, QStringLiteral("Sent         "));

    // The echo does not depend on an open output.
    midi.closeOutput();
    rec.log.clear();
    p.SetName(QStringLiteral("Offline"));
    KD_Module::Transmit_Preset(p, 13);
    EXPECT_EQ(A_____A::VOST_PRG[13].Data, p.Data);
    EXPECT_EQ(rec.log, (QStringList{QStringLiteral("Bank_DisplayAll"), QStringLiteral("MBANK.KDC.DisplayVost")}));

    // During a bank transmit the dump goes out, but the user bank stays as it was.
    midi.openOutput(0);
    rec.log.clear();
    A_____A::Transmit_ON = true;
    Vost_Prog other;
    other.Data = image(QStringLiteral("Other"), 1, 3);
    KD_Module::Transmit_Preset(other, 13);
    EXPECT_EQ(rec.log, QStringList{QStringLiteral("send F0 04 05 05 03 0D ...388")});
    EXPECT_EQ(A_____A::VOST_PRG[13].Data, p.Data);
}

TEST_F(Messages, IncompleteImagesAndBadSlotsAreNeverSent)
{
    const QByteArray good = image();
    QByteArray statusByte = good;
    statusByte[100] = char(0xF7);
    A_____A::EDIT_B_ON = true;
    const QString notice = QStringLiteral("MBANK.Stat(Preset not sent: incomplete preset data.)");

    // The bad images are empty, one byte short (168), one byte long (170), and the right length
    // with a byte of 0x80 or more. All three send paths refuse each one with the same notice and
    // store nothing.
    for (const QByteArray &bad : {QByteArray(), good.left(168), good + '\0', statusByte}) {
        rec.log.clear();
        Vost_Prog p;
        p.Data = bad;
        KD_Module::Transmit_Preset(p, 4);
        KD_Module::Transmit_Panel(bad);
        p.Send_Edit();
        EXPECT_EQ(rec.log, (QStringList{notice, notice, notice})) << bad.size();
        EXPECT_TRUE(A_____A::VOST_PRG[4].Data.isEmpty());
        EXPECT_TRUE(A_____A::KD_Name.isEmpty());
    }

    rec.log.clear();
    Vost_Prog p;
    p.Data = good;
    // For slots 100 and −1 even a good image is refused, and without the notice.
    KD_Module::Transmit_Preset(p, 100);
    KD_Module::Transmit_Preset(p, -1);
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(Messages, TransmitPanelSendsThenLoadsAndServesPendingRequests)
{
    A_____A::EDIT_B_ON = true;
    A_____A::EDIT_KD_ON = true;
    Mirrane_Module::WRITE_ADD_toWRITE = true;
    Vost_Prog p;
    p.Data = image(QStringLiteral("From List"), 5, 9);
    // Send_Edit sends the edit dump, shows the panel in the edit window and then the bank window,
    // then serves the pending write (writesnd.Show) and clears WRITE_ADD_toWRITE. The loaded panel
    // packs back to the same image.
    p.Send_Edit();
    EXPECT_EQ(rec.log, (QStringList{QStringLiteral("send F0 04 05 04 03 00 ...387"), QStringLiteral("KDEDIT.KDC.DisplayVost"),
                                    QStringLiteral("MBANK.KDC.DisplayVost"), QStringLiteral("writesnd.Show")}));
    EXPECT_EQ(midi.sent[0], KD_Module::EditDumpMessage(p.Data));
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toWRITE);
    EXPECT_EQ(KD_Module::PackVost(), p.Data);
    EXPECT_EQ(A_____A::KD_Name, QStringLiteral("From List    "));
}
} // namespace
