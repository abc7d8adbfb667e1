// File dialogs by kind, the extension rule, whole-file input and output, name helpers.
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/Paths.h"
#include "library/CUB_Patch_scrip.h"
#include "library/FileH.h"
#include "library/LibraryFiles.h"
#include "library/Vost_Bank.h"
#include "library/QRN_FileM_Module.h"
#include "library/Vost_Lib_Module.h"
#include "library/LibraryFixtures.h"
#include "support/KdTestEnv.h"
#include "support/RecordingMainWindowView.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace QRN_FileM_Module;

// Each test gets a ScriptedDialogs, which hands the queued savePaths and openPaths to the file
// dialogs in turn and records the dialogs shown ("save: " or "open: " plus the title), the last
// filter and the messages, so no real dialog opens.
class FilesTest : public KdTestEnv {
protected:
    ScriptedDialogs dialogs;
    RecordingMainWindowView view;
};

// NameStr returns exactly the given number of bytes: shorter input is padded with spaces and
// longer input is cut. So "ABC" at width 5 becomes "ABC" plus two spaces, and a width of 0 gives
// an empty array.
TEST(NameHelpers, NameStrPadsOrCutsBytes)
{
    EXPECT_EQ(NameStr("ABC", 5), QByteArray("ABC  "));
    EXPECT_EQ(NameStr("ABCDEFG", 5), QByteArray("ABCDE"));
    EXPECT_EQ(NameStr("ABCDE", 5), QByteArray("ABCDE"));
    EXPECT_EQ(NameStr("ABC", 0), QByteArray());
}

TEST(NameHelpers, VerifyNameKeepsOnlyTheAlphabet)
{
    // VerifyName cuts the input to 13 bytes first, then turns bytes outside its alphabet into
    // spaces and pads with spaces. Letters, digits, space and ! # $ % - are kept, while / _ . ,
    // and bytes above 0x7F are not. The 5-byte UTF-8 "Café" therefore gives "Caf", two spaces for
    // the two bytes of é, and eight padding spaces.
    struct Case { QByteArray in, out; } cases[] = {
        {"Bass/Lead", "Bass Lead    "},
        {QString::fromUtf8("Caf\u00e9").toUtf8(), "Caf          "},   // two bytes, two spaces
        {"abcdefghijklmnop", "abcdefghijklm"},                          // cut before filtering
        {"x_y.z,A-9!#$%", "x y z A-9!#$%"},
        {"", "             "},
    };
    for (const Case &c : cases) {
        const QByteArray got = VerifyName(c.in);
        EXPECT_EQ(got, c.out) << c.in.constData();
        EXPECT_EQ(got.size(), 13);
    }
}

// The end of the path is compared without regard to case, so ".VKD" is kept. Any other ending,
// even a near one such as ".vk", gets ".vkd" added after it rather than replaced.
TEST(ExtensionRule, AppendsUnlessThePathEndsInTheExtension)
{
    struct Case { const char *path, *out; } cases[] = {
        {"/d/MyBank", "/d/MyBank.vkd"},
        {"/d/MyBank.vkd", "/d/MyBank.vkd"},
        {"/d/MyBank.VKD", "/d/MyBank.VKD"},
        {"/d/MyBank.vk", "/d/MyBank.vk.vkd"},
        {"/d/MyBank.kdl", "/d/MyBank.kdl.vkd"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(withDefaultExtension(QString::fromUtf8(c.path), ".vkd"), QString::fromUtf8(c.out)) << c.path;
}

TEST(SuggestedName, SeparatorsBecomeSpacesAndOnlySpacesAreTrimmed)
{
    struct Case { const char *in, *out; } cases[] = {
        {"My/Bank\\v1|a.b,c:d;e", "My Bank v1 a b c d e"},
        {" .Lead: ", "Lead"},
        {"\tTab\t", "\tTab\t"},
        {"/.,;", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileH::checkFileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The bank size 18212 is the 12-byte marker plus 100 images of 169 bytes and 100 names of 13
// bytes. The library size 212 is the marker plus one 200-byte record, the same count as the single
// preset placed in the library and in the top-offspring list below.
TEST_F(FilesTest, EveryKindShowsItsTitleAndFilterAndRunsItsWriter)
{
    fixtures::fillRecognisableBank();
    Vost_Lib_Module::AddPresetToLibLg(fixtures::preset("Lib"), 3);
    A_____A::TopKidsCount = 1;
    A_____A::TopKids[0] = fixtures::preset("Kid", 4);
    struct Case { FileDialogKind kind; const char *title, *filter, *ext; QByteArray marker; qsizetype size; } cases[] = {
        {FileDialogKind::BankSave, "Save Vost Kestle Dorran Bank As", "Vost Kestle Dorran Bank (*.vkd)", ".vkd", ZZZZA::BankMarker, 18212},
        {FileDialogKind::MirraneBankSave, "Save Vost Kestle Dorran Bank As", "Vost Kestle Dorran Bank (*.vkd)", ".vkd", ZZZZA::BankMarker, 18212},
        {FileDialogKind::LibrarySave, "Save Vost Kestle Dorran Library As", "Vost Kestle Dorran Library (*.kdl)", ".kdl", ZZZZA::LibraryMarker, 212},
        {FileDialogKind::TopOffspringSave, "Save Vost Kestle Dorran Library As", "Vost Kestle Dorran Library (*.kdl)", ".kdl", ZZZZA::LibraryMarker, 212},
    };
    for (const Case &c : cases) {
        const int number = static_cast<int>(c.kind);
        // No extension is given, so the check on FILEMANFileName proves each kind appends its own.
        // The kind number keeps each case's output file apart.
        const QString path = prefsDir() + "out" + QString::number(number);
        dialogs.savePaths = {path};
        // Save_File_As reports true for these four kinds, whose writers succeed here, and false in
        // the cases below, where nothing is written.
        EXPECT_TRUE(Save_File_As(c.kind, QString())) << number;
        EXPECT_EQ(dialogs.shown.last(), QStringLiteral("save: ") + c.title);
        EXPECT_EQ(dialogs.lastFilter, QString::fromUtf8(c.filter));
        EXPECT_EQ(FILEMANFileName, path + c.ext);
        const QByteArray written = readFile(path + c.ext);
        EXPECT_TRUE(written.startsWith(c.marker)) << number;
        EXPECT_EQ(written.size(), c.size) << number;
    }
    // Kinds without a writer show their dialog and write nothing; unknown kinds show nothing.
    for (int kind : {1, 2, 5, 13, 15, 115}) {
        dialogs.savePaths = {prefsDir() + "none"};
        EXPECT_FALSE(Save_File_As(static_cast<FileDialogKind>(kind), QString())) << kind;
    }
    // Counting the dialogs shown before the two out-of-range kinds proves that neither of them
    // opens a dialog.
    const int shownBefore = dialogs.shown.size();
    EXPECT_FALSE(Save_File_As(static_cast<FileDialogKind>(7), QString()));
    EXPECT_FALSE(Load_File_As(static_cast<FileDialogKind>(99), QString()));
    EXPECT_EQ(dialogs.shown.size(), shownBefore);
    EXPECT_EQ(QDir(prefsDir()).entryList({"none*"}, QDir::Files).size(), 0);
}

TEST_F(FilesTest, OpenDialogsReadTheFileAndHandItToTheirReader)
{
    fixtures::fillRecognisableBank();
    // A bank file is written from the recognisable bank, its images are kept, and the user bank is
    // then cleared. Equal images after the load can then only come from reading the file.
    ASSERT_TRUE(ZZZZA::Save_Vost(prefsDir() + "b.vkd"));
    const QByteArray images = fixtures::bankImages();
    A_____A::VOST_PRG.fill(Vost_Prog{});

    // Kind 13: titled "Load …", extension appended, read, loaded into the user bank.
    dialogs.openPaths = {prefsDir() + "b"};
    // The scripted path lacks ".vkd"; the 18212 bytes in FILEMANData show the extension was
    // appended before reading.
    EXPECT_FALSE(Load_File_As(FileDialogKind::BankOpen, QString()));
    EXPECT_EQ(dialogs.shown.first(), "open: Load Vost Kestle Dorran Bank");
    EXPECT_EQ(FILEMANData.size(), 18212);
    EXPECT_EQ(fixtures::bankImages(), images);

    // Kind 5 reads a bank file (named as a library here) into the current library category.
    QFile::copy(prefsDir() + "b.vkd", prefsDir() + "b.kdl");
    dialogs.openPaths = {prefsDir() + "b.kdl"};
    Load_File_As(FileDialogKind::LibraryOpen, QString());
    EXPECT_EQ(dialogs.lastFilter, "Vost Kestle Dorran Library (*.kdl)");
    // Read as a library, the bank file yields its 100 images as entries, which land in category 0
    // here.
    EXPECT_EQ(Vost_Lib_Module::LIB_SIZE(0), 100);

    // Kinds 1 and 15 read the file and do nothing more; a 9-byte file reaches no reader.
    writeFile(prefsDir() + "short.vkd", "KDPresetB");
    dialogs.openPaths = {prefsDir() + "short.vkd"};
    Load_File_As(FileDialogKind::BankOpen, QString());
    // FILEMANData keeps the raw bytes that were read, even when no reader takes them.
    EXPECT_EQ(FILEMANData.size(), 9);
    dialogs.openPaths = {prefsDir() + "b.vkd"};
    Load_File_As(FileDialogKind::SysexOpen, QString());
    // SysexOpen appends ".syx" because "b.vkd" does not end in it. The name is stored even though
    // no file exists under it.
    EXPECT_EQ(FILEMANFileName, prefsDir() + "b.vkd.syx");
    EXPECT_TRUE(FILEMANData.isEmpty());   // no such file under the appended name

    // Cancelled: the name stays the suggested one and the data is emptied.
    Load_File_As(FileDialogKind::BankOpen, QString("keep"));
    EXPECT_EQ(FILEMANFileName, "keep");
    EXPECT_TRUE(FILEMANData.isEmpty());
}

// Load_File gives the whole content of a regular file. It gives an empty array for an empty file,
// a missing path, or a path that is not a regular file, such as a folder or a FIFO.
TEST_F(FilesTest, LoadFileReadsRegularFilesOnly)
{
    writeFile(prefsDir() + "a", "abc");
    writeFile(prefsDir() + "empty", "");
    EXPECT_EQ(Load_File(prefsDir() + "a", 3), QByteArray("abc"));
    EXPECT_TRUE(Load_File(prefsDir() + "empty", 3).isEmpty());
    EXPECT_TRUE(Load_File(prefsDir() + "missing", 3).isEmpty());
    EXPECT_TRUE(Load_File(prefsDir(), 3).isEmpty());
    const QString fifo = prefsDir() + "fifo";
    // Nothing ever writes to this FIFO, so a plain blocking read of it would hang the test.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(Load_File(fifo, 3).isEmpty());   // returns at once instead of blocking
}

TEST_F(FilesTest, FailedSaveKeepsTheOldFileAndIsReported)
{
    const QString dir = prefsDir() + "ro/";
    QDir().mkpath(dir);
    writeFile(dir + "MyBank.vkd", "old bank");
    // Mode 0500 leaves the folder readable but forbids creating, renaming or deleting entries in
    // it, so the save cannot replace MyBank.vkd.
    ASSERT_EQ(chmod(dir.toLocal8Bit().constData(), 0500), 0);
    if (QFileInfo(dir).isWritable())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    fixtures::fillRecognisableBank();
    dialogs.savePaths = {dir + "MyBank"};
    EXPECT_FALSE(Save_File_As(FileDialogKind::BankSave, QString()));
    // Write rights come back before the checks, so the folder can still be removed after the test
    // even when an expectation fails.
    chmod(dir.toLocal8Bit().constData(), 0700);
    EXPECT_EQ(readFile(dir + "MyBank.vkd"), QByteArray("old bank"));
    // The message joins a fixed text, the EOL text and the full path with the appended extension.
    EXPECT_EQ(dialogs.messages(), QStringList{"Could not write file:" + EOLText() + dir + "MyBank.vkd"});
    // Comparing the Message-box list with all messages proves that no message used another kind of
    // box.
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Message), dialogs.messages()) << "the program's message box";
}

TEST_F(FilesTest, FailedSaveOverAFolderLeavesItAndIsReported)
{
    // Works whatever the rights: a folder stands where the bank file would go.
    QDir().mkpath(prefsDir() + "MyBank.vkd/inside");
    fixtures::fillRecognisableBank();
    dialogs.savePaths = {prefsDir() + "MyBank"};
    EXPECT_FALSE(Save_File_As(FileDialogKind::BankSave, QString()));
    EXPECT_TRUE(QFileInfo(prefsDir() + "MyBank.vkd/inside").isDir());
    EXPECT_EQ(dialogs.messages(), QStringList{"Could not write file:" + EOLText() + prefsDir() + "MyBank.vkd"});
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Message), dialogs.messages()) << "the program's message box";
}

namespace {
// Runs f while no file may grow past 64 bytes: every whole-file write then fails part-way,
// as on a full disk, whatever the rights of the user running the tests.
template <typename F>
bool withTinyFileSizeLimit(F f)
{
    // The current limits are saved so the exact soft and hard values can be put back afterwards.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit tiny = before;
    // Only the soft limit is lowered and the hard limit stays, so the process may raise the soft
    // limit again at the end without special rights.
    tiny.rlim_cur = 64;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write fails with EFBIG instead, and the code under test sees an ordinary
    // write error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool result = f();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}
} // namespace

TEST_F(FilesTest, AWriteThatFailsPartWayKeepsTheOldFileAndIsReported)
{
    fixtures::fillRecognisableBank();
    Vost_Lib_Module::AddPresetToLibLg(fixtures::preset("Lib"), 3);
    const QString working = Additions_Module::Path_EditorData();
    const QString cake = prefsDir() + "Names.ins";
    using Box = ScriptedDialogs::Box;
    // Each case names the file that must survive, the write to try, whether a failure message is
    // expected, and the kind of box it must appear in. The working-bank save reports nothing,
    // while the Cakewalk export uses an Ok box.
    struct Case { const char *what; QString file; std::function<bool()> write; bool reported; Box box = Box::Message; } cases[] = {
        {"bank file", prefsDir() + "MyBank.vkd",
         [&] { dialogs.savePaths = {prefsDir() + "MyBank"}; return Save_File_As(FileDialogKind::BankSave, QString()); }, true},
        {"library file", prefsDir() + "MyLib.kdl",
         [&] { dialogs.savePaths = {prefsDir() + "MyLib"}; return Save_File_As(FileDialogKind::LibrarySave, QString()); }, true},
        {"working bank", working, [] { return Vost_File_Load_Module::PreSave_Vost(); }, false},
        {"Cakewalk file", cake,
         [&] { A_____A::CakePatchFileName = cake; QByteArray text; return CUB_Patch_scrip::CreateCakeFile(text); }, true, Box::Ok},
    };
    for (const Case &c : cases) {
        // Every target starts with known old content, and clearing the dialog record limits the
        // message checks to this case.
        writeFile(c.file, "the user's old file");
        dialogs.shown.clear();
        EXPECT_FALSE(withTinyFileSizeLimit(c.write)) << c.what;
        EXPECT_EQ(readFile(c.file), QByteArray("the user's old file")) << c.what;
        // QStringList::filter matches substrings, so any leftover whose name contains the
        // target's, such as a temporary copy beside it, would show up next to the target itself.
        EXPECT_EQ(QDir(QFileInfo(c.file).path()).entryList(QDir::Files).filter(QFileInfo(c.file).fileName()),
                  QStringList{QFileInfo(c.file).fileName()})
            << c.what << ": a temporary file was left behind";
        EXPECT_EQ(dialogs.messages(), c.reported ? QStringList{"Could not write file:" + EOLText() + c.file} : QStringList())
            << c.what;
        EXPECT_EQ(dialogs.messages(c.box), dialogs.messages()) << c.what << ": shown in another kind of box";
    }
}

TEST_F(FilesTest, SaveFileReplacesALongerFileWhole)
{
    // Writing 3 bytes over 500 must leave exactly 3. A write in place without truncation would
    // keep 497 trailing 'x' bytes.
    writeFile(prefsDir() + "f", QByteArray(500, 'x'));
    EXPECT_TRUE(Save_File(prefsDir() + "f", "new"));
    EXPECT_EQ(readFile(prefsDir() + "f"), QByteArray("new"));
    // Missing parent folders are not created, so this save fails.
    EXPECT_FALSE(Save_File(prefsDir() + "missing/folder/f", "x"));
}
