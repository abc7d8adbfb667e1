// A session that ends while the start-up waits for the edition question: the saving steps
// leave every file whose data the run has not read or made as it was, byte for byte, and the
// start-up goes no further. In process (the saving steps run from inside the question, as the
// session's end runs them), and with the editor as a child process ended by each signal and by
// the session manager's commit-data request.

#include "app/App.h"
#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "core/SelectKD.h"
#include "library/StartupFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace {
constexpr int WaitMs = 20000;

// What is at a path, without opening anything that is not a regular file.
QByteArray stateOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return "missing";
    if (info.isDir())
        return "folder";
    if (!info.isFile())
        return "not a regular file";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? "file: " + f.readAll() : "unreadable";
}

// The MIDI settings of a user who chose ports: the names and flags a rewrite from the
// defaults would lose.
QByteArray midiSettings()
{
    QByteArray lines = "0\n1\n2\nSynth In\nKeys\nSynth Out\n";
    for (int i = 0; i < 18; ++i)
        lines += i % 3 ? "off\n" : "on\n";
    return lines;
}
} // namespace

class QuestionOpenTest : public ProgramStartTest {
protected:
    QString ini() const { return prefsDir() + "vostkd.ini"; }
    QString midi() const { return prefsDir() + "brskdv.ini"; }
    QString folder() const { return prefsDir() + "Kestle Dorran Editor/"; }
    QString bank() const { return folder() + "vostkd.dat"; }
    QString collection() const { return folder() + "rtq7mirranebanks.dat"; }

    // What brings the question at the next start.
    enum class Ini { Missing, CutShort, Folder, Fifo, Edition7, EditionMinus1 };
    // The working bank beside it.
    enum class Bank { Whole, Damaged, Missing };

    void prepare(Ini settings, Bank working, bool withCollection)
    {
        QDir(prefsDir()).removeRecursively();
        QDir().mkpath(folder());
        switch (settings) {
        case Ini::Missing: break;
        case Ini::CutShort: writeFile(ini(), "\n\n0\n0\n0\n100\n"); break;
        case Ini::Folder: QDir().mkpath(ini()); break;
        case Ini::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(ini()).constData(), 0600), 0); break;
        case Ini::Edition7: writeFile(ini(), QByteArray(49, '\n') + "7\n"); break;
        case Ini::EditionMinus1: writeFile(ini(), QByteArray(49, '\n') + "-1\n"); break;
        }
        writeFile(midi(), midiSettings());
        if (working == Bank::Whole)
            writeFile(bank(), QByteArray(18200, '\x11'));
        else if (working == Bank::Damaged)
            writeFile(bank(), QByteArray(10000, '\x11'));
        if (withCollection)
            writeFile(collection(), "a collection of the user's");
    }
    QList<QByteArray> snapshot() const
    {
        return {stateOf(ini()), stateOf(midi()), stateOf(bank()), stateOf(collection())};
    }
};

// The saving steps run while the question is open, as a session's end runs them: nothing the
// run has not read or made is written, and the start-up stops after the question.
TEST_F(QuestionOpenTest, SavingStepsDuringTheQuestionLeaveUnreadFilesAsTheyWere)
{
    const struct {
        const char *name;
        Ini settings;
        Bank working;
        bool collection;
    } cases[] = {
        {"first start", Ini::Missing, Bank::Whole, true},
        {"settings cut short", Ini::CutShort, Bank::Damaged, false},
        {"settings a folder", Ini::Folder, Bank::Missing, true},
        {"settings a FIFO", Ini::Fifo, Bank::Whole, false},
        {"edition 7", Ini::Edition7, Bank::Damaged, true},
        {"edition -1, nothing else yet", Ini::EditionMinus1, Bank::Missing, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.settings, c.working, c.collection);
        const QList<QByteArray> before = snapshot();
        int asked = 0;
        QStringList failed{"not run"};
        SelectKD::modalRunner() = [&](SelectKD *w) {
            ++asked;
            failed = Migration_Module::SaveAll();
            delete w;
        };
        start();
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(failed.isEmpty()) << failed.join(", ").toStdString();
        const QList<QByteArray> after = snapshot();
        const char *const names[] = {"vostkd.ini", "brskdv.ini", "vostkd.dat", "rtq7mirranebanks.dat"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after[i], before[i]) << names[i];
        EXPECT_EQ(App::stepsRun().last(), "SelectKD") << "the start-up went on after the session's end";
    }
}

// The editor as a child process with the edition question open, ended by each signal and by
// the session manager: it ends at once, and brskdv.ini, the working bank and the collection
// file are byte-identical afterwards.
TEST_F(QuestionOpenTest, EachSessionEndDuringTheQuestionKeepsTheFiles)
{
    const struct {
        const char *name;
        int signal;   // 0: the session manager's commit-data request
        Ini settings;
    } cases[] = {
        {"SIGTERM", SIGTERM, Ini::Missing},
        {"SIGINT", SIGINT, Ini::Edition7},
        {"SIGHUP", SIGHUP, Ini::Folder},
        {"commit data", 0, Ini::CutShort},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.settings, Bank::Damaged, true);
        const QList<QByteArray> before = snapshot();

        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{QStringLiteral("question")};
        if (!c.signal)
            args << QStringLiteral("commit");
        p.start(QStringLiteral(KD_SESSION_CHILD), args);
        ASSERT_TRUE(p.waitForStarted(WaitMs));
        QByteArray seen;
        while (!seen.contains("question open\n") && p.waitForReadyRead(WaitMs))
            seen += p.readAllStandardOutput();
        ASSERT_TRUE(seen.contains("question open\n")) << "the child wrote:\n" << seen.constData();
        if (c.signal)
            ::kill(pid_t(p.processId()), c.signal);
        const bool ended = p.waitForFinished(WaitMs);
        if (!ended) {
            p.kill();
            p.waitForFinished(WaitMs);
        }
        seen += p.readAllStandardOutput();
        ASSERT_TRUE(ended) << "the child did not end; it wrote:\n" << seen.constData();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << seen.constData();

        const QList<QByteArray> after = snapshot();
        EXPECT_EQ(after[0], before[0]) << "vostkd.ini";
        EXPECT_EQ(after[1], before[1]) << "brskdv.ini";
        EXPECT_EQ(after[2], before[2]) << "vostkd.dat";
        EXPECT_EQ(after[3], before[3]) << "rtq7mirranebanks.dat";
    }
}
