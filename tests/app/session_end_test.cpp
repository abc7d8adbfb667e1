// The editor as a child process: a session's end keeps the working bank's edits, a kill in
// the middle of a save leaves a whole file and nothing the next start does not clear, and a
// FIFO at a settings file does not stop the start-up. Every wait is bounded.

#include "core/AtomicFile.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "library/BankFormat.h"
#include "protocol/Vost_Prog.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {
constexpr int StartMs = 20000;

// The children and this process share one preferences folder of this run's own, so a run
// never touches the user's files or another test run's.
class PrivatePrefs : public ::testing::Environment {
public:
    void SetUp() override { qputenv("KD_PREFS_DIR", dir_.path().toLocal8Bit()); }

private:
    QTemporaryDir dir_;
};
const auto *const privatePrefs = ::testing::AddGlobalTestEnvironment(new PrivatePrefs);

// Starts the child in mode and waits for a line starting with waitFor; false when it did not come.
bool startChild(QProcess &p, const QString &mode, const QString &waitFor)
{
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(KD_SESSION_CHILD), {mode});
    if (!p.waitForStarted(StartMs))
        return false;
    QByteArray seen;
    while (p.state() == QProcess::Running || p.bytesAvailable()) {
        while (p.canReadLine()) {
            const QByteArray line = p.readLine();
            seen += line;
            if (line.startsWith(waitFor.toUtf8()))
                return true;
        }
        if (!p.waitForReadyRead(StartMs))
            break;
    }
    ADD_FAILURE() << "no \"" << qPrintable(waitFor) << "\" from the child; it wrote:\n" << seen.constData();
    return false;
}

void stop(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(StartMs);
    }
}

// Runs the whole start-up and the settings save; the child's output, or empty when it hung.
QString runStart()
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(KD_SESSION_CHILD), {QStringLiteral("start")});
    if (!p.waitForFinished(StartMs)) {
        stop(p);
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readAll(const QString &path) { return AtomicFile::read(path).value_or(QByteArray()); }
} // namespace

TEST(SessionEndChild, EachEndingSignalSavesTheEditedWorkingBank)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        const QString bank = Additions_Module::Path_EditorData();
        QFile::remove(bank);
        QProcess p;
        ASSERT_TRUE(startChild(p, QStringLiteral("edit"), QStringLiteral("ready")));
        ::kill(pid_t(p.processId()), sig);
        const bool ended = p.waitForFinished(StartMs);
        stop(p);
        ASSERT_TRUE(ended) << "the child did not end after the signal";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);

        const BankFormat::WorkingBankParse saved = BankFormat::parseWorkingBank(readAll(bank));
        ASSERT_TRUE(saved.error.isEmpty()) << qPrintable(saved.error);
        Vost_Prog slot;
        slot.Data = *saved.presets[7];
        EXPECT_EQ(slot.name().trimmed(), QStringLiteral("EDITED"));
        EXPECT_TRUE(AtomicFile::leftoversOf(bank).isEmpty());
    }
}

// SIGKILL at varied moments while a 4 MB working bank is saved over and over: the file on
// disk is always one whole generation, and the next start leaves no temporary file. Where
// the system has unnamed temporary files a kill seldom leaves one, so each round also
// plants what a kill leaves elsewhere: a partial file under the writer's temporary name.
// A file of the user's beside it stays.
TEST(SessionEndChild, KillDuringSavesLeavesAWholeFileAndNoLeftovers)
{
    const QString bank = Additions_Module::Path_EditorData();
    const qsizetype size = 4 * 1024 * 1024;
    const QString users = bank + QStringLiteral(".backup");
    ASSERT_TRUE(AtomicFile::write(users, "mine"));
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        QProcess p;
        ASSERT_TRUE(startChild(p, QStringLiteral("saveloop"), QStringLiteral("saving")));
        QThread::usleep(static_cast<unsigned long>(1000 + round * 7919 % 60000));
        p.kill();
        ASSERT_TRUE(p.waitForFinished(StartMs));

        const auto whole = [&] {
            const QByteArray bytes = readAll(bank);
            return bytes.size() == size && bytes.count(bytes.at(0)) == size;
        };
        EXPECT_TRUE(whole()) << "torn after the kill";
        QFile partial(bank + QStringLiteral(".qWeRtY"));
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write(QByteArray(size / 3, 'z'));
        partial.close();
        ASSERT_FALSE(runStart().isEmpty()) << "the restart hung";
        EXPECT_TRUE(AtomicFile::leftoversOf(bank).isEmpty());
        EXPECT_TRUE(whole()) << "changed by the restart";
    }
    EXPECT_EQ(readAll(users), "mine");
}

// A FIFO at both settings files: the start-up reads them as missing (the edition question
// comes, as at a first start), does not block, and does not write through them.
TEST(SessionEndChild, FifoSettingsFilesStartWithDefaults)
{
    const QString ini = Additions_Module::settingsFilePath(Additions_Module::MainSettingsChannel);
    const QString midi = Additions_Module::settingsFilePath(Additions_Module::MidiSettingsChannel);
    for (const QString &path : {ini, midi}) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(midi).constData(), 0600), 0);

    const QString out = runStart();
    ASSERT_FALSE(out.isEmpty()) << "the start-up hung on a FIFO";
    EXPECT_TRUE(out.contains(QStringLiteral("started model=1"))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("settings saved=0"))) << qPrintable(out);
    EXPECT_FALSE(QFileInfo(ini).isFile());
    EXPECT_FALSE(QFileInfo(midi).isFile());
}
