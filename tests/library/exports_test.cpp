// The Cubase patch-name script and the Cakewalk instrument file, line by line.
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "library/CUB_Patch_scrip.h"
#include "library/QRN_FileM_Module.h"
#include "library/LibraryFixtures.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>

using fixtures::preset;

namespace {
#ifdef Q_OS_WIN
// The line ending the writers use on this platform; linesOf requires every exported text to end
// with it.
const QByteArray EOLB = "\r\n";
#else
const QByteArray EOLB = "\n";
#endif

// Splits exported text into lines without their endings. It splits on '\n', drops the empty piece
// after the final newline and strips a trailing '\r', so "a\r\nb\r\n" gives "a" and "b".
QList<QByteArray> linesOf(const QByteArray &text)
{
    EXPECT_TRUE(text.endsWith(EOLB));
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}
} // namespace

class ExportsTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        // KD_DOCUMENTS_DIR sends relative paths to a temporary folder, so exports land where the
        // test can inspect them and where they are removed afterwards.
        qputenv("KD_DOCUMENTS_DIR", docs.path().toLocal8Bit());
        for (int n = 0; n <= 99; ++n)
            A_____A::VOST_PRG[n] = preset(QString("Name%1").arg(n));
        // Slot 0 gets a name with a space and slot 4 an empty name, so both cases show in the
        // exports. Every other slot is named Name plus its number.
        A_____A::VOST_PRG[0] = preset("BASS LEAD");
        A_____A::VOST_PRG[4] = preset("");
    }
    void TearDown() override
    {
        // Unset so that later tests do not use the folder, which is removed together with docs.
        qunsetenv("KD_DOCUMENTS_DIR");
        KdTestEnv::TearDown();
    }
    QTemporaryDir docs;
    ScriptedDialogs dialogs;
};

TEST_F(ExportsTest, CubaseScriptLines)
{
    const QList<QByteArray> l = linesOf(CUB_Patch_scrip::CreateCubScr());
    // There are 14 header lines, then three groups of 32 presets each followed by a group line,
    // the last 4 presets and "[end]": 14 + 32 + 1 + 32 + 1 + 32 + 1 + 4 + 1 = 118.
    ASSERT_EQ(l.size(), 118);
    const QList<QByteArray> head = {
        "[cubase parse file]", "[parser version 0001]", "", "[creators first name]Vost Kestle Dorran Editor",
        "[creators last name]https://www.vost.example", "[device manufacturer]Vost", "[device name]Vost-Kestle Dorran",
        "[script name]Vost-Kestle Dorran", "[script version]version 1.00", "", "[define patchnames]", "",
        "[g1]        Programs GM 1", "[g2]     001 - 032"};
    EXPECT_EQ(l.mid(0, 14), head);
    // Presets are numbered from 1, so slot n shows as V: followed by n + 1. The number has two
    // digits until slot 99 gives V:100, and slot 4's empty name leaves nothing after V:05.
    struct Case { int line; QByteArray text; } cases[] = {
        {15, "[p3, x, 56, 0] V:01BASS LEAD"},
        {19, "[p3, x, 56, 0] V:05"},
        {23, "[p3, x, 56, 0] V:09Name8"},
        {24, "[p3, x, 56, 0] V:10Name9"},
        {46, "[p3, x, 56, 0] V:32Name31"},
        {47, "[g2] G:033 - G:064"},
        {80, "[g2] G:065 - G:096"},
        {81, "[p3, x, 56, 0] V:65Name64"},
        {112, "[p3, x, 56, 0] V:96Name95"},
        {113, "[g2] G:097 - G:128"},
        {117, "[p3, x, 56, 0] V:100Name99"},
        {118, "[end]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(l[c.line - 1], c.text) << c.line;
}

TEST_F(ExportsTest, CakewalkFileLines)
{
    const QList<QByteArray> l = linesOf(CUB_Patch_scrip::CreateCakeScr());
    // There are six heading lines, 100 patch lines from 7 to 106 and eleven closing lines: 6 + 100
    // + 11 = 117.
    ASSERT_EQ(l.size(), 117);
    const QByteArray sep = "; ----------------------------------------------------------------------";
    ASSERT_EQ(sep.size(), 72);
    // Patch lines are the slot number, "=", the two-digit slot, a space and the name, so slot 4's
    // empty name keeps its trailing space.
    struct Case { int line; QByteArray text; } cases[] = {
        {1, sep}, {2, ""}, {3, ""}, {4, ".Patch Names"}, {5, ""}, {6, "[Vost-Kestle Dorran Preset Bank]"},
        {7, "0=00 BASS LEAD"}, {11, "4=04 "}, {16, "9=09 Name9"}, {17, "10=10 Name10"}, {106, "99=99 Name99"},
        {107, ""}, {108, ""}, {109, sep}, {110, ""}, {111, ""}, {112, ".Instrument Definitions"}, {113, ""},
        {114, "[Vost-Kestle Dorran Preset Bank]"}, {115, "Patch[0]=Vost-Kestle Dorran Preset Bank"}, {116, ""},
        {117, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(l[c.line - 1], c.text) << c.line;
}

TEST_F(ExportsTest, PathsAreCheckedResolvedAndWrittenOnce)
{
    QByteArray text;
    // Shorter than 10 bytes: "Invalid Path", nothing written, the text is still built.
    A_____A::CubasePatchFileName = "123456789";
    A_____A::CakePatchFileName = "123456789";
    EXPECT_TRUE(CUB_Patch_scrip::CreateCubFile(text));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(CUB_Patch_scrip::CreateCakeFile(text));
    const QString eol = QRN_FileM_Module::EOLText();
    EXPECT_EQ(dialogs.messages(),
              QStringList({"Invalid Path" + eol + "Use PatchView's File Menu to set new path to Cubase script",
                           "Invalid Path" + eol + "Use PatchView's File Menu to set new path to Cakewalk INS"}));
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    // Nothing at all is written for refused names.
    EXPECT_TRUE(QDir(docs.path()).isEmpty());

    // A relative path of 10 bytes lands in Documents; the Cakewalk file is confirmed.
    dialogs.shown.clear();
    A_____A::CubasePatchFileName = "cubase.txt";
    A_____A::CakePatchFileName = "cakewk.ins";
    EXPECT_TRUE(CUB_Patch_scrip::CreateCubFile(text));
    const QByteArray first = readFile(docs.path() + "/cubase.txt");
    EXPECT_EQ(first, CUB_Patch_scrip::CreateCubScr());
    // A second write gives the same bytes, so the file is replaced, not added to.
    EXPECT_TRUE(CUB_Patch_scrip::CreateCubFile(text));
    EXPECT_EQ(readFile(docs.path() + "/cubase.txt"), first);
    EXPECT_TRUE(CUB_Patch_scrip::CreateCakeFile(text));
    // Only the instrument file is confirmed with a message, and the stored name stays relative.
    EXPECT_EQ(readFile(docs.path() + "/cakewk.ins"), text);
    EXPECT_EQ(dialogs.messages(), QStringList{"Cakewalk Instrument File created in: " + eol + docs.path() + "/cakewk.ins"});
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    EXPECT_EQ(A_____A::CakePatchFileName, "cakewk.ins");

    // A failed write is reported, leaves the old file and gives no confirmation.
    dialogs.shown.clear();
    // A folder named dir.ins, with content in it, blocks writing a file of that name. The call
    // returns false, reports the path and leaves the folder in place.
    QDir().mkpath(docs.path() + "/dir.ins/x");
    A_____A::CakePatchFileName = docs.path() + "/dir.ins";
    EXPECT_FALSE(CUB_Patch_scrip::CreateCakeFile(text));
    EXPECT_EQ(dialogs.messages(), QStringList{"Could not write file:" + eol + docs.path() + "/dir.ins"});
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    EXPECT_TRUE(QFileInfo(docs.path() + "/dir.ins/x").isDir());
}

TEST_F(ExportsTest, DefaultNamesMakeDocumentsAndColonFormPathsFail)
{
    // A fresh account may have no Documents folder yet: the default name still lands there.
    const QString documents = docs.path() + "/Documents";
    // The Documents subfolder does not exist yet; writing under the default name creates it.
    qputenv("KD_DOCUMENTS_DIR", documents.toLocal8Bit());
    QByteArray text;
    A_____A::CubasePatchFileName = "Vost Kestle Dorran.txt";
    EXPECT_TRUE(CUB_Patch_scrip::CreateCubFile(text));
    EXPECT_EQ(readFile(documents + "/Vost Kestle Dorran.txt"), text);

    // A path kept in the old colon form names no place here: the write fails and says so.
    const QString eol = QRN_FileM_Module::EOLText();
    A_____A::CubasePatchFileName = "Disk:Documents:Names.txt";
    A_____A::CakePatchFileName = "Disk:Documents:Names.ins";
    dialogs.shown.clear();
    // Colon-separated names are not resolved as paths, so both writes fail and report the name as
    // given.
    EXPECT_FALSE(CUB_Patch_scrip::CreateCubFile(text));
    EXPECT_FALSE(CUB_Patch_scrip::CreateCakeFile(text));
    EXPECT_EQ(dialogs.messages(), QStringList({"Could not write file:" + eol + "Disk:Documents:Names.txt",
                                               "Could not write file:" + eol + "Disk:Documents:Names.ins"}));
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), dialogs.messages()) << "the platform's OK box";
    // Only the first file is in the folder, and no colon-named file appears in the working folder.
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList{"Vost Kestle Dorran.txt"});
    EXPECT_FALSE(QFileInfo::exists("Disk:Documents:Names.txt"));
}
