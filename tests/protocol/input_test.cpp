// Input assembly (SysexFilter), dispatch by message type (MidiExclRec) and the identity reply.

#include "app/Subsystems.h"
#include "ProtocolFixture.h"

#include "protocol/Mirrane_Module.h"
#include "support/FakeViews.h"

#include <stdexcept>

namespace {
using Input = ProtocolTest;

// QByteArray::fromHex skips characters that are not hex digits, so the tables can space their
// bytes out as they appear on the wire.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// An identity reply of the orange-panel edition, version 443.
const QByteArray ID = hex("F0 7E 7F 06 02 04 00 05 00 01 00 00 3B 03 00 F7");
// The log line expected for ID: byte 9 (01) picks the edition text, and bytes 12 and 13 give the
// version as 0x3B + 3 × 128 = 443.
const QString OnLine = QStringLiteral("MIDI_IO.SetOnLine(Vost KD -Corva- Rom Software Version   443)");

TEST_F(Input, AssemblyTable)
{
    // Fourteen header bytes, SysexCap − 15 zeros and F7 make a message of exactly SysexCap bytes;
    // overCap has one zero more, so it is one byte past the cap.
    const QByteArray atCap = ID.left(14) + QByteArray(Midi_KD_Module::SysexCap - 15, '\0') + hex("F7");
    const QByteArray overCap = ID.left(14) + QByteArray(Midi_KD_Module::SysexCap - 14, '\0') + hex("F7");
    struct Case {
        const char *what;
        QList<QByteArray> blocks;
        QStringList log;
    };
    // The rows pin the assembly rules: only F0 starts a message and a later F0 drops the
    // unfinished part; bytes outside a message and clock or note blocks are ignored without
    // breaking assembly in progress; a control change is taken from its own block, and only its
    // first three bytes count; controllers 0, 1, 2 and 0x21 are dropped, as is any controller or
    // data byte of 0x80 or more; a message over the cap is discarded, and assembly works again at
    // the next F0.
    const Case cases[] = {
        {"whole", {ID}, {OnLine}},
        {"three blocks", {ID.left(4), ID.mid(4, 6), ID.mid(10)}, {OnLine}},
        {"clock and note between blocks", {ID.left(4), hex("F8"), ID.mid(4, 6), hex("90 40 40"), ID.mid(10)}, {OnLine}},
        {"closing F7 alone", {ID.chopped(1), hex("F7")}, {OnLine}},
        {"data before any F0", {hex("05 06 F7"), hex("F7")}, {}},
        {"new F0 discards an unfinished message", {hex("F0 04 05 06"), ID}, {OnLine}},
        {"unfinished message restarted", {ID.left(7), ID}, {OnLine}},
        {"data after a complete message", {ID, hex("01 02 F7"), hex("F7")}, {OnLine}},
        {"control change between blocks", {ID.left(6), hex("B0 07 40"), ID.mid(6)}, {"ActiveSensing(7,64)", OnLine}},
        {"at the cap", {atCap}, {OnLine}},
        {"one byte over the cap", {overCap, hex("01 F7")}, {}},
        {"grows over the cap block by block", {overCap.left(1000), overCap.mid(1000, 64536), hex("00 F7"), hex("F7")}, {}},
        {"assembly goes on after an oversize one", {overCap, ID}, {OnLine}},
        {"empty block", {QByteArray(), ID.left(5), QByteArray(), ID.mid(5)}, {OnLine}},
        {"control change any channel", {hex("B3 07 64")}, {"ActiveSensing(7,100)"}},
        {"only the first message of a block", {hex("B0 07 40 B0 0A 20")}, {"ActiveSensing(7,64)"}},
        {"dropped controllers", {hex("B0 00 01"), hex("B0 01 02"), hex("B0 02 03"), hex("B0 21 04"), hex("B0 03 05")},
         {"ActiveSensing(3,5)"}},
        {"short or bad control change", {hex("B0 07"), hex("B0"), hex("B0 87 10"), hex("B0 07 90")}, {}},
        {"other status blocks", {hex("90 40 40"), hex("C0 05"), hex("F8"), hex("FE")}, {}},
    };
    // Each case starts from an empty assembly buffer and log, so leftovers from one case cannot
    // complete the next; afterwards the buffer must still fit within SysexCap and GONOT must be
    // clear.
    for (const Case &c : cases) {
        Midi_KD_Module::midimex.clear();
        rec.log.clear();
        for (const QByteArray &b : c.blocks)
            Midi_KD_Module::SysexFilter(b);
        EXPECT_EQ(rec.log, c.log) << c.what;
        EXPECT_LE(Midi_KD_Module::midimex.size(), Midi_KD_Module::SysexCap) << c.what;
        EXPECT_FALSE(A_____A::GONOT) << c.what;
    }
}

TEST_F(Input, MorphControllerGoesToTheMorpherWhileItIsActive)
{
    // With S_H_Cont at 1, controller 1 is dropped while S_H_on is false; once it is on, that
    // controller goes to S_H.ChangeMorph on any channel (B5 here), other controllers still reach
    // ActiveSensing, and moving S_H_Cont to 7 reroutes controller 7.
    KD_Module::S_H_Cont = 1;
    Midi_KD_Module::SysexFilter(hex("B0 01 40"));   // morpher not active: controller 1 dropped
    A_____A::S_H_on = true;
    Midi_KD_Module::SysexFilter(hex("B5 01 41"));
    Midi_KD_Module::SysexFilter(hex("B0 07 42"));
    KD_Module::S_H_Cont = 7;
    Midi_KD_Module::SysexFilter(hex("B0 07 43"));
    EXPECT_EQ(rec.log, (QStringList{"S_H.ChangeMorph(1,65)", "ActiveSensing(7,66)", "S_H.ChangeMorph(7,67)"}));
}

TEST_F(Input, DispatchTableOnBytes1_3And4)
{
    const QByteArray img = image(QStringLiteral("Dispatched"), 2, 40);
    // The 00 01 pair after the 17 zeros marks the global data; the row without it dispatches
    // nothing and leaves Global_Data as it was.
    const QByteArray globalMsg = hex("F0 04 05 07") + QByteArray(17, '\0') + hex("00 01 01 02 03 F7");
    struct Case {
        const char *what;
        QByteArray message;
        QStringList log;
    };
    // Dispatch reads bytes 1, 3 and 4. Type 06 with 02 in byte 4 is read as an identity reply,
    // while 06 with 04, another manufacturer, or a message too short to have byte 4 all do
    // nothing.
    const Case cases[] = {
        {"identity reply, even from manufacturer 04", hex("F0 04 05 06 02 04 00 05 00 02"), {"MIDI_IO.SetOnLine(Vost KD )"}},
        {"preset dump", presetDump(8, img), {"Bank_DisplayAll", "MBANK.KDC.DisplayVost"}},
        {"edit-buffer dump", editDump(img, '\x04'), {"MBANK.KDC.DisplayVost"}},
        {"edit-buffer dump, second form", editDump(img, '\x02'), {"MBANK.KDC.DisplayVost"}},
        {"global data", globalMsg, {"GLB.Display"}},
        {"global data without the pair", hex("F0 04 05 07 00 00 00 00 00 00 00 00 00 00 00 05 F7"), {}},
        {"other command", hex("F0 04 05 06 04 07 00 00 00 00 00 00 00 00 00 00 F7"), {}},
        {"other manufacturer", hex("F0 41 05 05 03 05 00 00 F7"), {}},
        {"too short for byte 4", hex("F0 04 05 05"), {}},
    };
    // Each row restores the program state, reloads Load_Dorran, turns the bank panel on and sets
    // Global_Data to "old", so only the global-data row may replace it.
    for (const Case &c : cases) {
        resetProgramState();
        KD_Module::Load_Dorran();
        A_____A::EDIT_B_ON = true;
        KD_Module::Global_Data = "old";
        rec.log.clear();
        KD_Module::MidiExclRec(c.message);
        EXPECT_EQ(rec.log, c.log) << c.what;
        EXPECT_EQ(KD_Module::Global_Data, c.log == QStringList{"GLB.Display"} ? c.message : QByteArray("old")) << c.what;
        EXPECT_FALSE(A_____A::GONOT) << c.what;
    }
    // The preset-dump row stored slot 8, and the resetProgramState at the start of every later row
    // cleared it again.
    EXPECT_EQ(A_____A::VOST_PRG[8].Data, QByteArray());   // reset by the last cases' state reset
}

TEST_F(Input, GonotCoversTheDispatchAndIsClearOnEveryExit)
{
    // Set during the dispatch of a manufacturer-04 message...
    struct Globals : InstalledFake<GlobalsView> {
        std::function<void()> onDisplay;
        void Display() override { onDisplay(); }
    } globals;
    bool during = false;
    // The fake's Display runs inside the dispatch, so it samples GONOT while the message is still
    // being handled.
    globals.onDisplay = [&] { during = A_____A::GONOT; };
    KD_Module::MidiExclRec(hex("F0 04 05 07") + QByteArray(17, '\0') + hex("00 01 01 F7"));
    EXPECT_TRUE(during);
    EXPECT_FALSE(A_____A::GONOT);

    // ...clear when a target throws...
    globals.onDisplay = [] { throw std::runtime_error("target failed"); };
    // The exception leaves MidiExclRec, yet GONOT is clear again, so the flag is reset on
    // exceptional exits too.
    EXPECT_THROW(KD_Module::MidiExclRec(hex("F0 04 05 07") + QByteArray(17, '\0') + hex("00 01 01 F7")), std::runtime_error);
    EXPECT_FALSE(A_____A::GONOT);

    // ...and untouched by an identity reply.
    A_____A::GONOT = true;
    KD_Module::MidiExclRec(ID);
    EXPECT_TRUE(A_____A::GONOT);
}

TEST_F(Input, EditBufferDumpServesTheMorphersLibraryRequestAfterThePanel)
{
    const QByteArray img = image(QStringLiteral("Morph Add"), 1, 50);
    // AddToLib_ON is the pending library request. Only a complete form-04 dump clears it; an image
    // cut to 160 bytes is refused with a status notice instead.
    A_____A::EDIT_B_ON = true;
    KD_Module::AddToLib_ON = true;
    Mirrane_Module::WRITE_ADD_toLIB = true;

    KD_Module::MidiExclRec(editDump(img, '\x02'));   // the second form leaves it pending
    EXPECT_TRUE(KD_Module::AddToLib_ON);
    KD_Module::MidiExclRec(editDump(img.left(160), '\x04'));   // incomplete: not loaded, still pending
    EXPECT_TRUE(KD_Module::AddToLib_ON);
    KD_Module::MidiExclRec(editDump(img, '\x04'));
    EXPECT_FALSE(KD_Module::AddToLib_ON);

    EXPECT_EQ(rec.log, (QStringList{"MBANK.KDC.DisplayVost", "Libra_AddCurrent",   // the routing flag, by the panel load
                                    "MBANK.Stat(Received preset ignored: incomplete data.)",
                                    "MBANK.KDC.DisplayVost", "Libra_AddCurrent"}));
}

TEST_F(Input, IdentityReplyTable)
{
    struct Case {
        const char *what;
        QByteArray reply;
        QStringList log;
    };
    // The edition byte at offset 9 picks the text. Editions 00 and 01 carry a version in bytes 12
    // and 13 (00 01 gives 0 + 1 × 128 = 128), and 02 carries none. A reply cut before a byte its
    // edition needs logs nothing, and another device logs an empty SetOnLine.
    const Case cases[] = {
        {"edition 00", hex("F0 7E 7F 06 02 04 00 05 00 00 00 00 3B 03 00 F7"),
         {"MIDI_IO.SetOnLine(Vost KD -Velaris- Rom Software Version  443)"}},
        {"edition 01", ID, {OnLine}},
        {"edition 02: no version", hex("F0 7E 7F 06 02 04 00 05 00 02 F7"), {"MIDI_IO.SetOnLine(Vost KD )"}},
        {"another device", hex("F0 7E 7F 06 02 41 00 10 00 05 00 00 01 00 F7"), {"MIDI_IO.SetOnLine()"}},
        {"ends before the edition byte", hex("F0 7E 7F 06 02 04 00 05 00"), {}},
        {"edition 00 cut before the version", hex("F0 7E 7F 06 02 04 00 05 00 00 00 00 3B"), {}},
        {"edition 01 with just the version", hex("F0 7E 7F 06 02 04 00 05 00 01 00 00 00 01"),
         {"MIDI_IO.SetOnLine(Vost KD -Corva- Rom Software Version   128)"}},
    };
    for (const Case &c : cases) {
        rec.log.clear();
        KD_Module::MidiExclRec(c.reply);
        EXPECT_EQ(rec.log, c.log) << c.what;
    }

    // During an OS update the whole reply goes to the updater instead.
    rec.log.clear();
    // Update_ON takes precedence: the same ID that otherwise logs OnLine now logs only the updater
    // call, with the whole message.
    A_____A::Update_ON = 1;
    KD_Module::MidiExclRec(ID);
    EXPECT_EQ(rec.log, QStringList{"M_UP.Success(" + RecordingRoutes::describe(ID) + ")"});
}
} // namespace
