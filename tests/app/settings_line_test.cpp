// An oversized line in a settings file, the editor started as a child process: with a line of
// 20,000,000 characters at any text position of vostkd.ini or brskdv.ini the start-up still
// reaches the main window, the program ends within 2 seconds of SIGTERM, and the session's
// save writes the line cut, every other line where it was.

#include "core/Settings.h"
#include "core/TextBound.h"
#include "support/ChildLines.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using namespace Additions_Module;

namespace {
constexpr qsizetype Oversized = 20'000'000;
// Reaching the main window, generous for a loaded machine (a normal start takes well under
// a second).
constexpr int StartMs = 60000;
// From SIGTERM to the end of the process, as the program promises.
constexpr qint64 EndMs = 2000;

QByteArray joined(const QList<QByteArray> &lines)
{
    QByteArray b;
    for (const QByteArray &l : lines)
        b += l + '\n';
    return b;
}

// Settings as a user's editor leaves them: an edition chosen, so nothing asks at start.
QList<QByteArray> mainLines(const QByteArray &dir)
{
    QList<QByteArray> l{"", "", "0", "0", "0", "100", "50", "50", "0", "1"};
    for (int n = 0; n < 32; ++n)
        l << "Category " + QByteArray::number(n);
    l << "0" << dir + "/cubase.txt" << dir + "/cake.ins" << dir + "/library.kdl" << "" << "0" << "" << "2" << "0" << "0";
    return l;
}

QList<QByteArray> midiLines()
{
    QList<QByteArray> l{"-1", "-1", "-1", "In Port", "Keyboard Port", "Out Port"};
    for (int i = 6; i < MidiSettingsLines; ++i)
        l << "off";
    return l;
}

struct Position {
    int channel;
    int line;
};

// Every line read as text: the carried lines 0 and 48, the 32 category names and the three
// file names of vostkd.ini; the three port names of brskdv.ini.
QList<Position> textPositions()
{
    QList<Position> p{{MainSettingsChannel, 0}, {MainSettingsChannel, 48}};
    for (int line = 10; line < 42; ++line)
        p << Position{MainSettingsChannel, line};
    for (int line = 43; line <= 45; ++line)
        p << Position{MainSettingsChannel, line};
    for (int line = 3; line <= 5; ++line)
        p << Position{MidiSettingsChannel, line};
    return p;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(OversizedSettingsLine, StartsToTheMainWindowAndEndsPromptlyOnSigterm)
{
    for (const Position &at : textPositions()) {
        const bool main = at.channel == MainSettingsChannel;
        SCOPED_TRACE(QStringLiteral("%1 line %2").arg(main ? "vostkd.ini" : "brskdv.ini").arg(at.line).toStdString());
        QTemporaryDir prefs;
        ASSERT_TRUE(prefs.isValid());
        const QByteArray dir = prefs.path().toUtf8();
        QList<QByteArray> mainFile = mainLines(dir), midiFile = midiLines();
        QList<QByteArray> &lines = main ? mainFile : midiFile;
        const QByteArray expectedStart = QByteArray::number(at.line % 10) + "long";
        lines[at.line] = expectedStart + QByteArray(Oversized - expectedStart.size(), 'x');
        const QString mainPath = prefs.filePath(QStringLiteral("vostkd.ini"));
        const QString midiPath = prefs.filePath(QStringLiteral("brskdv.ini"));
        {
            QFile m(mainPath), d(midiPath);
            ASSERT_TRUE(m.open(QIODevice::WriteOnly) && m.write(joined(mainFile)) > 0);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly) && d.write(joined(midiFile)) > 0);
        }

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KD_PREFS_DIR"), prefs.path() + QLatin1Char('/'));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(KD_SESSION_CHILD), {QStringLiteral("window")});
        QByteArray seen;
        const bool shown = p.waitForStarted(StartMs) && waitForLine(p, "shown", &seen, StartMs);
        if (!shown) {
            p.kill();
            p.waitForFinished(StartMs);
        }
        ASSERT_TRUE(shown) << "no main window; the child wrote:\n" << seen.constData();

        QElapsedTimer sinceTerm;
        sinceTerm.start();
        ::kill(pid_t(p.processId()), SIGTERM);
        const bool ended = p.waitForFinished(StartMs);
        const qint64 endMs = sinceTerm.elapsed();
        if (!ended) {
            p.kill();
            p.waitForFinished(StartMs);
        }
        ASSERT_TRUE(ended) << "the child did not end after SIGTERM";
        EXPECT_LE(endMs, EndMs) << "from SIGTERM to the end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);

        // The session's save wrote the cut line in its place and the lines after it as read.
        const QList<QByteArray> saved = readAll(main ? mainPath : midiPath).split('\n');
        ASSERT_EQ(saved.size(), (main ? MainSettingsLines : MidiSettingsLines) + 1);
        const qsizetype bound = main && at.line >= 10 && at.line < 42 ? KdTextBound::NameBytes : KdTextBound::LineBytes;
        EXPECT_EQ(saved[at.line], lines[at.line].left(bound));
        for (int i = at.line + 1; i < saved.size() - 1; ++i)
            if (!main || i == 48 || (i >= 10 && i < 42) || (i >= 43 && i <= 45))
                EXPECT_EQ(saved[i], lines[i]) << "line " << i;
    }
}
