// The collection object against fake lists and scripted dialogs, with a temporary
// Preferences folder for its data file.
#include "collections/CollectionFiles.h"
#include "CollectionTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

// uCount is the index of the last bank, not a count: 0 means one bank, and the removal test later
// reaches -1 with none. A first start without a data file shows no dialog, and saveAtQuit writes
// the initial bank with its name.
TEST_F(CollectionTest, FirstStartIsOneInitialBankAndQuitWritesItForTheNextStart)
{
    MirraneClass &m = start();
    EXPECT_EQ(m.uCount, 0);
    EXPECT_EQ(m.BANK_NAME[0], "INITIAL PROGRAMS");
    EXPECT_EQ(m.DATA[0], initBank());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ASSERT_TRUE(m.saveAtQuit());
    const QByteArray written = readFile(dataPath());
    EXPECT_EQ(written, initBank() + "endofbanksINITIAL PROGRAMS\r\n");

    // The second half checks that a new start() reads what the previous quit wrote, and that
    // saving again without changes yields identical bytes.
    m.add_Bank(bank(5), "Second");
    ASSERT_TRUE(m.saveAtQuit());
    const QByteArray two = readFile(dataPath());
    MirraneClass &again = start();
    EXPECT_EQ(again.uCount, 1);
    EXPECT_EQ(again.DATA[1], bank(5));
    ASSERT_TRUE(again.saveAtQuit());
    EXPECT_EQ(readFile(dataPath()), two);
}

TEST_F(CollectionTest, DamagedDataFileIsKeptNamedOnceAndTheRunGoesOnOnTheInitialBank)
{
    // 9000 bytes is less than one bank, so the file is refused. The same bytes must appear in the
    // ".damaged" copy, and the single message must name that copy.
    const QByteArray truncated = bank(1).left(9000);
    writeData(truncated);
    MirraneClass &m = start();
    EXPECT_EQ(m.uCount, 0);
    EXPECT_EQ(m.BANK_NAME[0], "INITIAL PROGRAMS");
    EXPECT_EQ(readFile(dataPath() + ".damaged"), truncated);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(dataPath() + ".damaged"));
}

// Another program changes the data file between the moment its size is taken and the read
// (a sync client shortening it): the damaged-file path with its notice, never a crash. The
// file, 260 banks, is over the 4 MiB from which it was once read through a memory mapping.
TEST_F(CollectionTest, AFileChangedDuringTheReadGivesTheDamagedFileNotice)
{
    // 260 banks × 16900 = 4,394,000 bytes, which is over the 4 MiB (4,194,304) checked below.
    QList<QByteArray> banks;
    for (int i = 0; i < 260; ++i)
        banks << bank(i);
    const QByteArray whole = file(banks, "A\r\n");
    ASSERT_GT(whole.size(), 4 * 1024 * 1024);
    const struct {
        const char *what;
        qint64 newSize;
    } cases[] = {{"shortened to half", whole.size() / 2}, {"shortened to one byte", 1}, {"longer", whole.size() + 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeData(whole);
        // The hook resizes the file after writeData and before the object reads it: to half, to
        // one byte, or to 100 bytes longer. The copy is expected to have the new size, not the one
        // first written.
        FileH::beforeReadHook() = [&](const QString &path) {
            EXPECT_EQ(path, dataPath());
            ASSERT_TRUE(QFile::resize(path, c.newSize));
        };
        MirraneClass &m = start();
        // Cleared at once, so the final unchanged read after the loop is not resized too.
        FileH::beforeReadHook() = nullptr;
        EXPECT_EQ(m.uCount, 0);
        EXPECT_EQ(m.BANK_NAME[0], "INITIAL PROGRAMS");
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].startsWith("The saved bank collection could not be read"));
        EXPECT_TRUE(dialogs.messages()[0].endsWith(dataPath() + ".damaged"));
        EXPECT_EQ(readFile(dataPath() + ".damaged").size(), c.newSize);
        // Dialogs are cleared and the copy removed, so each case's message count and its
        // ".damaged" copy start from nothing.
        dialogs.shown.clear();
        ASSERT_TRUE(QFile::remove(dataPath() + ".damaged"));
    }
    // Unchanged, the same file reads whole.
    writeData(whole);
    // 260 banks give a last index of 259, with no dialog.
    EXPECT_EQ(start().uCount, 259);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CollectionTest, DamagedFileThatCannotBeCopiedIsNotOverwrittenAtQuit)
{
    // 20000 bytes holds more than one bank but no marker, so the file is refused.
    const QByteArray junk = QByteArray(20000, 'x');
    writeData(junk);
    // Folders block ".damaged" and ".damaged.2" to ".damaged.99" as copy targets. With no copy
    // made, the message says the file will not be overwritten, and saveAtQuit returns true while
    // leaving the original bytes.
    QDir().mkpath(dataPath() + ".damaged");   // a folder where the copy would go
    for (int i = 2; i <= 99; ++i)
        QDir().mkpath(dataPath() + ".damaged." + QString::number(i));
    MirraneClass &m = start();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("will not be overwritten"));
    EXPECT_TRUE(m.saveAtQuit());
    EXPECT_EQ(readFile(dataPath()), junk);
}

// A data file whose name the system cannot follow (a link to itself) is not damaged: the
// notice gives the system's reason, no copy is attempted and the quit leaves the link be.
TEST_F(CollectionTest, ADataFileThatCannotBeOpenedIsNamedWithTheReasonAndLeftAsItIs)
{
    QDir().mkpath(QFileInfo(dataPath()).absolutePath());
    // The link points at its own name, so opening it fails with the system's loop error. The
    // message must carry that exact reason and the fixed wording that follows it.
    ASSERT_TRUE(QFile::link(QFileInfo(dataPath()).fileName(), dataPath()));
    MirraneClass &m = start();
    EXPECT_EQ(m.uCount, 0);
    EXPECT_EQ(m.BANK_NAME[0], "INITIAL PROGRAMS");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].toStdString(),
              ("The saved bank collection could not be opened: Too many levels of symbolic links.\n"
               "It starts again with one bank of initialized presets; the file is left as it is and will not be "
               "written over:\n" + dataPath()).toStdString());
    EXPECT_TRUE(m.saveAtQuit());
    EXPECT_TRUE(QFileInfo(dataPath()).isSymLink());
    // QDir::System is included so the unfollowable link itself is listed. The folder must then
    // hold only the link, with no copy and no newly written file.
    EXPECT_EQ(QDir(QFileInfo(dataPath()).absolutePath()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(dataPath()).fileName()});
}

TEST_F(CollectionTest, FailedWriteReportsFalseAndLeavesTheOldFile)
{
    writeData(file({bank(2)}, "Old\r\n"));
    MirraneClass &m = start();
    m.add_Bank(bank(3), "New");
    // Read and execute only on the editor's folder under prefsDir(), so writing the data file
    // there fails. Write rights come back before any check, so the temporary folder can still be
    // removed.
    QFile::setPermissions(prefsDir() + "Kestle Dorran Editor", QFile::ReadOwner | QFile::ExeOwner);
    const bool wrote = m.saveAtQuit();
    QFile::setPermissions(prefsDir() + "Kestle Dorran Editor", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A process that can write despite the mode would pass for the wrong reason, so the test is
    // skipped instead.
    if (QFileInfo(prefsDir() + "Kestle Dorran Editor").isWritable() && wrote)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(wrote);
    EXPECT_EQ(readFile(dataPath()), file({bank(2)}, "Old\r\n"));
}

TEST_F(CollectionTest, AddBankTakesOnlyWholeValidBanksUpToTheLimit)
{
    MirraneClass &m = shown();
    using R = MirraneClass::AddResult;
    // Only exactly 16900 bytes is accepted. Both 16899 and 16901 give WrongLength, and a byte of
    // 0x90 at offset 500 gives NotValid; none of them adds a bank.
    EXPECT_EQ(m.add_Bank(bank(1).left(16899), "Short"), R::WrongLength);
    EXPECT_EQ(m.add_Bank(bank(1) + "x", "Long"), R::WrongLength);
    QByteArray high = bank(1);
    high[500] = char(0x90);
    EXPECT_EQ(m.add_Bank(high, "High"), R::NotValid);
    EXPECT_EQ(m.uCount, 0);

    // Preset row 7 is selected before the add. Afterwards the new bank is shown, with preset row 0
    // selected and mirr_PROG at 0.
    presets.selectOnly(7);
    EXPECT_EQ(m.add_Bank(bank(1), "ab"), R::Added);
    EXPECT_EQ(m.BANK_NAME[1], "2");
    EXPECT_EQ(banks.rows.last(), (QStringList{"2.", "2"}));
    EXPECT_EQ(banks.selectedRows(), QList<int>{1});
    EXPECT_EQ(presets.selectedRows(), QList<int>{0});
    EXPECT_EQ(m.mirr_BANK, 1);
    EXPECT_EQ(m.mirr_PROG, 0);
    // MIRR_P holds the shown bank's 100 presets as 169-byte slices; slot 3 is bytes 507 to 675.
    EXPECT_EQ(m.MIRR_P[3].Data, bank(1).mid(3 * 169, 169));

    EXPECT_EQ(m.add_Bank(bank(2), "Line\r\nbreak"), R::Added);
    // CR and LF each become a space, so the stored name has two spaces and keeps no line break
    // that the file uses between names.
    EXPECT_EQ(m.BANK_NAME[2], "Line  break");

    // Filling up to index 1000 means 1001 banks, the same limit as the file format, so the next
    // add returns Full.
    while (m.uCount < 1000)
        ASSERT_EQ(m.add_Bank(bank(m.uCount), "Bank"), R::Added);
    EXPECT_EQ(m.add_Bank(bank(9), "One too many"), R::Full);
    EXPECT_EQ(m.uCount, 1000);
}

TEST_F(CollectionTest, PopulateAndSelectKeepTheSlotAcrossBanks)
{
    writeData(file({bank(0), bank(1), bank(2)}, "A\r\nB\r\nC\r\n"));
    MirraneClass &m = shown();
    EXPECT_EQ(banks.rows, (QList<QStringList>{{"1.", "A"}, {"2.", "B"}, {"3.", "C"}}));
    EXPECT_EQ(m.mirr_BANK, 0);
    ASSERT_EQ(presets.rows.size(), 100);
    // Preset rows are labelled with their 0-based slot number, padded to three digits.
    EXPECT_EQ(presets.rows[7][0], "007");
    EXPECT_EQ(m.MIRR_P[99].Data, bank(0).right(169));

    // assert_BP records the selected slot. Selecting another bank keeps slot 12 selected and
    // reloads MIRR_P from bank 2.
    presets.selectOnly(12);   // the click that makes slot 12 current
    m.assert_BP();
    banks.selectOnly(2);
    m.Select_Bank();
    EXPECT_EQ(presets.selectedRows(), QList<int>{12});
    EXPECT_EQ(m.mirr_BANK, 2);
    EXPECT_EQ(m.MIRR_P[12].Data, bank(2).mid(12 * 169, 169));

    // Beyond the last bank: the first becomes shown, no slot selected.
    m.mirr_BANK = 7;
    m.mirr_PROG = -1;
    m.populate(&banks, &presets);
    EXPECT_EQ(banks.selectedRows(), QList<int>{0});
    EXPECT_EQ(presets.listIndex(), -1);
    EXPECT_EQ(m.MIRR_P[0].Data, bank(0).left(169));
}

TEST_F(CollectionTest, CollectionFilesUnderEachAnswerLoseNothing)
{
    MirraneClass &m = shown();
    m.add_Bank(bank(4), "Four");
    const QString saved = prefsDir() + "mine";
    dialogs.savePaths = {saved};
    ASSERT_TRUE(m.File_Save_Set());
    EXPECT_TRUE(dialogs.shown.contains("save: Save Preset Banks Collection"));
    const QByteArray content = readFile(saved + ".kd_banks");
    // File_Save_Set adds ".kd_banks" to the chosen path and writes the same layout as the data
    // file.
    EXPECT_EQ(content, initBank() + bank(4) + "endofbanksINITIAL PROGRAMS\r\nFour\r\n");

    // New Collection: Cancel, then Yes with the save dialog cancelled, change nothing.
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::Cancel, Dialogs::YesNoCancel::Yes};
    m.menu_EditNewCollection();
    m.menu_EditNewCollection();
    EXPECT_EQ(m.uCount, 1);
    // No: one initial bank.
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::No};
    m.menu_EditNewCollection();
    EXPECT_EQ(m.uCount, 0);
    EXPECT_EQ(banks.rows, (QList<QStringList>{{"1.", "INITIAL PROGRAMS"}}));

    // Load asks first; No, then the file replaces the collection.
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::No};
    dialogs.openPaths = {saved + ".kd_banks"};
    m.menu_FileLoadBankCollectionFile();
    EXPECT_EQ(m.uCount, 1);
    EXPECT_EQ(m.DATA[1], bank(4));
    EXPECT_EQ(banks.rows.size(), 2);
    // Four save questions: Cancel, Yes and No from New Collection, then the one asked before the
    // load.
    EXPECT_EQ(dialogs.shown.filter("yesnocancel: Save Current Collection?").size(), 4);

    // A refused file changes nothing and says nothing.
    writeFile(prefsDir() + "bad.kd_banks", QByteArray(100, 'x'));
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::No};
    dialogs.openPaths = {prefsDir() + "bad.kd_banks"};
    // A refused file from the menu must add no message, so the count before is kept to compare.
    const int before = dialogs.messages().size();
    m.menu_FileLoadBankCollectionFile();
    EXPECT_EQ(m.uCount, 1);
    EXPECT_EQ(dialogs.messages().size(), before);
}

TEST_F(CollectionTest, AddingFromFilesUserBankAndOffspring)
{
    MirraneClass &m = shown();
    writeFile(prefsDir() + "raw1.vkd", bank(1));
    QByteArray bankFile = "head" + QByteArray("KDPresetBnk>") + bank(2) + "tail";
    writeFile(prefsDir() + "file.vkd", bankFile);
    writeFile(prefsDir() + "short.vkd", "KDPresetBnk>" + bank(3).left(16000));
    // A raw 16900-byte file is taken whole and named after the file. A file with "KDPresetBnk>" is
    // read from after that tag, ignoring the head and tail. The third file has only 16000 bank
    // bytes after the tag and adds nothing, so the last index is 2.
    dialogs.openPaths = {prefsDir() + "raw1.vkd", prefsDir() + "file.vkd", prefsDir() + "short.vkd"};
    for (int i = 0; i < 3; ++i)
        m.menu_LoadBankFromFromFile();
    ASSERT_EQ(m.uCount, 2);
    EXPECT_EQ(m.BANK_NAME[1], "raw1.vkd");
    EXPECT_EQ(m.DATA[1], bank(1));
    EXPECT_EQ(m.DATA[2], bank(2));

    // The 100 presets of VOST_PRG become one bank named after SYNTH_NAME.
    for (int i = 0; i < 100; ++i)
        A_____A::VOST_PRG[i].Data = bank(6).mid(i * 169, 169);
    m.menu_LoadFromProgramBank(0);
    EXPECT_EQ(m.BANK_NAME[3], NewRejModule::SYNTH_NAME.toUtf8() + " Bank");
    EXPECT_EQ(m.DATA[3], bank(6));

    // 250 offspring give banks of 100, 100 and 50, named "Top Offspring 1" to "Top Offspring 3".
    // The last is filled out with 50 presets equal to the start of initBank().
    A_____A::TopKidsCount = 250;
    for (int i = 0; i < 250; ++i)
        A_____A::TopKids[i].Data = bank(i / 100 + 10).mid(i % 100 * 169, 169);
    m.menu_LoadFromGeneticsTopOffSpring();
    ASSERT_EQ(m.uCount, 6);
    EXPECT_EQ(m.BANK_NAME[4], "Top Offspring 1");
    EXPECT_EQ(m.DATA[4], bank(10));
    EXPECT_EQ(m.DATA[5], bank(11));
    EXPECT_EQ(m.BANK_NAME[6], "Top Offspring 3");
    EXPECT_EQ(m.DATA[6], bank(12).left(50 * 169) + initBank().left(50 * 169));

    // The factory view changes nothing.
    m.ACTIVE = false;
    dialogs.openPaths = {prefsDir() + "raw1.vkd"};
    m.menu_LoadBankFromFromFile();
    m.menu_LoadFromProgramBank(0);
    m.menu_EditAddIntializedbank();
    m.menu_EditClearBank();
    EXPECT_EQ(m.uCount, 6);
}

TEST_F(CollectionTest, OffspringWithoutDefaultPresetAddsFullGroupsOnly)
{
    MirraneClass &m = shown();
    // KDModel 0 leaves no default preset. The first 100 offspring still form a bank (index 0 to
    // 1), while the 50 that would need padding are dropped with a single message.
    A_____A::KDModel = 0;
    A_____A::TopKidsCount = 150;
    for (int i = 0; i < 150; ++i)
        A_____A::TopKids[i].Data = bank(20).mid(i % 100 * 169, 169);
    m.menu_LoadFromGeneticsTopOffSpring();
    EXPECT_EQ(m.uCount, 1);
    EXPECT_EQ(dialogs.messages(), QStringList{"Default preset not available."});
}

TEST_F(CollectionTest, RemoveAndRenameBanks)
{
    writeData(file({bank(0), bank(1), bank(2)}, "A\r\nB\r\nC\r\n"));
    MirraneClass &m = shown();
    banks.selectOnly(1);
    // Removing row 1 moves C to index 1, which stays selected and shown. Removing the last row
    // then shows the first.
    m.menu_EditClearBank();
    EXPECT_EQ(banks.rows, (QList<QStringList>{{"1.", "A"}, {"2.", "C"}}));
    EXPECT_EQ(banks.selectedRows(), QList<int>{1});
    EXPECT_EQ(m.DATA[1], bank(2));
    EXPECT_EQ(m.MIRR_P[0].Data, bank(2).left(169));

    m.menu_EditClearBank();   // the last row: the first is shown
    EXPECT_EQ(banks.selectedRows(), QList<int>{0});
    EXPECT_EQ(m.uCount, 0);

    // A line break in the edited cell becomes a space. An empty name is kept in memory, written,
    // and read back at the next start as the default "BANK 1".
    banks.setCell(0, 1, "New\nname");
    m.EXE_renameMirraneBank(0);
    EXPECT_EQ(m.BANK_NAME[0], "New name");
    banks.setCell(0, 1, "");
    m.EXE_renameMirraneBank(0);
    EXPECT_EQ(m.BANK_NAME[0], "");
    ASSERT_TRUE(m.saveAtQuit());
    EXPECT_EQ(start().BANK_NAME[0], "BANK 1");

    // Removing the only bank: nothing written at quit, the file keeps what was saved.
    MirraneClass &again = shown();
    const QByteArray before = readFile(dataPath());
    banks.selectOnly(0);
    again.menu_EditClearBank();
    EXPECT_EQ(again.uCount, -1);
    EXPECT_TRUE(banks.rows.isEmpty());
    EXPECT_TRUE(presets.rows.isEmpty());
    EXPECT_TRUE(again.saveAtQuit());
    EXPECT_EQ(readFile(dataPath()), before);
}

TEST_F(CollectionTest, ListsDestroyedWithTheirWindowReadAsUnbound)
{
    MirraneClass &m = start();
    m.ACTIVE = true;
    {
        FakeMirraneList b, p;
        // The fake lists are destroyed at the end of this block. assert_BP must then report false,
        // and add_Bank must still work without any list.
        m.populate(&b, &p);
        EXPECT_EQ(b.rowCount(), 1);
    }
    EXPECT_FALSE(m.assert_BP());
    EXPECT_EQ(m.add_Bank(bank(1), "After"), MirraneClass::AddResult::Added);
    EXPECT_EQ(m.uCount, 1);
}

TEST(CollectionFileHelpers, LoadBinaryFileReadsOnlyRegularFilesUpToTheCap)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    QFile f(d + "bank");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bank(1));
    f.close();
    QFile(d + "empty").open(QIODevice::WriteOnly);
    QDir().mkpath(d + "folder");
    QFile big(d + "big");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The file is resized to one byte over MaxBinaryFile without writing any data.
    ASSERT_TRUE(big.resize(FileH::MaxBinaryFile + 1));
    big.close();
    EXPECT_EQ(FileH::Load_Binary_File(d + "bank"), bank(1));
    // An absent file, an empty file, a folder and a file over the cap all give an empty result, as
    // does a FIFO on Unix.
    for (const char *name : {"missing", "empty", "folder", "big"})
        EXPECT_TRUE(FileH::Load_Binary_File(d + name).isEmpty()) << name;
#ifdef Q_OS_UNIX
    ASSERT_EQ(::system(("mkfifo " + d + "fifo").toLocal8Bit().constData()), 0);
    EXPECT_TRUE(FileH::Load_Binary_File(d + "fifo").isEmpty());
#endif
}

TEST_F(CollectionTest, AnOverLimitFileFromTheMenuIsNamedAndNotLoaded)
{
    MirraneClass &m = shown();
    QByteArray f;
    f.reserve(1002 * 16900 + 10);
    // 1002 banks is one over the limit. The menu load names the limit in its message and keeps the
    // single bank.
    for (int i = 0; i < 1002; ++i)
        f += bank(1);
    writeFile(prefsDir() + "big.kd_banks", f + "endofbanks");
    dialogs.yesNoCancel = {Dialogs::YesNoCancel::No};
    dialogs.openPaths = {prefsDir() + "big.kd_banks"};
    m.menu_FileLoadBankCollectionFile();
    EXPECT_EQ(m.uCount, 0);
    EXPECT_EQ(dialogs.messages(), QStringList{"This collection file holds more than 1001 banks and was not loaded."});
}
