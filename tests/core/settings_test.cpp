#include "core/GlobalState.h"
#include "core/Settings.h"
#include "core/TextBound.h"
#include "midi/Midi_Module_State.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Additions_Module;

namespace {
QByteArray mainFile(const QStringList &lines)
{
    QByteArray b;
    for (const QString &l : lines)
        b += l.toUtf8() + '\n';
    return b;
}

QStringList fullMainLines()
{
    QStringList l;
    l << "carried zero" << "" << "3" << "4" << "5" << "100" << "7" << "8" << "9" << "256";
    for (int n = 0; n < 32; ++n)
        l << QStringLiteral("Cat %1").arg(n);
    l << "12" << "/tmp/cubase.txt" << "/tmp/cake.ins" << "/tmp/lib.kdl" << "" << "2" << "carried 48" << "1" << "1" << "14";
    return l;
}
} // namespace

class SettingsTest : public KdTestEnv {};

TEST_F(SettingsTest, MainFileRoundTripsByteForByte)
{
    const QByteArray original = mainFile(fullMainLines());
    writeFile(prefsDir() + "vostkd.ini", original);
    ReadWriteIni("R");
    EXPECT_EQ(A_____A::MDinVal, 3);
    EXPECT_EQ(A_____A::TimeIntRP, 7);
    EXPECT_EQ(Key_Piano_Module::Midi_CH, 9);
    EXPECT_EQ(A_____A::BITRES, 256);
    EXPECT_EQ(A_____A::CatLabel[0], "Cat 0");
    EXPECT_EQ(A_____A::CatLabel[31], "Cat 31");
    EXPECT_EQ(A_____A::Dev_ID, 12);
    EXPECT_EQ(Vost_Lib_Module::LibraryFileName, "/tmp/lib.kdl");
    EXPECT_EQ(File_Module::CategoryType, 2);
    EXPECT_EQ(A_____A::KDModel, 1);
    EXPECT_EQ(A_____A::KdColor, 1);
    EXPECT_EQ(KD_Module::mSH_Cont, 14);

    // Line 5 holds the velocity at quit, not what the file said.
    Key_Piano_Module::MidiVolume = 100;
    ASSERT_TRUE(ReadWriteIni("W"));
    EXPECT_EQ(readFile(prefsDir() + "vostkd.ini"), original);
}

TEST_F(SettingsTest, WrittenFilesHaveExactLineCounts)
{
    A_____A::BITRES = 1;
    ASSERT_TRUE(ReadWriteIni("W"));
    ASSERT_TRUE(ReadWriteMidi("W"));
    const QByteArray ini = readFile(prefsDir() + "vostkd.ini");
    const QByteArray midi = readFile(prefsDir() + "brskdv.ini");
    EXPECT_EQ(ini.count('\n'), 52);
    EXPECT_TRUE(ini.endsWith('\n'));
    EXPECT_EQ(midi.count('\n'), 24);
    // Carried lines 0 and 48, and lines 1 and 46, are empty when nothing was read.
    const QList<QByteArray> lines = ini.split('\n');
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[46].isEmpty());
    EXPECT_TRUE(lines[48].isEmpty());
}

TEST_F(SettingsTest, MissingFileLeavesDefaults)
{
    A_____A::BITRES = 1;
    Key_Piano_Module::Midi_CH = 0;
    ReadWriteIni("R");
    ReadWriteMidi("R");
    EXPECT_EQ(A_____A::BITRES, 1);
    EXPECT_EQ(A_____A::KDModel, 0);
    EXPECT_TRUE(A_____A::CatLabel[0].isEmpty());
    EXPECT_FALSE(Midi_Module::MI_Update);
}

TEST_F(SettingsTest, NumberLinesAreTruncatedAndNeverRangeChecked)
{
    struct Case {
        const char *line;
        std::int64_t value;
    } cases[] = {{"3.9", 3}, {"-1.5", -1}, {"letters", 0}, {"", 0}, {"20", 20}, {"12abc", 12}, {"-3", -3}};
    for (const Case &c : cases)
        EXPECT_EQ(lineToInteger(c.line), c.value) << c.line;

    struct Res {
        const char *line;
        std::int64_t bitres;
    } res[] = {{"0", 1}, {"", 1}, {"2", 2}, {"-3", -3}};
    for (const Res &r : res) {
        QStringList l = fullMainLines();
        l[9] = r.line;
        l[8] = "20";
        writeFile(prefsDir() + "vostkd.ini", mainFile(l));
        A_____A::sss.fill(QString());
        ReadWriteIni("R");
        EXPECT_EQ(A_____A::BITRES, r.bitres) << r.line;
        EXPECT_EQ(Key_Piano_Module::Midi_CH, 20);
    }
}

TEST_F(SettingsTest, ShortLongAndCrLfFilesReadSafely)
{
    // A file ending after line 20 leaves category names 11 to 31 empty.
    QStringList l = fullMainLines().mid(0, 21);
    writeFile(prefsDir() + "vostkd.ini", mainFile(l));
    ReadWriteIni("R");
    EXPECT_EQ(A_____A::CatLabel[10], "Cat 10");
    EXPECT_TRUE(A_____A::CatLabel[11].isEmpty());
    EXPECT_EQ(A_____A::KDModel, 0);

    // CR LF line ends read the same as LF.
    A_____A::sss.fill(QString());
    QByteArray crlf = mainFile(fullMainLines());
    crlf.replace("\n", "\r\n");
    writeFile(prefsDir() + "vostkd.ini", crlf);
    ReadWriteIni("R");
    EXPECT_EQ(A_____A::CatLabel[5], "Cat 5");
    EXPECT_EQ(A_____A::KDModel, 1);

    // Far more lines than the reader has room for: the extra lines are ignored.
    A_____A::sss.fill(QString());
    QStringList longer = fullMainLines();
    for (int i = 0; i < 500; ++i)
        longer << "garbage";
    writeFile(prefsDir() + "vostkd.ini", mainFile(longer));
    ReadWriteIni("R");
    EXPECT_EQ(A_____A::KdColor, 1);

    // An empty file reads as one empty line.
    A_____A::sss.fill(QString());
    writeFile(prefsDir() + "vostkd.ini", QByteArray());
    ReadWriteIni("R");
    EXPECT_EQ(A_____A::BITRES, 1);
}

// A line beyond its bound is cut when read, never inside a character; the lines after it
// read as usual and the next save writes the cut text. Category names are held to the name
// bound, every other line to the line bound.
TEST_F(SettingsTest, OversizedLinesAreCutInPlaceAndSavedCut)
{
    const QStringList midiLines{"4", "5", "-1", "In", "Kbd", "Out", "off", "on", "off", "off", "off", "off",
                                "off", "off", "off", "off", "off", "off", "off", "off", "off", "off", "off", "on"};
    const qsizetype name = KdTextBound::NameBytes, line = KdTextBound::LineBytes;
    const QString ascii = QString(1'000'000, QLatin1Char('x'));
    // "a" then two-byte characters: an odd bound falls inside one, which goes whole.
    const QString twoByte = QLatin1Char('a') + QString(500'000, QChar(0x00E9));
    struct Case {
        int channel, line;
        QString text;
        QString read;
    } cases[] = {
        {MainSettingsChannel, 0, ascii, ascii.left(line)},
        {MainSettingsChannel, 10, ascii, ascii.left(name)},
        {MainSettingsChannel, 41, twoByte, twoByte.left(name / 2)},
        {MainSettingsChannel, 43, twoByte, twoByte.left(line / 2)},
        {MainSettingsChannel, 44, ascii.left(line) + QLatin1Char('\r'), ascii.left(line)},  // a CR LF end at the bound
        {MainSettingsChannel, 45, ascii, ascii.left(line)},
        {MainSettingsChannel, 48, ascii, ascii.left(line)},
        {MidiSettingsChannel, 3, ascii, ascii.left(line)},
        {MidiSettingsChannel, 5, twoByte, twoByte.left(line / 2)},
    };
    for (const Case &c : cases) {
        const bool main = c.channel == MainSettingsChannel;
        SCOPED_TRACE(testing::Message() << (main ? "vostkd.ini" : "brskdv.ini") << " line " << c.line);
        QStringList lines = main ? fullMainLines() : midiLines;
        lines[c.line] = c.text;
        const QString path = settingsFilePath(c.channel);
        writeFile(path, mainFile(lines));
        A_____A::sss.fill(QString());
        Midi_Module::reset();
        Key_Piano_Module::MidiVolume = 100;
        ASSERT_TRUE(main ? ReadWriteIni("R") : ReadWriteMidi("R"));
        // Every line read from the main file is kept in sss; the save writes the properties.
        const QString read = main ? A_____A::sss[c.line] : c.line == 3 ? Midi_Module::MIDI_IN_STRING : Midi_Module::MIDI_OUT_STRING;
        EXPECT_EQ(read, c.read);
        if (main) {
            EXPECT_EQ(A_____A::CatLabel[31], c.line == 41 ? c.read : QStringLiteral("Cat 31"));
            EXPECT_EQ(A_____A::KDModel, 1);
            EXPECT_EQ(KD_Module::mSH_Cont, 14);
        } else {
            EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Kbd");
            EXPECT_TRUE(Midi_Module::VF_Update);
        }
        ASSERT_TRUE(main ? ReadWriteIni("W") : ReadWriteMidi("W"));
        lines[c.line] = c.read;
        EXPECT_EQ(readFile(path), mainFile(lines));
    }
}

// The name bound holds the category lines and no others: the lines on either side of them
// keep up to the line bound.
TEST_F(SettingsTest, NameBoundCoversTheCategoryLinesOnly)
{
    const QString longLine(2 * KdTextBound::NameBytes, QLatin1Char('x'));
    const struct {
        int line;
        qsizetype kept;
    } cases[] = {{9, longLine.size()}, {10, KdTextBound::NameBytes}, {41, KdTextBound::NameBytes}, {42, longLine.size()}};
    QStringList lines = fullMainLines();
    for (const auto &c : cases)
        lines[c.line] = longLine;
    writeFile(prefsDir() + "vostkd.ini", mainFile(lines));
    A_____A::sss.fill(QString());
    ASSERT_TRUE(ReadWriteIni("R"));
    for (const auto &c : cases)
        EXPECT_EQ(A_____A::sss[c.line].size(), c.kept) << "line " << c.line;
}

TEST_F(SettingsTest, LineBreaksInsideValuesCannotShiftLines)
{
    A_____A::CatLabel[3] = "Bass\nLead";
    A_____A::CubasePatchFileName = "/a\r\nb";
    ASSERT_TRUE(ReadWriteIni("W"));
    const QList<QByteArray> lines = readFile(prefsDir() + "vostkd.ini").split('\n');
    EXPECT_EQ(lines[13], "Bass Lead");
    EXPECT_EQ(lines[43], "/a  b");
    EXPECT_EQ(lines.size(), 53);
}

TEST_F(SettingsTest, MidiFlagReadRules)
{
    struct Case {
        const char *line6, *line7, *line8;
        bool clockBefore, clock, update, sysex;
    } cases[] = {
        {"on", "", "on", false, true, true, true},
        {"ON", "off", "On", false, true, false, true},
        {"off", "whatever", "yes", true, true, true, false},  // "off" leaves MI_ClockOn as it was
        {"", "OFF", "", false, false, false, false},
    };
    for (const Case &c : cases) {
        QStringList l{"1", "2", "3", "In Port", "Kbd Port", "Out Port", c.line6, c.line7, c.line8};
        writeFile(prefsDir() + "brskdv.ini", mainFile(l));
        Midi_Module::MI_ClockOn = c.clockBefore;
        Midi_Module::VF_Update = true;
        ReadWriteMidi("R");
        EXPECT_EQ(Midi_Module::MI_ClockOn, c.clock) << c.line6;
        EXPECT_EQ(Midi_Module::MI_Update, c.update) << c.line7;
        EXPECT_EQ(Midi_Module::VF_SysexOn, c.sysex) << c.line8;
        EXPECT_FALSE(Midi_Module::VF_Update);  // a 9-line file leaves the later flags false
    }
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 2);
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Kbd Port");
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Out Port");
}

TEST_F(SettingsTest, MidiFileWritesOutputNumberOnLine1AndLabelOnLine5)
{
    Midi_Module::MIDI_IN_NUMBER = 4;
    Midi_Module::MIDI_OUT_NUMBER = 5;
    Midi_Module::MIDI_KBD_NUMBER = -1;
    Midi_Module::MIDI_IN_STRING = "In";
    Midi_Module::MIDI_KBD_STRING = "Kbd";
    Midi_Module::MIDI_OUT_STRING = "Out";
    Midi_Module::MI_Update = true;
    Midi_Module::VF_Update = true;
    ASSERT_TRUE(ReadWriteMidi("W"));
    const QByteArray expected = "4\n5\n-1\nIn\nKbd\nOut\noff\non\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\non\n";
    EXPECT_EQ(readFile(prefsDir() + "brskdv.ini"), expected);
    Midi_Module::reset();
    ReadWriteMidi("R");
    ASSERT_TRUE(ReadWriteMidi("W"));
    EXPECT_EQ(readFile(prefsDir() + "brskdv.ini"), expected);
}

TEST_F(SettingsTest, FailedWriteLeavesOldFileAndReportsIt)
{
    writeFile(prefsDir() + "vostkd.ini", "old\n");
    // A folder where the temporary file would go makes the write fail: use a prefs
    // folder that is a file.
    const QString bogus = prefsDir() + "notafolder";
    writeFile(bogus, "x");
    qputenv("KD_PREFS_DIR", bogus.toLocal8Bit());
    EXPECT_FALSE(ReadWriteIni("W"));
    EXPECT_FALSE(ReadWriteMidi("W"));
    qputenv("KD_PREFS_DIR", prefsDir().toLocal8Bit());
    EXPECT_EQ(readFile(prefsDir() + "vostkd.ini"), "old\n");
    EXPECT_FALSE(Write_TextFile(7, {"x"}));
}

// A FIFO, a folder or a device at a settings file reads as missing, without blocking, and
// is never written through. Run in a child process with a time limit: a blocking open()
// would hang the test run.
TEST_F(SettingsTest, OnlyRegularFilesAreReadOrWritten)
{
    const QString ini = prefsDir() + "vostkd.ini";
    const QString midi = prefsDir() + "brskdv.ini";
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    QDir().mkpath(midi);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        A_____A::KDModel = 2;
        const bool readMain = ReadWriteIni("R") && A_____A::KDModel == 2;
        const bool readMidi = ReadWriteMidi("R");
        const bool refused = !ReadWriteIni("W") && !ReadWriteMidi("W");
        ::_exit(readMain && readMidi && refused ? 0 : 1);
    }
    int status = -1;
    for (int waited = 0; waited < 100 && ::waitpid(child, &status, WNOHANG) == 0; ++waited)
        ::usleep(50 * 1000);
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "reading the settings blocked";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(QFileInfo(ini).isFile());
    EXPECT_TRUE(QFileInfo(midi).isDir());
}
