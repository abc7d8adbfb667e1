// Receiving presets: the user-bank store, the bank receive, the panel load and the
// pending-request routing.

#include "app/Subsystems.h"
#include "ProtocolFixture.h"

#include "protocol/Mirrane_Module.h"
#include "support/FakeViews.h"

namespace {
using Receive = ProtocolTest;

const QString Name = QStringLiteral("Received One");   // 12 characters: the 13th is a space

// Each row sets the transmit and receive flags and the receive type, feeds one preset dump for a
// slot, then checks the exact calls, the slot's contents and whether the panel name was loaded.
// With transmit on, nothing is stored and nothing is logged. With receive off, the preset is
// stored and both bank displays refresh.
TEST_F(Receive, BankReceiveMatrix)
{
    // The two flags and type are copied into A_____A before the dump, slot is the dump's slot
    // number, stored says whether the record must hold the image afterwards, and log is the
    // expected call sequence in order.
    struct Case {
        bool transmit, receive;
        int type, slot;
        bool stored;
        QStringList log;
    };
    const QString row0 = QStringLiteral("MBANK.PrgGrid(%1,Received One ,Pads)");
    // In a bank receive of type 1, slot 98 reports bar 99, names it preset 99 and requests slot 99
    // with Fire_Req(4,99,0). Slot 99 is the last one, so it gets bar 100 and Close instead of a
    // request. Type 7 stores the preset and only updates the grid and the bar. Slots 100 and 127
    // store nothing and log nothing.
    const Case cases[] = {
        {false, false, 0, 5, true, {"Bank_DisplayAll", "MBANK.KDC.DisplayVost"}},
        {false, false, 1, 5, true, {"Bank_DisplayAll", "MBANK.KDC.DisplayVost"}},
        {true, false, 0, 5, false, {}},
        {true, true, 1, 5, false, {}},
        {false, true, 1, 0, true,
         {row0.arg(0), "M_REC.PBar(1)", "M_REC.Stat(Receiving Preset: 01 Received One )", "M_REC.Fire_Req(4,1,0)"}},
        {false, true, 1, 98, true,
         {row0.arg(98), "M_REC.PBar(99)", "M_REC.Stat(Receiving Preset: 99 Received One )", "M_REC.Fire_Req(4,99,0)"}},
        {false, true, 1, 99, true, {row0.arg(99), "M_REC.PBar(100)", "M_REC.Close"}},
        {false, true, 7, 5, true, {row0.arg(5), "M_REC.PBar(6)"}},
        {false, false, 0, 100, false, {}},
        {false, true, 1, 127, false, {}},
    };
    for (const Case &c : cases) {
        // Every row starts from fresh program state, so a slot stored by an earlier row cannot
        // satisfy a later row's check.
        resetProgramState();
        KD_Module::Load_Dorran();
        rec.log.clear();
        A_____A::EDIT_B_ON = true;
        // Category 11 is given to the image below, and this label becomes the grid row's third
        // field.
        A_____A::CatLabel[11] = QStringLiteral("Pads");
        A_____A::Transmit_ON = c.transmit;
        A_____A::Receive_ON = c.receive;
        A_____A::Receive_TYPE = c.type;
        const QByteArray img = image(Name, 11, 21);
        KD_Module::Bank_Receive(presetDump(c.slot, img));
        EXPECT_EQ(rec.log, c.log) << c.transmit << c.receive << c.type << " slot " << c.slot;
        // Slots above 99 have no record, so for them only the log and the panel name are compared.
        if (c.slot <= 99)
            EXPECT_EQ(A_____A::VOST_PRG[c.slot].Data, c.stored ? img : QByteArray()) << c.slot;
        // The panel is loaded only outside a bank receive.
        EXPECT_EQ(A_____A::KD_Name, c.stored && !c.receive ? Name + QLatin1Char(' ') : QString());
    }
}

// A copy of the record taken before the receive keeps the old bytes: the slot gets a new image
// rather than having its data written in place.
TEST_F(Receive, ARecordIsReplacedNotChanged)
{
    const QByteArray oldImg = image(QStringLiteral("Old"), 1, 1);
    A_____A::VOST_PRG[5].Data = oldImg;
    const Vost_Prog heldElsewhere = A_____A::VOST_PRG[5];
    KD_Module::Bank_Receive(presetDump(5, image(QStringLiteral("New"), 1, 2)));
    EXPECT_EQ(A_____A::VOST_PRG[5].trimName(), QStringLiteral("New"));
    EXPECT_EQ(heldElsewhere.Data, oldImg);
}

TEST_F(Receive, IncompleteDumpsStoreNothingAndSayWhy)
{
    const QByteArray img = image(Name, 11, 21);
    QByteArray withStatus = presetDump(5, img);
    // A status byte inside the body must make the whole dump be rejected.
    withStatus[300] = char(0xF8);
    QByteArray noPair = presetDump(5, img);
    noPair[216] = '\x02';
    const QByteArray notice = "MBANK.Stat(Received preset ignored: incomplete data.)";

    // Both outside and inside a bank receive, each bad message gives exactly one notice and stores
    // nothing in slot 5 or slot 0. It also leaves the pending library request set, so a later good
    // dump can still serve it.
    for (bool receiving : {false, true}) {
        A_____A::Receive_ON = receiving;
        A_____A::Receive_TYPE = receiving ? 1 : 0;
        A_____A::EDIT_B_ON = true;
        Mirrane_Module::WRITE_ADD_toLIB = true;
        // The bad messages are: a dump cut at 300 bytes, the altered byte at 216, the embedded
        // status byte, a four-byte header with no body, and a dump carrying a 167-byte image.
        for (const QByteArray &m : {presetDump(5, img).left(300), noPair, withStatus, QByteArray::fromHex("F0040505"),
                                    presetDump(5, img.left(167))}) {
            rec.log.clear();
            KD_Module::Bank_Receive(m);
            EXPECT_EQ(rec.log, QStringList{QString::fromLatin1(notice)}) << m.size();
            EXPECT_TRUE(A_____A::VOST_PRG[5].Data.isEmpty());
            EXPECT_TRUE(A_____A::VOST_PRG[0].Data.isEmpty());
            EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toLIB);
        }
    }
}

// All 32 combinations of the five flags are tried. For mask 13 (8+4+1) the expected calls are the
// edit display, writesnd.Show, then the Mirrane add. Whatever the mask, the three request flags
// end cleared while COPY and SAVE stay set.
TEST_F(Receive, PanelDumpServesEveryPendingFlagInOrder)
{
    A_____A::CatLabel[4] = QStringLiteral("Bass");
    // The Mirrane call gets the trimmed name, while KD_Name keeps the leading space and is padded
    // to 13 characters.
    const QByteArray img = image(QStringLiteral(" Deep Bass "), 4, 31);
    for (int mask = 0; mask < 32; ++mask) {
        rec.log.clear();
        A_____A::EDIT_KD_ON = mask & 8;
        A_____A::EDIT_B_ON = mask & 16;
        Mirrane_Module::WRITE_ADD_toWRITE = mask & 1;
        Mirrane_Module::WRITE_ADD_toLIB = mask & 2;
        Mirrane_Module::WRITE_ADD_toMIRR = mask & 4;
        Mirrane_Module::WRITE_ADD_toCOPY = true;
        Mirrane_Module::WRITE_ADD_toSAVE = true;

        KD_Module::Panel_Dump(img);

        QStringList expected;
        if (mask & 8)
            expected << QStringLiteral("KDEDIT.KDC.DisplayVost");
        if (mask & 16)
            expected << QStringLiteral("MBANK.KDC.DisplayVost");
        if (mask & 1)
            expected << QStringLiteral("writesnd.Show");
        if (mask & 2)
            expected << QStringLiteral("Libra_AddCurrent");
        if (mask & 4)
            expected << QStringLiteral("MrC.EXE_AddCurrentProg(Deep Bass,4,true)");
        EXPECT_EQ(rec.log, expected) << mask;
        EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toWRITE || Mirrane_Module::WRITE_ADD_toLIB || Mirrane_Module::WRITE_ADD_toMIRR);
        EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toCOPY && Mirrane_Module::WRITE_ADD_toSAVE);
        EXPECT_EQ(A_____A::KD_Name, QStringLiteral(" Deep Bass   "));
    }
}

TEST_F(Receive, EachFlagIsClearedBeforeItsTargetRuns)
{
    QStringList seen;
    // The state string shows WRITE, LIB and MIRR as digits at the moment each fake target runs.
    auto state = [&] {
        return QStringLiteral("%1%2%3").arg(Mirrane_Module::WRITE_ADD_toWRITE).arg(Mirrane_Module::WRITE_ADD_toLIB)
            .arg(Mirrane_Module::WRITE_ADD_toMIRR);
    };
    struct Write : InstalledFake<WritePresetView> {
        std::function<void()> f;
        void Show() override { f(); }
    } write;
    struct Targets : InstalledFake<InputTargets> {
        std::function<void(QString)> f;
        void Libra_AddCurrent() override { f("lib "); }
        // The comma operator records the call, then returns false.
        bool MrC_EXE_AddCurrentProg(const QString &, std::int64_t, bool) override { return f("mirr "), false; }
    } targets;
    write.f = [&] { seen << "write " + state(); };
    targets.f = [&](const QString &what) { seen << what + state(); };
    Mirrane_Module::WRITE_ADD_toWRITE = Mirrane_Module::WRITE_ADD_toLIB = Mirrane_Module::WRITE_ADD_toMIRR = true;
    KD_Module::Panel_Dump(image());
    // "write 011" shows WRITE already cleared when Show ran, and each later target sees its own
    // flag cleared as well.
    EXPECT_EQ(seen, (QStringList{"write 011", "lib 001", "mirr 000"}));
}

TEST_F(Receive, AnIncompleteImageLeavesThePanelAndTheRequests)
{
    A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = true;
    Mirrane_Module::WRITE_ADD_toWRITE = Mirrane_Module::WRITE_ADD_toLIB = Mirrane_Module::WRITE_ADD_toMIRR = true;
    A_____A::MParV[25] = 1234.0f;
    A_____A::KD_Name = QStringLiteral("Before");
    QByteArray bad = image();
    bad[0] = char(0x90);
    // The three images are empty, cut to 100 bytes, and starting with 0x90. Each one must leave
    // parameter 25, the name and all three request flags untouched.
    for (const QByteArray &img : {QByteArray(), image().left(100), bad}) {
        rec.log.clear();
        KD_Module::Panel_Dump(img);
        EXPECT_EQ(rec.log, QStringList{QStringLiteral("MBANK.Stat(Received preset ignored: incomplete data.)")});
    }
    EXPECT_EQ(A_____A::MParV[25], 1234.0f);
    EXPECT_EQ(A_____A::KD_Name, QStringLiteral("Before"));
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toWRITE && Mirrane_Module::WRITE_ADD_toLIB && Mirrane_Module::WRITE_ADD_toMIRR);
}
} // namespace
