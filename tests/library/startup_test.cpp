// The working bank through the program's own start-up and quit, with the edition chosen
// at first start and a damaged file kept.
#include "app/Subsystems.h"
#include "app/App.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/SelectKD.h"
#include "protocol/Mirrane_Module.h"
#include "library/Vost_Lib_Module.h"
#include "protocol/KD_Protocol.h"
#include "library/BankFormat.h"
#include "library/LibraryFixtures.h"
#include "library/StartupFixture.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class StartupBankTest : public ProgramStartTest {};

TEST_F(StartupBankTest, FirstStartFillsTheBankAndAQuitKeepsIt)
{
    start();
    EXPECT_EQ(A_____A::KDModel, 2);
    for (int n = 0; n <= 99; ++n)
        ASSERT_EQ(A_____A::VOST_PRG[n].Data, fixtures::defaultImage()) << n;
    EXPECT_TRUE(App::stepsRun().indexOf("PreLoad_Vost") < App::stepsRun().indexOf("SelectKD"));
    EXPECT_TRUE(App::stepsRun().indexOf("SelectKD") < App::stepsRun().indexOf("DefaultEmptySlots"));

    A_____A::VOST_PRG[12] = fixtures::preset("Changed", 4, 12);
    const QByteArray before = fixtures::bankImages();
    dialogs.yesNo = {true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(readFile(prefsDir() + "Kestle Dorran Editor/vostkd.dat").size(), 18200);

    start();
    EXPECT_EQ(fixtures::bankImages(), before);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StartupBankTest, DamagedWorkingBankIsKeptAndNamed)
{
    writeFile(prefsDir() + "vostkd.ini", QByteArray(49, '\n') + "2\n");
    const QString bank = prefsDir() + "Kestle Dorran Editor/vostkd.dat";
    QDir().mkpath(prefsDir() + "Kestle Dorran Editor");
    const QByteArray cut(10000, '\x11');
    writeFile(bank, cut);
    start();
    EXPECT_EQ(A_____A::KDModel, 2);
    EXPECT_EQ(readFile(bank + ".damaged"), cut);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().endsWith(bank + ".damaged"));
    EXPECT_EQ(A_____A::VOST_PRG[99].Data, fixtures::defaultImage());
}

TEST_F(StartupBankTest, AFailedWorkingBankSaveIsNamedAtQuit)
{
    start();
    QFile::remove(prefsDir() + "Kestle Dorran Editor/vostkd.dat");
    QDir().mkpath(prefsDir() + "Kestle Dorran Editor/vostkd.dat/blocked");
    dialogs.yesNo = {true, false};
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_TRUE(dialogs.shown.last().contains("vostkd.dat"));
}

TEST_F(StartupBankTest, AnEditionOutsideTheTwoAsksAndNeverWritesAnEmptyImage)
{
    for (const char *line : {"7", "-1", "3"}) {
        SCOPED_TRACE(line);
        QFile::remove(prefsDir() + "Kestle Dorran Editor/vostkd.dat");
        writeFile(prefsDir() + "vostkd.ini", QByteArray(49, '\n') + line + "\n");
        int asked = 0;
        SelectKD::modalRunner() = [&asked](SelectKD *w) { ++asked; w->Command1_Action(2); };
        start();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(A_____A::KDModel, 2);
        dialogs.yesNo = {true};
        EXPECT_FALSE(Migration_Module::QuitApp());
        const BankFormat::WorkingBankParse saved =
            BankFormat::parseWorkingBank(readFile(prefsDir() + "Kestle Dorran Editor/vostkd.dat"));
        EXPECT_TRUE(saved.error.isEmpty());
        for (int n = 0; n < 100; ++n)
            EXPECT_EQ(saved.presets[n].value_or(QByteArray()), fixtures::defaultImage()) << n;
    }
}

TEST_F(StartupBankTest, ADamagedBankWithoutACopyIsNeverOverwritten)
{
    writeFile(prefsDir() + "vostkd.ini", QByteArray(49, '\n') + "2\n");
    const QString bank = prefsDir() + "Kestle Dorran Editor/vostkd.dat";
    QDir().mkpath(prefsDir() + "Kestle Dorran Editor");
    const QByteArray cut(10000, '\x11');
    writeFile(bank, cut);
    // Every name the copy could take is blocked by a folder.
    QDir().mkpath(bank + ".damaged");
    for (int n = 2; n <= 99; ++n)
        QDir().mkpath(bank + ".damaged." + QString::number(n));
    start();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains("No copy of the damaged file could be kept, so it will not be overwritten:\n" + bank));

    dialogs.yesNo = {true, false};
    EXPECT_TRUE(Migration_Module::QuitApp());   // told what was not saved, and stays
    EXPECT_EQ(dialogs.shown.last(), "yesno: These could not be saved:\nvostkd.dat\n\nQuit anyway?");
    EXPECT_EQ(readFile(bank), cut);
    dialogs.yesNo = {true, true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(readFile(bank), cut);
    EXPECT_TRUE(QFileInfo::exists(prefsDir() + "vostkd.ini"));
}

// A working bank that is a folder cannot be opened: the notice gives the system's reason and
// speaks of no damage; no copy is attempted, the slots hold the default preset and the quit
// does not write over it.
TEST_F(StartupBankTest, AWorkingBankThatCannotBeOpenedIsNamedWithTheReasonAndLeftAsItIs)
{
    writeFile(prefsDir() + "vostkd.ini", QByteArray(49, '\n') + "2\n");
    const QString bank = prefsDir() + "Kestle Dorran Editor/vostkd.dat";
    QDir().mkpath(bank + "/inside");
    start();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first().toStdString(),
              ("The saved user bank could not be opened: Is a directory.\nThe editor starts with default presets; the "
               "file is left as it is and will not be written over:\n" + bank).toStdString());
    EXPECT_EQ(A_____A::VOST_PRG[0].Data, fixtures::defaultImage());
    EXPECT_EQ(A_____A::VOST_PRG[99].Data, fixtures::defaultImage());
    EXPECT_FALSE(QFileInfo::exists(bank + ".damaged"));

    dialogs.yesNo = {true, true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(QFileInfo(bank + "/inside").isDir());
}

// What interrupted saves left goes at the next start: the marked files of the program's own
// files (the settings files, the working bank, the collection file and the copies of damaged
// ones). Names without the mark (a user's own, or what another writer names its temporary
// files), marked names of other files, marked folders and links stay.
TEST_F(StartupBankTest, LeftoversOfInterruptedSavesGoAtStart)
{
    const QString folder = prefsDir() + "Kestle Dorran Editor/";
    QDir().mkpath(folder);
    const QStringList gone{folder + "vostkd.dat~kdsave.1f3k-2",
                           folder + "rtq7mirranebanks.dat~kdsave.zz-10",
                           folder + "rtq7mirranebanks.dat.damaged~kdsave.3-a",
                           prefsDir() + "vostkd.ini~kdsave.k2-1",
                           prefsDir() + "brskdv.ini~kdsave.9-z"};
    const QStringList kept{folder + "vostkd.dat.backup",           folder + "vostkd.dat.damaged",
                           folder + "vostkd.dat.ABCDEF",           folder + "vostkd.dat.FKscUD",
                           folder + "vostkd.dat.Backup",           folder + "rtq7mirranebanks.dat.qWeRtY",
                           folder + "vostkd.dat~kdsave.",          folder + "vostkd.dat~kdsave.1F-2",
                           folder + "vostkd.dat~kdsave.12",        folder + "vostkd.dat~kdsave.1-2.bak",
                           prefsDir() + "vostkd.ini.cDICbr",       prefsDir() + "other.ini~kdsave.1-1",
                           folder + "some.dat~kdsave.0-0",         folder + "patches~kdsave.v2-final"};
    for (const QString &f : gone + kept)
        writeFile(f, "partial");
    QDir().mkpath(folder + "vostkd.dat~kdsave.5-5");   // a folder is not the writer's
    ASSERT_TRUE(QFile::link(folder + "vostkd.dat.backup", folder + "vostkd.dat~kdsave.6-6"));
    start();
    for (const QString &f : gone)
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    for (const QString &f : kept)
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "vostkd.dat~kdsave.5-5").isDir());
    EXPECT_TRUE(QFileInfo(folder + "vostkd.dat~kdsave.6-6").isSymLink());
}

// The start-up wiring: an edit-buffer dump that arrives while a library add is pending
// lands in the current library category.
TEST_F(StartupBankTest, EditBufferDumpWithTheLibraryFlagLandsInTheCurrentCategory)
{
    start();
    Vost_Lib_Module::Libra_DisplayCat(14);
    Mirrane_Module::WRITE_ADD_toLIB = true;
    const QByteArray image = fixtures::preset("From Synth", 2, 33).Data;
    Midi_KD_Module::SysexFilter(KD_Module::EditDumpMessage(image));
    ASSERT_EQ(Vost_Lib_Module::LIB_SIZE(14), 1);
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(14, 0).trimName(), "From Synth");
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(14, 0).GetCat(), 14);
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toLIB);
}
