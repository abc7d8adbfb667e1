// The working bank between runs, the factory banks and the default preset.
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/Paths.h"
#include "library/LibraryFiles.h"
#include "support/FakeViews.h"
#include "library/Vost_Bank.h"
#include "library/LibraryFixtures.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/RecordingMainWindowView.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>

using fixtures::preset;

// Fixture for the working bank and factory bank loaders. Each test opens output 0 on the fake MIDI
// back end and counts every message sent, so a test can show that loading or saving a bank sends
// nothing.
class WorkingFactoryTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        // The tests expect no factory files until writeFactories or the test itself writes them,
        // so a missing or damaged factory bank is the starting case.
        useEmptyResources();
        midi.createClient();
        midi.openOutput(0);
        // Every outgoing message bumps sends; FactoryBanksLoadWithTheirStatusAndSendNothing
        // expects sends plus transmit.shown to stay 0.
        midi.onSend = [this](const QByteArray &) { ++sends; };
    }
    // Factory files of our own: bank n's slot s is named "Fn Ss".
    void writeFactories()
    {
        // One factory image is 100 slot images joined without names. At 169 bytes an image that is
        // 100 × 169 = 16900 bytes, the size Get_Vost_Factory is checked against. Bank 1's slot 0
        // is the default image, which Initial_PNL is expected to return for either edition.
        auto bank = [](int n) {
            QByteArray out;
            for (int s = 0; s < 100; ++s)
                out += (s == 0 && n == 1) ? fixtures::defaultImage()
                                          : preset(QString("F%1 S%2").arg(n).arg(s), 1, s % 64).Data;
            return out;
        };
        writeFile(resourcesDir() + "vostkdVL.vkd", bank(0));
        writeFile(resourcesDir() + "vostkdCV.dat", bank(1));
        // The 3.1 file wraps the bank in a lead-in, the marker and 1300 trailing spaces, so the
        // loader must find the 16900 bytes after the marker; slot 42 must still read "F3 S42".
        writeFile(resourcesDir() + "vostkd31.vkd", "lead-in" + ZZZZA::BankMarker + bank(3) + QByteArray(1300, ' '));
    }
    QString workingBank() const { return prefsDir() + "Kestle Dorran Editor/vostkd.dat"; }
    ScriptedDialogs dialogs;
    RecordingMainWindowView view;
    FakeMidiBackend midi;
    int sends = 0;
    FakeTransmitWindow transmit;   // a bank transmit would send too
};

TEST_F(WorkingFactoryTest, FirstStartThenQuitAndRestartRestoresTheBank)
{
    writeFactories();
    // First start: no edition yet, so the slots stay empty until the edition is chosen.
    Vost_File_Load_Module::PreLoad_Vost();
    // KDModel is not set yet, so PreLoad_Vost leaves every slot empty and shows no dialog.
    EXPECT_TRUE(A_____A::VOST_PRG[0].Data.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Once an edition is known a missing file gives the default preset in every slot.
    A_____A::KDModel = 2;
    Vost_File_Load_Module::PreLoad_Vost();
    for (int n = 0; n <= 99; ++n)
        ASSERT_EQ(A_____A::VOST_PRG[n].Data, fixtures::defaultImage());

    A_____A::VOST_PRG[37] = preset("Changed", 3, 9);
    const QByteArray before = fixtures::bankImages();
    ASSERT_TRUE(Vost_File_Load_Module::PreSave_Vost());
    const QByteArray file = readFile(workingBank());
    // 18200 bytes = 100 images of 169 bytes (16900) followed by 100 names of 13 bytes. Slot 37's
    // name therefore starts at 16900 + 37 × 13 = 17381 and is padded with spaces to 13.
    ASSERT_EQ(file.size(), 18200);
    EXPECT_EQ(file.mid(16900 + 37 * 13, 13), QByteArray("Changed      "));

    // Empties every slot so that only the reload, not state left over, can restore the bank.
    A_____A::VOST_PRG.fill(Vost_Prog{});
    Vost_File_Load_Module::PreLoad_Vost();
    EXPECT_EQ(fixtures::bankImages(), before);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(workingBank() + ".damaged"));
}

TEST_F(WorkingFactoryTest, DamagedWorkingBankIsKeptAndReported)
{
    writeFactories();
    A_____A::KDModel = 1;
    fixtures::fillRecognisableBank();
    ASSERT_TRUE(Vost_File_Load_Module::PreSave_Vost());
    const QByteArray good = readFile(workingBank());
    QByteArray oneBad = good;
    // Offset 169 × 4 + 2 = 678 is the third byte of slot 4's image. 0xFF is not 7-bit, so only
    // slot 4 falls back to the default, hence 1 default and the check on slot 4. A wrong length or
    // an empty file rejects the whole bank: 100 defaults.
    oneBad[169 * 4 + 2] = char(0xFF);
    struct Case { const char *what; QByteArray file; int defaults; } cases[] = {
        {"one slot not 7-bit", oneBad, 1},
        {"one byte long", good + 'x', 100},
        {"empty", QByteArray(), 100},
        {"cut short", good.left(18199), 100},
    };
    for (const Case &c : cases) {
        writeFile(workingBank(), c.file);
        // Removing the previous copy makes each case write .damaged again, not .damaged.2, so the
        // comparison is against this case's own file.
        QFile::remove(workingBank() + ".damaged");
        dialogs.shown.clear();
        Vost_File_Load_Module::PreLoad_Vost();
        EXPECT_EQ(readFile(workingBank() + ".damaged"), c.file) << c.what;
        ASSERT_EQ(dialogs.messages().size(), 1) << c.what;
        EXPECT_TRUE(dialogs.messages().first().endsWith(workingBank() + ".damaged")) << c.what;
        int defaults = 0;
        for (int n = 0; n <= 99; ++n) {
            // Whatever the damage, every slot ends up holding a whole 169-byte image.
            ASSERT_EQ(A_____A::VOST_PRG[n].Data.size(), 169);
            defaults += A_____A::VOST_PRG[n].Data == fixtures::defaultImage();
        }
        EXPECT_EQ(defaults, c.defaults) << c.what;
        if (c.defaults == 1)
            EXPECT_EQ(A_____A::VOST_PRG[4].Data, fixtures::defaultImage());
    }
    // Each slot is its own record.
    A_____A::VOST_PRG[1].SetName("Only me");
    EXPECT_EQ(A_____A::VOST_PRG[2].trimName(), "Init");
}

TEST_F(WorkingFactoryTest, AnEarlierDamagedCopyIsNeverReplaced)
{
    writeFactories();
    A_____A::KDModel = 1;
    QDir().mkpath(prefsDir() + "Kestle Dorran Editor");
    writeFile(workingBank(), "first damage");
    Vost_File_Load_Module::PreLoad_Vost();
    Vost_File_Load_Module::PreLoad_Vost();   // the same damaged file again: one copy
    writeFile(workingBank(), "second damage");
    // Different content gets the next free name, .damaged.2, and leaves the first copy alone; the
    // notice names the newest copy.
    Vost_File_Load_Module::PreLoad_Vost();
    EXPECT_EQ(readFile(workingBank() + ".damaged"), QByteArray("first damage"));
    EXPECT_EQ(readFile(workingBank() + ".damaged.2"), QByteArray("second damage"));
    EXPECT_FALSE(QFileInfo::exists(workingBank() + ".damaged.3"));
    EXPECT_TRUE(dialogs.messages().last().endsWith(workingBank() + ".damaged.2"));
}

// A working bank far larger than any (a sparse terabyte: no disk space) is never read
// whole: it is kept as the damaged copy without a copy's cost on the disk, the user is told,
// and the next save writes a new bank in its place.
TEST_F(WorkingFactoryTest, AWorkingBankTooLargeToReadIsMovedAsideAndReported)
{
    writeFactories();
    A_____A::KDModel = 1;
    QDir().mkpath(prefsDir() + "Kestle Dorran Editor");
    // 2^40 bytes is one terabyte; resize makes the file sparse, so it takes no real disk space.
    // The test skips where the file system refuses it.
    const qint64 size = qint64(1) << 40;
    {
        QFile huge(workingBank());
        if (!huge.open(QIODevice::WriteOnly) || !huge.resize(size))
            GTEST_SKIP() << "no sparse files of a terabyte here";
    }
    Vost_File_Load_Module::PreLoad_Vost();
    // The copy's size is read from its metadata, not its contents, which shows the file was moved
    // aside rather than copied.
    EXPECT_EQ(QFileInfo(workingBank() + ".damaged").size(), size);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().endsWith("The damaged file was kept as:\n" + workingBank() + ".damaged"));
    for (int n = 0; n <= 99; ++n)
        ASSERT_EQ(A_____A::VOST_PRG[n].Data, fixtures::defaultImage());

    // The next save writes a fresh 18200-byte bank, and the moved-aside copy keeps its full size.
    ASSERT_TRUE(Vost_File_Load_Module::PreSave_Vost());
    EXPECT_EQ(readFile(workingBank()).size(), 18200);
    EXPECT_EQ(QFileInfo(workingBank() + ".damaged").size(), size);
}

TEST_F(WorkingFactoryTest, QuitSaveFailureIsReturned)
{
    // A file where the program's folder belongs makes the working bank unwritable.
    writeFile(prefsDir() + "Kestle Dorran Editor", "in the way");
    // PreSave_Vost returns false, and the file standing in the folder's place keeps its contents.
    EXPECT_FALSE(Vost_File_Load_Module::PreSave_Vost());
    EXPECT_EQ(readFile(prefsDir() + "Kestle Dorran Editor"), QByteArray("in the way"));
}

TEST_F(WorkingFactoryTest, FactoryBanksLoadWithTheirStatusAndSendNothing)
{
    writeFactories();
    // Kinds 0, 1 and 3 load vostkdVL.vkd, vostkdCV.dat and vostkd31.vkd, as the slot names F0, F1
    // and F3 written by writeFactories show. Each load sets its own status text.
    struct Case { int kind; const char *status, *slot42; } cases[] = {
        {0, " Loaded: Velaris Factory Presets", "F0 S42"},
        {1, " Loaded: Corva Factory Presets", "F1 S42"},
        {3, " Loaded: Corva II 3.1  Factory Presets", "F3 S42"},
    };
    for (const Case &c : cases) {
        A_____A::VOST_PRG.fill(Vost_Prog{});
        ZZZZA::Load_Vost_Factory(c.kind);
        EXPECT_EQ(view.status, c.status);
        EXPECT_EQ(A_____A::VOST_PRG[42].trimName(), c.slot42);
        EXPECT_EQ(ZZZZA::Get_Vost_Factory(c.kind).size(), 16900);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(sends + transmit.shown, 0);
    // One bank redraw for each successful load. Kinds -1, 2, 4 and 5 return no image and do not
    // redraw, so the count stays at 3.
    EXPECT_EQ(view.bankRedraws, 3);
    for (int kind : {-1, 2, 4, 5}) {
        ZZZZA::Load_Vost_Factory(kind);
        EXPECT_TRUE(ZZZZA::Get_Vost_Factory(kind).isEmpty());
    }
    EXPECT_EQ(view.bankRedraws, 3);

    // The default preset is the first Corva image for either edition, empty before.
    EXPECT_TRUE(Vost_Functions_Module::Initial_PNL().isEmpty());
    for (int model : {1, 2}) {
        A_____A::KDModel = model;
        EXPECT_EQ(Vost_Functions_Module::Initial_PNL(), fixtures::defaultImage());
    }
}

TEST_F(WorkingFactoryTest, MissingOrDamagedFactoryBankKeepsTheBank)
{
    // One byte short of 16900, bytes that are not 7-bit, and a 3.1 file without its marker. Each
    // is refused with one message, no status change, and the bank unchanged.
    writeFile(resourcesDir() + "vostkdCV.dat", QByteArray(16899, '\0'));
    writeFile(resourcesDir() + "vostkdVL.vkd", QByteArray(16900, char(0x80)));
    writeFile(resourcesDir() + "vostkd31.vkd", QByteArray(18212, '\0'));   // no marker
    fixtures::fillRecognisableBank();
    const QByteArray before = fixtures::bankImages();
    for (int kind : {0, 1, 3}) {
        ZZZZA::Load_Vost_Factory(kind);
        EXPECT_EQ(fixtures::bankImages(), before);
    }
    EXPECT_EQ(dialogs.messages().size(), 3);
    EXPECT_TRUE(dialogs.messages().first().startsWith("The factory bank file is missing or damaged:"));
    EXPECT_TRUE(view.statusHistory.isEmpty());
    EXPECT_TRUE(ZZZZA::Get_Vost_Factory(3).isEmpty());
}
