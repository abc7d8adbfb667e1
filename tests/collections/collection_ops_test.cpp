// The shown bank's preset commands, the drag buffer, the export and the received edit
// buffer, against fake lists and scripted dialogs.
#include "CollectionTestEnv.h"

#include "app/Wiring.h"
#include "library/BankFormat.h"
#include "library/LibraryFiles.h"
#include "library/QRN_FileM_Module.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"

#include <QCoreApplication>

#include <functional>

// The fixture adds helpers for tests on the shown bank. named() writes a one-bank collection whose
// slot s is named with its two-digit number and has category s % 24. select() replaces the preset
// selection with the given rows. slotBytes() reads from DATA rather than MIRR_P, so checks confirm
// that edits reach the stored bank.
class ShownBankTest : public CollectionTest {
protected:
    // A collection of one bank whose slot s is named "Sxx" with category s % 24.
    MirraneClass &named()
    {
        QByteArray b;
        for (int s = 0; s < 100; ++s)
            b += fixtures::preset(QString("S%1").arg(s, 2, 10, QChar('0')), s % 24, s).Data;
        writeData(file({b}, "Named\r\n"));
        return shown();
    }
    void select(std::initializer_list<int> rows)
    {
        presets.selection.clear();
        for (int r : rows)
            presets.addToSelection(r);
    }
    QByteArray slotBytes(const MirraneClass &m, int s) const { return m.DATA[0].mid(s * 169, 169); }
};

TEST_F(ShownBankTest, RangeTextsAndContextMenuItems)
{
    MirraneClass &m = named();
    // Numbers are 1-based with two spaces before the name. One slot stands alone, two are joined
    // by "and", and more become "... to". Bounds are clamped to 0..99, so -5..300 reads 1 to 100.
    EXPECT_EQ(m.String_MirraneRange(7, 7), "8  S07");
    EXPECT_EQ(m.String_MirraneRange(7, 8), "8  S07 and 9  S08");
    EXPECT_EQ(m.String_MirraneRange(7, 11), "8  S07... to 12  S11");
    EXPECT_EQ(m.String_MirraneRange(-5, 300), "1  S00... to 100  S99");

    struct Case {
        std::initializer_list<int> rows;
        bool active;
        int clipboard;
        QString menu;
    } cases[] = {
        {{3}, true, 0, "menu: Add Current Preset |Copy S03          |-|Initialize S03          "},
        {{3, 4, 5}, true, 0, "menu: Add Current Preset |Copy: 4  S03... to 6  S05|-|Initialize: 4  S03... to 6  S05"},
        {{3, 9}, true, 1, "menu: Add Current Preset |Copy: 4  S03... to 10  S09|Paste S01|-|Initialize: 4  S03... to 10  S09"},
        {{3, 4}, true, 3, "menu: Add Current Preset |Copy: 4  S03 and 5  S04|Paste S01...S03|-|Initialize: 4  S03 and 5  S04"},
        {{3}, false, 2, "menu: Copy S03          "},
    };
    for (const Case &c : cases) {
        select(c.rows);
        m.ACTIVE = c.active;
        // The clipboard is filled from slots 1 onward, so the Paste item names S01 for one entry
        // and "S01...S03" for three. The factory view offers only Copy.
        ZZZZA::COPY_COUNT = c.clipboard;
        for (int j = 0; j < c.clipboard; ++j)
            ZZZZA::COPX[j] = m.MIRR_P[j + 1];
        dialogs.shown.clear();
        m.construct_PROG_Popmenu(10, 20);
        EXPECT_EQ(dialogs.shown, QStringList{c.menu});
    }
    // Entry chosen by index: in the mirrane view with an empty clipboard, 3 is initialize.
    m.ACTIVE = true;
    ZZZZA::COPY_COUNT = 0;
    select({2});
    // The menu reads Add, Copy, separator, Initialize, so with the separator counted, index 3 is
    // Initialize.
    dialogs.menuChoices = {3};
    m.construct_PROG_Popmenu(0, 0);
    EXPECT_EQ(m.MIRR_P[2].Data, fixtures::defaultImage());
}

TEST_F(ShownBankTest, CopyThenPastePastTheEndAndDamagedEntries)
{
    MirraneClass &m = named();
    select({1, 2, 3, 4, 5, 6});
    m.EXE_CopyFromMirrane();
    ASSERT_EQ(ZZZZA::COPY_COUNT, 6);
    EXPECT_EQ(ZZZZA::COPX[5].Data, m.MIRR_P[6].Data);

    select({96});
    // Six entries pasted at slot 96 fill only slots 96 to 99. The two past the end are dropped,
    // and the selection covers the pasted rows.
    m.EXE_PasteToMirrane();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slotBytes(m, 96 + i), m.MIRR_P[1 + i].Data) << i;
        EXPECT_EQ(presets.rows[96 + i][1], m.MIRR_P[1 + i].name());
    }
    EXPECT_EQ(presets.selectedRows(), (QList<int>{96, 97, 98, 99}));

    // A damaged clipboard entry leaves its slot as it was and is named once.
    ZZZZA::COPX[1].Data = QByteArray(169, char(0x90));
    const QByteArray before = slotBytes(m, 11);
    select({10});
    m.EXE_PasteToMirrane();
    EXPECT_EQ(slotBytes(m, 10), m.MIRR_P[1].Data);
    EXPECT_EQ(slotBytes(m, 11), before);
    EXPECT_EQ(slotBytes(m, 12), m.MIRR_P[3].Data);
    EXPECT_EQ(dialogs.messages(), QStringList{"Not pasted: 1 empty or damaged preset, slot left as it was"});

    // The factory view pastes nothing.
    m.ACTIVE = false;
    const QByteArray bank = m.DATA[0];
    select({0});
    m.EXE_PasteToMirrane();
    EXPECT_EQ(m.DATA[0], bank);
}

TEST_F(ShownBankTest, InitializeRenameAndCategory)
{
    MirraneClass &m = named();
    select({3, 10});
    // Only the selected slots 3 and 10 get the default image; slot 4 keeps its own bytes.
    m.EXE_InitializeMirrane();
    EXPECT_EQ(slotBytes(m, 3), fixtures::defaultImage());
    EXPECT_EQ(slotBytes(m, 10), fixtures::defaultImage());
    EXPECT_EQ(slotBytes(m, 4), m.MIRR_P[4].Data);
    EXPECT_NE(slotBytes(m, 4), fixtures::defaultImage());
    EXPECT_EQ(presets.selectedRows(), (QList<int>{3, 4}));

    presets.setCell(20, 1, "A very long new name");
    m.EXE_renameMirraneRow(20);
    // Names are cut to 13 characters, so "A very long new name" becomes "A very long n" in the
    // preset, the row and the stored bytes.
    EXPECT_EQ(m.MIRR_P[20].name(), "A very long n");
    EXPECT_EQ(presets.rows[20][1], "A very long n");
    EXPECT_EQ(slotBytes(m, 20), m.MIRR_P[20].Data);

    select({30});
    // The first call picks menu index 4, which becomes category 4 from a menu of 24 entries
    // starting "1 - ". The second call returns -1 and leaves category 4.
    dialogs.menuChoices = {4, -1};
    m.EXE_ChangeCategory();
    EXPECT_EQ(m.MIRR_P[30].GetCat(), 4);
    EXPECT_EQ(slotBytes(m, 30), m.MIRR_P[30].Data);
    EXPECT_TRUE(dialogs.shown.last().startsWith("menu: 1 - "));
    EXPECT_EQ(dialogs.shown.last().count('|'), 23);
    m.EXE_ChangeCategory();
    EXPECT_EQ(m.MIRR_P[30].GetCat(), 4);

    // Without a default preset, initializing changes nothing and says so.
    A_____A::KDModel = 0;
    const QByteArray bank = m.DATA[0];
    m.EXE_InitializeMirrane();
    EXPECT_EQ(m.DATA[0], bank);
    EXPECT_EQ(dialogs.messages(), QStringList{"Default preset not available."});
}

TEST_F(ShownBankTest, StoringTheCurrentSoundInEveryBranch)
{
    MirraneClass &m = named();
    const QByteArray sound = fixtures::preset("Received", 5, 99).Data;
    // The default preset's name is compared with its 13 characters, so a short default
    // name still asks.
    select({4});
    m.MIRR_P[4].Data = fixtures::defaultImage();
    m.Update_Row(4);
    m.assert_BP();
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::Yes};
    // The slot holds the default image, yet a question is still asked. Yes stores the sound with
    // the given name and category, and slot 4 stays selected.
    EXPECT_TRUE(m.addImage(sound, "Stored", 6, true));
    Vost_Prog expected;
    expected.Data = sound;
    expected.SetName("Stored");
    expected.SetCat(6);
    EXPECT_EQ(slotBytes(m, 4), expected.Data);
    EXPECT_EQ(dialogs.shown, QStringList{"yesnocancel: Replace Init?"});
    EXPECT_EQ(presets.selectedRows(), QList<int>{4});

    struct Case {
        const char *what;
        std::function<void()> arrange;
        bool ask;
        QList<Dialogs::YesNoCancel> answers;
        bool stored;
        QStringList shown;
    } cases[] = {
        {"named slot, Yes", [&] { select({7}); m.assert_BP(); }, true, {Dialogs::YesNoCancel::Yes}, true, {"yesnocancel: Replace S07?"}},
        {"named slot, No", [&] { select({8}); m.assert_BP(); }, true, {Dialogs::YesNoCancel::No}, false, {"yesnocancel: Replace S08?"}},
        {"named slot, Cancel", [&] { select({8}); m.assert_BP(); }, true, {Dialogs::YesNoCancel::Cancel}, false, {"yesnocancel: Replace S08?"}},
        {"no slot", [&] { select({}); m.assert_BP(); }, true, {}, false, {"message: Select Preset destination."}},
        {"no slot, ask false", [&] { select({}); m.assert_BP(); }, false, {}, false, {}},
        {"ask false asks nothing", [&] { select({9}); m.assert_BP(); }, false, {}, true, {}},
        {"factory view", [&] { select({9}); m.assert_BP(); m.ACTIVE = false; }, true, {}, false, {}},
        {"no banks", [&] { m.ACTIVE = true; banks.removeAllRows(); }, true, {}, false, {"message: No banks avaiable!"}},
    };
    for (const Case &c : cases) {
        c.arrange();
        dialogs.shown.clear();
        dialogs.yesNoCancel = c.answers;
        // The slot is read before the call, so its bytes can be compared afterwards; -1 skips the
        // byte check. No and Cancel both store nothing. Without a slot, asking shows a message and
        // not asking is silent. The factory view neither stores nor shows anything.
        const int slot = m.mirr_PROG;
        const QByteArray before = slot >= 0 ? slotBytes(m, slot) : QByteArray();
        EXPECT_EQ(m.addImage(sound, "Stored", 6, c.ask), c.stored) << c.what;
        EXPECT_EQ(dialogs.shown, c.shown) << c.what;
        if (slot >= 0)
            EXPECT_EQ(slotBytes(m, slot), c.stored ? expected.Data : before) << c.what;
    }
}

TEST_F(ShownBankTest, ReceivedEditBufferIsStoredAfterTheDispatchWithTheImageItTook)
{
    AppWiring::installViews();
    MirraneClass &m = named();
    select({12});
    m.assert_BP();
    const QByteArray reply = fixtures::preset("Reply", 3, 50).Data;
    Mirrane_Module::WRITE_ADD_toMIRR = true;
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::Yes};
    // The dump clears WRITE_ADD_toMIRR and asks nothing while it is dispatched. The question comes
    // only after processEvents and stores the first reply; the later dump has no effect on it.
    KD_Module::Panel_Dump(reply);
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toMIRR);
    EXPECT_TRUE(dialogs.shown.isEmpty());   // nothing asked inside the dispatch
    KD_Module::Panel_Dump(fixtures::preset("Later", 1, 51).Data);   // a later dump changes nothing stored
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.shown, QStringList{"yesnocancel: Replace S12?"});
    EXPECT_EQ(slotBytes(m, 12), reply);
}

TEST_F(ShownBankTest, DragCancelRules)
{
    MirraneClass &m = named();
    const QStringList tags{"top main prg", "top main lib", "top kid", "drag kids", "drag mirr"};
    for (int count : {0, 1}) {
        m.DRAG_COUNT = count;
        for (const QString &tag : tags + QStringList{"outside text", ""})
            for (const QString &own : tags + QStringList{""}) {
                // A drag is refused when the buffer is empty, when the source tag equals the
                // target's own tag, or when the tag is not one of the five known tags; empty
                // strings are included.
                const bool refused = count == 0 || tag == own || !tags.contains(tag);
                EXPECT_EQ(m.DRAG_CANCEL(tag, own), refused) << count << " " << tag.toStdString() << " / " << own.toStdString();
            }
    }
    m.DRAG_COUNT = 0;
    // DragMax entries are accepted and one more is refused. Passing true as the second argument
    // restarts the buffer, leaving one entry.
    for (int i = 0; i < MirraneClass::DragMax; ++i)
        ASSERT_TRUE(m.drag_Add_Program(m.MIRR_P[i % 100], false));
    EXPECT_FALSE(m.drag_Add_Program(m.MIRR_P[0], false));
    EXPECT_EQ(m.DRAG_COUNT, MirraneClass::DragMax);
    EXPECT_TRUE(m.drag_Add_Program(m.MIRR_P[5], true));
    EXPECT_EQ(m.DRAG_COUNT, 1);
}

TEST_F(ShownBankTest, DropIntoTheShownBank)
{
    MirraneClass &m = named();
    const auto fill = [&](int n) {
        m.DRAG_COUNT = 0;
        for (int i = 0; i < n; ++i)
            m.drag_Add_Program(fixtures::preset(QString("D%1").arg(i), 0, 80 + i), false);
    };
    fill(1);
    select({5});
    dialogs.yesNo = {true};
    m.EXE_drag_ToMirrane();
    // Slot numbers in this question are 0-based and two-digit, unlike the 1-based range texts.
    EXPECT_EQ(dialogs.shown.last(), "yesno: Replace: 05 S05?");
    EXPECT_EQ(slotBytes(m, 5), m.DRAG[0].Data);
    EXPECT_EQ(m.DRAG_COUNT, 0);

    fill(3);
    select({98});
    dialogs.yesNo = {false, true};
    const QByteArray bank = m.DATA[0];
    // Three entries at slot 98 can fill only 98 and 99, which the question names. A No keeps the
    // bank and the buffer; the following Yes writes both slots and empties the buffer.
    m.EXE_drag_ToMirrane();
    EXPECT_EQ(dialogs.shown.last(), "yesno: Replace: 98 S98...  ...99 S99?");
    EXPECT_EQ(m.DATA[0], bank);
    EXPECT_EQ(m.DRAG_COUNT, 3);
    m.EXE_drag_ToMirrane();
    EXPECT_EQ(slotBytes(m, 98), m.DRAG[0].Data);
    EXPECT_EQ(slotBytes(m, 99), m.DRAG[1].Data);
    EXPECT_EQ(m.DRAG_COUNT, 0);

    fill(2);
    select({});
    // With no slot selected, a message is shown and the buffer keeps its two entries.
    m.EXE_drag_ToMirrane();
    EXPECT_EQ(dialogs.shown.last(), "message: Select destination.");
    EXPECT_EQ(m.DRAG_COUNT, 2);
}

TEST_F(ShownBankTest, ExportWritesSysexOrABankFileByItsExtension)
{
    AppWiring::installViews();
    KD_Module::Load_Dorran();
    MirraneClass &m = named();
    dialogs.savePaths = {prefsDir() + "out.syx", prefsDir() + "out.VKD", prefsDir() + "plain"};
    // The filter choice and extension decide the format. Choice 0 with ".syx" writes sysex; choice
    // 1 with ".VKD" writes a bank file despite the upper case; choice 1 with no extension adds
    // ".vkd".
    dialogs.saveFilterChoices = {0, 1, 1};
    m.menu_ExportBank(0);
    EXPECT_EQ(dialogs.lastSuggestedPath, "Named");
    EXPECT_EQ(dialogs.shown.last(), "save: Save " + NewRejModule::SYNTH_NAME + " Preset Bank");
    const QByteArray syx = readFile(prefsDir() + "out.syx");
    ASSERT_EQ(syx.size(), 38800);
    for (int j = 0; j < 100; ++j) {
        // Each message is 388 bytes: 5 fixed header bytes, the slot number, 210 zero bytes, a byte
        // of 1, the 169 preset bytes, then 0x00 and 0xF7. 100 of them make 38800.
        const QByteArray msg = syx.mid(388 * j, 388);
        EXPECT_EQ(msg.left(5), QByteArray("\xF0\x04\x05\x05\x03", 5));
        EXPECT_EQ(quint8(msg[5]), j);
        EXPECT_EQ(msg.mid(6, 210), QByteArray(210, '\0'));
        EXPECT_EQ(quint8(msg[216]), 1);
        EXPECT_EQ(msg.mid(217, 169), m.MIRR_P[j].Data);
        EXPECT_EQ(msg.right(2), QByteArray("\x00\xF7", 2));
    }
    m.menu_ExportBank(0);
    const auto back = BankFormat::parseBankFile(readFile(prefsDir() + "out.VKD"));
    ASSERT_TRUE(back.images) << back.error.toStdString();
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ((*back.images)[j], m.MIRR_P[j].Data) << j;
    // ... and it comes back through "From File..." as an equal bank.
    dialogs.openPaths = {prefsDir() + "out.VKD"};
    m.menu_LoadBankFromFromFile();
    ASSERT_EQ(m.uCount, 1);
    EXPECT_EQ(m.DATA[1], m.DATA[0]);
    // A name without extension gets the chosen type's.
    m.menu_ExportBank(0);
    EXPECT_TRUE(BankFormat::parseBankFile(readFile(prefsDir() + "plain.vkd")).images);

    // A preset one byte short makes the export show one message about an incomplete bank.
    m.MIRR_P[40].Data.chop(1);
    dialogs.shown.clear();
    m.menu_ExportBank(0);
    EXPECT_EQ(dialogs.shown, QStringList{"message: Program Bank not complete!"});
}

TEST_F(ShownBankTest, SaveBankAsWritesTheShownCollectionBank)
{
    AppWiring::installViews();
    MirraneClass &m = named();
    dialogs.savePaths = {prefsDir() + "shown"};
    // Save_File_As for MirraneBankSave writes bank 0 of the collection as a bank file, adding
    // ".vkd" to the chosen name.
    ASSERT_TRUE(QRN_FileM_Module::Save_File_As(QRN_FileM_Module::FileDialogKind::MirraneBankSave, "Named"));
    const auto back = BankFormat::parseBankFile(readFile(prefsDir() + "shown.vkd"));
    ASSERT_TRUE(back.images);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ((*back.images)[j], m.DATA[0].mid(j * 169, 169)) << j;
}
