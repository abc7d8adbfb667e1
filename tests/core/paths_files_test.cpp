/*
 * Checks where the program's data folder and working bank lie, how AtomicFile replaces a file
 * whole or not at all, the shared file-type entries and the fixed bounds of the global arrays.
 * Tests built on KdTestEnv work inside its prefsDir. On Unix a further test checks that AtomicFile
 * keeps modes and links, refuses what it may not write and leaves nothing behind after a failed
 * write.
 */
#include "app/Subsystems.h"
#include "core/AtomicFile.h"
#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/Paths.h"
#include "support/FolderEntries.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class PathsTest : public KdTestEnv {};

TEST_F(PathsTest, ProgramFolderIsCreatedOnceAndNamesTheWorkingBank)
{
    const QString folder = prefsDir() + "Kestle Dorran Editor";
    ASSERT_FALSE(QFileInfo::exists(folder));
    // The first call creates the folder, and the second call finds it and gives the same path.
    EXPECT_EQ(Additions_Module::Path_EditorData(), folder + "/vostkd.dat");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Additions_Module::Path_EditorData(), folder + "/vostkd.dat");
    // The collection data file lies inside the same folder.
    EXPECT_EQ(NewRejModule::PREFER_FOLDER() + "rtq7mirranebanks.dat", folder + "/rtq7mirranebanks.dat");
}

TEST_F(PathsTest, AFileWhereTheFolderBelongsGivesNoPath)
{
    // A plain file under the folder's name takes the place the folder needs, so no folder path can
    // be given.
    writeFile(prefsDir() + "Kestle Dorran Editor", "i am a file");
    EXPECT_TRUE(Additions_Module::Path_Pref_Folder().isEmpty());
    // No fallback to the working directory: the working bank has no path at all.
    EXPECT_TRUE(Additions_Module::Path_EditorData().isEmpty());
}

TEST_F(PathsTest, AtomicWriteReplacesWholeOrNothing)
{
    const QString path = prefsDir() + "f.bin";
    // The length is given explicitly because the first byte is zero, and the high bytes show the
    // data is read back unchanged.
    QByteArray bytes("\x00\xFF\x80zz", 5);
    ASSERT_TRUE(AtomicFile::write(path, bytes));
    EXPECT_EQ(*AtomicFile::read(path, bytes.size()), bytes);
    // A save into a folder that does not exist fails.
    EXPECT_FALSE(AtomicFile::write(prefsDir() + "missing/dir/f.bin", "x"));
    EXPECT_FALSE(AtomicFile::read(prefsDir() + "nothing", 1).has_value());
    EXPECT_EQ(AtomicFile::writeFailedText("/p"), "Could not write file:\n/p");
}

#ifdef Q_OS_UNIX
// The writer's own temporary file is created, renamed and cleaned up like a plain save: a
// new file gets the mode a plain creation gives, a replaced one keeps its own, a link stays
// a link with its target replaced, a FIFO or a read-only file is not written, and a write
// cut short (here by the file size limit) leaves the old file and no temporary file.
TEST_F(PathsTest, AtomicWriteKeepsModesAndLinksAndCleansUpAfterAFailure)
{
    const QString dir = prefsDir();
    const auto mode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    // The umask is fixed at 022 so that a plain creation gives 0644; the old mask is put back
    // right after.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(AtomicFile::write(dir + "new", "1"));
    EXPECT_EQ(mode(dir + "new"), 0644u);
    ::umask(mask);

    // Once the mode is changed to 0640, a replaced file must keep that mode.
    ASSERT_EQ(::chmod(QFile::encodeName(dir + "new").constData(), 0640), 0);
    ASSERT_TRUE(AtomicFile::write(dir + "new", "22"));
    EXPECT_EQ(mode(dir + "new"), 0640u);
    EXPECT_EQ(readFile(dir + "new"), "22");

    // A save through a link replaces the link's target, and the link itself stays a link.
    ASSERT_TRUE(QFile::link(dir + "new", dir + "link"));
    ASSERT_TRUE(AtomicFile::write(dir + "link", "333"));
    EXPECT_TRUE(QFileInfo(dir + "link").isSymLink());
    EXPECT_EQ(readFile(dir + "new"), "333");

    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "fifo").constData(), 0600), 0);
    EXPECT_FALSE(AtomicFile::write(dir + "fifo", "x"));
    EXPECT_FALSE(AtomicFile::write(dir, "x"));
    writeFile(dir + "readonly", "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(dir + "readonly").constData(), 0444), 0);
    // This is only checked where the user really cannot write, since root may write whatever the
    // mode says.
    if (::access(QFile::encodeName(dir + "readonly").constData(), W_OK) != 0) {
        EXPECT_FALSE(AtomicFile::write(dir + "readonly", "x"));
        EXPECT_EQ(readFile(dir + "readonly"), "kept");
    }

    rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlim_t soft = limit.rlim_cur;
    // SIGXFSZ is ignored so that passing the 1000-byte limit with 5000 bytes makes the write fail
    // instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool written = AtomicFile::write(dir + "new", QByteArray(5000, 'x'));
    // The old soft limit and signal handler are put back before the expectations run, so a failed
    // check cannot leave them set.
    limit.rlim_cur = soft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(dir + "new"), "333");
    // Only the four names made above remain, so the cut-short write left no temporary file.
    EXPECT_EQ(folderEntries(dir), QStringList({"fifo", "link", "new", "readonly"}));
}
#endif

TEST(FileTypes, EntriesAreSharedAndExact)
{
    KD_FileTypes::_Initialize();
    // Each call gives the same object, so the entry is shared.
    EXPECT_EQ(&KD_FileTypes::ApplicationVostvkd(), &KD_FileTypes::ApplicationVostvkd());
    const KD_FileType &bank = KD_FileTypes::ApplicationVostvkd();
    EXPECT_EQ(bank.Name, "Vost Kestle Dorran Bank");
    EXPECT_EQ(bank.MacType, "????");
    EXPECT_EQ(bank.MacCreator, "VZ90");
    // The filter text is the name followed by the extension in brackets with a star.
    EXPECT_EQ(bank.filter(), "Vost Kestle Dorran Bank (*.vkd)");
    EXPECT_EQ(KD_FileTypes::ApplicationVostkdl().MacCreator, "VZ91");
    EXPECT_EQ(KD_FileTypes::ApplicationVostSyx().filter(), "Raw Sysex (*.syx)");
    EXPECT_EQ(KD_FileTypes::AplicationVostSkd().Name, "Kestle Dorran Preset");
    const KD_FileType &coll = KD_FileTypes::BankCollection();
    EXPECT_EQ(coll.Name, "Vost Kestle Dorran Bank Coolection");
    EXPECT_EQ(coll.Extension, ".kd_banks");
    EXPECT_EQ(coll.filter(), "Vost Kestle Dorran Bank Coolection (*.kd_banks)");
    EXPECT_TRUE(coll.matches("/x/My Banks.kd_banks"));
    EXPECT_FALSE(coll.matches("/x/My Banks.vkd"));
}

TEST(GlobalState, BoundsAreFixedAndChecked)
{
    resetAllGlobalState();
    // VOST_PRG takes indexes 0 to 99, MParV takes up to 800 and TopKids up to 20000; any index
    // outside throws out_of_range.
    EXPECT_NO_THROW(A_____A::VOST_PRG[99]);
    EXPECT_THROW(A_____A::VOST_PRG[100], std::out_of_range);
    EXPECT_THROW(A_____A::VOST_PRG[-1], std::out_of_range);
    EXPECT_NO_THROW(A_____A::MParV[800]);
    EXPECT_THROW(A_____A::MParV[801], std::out_of_range);
    EXPECT_NO_THROW(A_____A::SlidMax[900]);
    EXPECT_NO_THROW(A_____A::TopKids[20000]);
    EXPECT_THROW(A_____A::TopKids[20001], std::out_of_range);
    // After a reset, SlidMin starts at zero.
    EXPECT_EQ(A_____A::SlidMin[450], 0.0f);
    EXPECT_EQ(NewRejModule::SYNTH_NAME, "Vost Kestle Dorran");
}
