// Renaming a bank slot and the edit buffer, end to end down to the MIDI bytes.
#include "library/QRN_FileM_Module.h"
#include "mainwindow/RenamePanel.h"
#include "params/NameAlphabet.h"
#include "params/ParamStore.h"
#include "protocol/ProtocolFixture.h"
#include "support/RecordingParamView.h"

class RenamePanelTest : public ProtocolTest {
protected:
    RecordingViews views;
    void SetUp() override
    {
        ProtocolTest::SetUp();
        views.registerAll();
        rec.usePanelsOf(&MainWindowView::current(), &EditWindowView::current());
    }
    static QByteArray cc(int controller, int value) { return QByteArray::fromHex("B0") + char(controller) + char(value); }
};

TEST_F(RenamePanelTest, BankSlotIsStoredSentAndEchoed)
{
    A_____A::VOST_PRG[5].Data = image("Old Name", 1);
    RenamePanel("Bass/Lead", 0, 5, 3);
    const Vost_Prog &slot = A_____A::VOST_PRG[5];
    EXPECT_EQ(slot.name(), "Bass Lead    ");
    EXPECT_EQ(slot.GetCat(), 3);
    ASSERT_EQ(midi.sent.size(), 1);
    EXPECT_EQ(midi.sent[0], KD_Module::PresetDumpMessage(5, slot.Data));
    // The local echo redraws the bank and loads the panel.
    EXPECT_TRUE(rec.calls().contains("Bank_DisplayAll"));
    EXPECT_EQ(A_____A::KD_Name, "Bass Lead    ");
}

TEST_F(RenamePanelTest, CharactersOutsideTheAlphabetTakeOneByteEach)
{
    // "é" is two bytes in UTF-8: each becomes one space, and the rest of the name stays.
    A_____A::VOST_PRG[5].Data = image("Old Name", 1);
    RenamePanel(QString::fromUtf8("Caf\xC3\xA9 Nights Ab"), 0, 5, 3);
    EXPECT_EQ(A_____A::VOST_PRG[5].name(), "Caf   Nights ");
}

TEST_F(RenamePanelTest, SlotWithoutAWholeImageIsNeitherStoredNorSent)
{
    for (const QByteArray &bad : {QByteArray(), QByteArray(168, '\0'), QByteArray(169, '\x40'), QByteArray(169, '\x80')}) {
        SCOPED_TRACE(bad.size());
        A_____A::VOST_PRG[9].Data = bad;
        rec.log.clear();
        RenamePanel("Pad", 0, 9, 2);
        if (bad == QByteArray(169, '\x40')) {
            // 7-bit and whole: this one is renamed and sent.
            EXPECT_EQ(midi.sent.size(), 1);
            midi.sent.clear();
            continue;
        }
        EXPECT_EQ(A_____A::VOST_PRG[9].Data, bad);
        EXPECT_TRUE(midi.sent.isEmpty());
        EXPECT_EQ(rec.calls(), QStringList{"MBANK.Stat(" + KD_Module::NoticeNotSent + ")"});
    }
    // A slot outside the bank does nothing at all.
    RenamePanel("Pad", 0, 100, 2);
    RenamePanel("Pad", 0, -1, 2);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(RenamePanelTest, EditBufferGetsCategoryThenNameAndNothingElse)
{
    A_____A::EDIT_KD_ON = true;
    A_____A::VOST_PRG[0].Data = image("Keep", 4);
    const QByteArray bankBefore = A_____A::VOST_PRG[0].Data;
    RenamePanel("Pad.x", 3, 0, 7);

    // Name positions hold alphabet indexes; "." is outside the alphabet and is a space.
    const QByteArray expectedName("Pad x        ");
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(A_____A::MParV[i], KD_Module::NameCharIndex(std::uint8_t(expectedName[i - 1]))) << i;
    EXPECT_EQ(KD_Module::get_MParV(38), 7);

    QList<QByteArray> expected{cc(119, 7), cc(66, 19), cc(66, 15), cc(66, 13), cc(66, 1)};
    for (char c : expectedName)
        expected << cc(66, c);
    EXPECT_EQ(midi.sent, expected);
    // The name as passed goes to both displays; bank untouched.
    EXPECT_EQ(views.mainPanel.lcd, QStringList{"Pad.x"});
    EXPECT_EQ(views.editPanel.lcd, QStringList{"Pad.x"});
    EXPECT_EQ(A_____A::VOST_PRG[0].Data, bankBefore);

    // With the editing window closed only the main panel shows it.
    A_____A::EDIT_KD_ON = false;
    RenamePanel("Lead", 3, 0, 1);
    EXPECT_EQ(views.mainPanel.lcd, (QStringList{"Pad.x", "Lead"}));
    EXPECT_EQ(views.editPanel.lcd, QStringList{"Pad.x"});
}

TEST_F(RenamePanelTest, ModesLeftToTheMainWindowDoNothingYet)
{
    A_____A::VOST_PRG[2].Data = image("Keep", 4);
    const QByteArray before = A_____A::VOST_PRG[2].Data;
    for (int mode : {1, 2, 4, -1})
        RenamePanel("Other", mode, 2, 5);
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(A_____A::VOST_PRG[2].Data, before);
    EXPECT_TRUE(views.mainPanel.lcd.isEmpty());
}
