// Bank files, library files, the library's operations, the clipboard and the bank commands.
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "library/LibraryFiles.h"
#include "support/FakeViews.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/FakeMidiBackend.h"
#include "library/QRN_FileM_Module.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"
#include "library/LibraryFixtures.h"
#include "support/KdTestEnv.h"
#include "support/RecordingMainWindowView.h"
#include "support/ScriptedDialogs.h"

#include <QFileInfo>

using fixtures::preset;
using namespace Vost_Lib_Module;

// Each test starts from KdTestEnv's state with Load_Dorran's tables and output port 0 open, so
// every bank or panel write passes through midi.onSend and is recorded in sent or panelSent.
class BankLibTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        midi.createClient();
        midi.openOutput(0);
        midi.onSend = [this](const QByteArray &m) {
            // Outgoing messages are sorted by their fourth byte. With 5, the slot byte at index 5
            // and 169 bytes from offset 217 are recorded; with 4, 169 bytes from offset 216. Any
            // other message is dropped. The size checks keep short messages from being indexed
            // past their end.
            if (m.size() > 5 && m[3] == '\x05')
                sent << qMakePair(int(m[5]), m.mid(217, 169));
            else if (m.size() > 4 && m[3] == '\x04')
                panelSent << m.mid(216, 169);
        };
    }
    ScriptedDialogs dialogs;
    RecordingMainWindowView view;
    FakeMidiBackend midi;
    FakeTransmitWindow transmit;
    // Bound by reference, so each check reads the window's current count rather than the count
    // when the fixture was built.
    const int &transmitWindows = transmit.shown;
    QList<QPair<int, QByteArray>> sent;       // preset dumps: slot and image
    QList<QByteArray> panelSent;              // edit-buffer dumps: image

    // Saves the current bank with Save_Vost and returns the file's raw bytes. A failed save fails
    // the test without stopping it, and every call overwrites tmp.vkd.
    QByteArray bankFile()
    {
        const QString p = prefsDir() + "tmp.vkd";
        EXPECT_TRUE(ZZZZA::Save_Vost(p));
        return readFile(p);
    }
    // Trimmed names of one library category in stored order, so one comparison checks both the
    // contents and the ordering.
    QStringList namesOf(int category)
    {
        QStringList out;
        for (int i = 0; i < LIB_SIZE(category); ++i)
            out << LIB_VOST(category, i).trimName();
        return out;
    }
};

// ---- Bank file ----

TEST_F(BankLibTest, BankFileRoundTripsAndOffersToTransmit)
{
    fixtures::fillRecognisableBank();
    const QByteArray images = fixtures::bankImages();
    const QByteArray file = bankFile();
    // 18212 bytes are a 12-byte marker, 100 images of 169 bytes (16900) and 100 names of 13 bytes
    // (1300). The name block therefore starts at 12 + 16900 = 16912, and slot 42's name sits at
    // 16912 + 13 × 42 = 17458.
    ASSERT_EQ(file.size(), 18212);
    EXPECT_EQ(file.left(12), ZZZZA::BankMarker);
    EXPECT_EQ(file.mid(12, 16900), images);
    EXPECT_EQ(file.mid(16912 + 13 * 42, 13), QByteArray("Slot 42      "));

    // The same file is loaded once answering no to the transmit question and once answering yes.
    // The bank is emptied first, so the comparison shows the file, and not leftover state, filled
    // it.
    for (bool yes : {false, true}) {
        A_____A::VOST_PRG.fill(Vost_Prog{});
        dialogs.yesNo = {yes};
        EXPECT_TRUE(ZZZZA::Load_Vost_File(prefsDir() + "tmp.vkd"));
        EXPECT_EQ(fixtures::bankImages(), images);
        EXPECT_EQ(view.status, " Loaded: " + prefsDir() + "tmp.vkd");
        EXPECT_EQ(dialogs.shown.last(), "yesno: Transmit Bank Data to Dorran ?");
        // A yes opens the transmit window once; a no opens nothing.
        EXPECT_EQ(transmitWindows, yes ? 1 : 0);
    }
    // There is one redraw per load, two in all. sent stays empty because the load itself sends no
    // preset dump, even after a yes.
    EXPECT_EQ(view.bankRedraws, 2);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(BankLibTest, BankLoadGates)
{
    fixtures::fillRecognisableBank();
    const QByteArray good = bankFile();
    QByteArray renamed = good;
    renamed.replace(16912, 13, "Other Name   ");
    QByteArray high = good;
    // Sets bit 7 in byte 5 of slot 99's image, at 12 + 169 × 99 + 5 = 16748, inside the last image
    // of the file.
    high[12 + 169 * 99 + 5] = char(0x80);
    // Loading needs the first marker followed by exactly 18200 bytes of 7-bit images. Bytes before
    // the marker and a different name block do not stop it; one byte more or less, a leading
    // second marker or no marker does.
    struct Case { const char *what; QByteArray file; bool loads; } cases[] = {
        {"bytes before the marker", "junk" + good, true},
        {"name block differs", renamed, true},
        {"one byte short", good.left(good.size() - 1), false},
        {"one byte long", good + 'x', false},
        {"marker twice", ZZZZA::BankMarker + good, false},
        {"no marker", good.mid(12), false},
        {"marker only", ZZZZA::BankMarker, false},
        {"high byte in the last image", high, false},
    };
    // A file whose first marker is followed by exactly 18200 bytes loads from that marker.
    QByteArray twice = good;
    // Writes a second marker into the image area at offset 512. The first marker still has 18200
    // bytes after it, so the load further down succeeds.
    twice.replace(12 + 500, 12, ZZZZA::BankMarker);
    for (const Case &c : cases) {
        fixtures::fillRecognisableBank();
        // Slot 0 is renamed. A successful load then shows as "Slot 00" coming back, and a refused
        // one as "Mine" staying.
        A_____A::VOST_PRG[0] = preset("Mine");
        const QByteArray before = fixtures::bankImages();
        writeFile(prefsDir() + "c.vkd", c.file);
        dialogs.shown.clear();
        view.status.clear();
        EXPECT_EQ(ZZZZA::Load_Vost_File(prefsDir() + "c.vkd"), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(A_____A::VOST_PRG[0].trimName(), "Slot 00") << c.what;
        } else {
            // A refused file leaves every image as it was, shows no dialog and writes no " Loaded"
            // status.
            EXPECT_EQ(fixtures::bankImages(), before) << c.what;
            EXPECT_TRUE(dialogs.shown.isEmpty()) << c.what;
            EXPECT_FALSE(view.status.startsWith(" Loaded")) << c.what;
        }
    }
    writeFile(prefsDir() + "t.vkd", twice);
    EXPECT_TRUE(ZZZZA::Load_Vost_File(prefsDir() + "t.vkd"));
    // A refused 7-bit check says why in the status line.
    writeFile(prefsDir() + "h.vkd", high);
    EXPECT_FALSE(ZZZZA::Load_Vost_File(prefsDir() + "h.vkd"));
    EXPECT_TRUE(view.status.contains("damaged"));
}

TEST_F(BankLibTest, BankWritersEmit169BytesPerSlot)
{
    fixtures::fillRecognisableBank();
    // Slot 3 gets a 5-byte image and slot 4 none. This shows the writer still fills each slot to
    // 169 bytes, so later offsets do not move.
    A_____A::VOST_PRG[3].Data = "short";
    A_____A::VOST_PRG[4].Data.clear();
    const QByteArray file = bankFile();
    ASSERT_EQ(file.size(), 18212);
    // Without a default preset the odd slots are zero-padded.
    EXPECT_EQ(file.mid(12 + 169 * 3, 169), QByteArray("short") + QByteArray(164, '\0'));
    // An empty slot becomes 169 zero bytes, which keeps the file at 18212 bytes.
    EXPECT_EQ(file.mid(12 + 169 * 4, 169), QByteArray(169, '\0'));

    // The Mirrane bank shown goes out in the same layout.
    FakeMirrane mirrane;
    // Each fake slot n is a preset named "Mirr n" with category 1.
    mirrane.slot = [](int n) { return preset(QString("Mirr %1").arg(n), 1, n % 64); };
    ASSERT_TRUE(ZZZZA::Save_MR_Vost(prefsDir() + "m.vkd"));
    dialogs.yesNo = {false};
    // Reading the saved file back through the user-bank loader, answering no to the transmit
    // question, shows it has the same layout.
    ASSERT_TRUE(ZZZZA::Load_Vost_File(prefsDir() + "m.vkd"));
    EXPECT_EQ(A_____A::VOST_PRG[77].trimName(), "Mirr 77");
}

// ---- Library file ----

TEST_F(BankLibTest, LibraryKeepsAll32CategoriesAndTheirOrder)
{
    // Three presets go into each of the first and last category and two categories between. The
    // save writes them in category order as 12 records.
    for (int c : {0, 5, 24, 31})
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(AddPresetToLibLg(preset(QString("C%1 #%2").arg(c).arg(i)), c));
    ASSERT_TRUE(ZZZZA::Save_VostLib(prefsDir() + "l.kdl"));
    const QByteArray file = readFile(prefsDir() + "l.kdl");
    // A 12-byte marker is followed by 200 bytes per record: a 169-byte image, the 8 bytes
    // "ItemName", a 13-byte padded name, 9 fixed bytes and one category byte at offset 199.
    ASSERT_EQ(file.size(), 12 + 12 * 200);
    const QByteArray rec = file.mid(12, 200);
    EXPECT_EQ(rec.mid(169, 8), QByteArray("ItemName"));
    EXPECT_EQ(rec.mid(177, 13), QByteArray("C0 #0        "));
    EXPECT_EQ(rec.mid(190, 9), QByteArray("nnnnnmmmm"));
    // The last record, starting at 12 + 11 × 200, belongs to category 31 and carries 31 in its
    // category byte.
    EXPECT_EQ(file.at(12 + 11 * 200 + 199), char(31));

    // Emptying the library first shows that the load alone restores every category in its saved
    // order.
    resetLibrary();
    EXPECT_TRUE(ZZZZA::Load_VostLib_File(prefsDir() + "l.kdl"));
    for (int c : {0, 5, 24, 31}) {
        EXPECT_EQ(namesOf(c), QStringList({QString("C%1 #0").arg(c), QString("C%1 #1").arg(c), QString("C%1 #2").arg(c)}));
        // The third item of each category keeps its own category number.
        EXPECT_EQ(LIB_VOST(c, 2).GetCat(), c);
    }
    EXPECT_EQ(view.status, " Loaded: " + prefsDir() + "l.kdl");
    EXPECT_EQ(view.libraryRefreshes, 1);
    // Loading again adds everything a second time.
    EXPECT_TRUE(ZZZZA::Load_VostLib_File(prefsDir() + "l.kdl"));
    // Category 24 now holds 3 + 3 items.
    EXPECT_EQ(LIB_SIZE(24), 6);
}

TEST_F(BankLibTest, LibraryLoadLayoutsAndRefusals)
{
    // The current category is used only for bank files and for records whose category byte is out
    // of range, as the checks below show.
    A_____A::Cur_Cat = 7;
    // 91 records make a body of 18200 bytes: still records behind the library marker.
    QByteArray lib91 = ZZZZA::LibraryMarker;
    // 91 × 200 = 18200 bytes, the same size a bank body has after its marker. The loader must
    // therefore go by the library marker to read these as records.
    for (int i = 0; i < 91; ++i)
        lib91 += ZZZZA::libraryRecord(preset("R", 2));
    writeFile(prefsDir() + "91.kdl", lib91);
    EXPECT_TRUE(ZZZZA::Load_VostLib_File(prefsDir() + "91.kdl"));
    // All 91 records go to category 2, taken from the records themselves, and none go to current
    // category 7.
    EXPECT_EQ(LIB_SIZE(2), 91);
    EXPECT_EQ(LIB_SIZE(7), 0);

    // A bank file goes into the current category with that category set.
    fixtures::fillRecognisableBank();
    const QByteArray bank = bankFile();
    const QByteArray userBank = fixtures::bankImages();
    writeFile(prefsDir() + "b.vkd", bank);
    // The 100 bank images land in category 7, and the user bank itself is left unchanged.
    EXPECT_TRUE(ZZZZA::Load_VostLib_File(prefsDir() + "b.vkd"));
    ASSERT_EQ(LIB_SIZE(7), 100);
    EXPECT_EQ(LIB_VOST(7, 99).trimName(), "Slot 99");
    EXPECT_EQ(LIB_VOST(7, 99).GetCat(), 7);
    EXPECT_EQ(fixtures::bankImages(), userBank);

    // Category bytes above 31 go to the current category; bad images are counted.
    QByteArray odd = ZZZZA::LibraryMarker;
    QByteArray rec = ZZZZA::libraryRecord(preset("Odd", 1));
    // Category byte 200 is above 31, so this record goes to current category 7. It lands at index
    // 100, after the 100 items already there.
    rec[199] = char(200);
    odd += rec;
    QByteArray bad = ZZZZA::libraryRecord(preset("Bad", 1));
    // Bit 7 set in the first image byte makes this record invalid. It is left out and counted in
    // the single message.
    bad[0] = char(0x90);
    odd += bad;
    writeFile(prefsDir() + "odd.kdl", odd);
    dialogs.shown.clear();
    EXPECT_TRUE(ZZZZA::Load_VostLib_File(prefsDir() + "odd.kdl"));
    EXPECT_EQ(LIB_VOST(7, 100).trimName(), "Odd");
    EXPECT_EQ(LIB_VOST(7, 100).GetCat(), 7);
    // Neither record reached the category 1 it was created with.
    EXPECT_EQ(LIB_SIZE(1), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("1 preset of this file could not be added"));

    // Refused whole: marker only, a body that is not whole records, no marker.
    const int before = LIB_SIZE(7) + LIB_SIZE(2);
    // These are marker only; marker plus 199 bytes, which is no whole 200-byte record; the bank
    // marker with 18199 bytes, one short; and 400 zero bytes with no marker. Each is refused with
    // no status line and adds nothing.
    for (const QByteArray &f : {ZZZZA::LibraryMarker, ZZZZA::LibraryMarker + QByteArray(199, 'a'),
                                ZZZZA::BankMarker + bank.mid(12, 18199), QByteArray(400, '\0')}) {
        writeFile(prefsDir() + "x.kdl", f);
        view.status.clear();
        EXPECT_FALSE(ZZZZA::Load_VostLib_File(prefsDir() + "x.kdl"));
        EXPECT_TRUE(view.status.isEmpty());
    }
    EXPECT_EQ(LIB_SIZE(7) + LIB_SIZE(2), before);
}

TEST_F(BankLibTest, AFullCategoryTakesNoMore)
{
    QByteArray lib = ZZZZA::LibraryMarker;
    const QByteArray rec = ZZZZA::libraryRecord(preset("Many", 9));
    // Capacity + 2 identical records go to category 9. The first Capacity fit, and the last 2 are
    // refused and reported together in one message.
    for (int i = 0; i < Capacity + 2; ++i)
        lib += rec;
    writeFile(prefsDir() + "big.kdl", lib);
    EXPECT_TRUE(ZZZZA::Load_VostLib_File(prefsDir() + "big.kdl"));
    EXPECT_EQ(LIB_SIZE(9), Capacity);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("2 presets"));
    // A direct add to a full category is dropped as well.
    Libra_AddItem(preset("One more"), 9);
    EXPECT_EQ(LIB_SIZE(9), Capacity);
}

TEST_F(BankLibTest, TopOffspringAreSavedAndSpreadByTheirOwnCategory)
{
    // The three offspring have categories 10, 11 and 12. After saving and loading, each goes to
    // its own category, so category 11 holds only Kid 1.
    A_____A::TopKidsCount = 3;
    for (int i = 0; i < 3; ++i)
        A_____A::TopKids[i] = preset(QString("Kid %1").arg(i), 10 + i);
    ASSERT_TRUE(ZZZZA::Save_VostTop(prefsDir() + "t.kdl"));
    EXPECT_TRUE(ZZZZA::Load_VostLib_File(prefsDir() + "t.kdl"));
    EXPECT_EQ(namesOf(11), QStringList{"Kid 1"});
    // A count of 20002 is refused before any file is created.
    A_____A::TopKidsCount = 20002;
    EXPECT_FALSE(ZZZZA::Save_VostTop(prefsDir() + "u.kdl"));
    EXPECT_FALSE(QFileInfo::exists(prefsDir() + "u.kdl"));
}

// ---- Library operations ----

TEST_F(BankLibTest, AddingShowsTheCurrentCategoryOrOnlyTheCount)
{
    // Category 2 is the one shown, so adding to it refreshes the list. Adding to any other
    // category updates only that category's count.
    Libra_DisplayCat(2);
    const Vost_Prog source = preset("Lead", 5);
    Libra_AddItem(source, 2);
    // The source keeps category 5, and the stored copy is given category 2.
    EXPECT_EQ(source.GetCat(), 5);
    EXPECT_EQ(LIB_VOST(2, 0).GetCat(), 2);
    ASSERT_EQ(view.libraryRows.size(), 1);
    // Row text is the 1-based three-digit number and the name padded to 13 bytes.
    EXPECT_EQ(view.libraryRows[0], qMakePair(QString("001"), QString("Lead         ")));
    EXPECT_EQ(view.counts[2], "(1)");
    EXPECT_EQ(view.labelStyles[2], qMakePair(true, 13));
    EXPECT_EQ(view.labelStyles[31], qMakePair(false, 12));
    EXPECT_EQ(view.markerTop, 100 + 40 + 4);

    const int refreshes = view.libraryRefreshes;
    Libra_AddItem(source, 30);
    // Category 30 is not shown, so there is no refresh and only its count changes.
    EXPECT_EQ(view.libraryRefreshes, refreshes);
    EXPECT_EQ(view.counts[30], "(1)");

    // Ignored: empty images, categories outside 0..31.
    Libra_AddItem(Vost_Prog{}, 2);
    Libra_AddItem(source, 32);
    Libra_AddItem(source, -1);
    EXPECT_EQ(LIB_SIZE(2), 1);
    EXPECT_EQ(view.libraryRefreshes, refreshes);

    // Items are copies: changing one leaves the source and the others alone.
    LIB_VOST(2, 0).SetName("Renamed");
    EXPECT_EQ(source.trimName(), "Lead");
    EXPECT_EQ(LIB_VOST(30, 0).trimName(), "Lead");
}

TEST_F(BankLibTest, RowNumbersAndCounts)
{
    // Rows are numbered from the index plus one, zero-padded to three digits. Index 999 gives the
    // four-digit "1000", not a cut-off value.
    EXPECT_EQ(rowNumberText(0), "001");
    EXPECT_EQ(rowNumberText(998), "999");
    EXPECT_EQ(rowNumberText(999), "1000");
    Libra_DisplayCat(4);
    // An empty category shows "-" instead of "(0)".
    EXPECT_EQ(view.counts[4], "-");
    EXPECT_TRUE(view.libraryRows.isEmpty());
    // With 1000 items, both the last row number and the count grow past three digits.
    for (int i = 0; i < 1000; ++i)
        AddPresetToLibLg(preset("x"), 4);
    Libra_DisplayCat(4);
    EXPECT_EQ(view.libraryRows.last().first, "1000");
    EXPECT_EQ(view.counts[4], "(1000)");
}

TEST_F(BankLibTest, DeleteAndClear)
{
    for (const char *n : {"A", "B", "C"})
        AddPresetToLibLg(preset(n), 3);
    // Place 0 of category 3 is removed and the rest move up, leaving B and C.
    Libra_DeleteItems(0, 3);
    EXPECT_EQ(namesOf(3), QStringList({"B", "C"}));
    // Once two items remain, place 2 is one past the end. This place, place -1 and categories 32
    // and -1 are all ignored.
    for (auto [place, cat] : {std::pair{2, 3}, {-1, 3}, {0, 32}, {0, -1}})
        Libra_DeleteItems(place, cat);
    EXPECT_EQ(LIB_SIZE(3), 2);

    Libra_DisplayCat(3);
    // Clearing the shown category empties both its data and its displayed rows, and resets its
    // count to "-".
    Libra_ClearCat(3);
    EXPECT_EQ(LIB_SIZE(3), 0);
    EXPECT_EQ(view.counts[3], "-");
    EXPECT_TRUE(view.libraryRows.isEmpty());
}

TEST_F(BankLibTest, NewLibraryAsksAndCancelMeansCancel)
{
    // Empty library: the message, no question.
    Libra_NewLibrary();
    // With nothing to save, the question is skipped.
    EXPECT_EQ(dialogs.shown, QStringList{"message: Nothing in the Library!"});

    AddPresetToLibLg(preset("A"), 0);
    AddPresetToLibLg(preset("B"), 31);
    // answer is the index of the button chosen. savePaths feeds the save dialog in order, and an
    // empty list means the dialog is cancelled. The library is emptied only after a successful
    // save or a plain no.
    struct Case { QList<int> answer; QStringList savePaths; bool emptied; } cases[] = {
        {{0}, {}, false},                                        // &Cancel
        {{1}, {}, false},                                        // &OK, save dialog cancelled
        {{1}, {QString("/no/such/folder/lib")}, false},         // &OK, save failed
        {{1}, {QString("SAVE")}, true},                          // &OK, saved
        {{2}, {}, true},                                         // &NO
    };
    for (const Case &c : cases) {
        // A case that emptied the library leaves it to be refilled here before the next case.
        if (LIB_SIZE(0) == 0) {
            AddPresetToLibLg(preset("A"), 0);
            AddPresetToLibLg(preset("B"), 31);
        }
        dialogs.shown.clear();
        dialogs.questions = c.answer;
        dialogs.savePaths.clear();
        for (const QString &p : c.savePaths)
            dialogs.savePaths << (p == "SAVE" ? prefsDir() + "saved" : p);
        Libra_NewLibrary();
        EXPECT_EQ(dialogs.shown.first(), "question: Would you like to save changes to the library?");
        EXPECT_EQ(LIB_SIZE(0) + LIB_SIZE(31) == 0, c.emptied) << c.answer.first();
    }
    // The one successful save added the .kdl extension and holds both items: 12 + 2 × 200 = 412
    // bytes.
    EXPECT_EQ(readFile(prefsDir() + "saved.kdl").size(), 12 + 2 * 200);
    EXPECT_EQ(view.counts[31], "-");
}

TEST_F(BankLibTest, CheckYesCountsEveryCategory)
{
    // The check is false for an empty library. A single item in category 28 makes it true, and no
    // dialog is shown.
    EXPECT_FALSE(Libra_CheckYes());
    AddPresetToLibLg(preset("High"), 28);
    dialogs.shown.clear();
    EXPECT_TRUE(Libra_CheckYes());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BankLibTest, InitCatWritesTheDefaultNamesAndLeaves27)
{
    // Category 27 is set first so the test can show that InitCat leaves it as it was.
    A_____A::CatLabel[27] = "Mine";
    QRN_Initial_Module::InitCat();
    EXPECT_EQ(A_____A::CatLabel[0], "- Not Assigned -");
    EXPECT_EQ(A_____A::CatLabel[26], "Noise");
    EXPECT_EQ(A_____A::CatLabel[27], "Mine");
    // Label 28 is written as a copy of label 9.
    EXPECT_EQ(A_____A::CatLabel[28], A_____A::CatLabel[9]);
    EXPECT_EQ(A_____A::CatLabel[31], "Sound FX");
}

TEST_F(BankLibTest, QuestionBoxWrappers)
{
    A_____A::OKselect = 2;
    dialogs.questions = {1};
    // MqBOX and MOKBox both store the chosen button index in OKselect, replacing the earlier 2.
    // MxBOX only shows a message.
    QRN_Initial_Module::MqBOX("Sure?");
    EXPECT_EQ(A_____A::OKselect, 1);
    dialogs.questions = {2};
    ZZZZA::MOKBox("Really?");
    EXPECT_EQ(A_____A::OKselect, 2);
    QRN_Initial_Module::MxBOX("Told");
    EXPECT_EQ(dialogs.shown, QStringList({"question: Sure?", "question: Really?", "message: Told"}));
}

// ---- Clipboard ----

TEST_F(BankLibTest, PasteIntoTheBankAsksAndWritesUpToSlot99)
{
    fixtures::fillRecognisableBank();
    // Each case gives the first slot, the clipboard size, the answer, the exact question and the
    // slots written. A single item is asked about with both names; several name the first and last
    // slot replaced, and the last is limited to 99.
    struct Case { int first, copies; bool yes; QString question; QList<int> written; } cases[] = {
        {10, 3, true, "Replace Presets: 10 Slot 10... to  12Slot 12?", {10, 11, 12}},
        {0, 1, true, "Replace Preset: 00 Slot 00 with  Copy 0?", {0}},
        {97, 5, true, "Replace Presets: 97 Slot 97... to  99Slot 99?", {97, 98, 99}},
        {5, 2, false, "Replace Presets: 05 Slot 05... to  06Slot 06?", {}},
    };
    for (const Case &c : cases) {
        fixtures::fillRecognisableBank();
        sent.clear();
        // The clipboard is reset so each case pastes only its own copies, starting at index 0.
        ZZZZA::COPY_COUNT = 0;
        for (int i = 0; i < c.copies; ++i)
            ZZZZA::COPY_PRESET(preset(QString("Copy %1").arg(i), 1, 60 + i));
        dialogs.shown.clear();
        dialogs.yesNo = {c.yes};
        ZZZZA::PASTE_PRESET_kd(c.first);
        EXPECT_EQ(dialogs.shown, QStringList{"yesno: " + c.question});
        QList<int> slotsSent;
        for (const auto &s : sent)
            slotsSent << s.first;
        // Slots are written and sent in order, one dump each, and a no sends nothing. Copy k lands
        // in slot first + k.
        EXPECT_EQ(slotsSent, c.written);
        for (int k = 0; k < c.written.size(); ++k)
            EXPECT_EQ(A_____A::VOST_PRG[c.written[k]].trimName(), QString("Copy %1").arg(k));
    }
    // An empty entry is skipped and its slot left alone; outside slots are refused.
    fixtures::fillRecognisableBank();
    ZZZZA::COPY_COUNT = 0;
    ZZZZA::COPY_PRESET(preset("First"));
    // Puts an empty image in the middle of the clipboard.
    ZZZZA::COPY_PRESET(Vost_Prog{});
    ZZZZA::COPY_PRESET(preset("Third"));
    sent.clear();
    dialogs.yesNo = {true};
    ZZZZA::PASTE_PRESET_kd(20);
    // Only two dumps go out. Slot 21, where the empty entry would go, keeps its name; the third
    // entry still goes to slot 22, and the status reports what was not pasted.
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(A_____A::VOST_PRG[21].trimName(), "Slot 21");
    EXPECT_EQ(A_____A::VOST_PRG[22].trimName(), "Third");
    EXPECT_TRUE(view.status.startsWith(" Not pasted"));
    dialogs.shown.clear();
    // Slots 100 and -1 are refused before any question is asked.
    ZZZZA::PASTE_PRESET_kd(100);
    ZZZZA::PASTE_PRESET_kd(-1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BankLibTest, ClipboardHoldsCopiesAndPastesIntoTheLibrary)
{
    Vost_Prog source = preset("Src");
    ZZZZA::COPY_PRESET(source);
    ZZZZA::COPY_PRESET(Vost_Prog{});
    // COPY_PRESET stored a copy, so renaming the source now leaves COPX[0] as "Src".
    source.SetName("Changed");
    EXPECT_EQ(ZZZZA::COPX[0].trimName(), "Src");
    Libra_DisplayCat(6);
    // Each paste adds only "Src". The empty second entry is counted in COPY_COUNT but is not added
    // to the library.
    ZZZZA::PASTE_PRESET_lib(6);
    ZZZZA::PASTE_PRESET_lib(6);
    EXPECT_EQ(namesOf(6), QStringList({"Src", "Src"}));
    EXPECT_EQ(ZZZZA::COPY_COUNT, 2);
    // The clipboard stops at place 10000.
    ZZZZA::COPY_COUNT = 10001;
    ZZZZA::COPY_PRESET(source);
    EXPECT_EQ(ZZZZA::COPY_COUNT, 10001);
}

TEST_F(BankLibTest, AddFromTopOffspring)
{
    A_____A::TopKidsCount = 2;
    A_____A::TopKids[0] = preset("K0", 3);
    A_____A::TopKids[1] = preset("K1", 4);
    // The first two calls find no offspring rows to copy, and each shows the same message.
    ZZZZA::CopyFromTopToLib();
    EXPECT_EQ(dialogs.messages(), QStringList{"Nothing to paste!"});
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    A_____A::Win_GENE = 1;
    ZZZZA::CopyFromTopToLib();   // opened, but its list is empty
    EXPECT_EQ(dialogs.messages().size(), 2);
    // Once the fake window reports two rows, both offspring are copied in order into current
    // category 12. The copies get category 12, the originals keep theirs, and the library view is
    // brought to the front once.
    FakeGenetics genetics;
    genetics.rows = 2;
    A_____A::Cur_Cat = 12;
    ZZZZA::CopyFromTopToLib();
    EXPECT_EQ(namesOf(12), QStringList({"K0", "K1"}));
    EXPECT_EQ(LIB_VOST(12, 1).GetCat(), 12);
    EXPECT_EQ(A_____A::TopKids[1].GetCat(), 4);
    EXPECT_EQ(view.broughtToFront, 1);
}

// ---- Bank commands ----

TEST_F(BankLibTest, PasteWriteAsksThenStoresACopyAndSends)
{
    fixtures::fillRecognisableBank();
    A_____A::VOST_PRG[5] = preset("Bass");
    Vost_Prog lead = preset("Lead", 4);
    // The first call is answered no and sends nothing; the second is answered yes.
    dialogs.yesNo = {false, true};
    Vost_Bank_Module::Bank_PasteWrite(lead, 5);
    EXPECT_EQ(dialogs.shown.last(), "yesno: Replace: 05 Bass with Lead?");
    EXPECT_TRUE(sent.isEmpty());
    Vost_Bank_Module::Bank_PasteWrite(lead, 5);
    ASSERT_EQ(sent.size(), 1);
    // The dump carries slot 5 and lead's image unchanged. The bank keeps its own copy, so renaming
    // lead afterwards does not reach slot 5.
    EXPECT_EQ(sent[0], qMakePair(5, lead.Data));
    lead.SetName("Changed");
    EXPECT_EQ(A_____A::VOST_PRG[5].trimName(), "Lead");

    dialogs.shown.clear();
    dialogs.yesNo = {true};
    // A negative slot is taken as 0. The question names slot 00, and the yes makes the second dump
    // counted below.
    Vost_Bank_Module::Bank_PasteWrite(lead, -3);
    EXPECT_EQ(dialogs.shown.last(), "yesno: Replace: 00 Slot 00 with Changed?");
    // Refused before asking: a slot above 99, an image that is not a preset.
    dialogs.shown.clear();
    // Slot 100 and an empty image are refused by both Bank_PasteWrite and Send_Write_Program
    // before any question or dump, so slot 3 keeps its preset.
    Vost_Bank_Module::Bank_PasteWrite(lead, 100);
    Vost_Bank_Module::Bank_PasteWrite(Vost_Prog{}, 3);
    Vost_Bank_Module::Send_Write_Program(Vost_Prog{}, 0, 3);
    Vost_Bank_Module::Send_Write_Program(lead, 0, 100);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(A_____A::VOST_PRG[3].trimName(), "Slot 03");
}

TEST_F(BankLibTest, BankPopupSelectsARowAndSendsNothing)
{
    fixtures::fillRecognisableBank();
    A_____A::CatLabel[10] = "Res Bass";
    view.DisplayBank();
    // The menu returns row 42. The popup lists each slot as number, name and category label
    // between bars, and choosing a row only selects it.
    dialogs.menuChoices = {42};
    Vost_Bank_Module::Bank_DisplayAll_Edit();
    EXPECT_TRUE(dialogs.shown.first().contains("|10  Slot 10            Res Bass|"));
    EXPECT_EQ(view.selectedBankRow, 42);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(BankLibTest, PanelCommands)
{
    const QByteArray panel = preset("Panel", 2).Data;
    KD_Module::UnPackVost(panel);
    // COPYPANELFUN replaces whatever the clipboard held, three entries here, with one entry named
    // after KD_Name, and it enables both paste commands.
    ZZZZA::COPY_COUNT = 3;
    A_____A::KD_Name = "My Sound";
    Vost_Functions_Module::COPYPANELFUN();
    EXPECT_EQ(ZZZZA::COPY_COUNT, 1);
    EXPECT_EQ(ZZZZA::COPX[0].trimName(), "My Sound");
    EXPECT_TRUE(view.bankPaste && view.libraryPaste);

    // With one entry, pasting sends one edit-buffer dump; with an empty clipboard it sends
    // nothing.
    Vost_Functions_Module::PASTEPANELFUN();
    ASSERT_EQ(panelSent.size(), 1);
    ZZZZA::COPY_COUNT = 0;
    Vost_Functions_Module::PASTEPANELFUN();
    EXPECT_EQ(panelSent.size(), 1);

    // No edition chosen: no default preset, nothing sent.
    Vost_Functions_Module::INITIALPANELFUN();
    EXPECT_EQ(panelSent.size(), 1);

    FakeReceiveWindow receive;
    const int &receiveWindows = receive.shown;
    // Argument 1 opens no receive window. Argument 0 opens it once and sets Receive_TYPE to 1.
    Vost_Functions_Module::RECEIVEALLFUN(1);
    EXPECT_EQ(receiveWindows, 0);
    Vost_Functions_Module::RECEIVEALLFUN(0);
    EXPECT_EQ(receiveWindows, 1);
    EXPECT_EQ(A_____A::Receive_TYPE, 1);

    Libra_DisplayCat(9);
    // Libra_AddCurrent adds the current panel, under KD_Name, to the shown category 9 and sets
    // that category on it.
    Libra_AddCurrent();
    EXPECT_EQ(LIB_VOST(9, 0).trimName(), "My Sound");
    EXPECT_EQ(LIB_VOST(9, 0).GetCat(), 9);
}
