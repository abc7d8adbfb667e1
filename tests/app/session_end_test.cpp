// The editor as a child process: a session's end keeps the working bank's edits, a kill in
// the middle of a save leaves a whole file and nothing the next start does not clear, and a
// FIFO at a settings file does not stop the start-up. Every wait is bounded.

#include "core/AtomicFile.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "library/BankFormat.h"
#include "protocol/Vost_Prog.h"
#include "support/ByteNames.h"
#include "support/ChildLines.h"
#include "support/FolderEntries.h"
#include "support/RemoveTree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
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

// Starts the child in mode (with the further arguments more) and waits for a line starting
// with waitFor; false when it did not come. What the child wrote until then goes to seenOut.
bool startChild(QProcess &p, const QString &mode, const QString &waitFor, const QStringList &more = {},
                QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel, QByteArray *seenOut = nullptr)
{
    p.setProcessChannelMode(channels);
    p.start(QStringLiteral(KD_SESSION_CHILD), QStringList{mode} + more);
    if (!p.waitForStarted(StartMs))
        return false;
    QByteArray seen;
    const bool came = waitForLine(p, waitFor.toUtf8(), &seen, StartMs);
    if (seenOut)
        *seenOut = seen;
    if (came)
        return true;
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

QByteArray readAll(const QString &path) { return AtomicFile::read(path, 64 * 1024 * 1024).value_or(QByteArray()); }

// Ends the child's session with sig and waits for it to end; false (a failure) when it did not.
bool endWith(QProcess &p, int sig)
{
    ::kill(pid_t(p.processId()), sig);
    const bool ended = p.waitForFinished(StartMs);
    stop(p);
    if (!ended)
        ADD_FAILURE() << "the child did not end after the signal";
    return ended;
}

// Runs an edit session and ends it with SIGTERM: what the start-up showed, or nullopt (a
// failure) when the child did not get ready or did not end.
std::optional<QString> editSessionEnded()
{
    QProcess p;
    QByteArray shown;
    if (!startChild(p, QStringLiteral("edit"), QStringLiteral("ready"), {}, QProcess::ForwardedErrorChannel, &shown)
        || !endWith(p, SIGTERM))
        return std::nullopt;
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(shown);
}

// The name the working bank saved at path holds in slot 7 ("edit" renames it), or why the
// file does not read whole.
QString savedSlot7(const QString &path)
{
    const BankFormat::WorkingBankParse saved = BankFormat::parseWorkingBank(readAll(path));
    if (!saved.error.isEmpty())
        return QStringLiteral("unreadable: ") + saved.error;
    Vost_Prog slot;
    slot.Data = *saved.presets[7];
    return slot.name().trimmed();
}

// Points the children's preferences folder at folder until the guard it gives goes.
auto preferencesIn(const QByteArray &folder)
{
    const QByteArray before = qgetenv("KD_PREFS_DIR");
    qputenv("KD_PREFS_DIR", folder);
    return qScopeGuard([before] { qputenv("KD_PREFS_DIR", before); });
}

// A hash of the whole file at path, read a piece at a time (files larger than any read).
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
}
} // namespace

TEST(SessionEndChild, EachEndingSignalSavesTheEditedWorkingBank)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        const QString bank = Additions_Module::Path_EditorData();
        QFile::remove(bank);
        QProcess p;
        ASSERT_TRUE(startChild(p, QStringLiteral("edit"), QStringLiteral("ready")));
        ASSERT_TRUE(endWith(p, sig));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(savedSlot7(bank), QStringLiteral("EDITED"));
        EXPECT_TRUE(AtomicFile::leftoversOf(bank).isEmpty());
    }
}

// A save that fails at a session's end has no window left to tell: the terminal is told,
// a line for each file.
TEST(SessionEndChild, ASaveThatFailsAtTheSessionsEndIsNamedOnStderr)
{
    const QString bank = Additions_Module::Path_EditorData();
    QFile::remove(bank);
    QProcess p;
    ASSERT_TRUE(startChild(p, QStringLiteral("edit"), QStringLiteral("ready"), {}, QProcess::SeparateChannels));
    // A folder where the working bank belongs: its save fails.
    QFile::remove(bank);
    ASSERT_TRUE(QDir().mkpath(bank));
    const bool ended = endWith(p, SIGTERM);
    QDir(bank).removeRecursively();
    ASSERT_TRUE(ended);
    EXPECT_EQ(p.exitCode(), 0);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Kestle Dorran Editor: could not save vostkd.dat at the session's end.\n")))
        << qPrintable(err);
    EXPECT_FALSE(err.contains(QStringLiteral("could not save vostkd.ini"))) << qPrintable(err);
}

// A second copy of the program starting while the first one saves leaves the first one's
// temporary files alone: every save of the first succeeds.
TEST(SessionEndChild, StartUpsOfASecondCopyNeverBreakTheFirstOnesSaves)
{
    const QString bank = Additions_Module::Path_EditorData();
    QProcess saver;
    ASSERT_TRUE(startChild(saver, QStringLiteral("saveloop"), QStringLiteral("saving"), {bank}));
    for (int start = 0; start < 12; ++start)
        ASSERT_FALSE(runStart().isEmpty()) << "a start-up hung";
    const bool saving = saver.state() == QProcess::Running;
    stop(saver);
    EXPECT_TRUE(saving) << "the saver stopped during the start-ups";
    const QString out = QString::fromUtf8(saver.readAllStandardOutput());
    EXPECT_FALSE(out.contains(QStringLiteral("failed"))) << qPrintable(out);
    ASSERT_FALSE(runStart().isEmpty());   // the saver's last write was cut short: its file goes
    EXPECT_TRUE(AtomicFile::leftoversOf(bank).isEmpty());
}

// SIGKILL at varied moments while each file the program writes in its own folders is saved
// over and over (4 MB each): the file on disk is always one whole generation, and after the
// next start nothing but the program's files and the user's is left in those folders. The
// writer makes no unnamed temporary files, so each round also plants what a kill leaves
// where a write is cut short: a partial file under the writer's temporary name. Files of
// the user's beside them stay.
TEST(SessionEndChild, KillDuringSavesLeavesAWholeFileAndNoLeftovers)
{
    const qsizetype size = 4 * 1024 * 1024;
    const QString prefs = NewRejModule::app_Pref_Path();
    const QString folder = Additions_Module::Path_Pref_Folder();
    const QString bank = Additions_Module::Path_EditorData();
    const QString collection = folder + QStringLiteral("rtq7mirranebanks.dat");
    const QStringList saved{Additions_Module::settingsFilePath(Additions_Module::MainSettingsChannel),
                            Additions_Module::settingsFilePath(Additions_Module::MidiSettingsChannel), bank, collection,
                            collection + QStringLiteral(".damaged")};
    const QStringList users{bank + QStringLiteral(".backup"), bank + QStringLiteral(".ABCDEF")};
    for (const QString &f : users)
        ASSERT_TRUE(AtomicFile::write(f, "mine"));
    // What may stand in the two folders after a start: the program's files, the copies of
    // damaged ones the start-up keeps, and the user's.
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        QStringLiteral("vostkd\\.ini|brskdv\\.ini|Kestle Dorran Editor|vostkd\\.dat|rtq7mirranebanks\\.dat"
                       "|(vostkd|rtq7mirranebanks)\\.dat\\.damaged(\\.[0-9]+)?|vostkd\\.dat\\.(backup|ABCDEF)")));
    const auto unexpected = [&] {
        QStringList out;
        for (const QString &dir : {prefs, folder})
            for (const QString &name : folderEntries(dir))
                if (!expected.match(name).hasMatch())
                    out << dir + name;
        return out;
    };
    const auto generation = [](char letter) { return (QByteArray(63, letter) + '\n').repeated(size / 64); };

    for (const QString &path : saved) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1, round %2").arg(path).arg(round)));
            QProcess p;
            ASSERT_TRUE(startChild(p, QStringLiteral("saveloop"), QStringLiteral("saving"), {path}));
            QThread::usleep(static_cast<unsigned long>(1000 + (round + 3 * saved.indexOf(path)) * 7919 % 60000));
            p.kill();
            ASSERT_TRUE(p.waitForFinished(StartMs));

            const QByteArray bytes = readAll(path);
            EXPECT_TRUE(!bytes.isEmpty() && bytes == generation(bytes.at(0))) << "torn after the kill";
            QFile partial(path + QStringLiteral("~kdsave.zz-") + QString::number(round));
            ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
            partial.write(QByteArray(size / 3, 'z'));
            partial.close();
            ASSERT_FALSE(runStart().isEmpty()) << "the restart hung";
            const QStringList left = unexpected();
            EXPECT_EQ(left.size(), 0) << qPrintable(left.join(QLatin1Char('\n')));
            // The copies of damaged files are not the test's concern: gone before the next round.
            for (const QString &name : QDir(folder).entryList({QStringLiteral("*.damaged*")}, QDir::Files))
                QFile::remove(folder + name);
        }
    }
    for (const QString &f : users)
        EXPECT_EQ(readAll(f), "mine") << qPrintable(f);
}

// The working bank and the collection file are links into another folder (dotfiles, a synced
// folder), each to a file too large for its kind. The start-up keeps the file each link leads
// to, under the ".damaged" name beside it, and names it; the session's end saves through the
// links, which stay links, and the kept files still hold every old byte.
TEST(SessionEndChild, DamagedFilesBehindLinksKeepTheirBytes)
{
    const QString bank = Additions_Module::Path_EditorData();
    const QString collection = Additions_Module::Path_Pref_Folder() + QStringLiteral("rtq7mirranebanks.dat");
    QDir().mkpath(Additions_Module::Path_Pref_Folder());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString bankTarget = elsewhere.path() + QStringLiteral("/bank.dat");
    const QString collectionTarget = elsewhere.path() + QStringLiteral("/banks.dat");

    QByteArray oldBank(20000, Qt::Uninitialized);
    for (qsizetype i = 0; i < oldBank.size(); ++i)
        oldBank[i] = char(i * 7 % 251);
    {
        QFile f(bankTarget);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(oldBank) == oldBank.size());
        QFile c(collectionTarget);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        for (int mib = 0; mib < 70; ++mib)
            ASSERT_EQ(c.write(QByteArray(1024 * 1024, char('A' + mib % 26))), 1024 * 1024);
    }
    const QByteArray oldCollection = hashOf(collectionTarget);
    for (const QString &path : {bank, collection}) {
        QFile::remove(path);
        for (const QString &copy : QDir(Additions_Module::Path_Pref_Folder()).entryList({QStringLiteral("*.damaged*")}))
            QFile::remove(Additions_Module::Path_Pref_Folder() + copy);
    }
    const auto unlink = qScopeGuard([&] {
        QFile::remove(bank);
        QFile::remove(collection);
    });
    ASSERT_TRUE(QFile::link(bankTarget, bank));
    ASSERT_TRUE(QFile::link(collectionTarget, collection));

    const std::optional<QString> shown = editSessionEnded();
    ASSERT_TRUE(shown);
    EXPECT_EQ(QFileInfo(bank).symLinkTarget(), bankTarget);
    EXPECT_EQ(QFileInfo(collection).symLinkTarget(), collectionTarget);

    const QString keptBank = bankTarget + QStringLiteral(".damaged");
    const QString keptCollection = collectionTarget + QStringLiteral(".damaged");
    const QString &out = *shown;
    EXPECT_TRUE(out.contains(QStringLiteral("The damaged file was kept as:\n") + keptBank + QLatin1Char('\n'))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("The damaged file was kept as:\n") + keptCollection + QLatin1Char('\n'))) << qPrintable(out);
    for (const QString &kept : {keptBank, keptCollection})
        EXPECT_TRUE(QFileInfo(kept).isFile() && !QFileInfo(kept).isSymLink()) << qPrintable(kept);
    EXPECT_EQ(readAll(keptBank), oldBank);
    EXPECT_EQ(hashOf(keptCollection), oldCollection);

    EXPECT_EQ(savedSlot7(bank), QStringLiteral("EDITED"));
    EXPECT_EQ(QFileInfo(bankTarget).size(), 18200);
    EXPECT_LT(QFileInfo(collectionTarget).size(), 64 * 1024 * 1024);
    EXPECT_EQ(folderEntries(elsewhere.path()).join(" | ").toStdString(),
              "bank.dat | bank.dat.damaged | banks.dat | banks.dat.damaged");
}

// The preferences folder is a link (a configuration folder moved to another disk and linked
// back), and in it the working bank is a relative link that climbs out of it. The system
// climbs from the real folder: the start-up reads the damaged bank there and keeps it beside
// it, and the session's end saves there, through the link, which stays a link. Nothing
// appears where the path's text would lead, though a folder stands there.
TEST(SessionEndChild, ARelativeLinkOutOfALinkedFolderIsSavedWhereItIsRead)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QString root = top.path() + QLatin1Char('/');
    const QString program = QStringLiteral("Kestle Dorran Editor");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("real/deep/cfg/") + program)
                && QDir().mkpath(root + QStringLiteral("real/deep/data")) && QDir().mkpath(root + QStringLiteral("pd/data")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("real/deep/cfg"), root + QStringLiteral("pd/cfg")));
    const QString link = root + QStringLiteral("pd/cfg/") + program + QStringLiteral("/vostkd.dat");
    ASSERT_TRUE(QFile::link(QStringLiteral("../../data/vostkd.dat"), link));
    const QString real = QFileInfo(root + QStringLiteral("real/deep/data")).canonicalFilePath() + QStringLiteral("/vostkd.dat");

    QByteArray oldBank(20000, Qt::Uninitialized);
    for (qsizetype i = 0; i < oldBank.size(); ++i)
        oldBank[i] = char(i * 11 % 253);
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(oldBank) == oldBank.size());
    }

    const auto restore = preferencesIn(QFile::encodeName(root + QStringLiteral("pd/cfg")));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "a damaged bank" : "the saved bank");
        const std::optional<QString> shown = editSessionEnded();
        ASSERT_TRUE(shown);
        const QString &out = *shown;
        EXPECT_EQ(out.contains(QStringLiteral("The damaged file was kept as:\n") + real + QStringLiteral(".damaged\n")), run == 0)
            << qPrintable(out);
        EXPECT_EQ(readAll(real + QStringLiteral(".damaged")), oldBank);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(savedSlot7(real), QStringLiteral("EDITED"));
        EXPECT_EQ(QFileInfo(real).size(), 18200);
        EXPECT_EQ(folderEntries(root + QStringLiteral("pd/data")).join(" | ").toStdString(), "");
        EXPECT_EQ(folderEntries(root + QStringLiteral("real/deep/data")).join(" | ").toStdString(),
                  "vostkd.dat | vostkd.dat.damaged");
    }
}

// The working bank and the collection file are each the first of a chain of 41 links to the
// user's file, one more than the system follows. The start-up cannot open them and says so
// with the system's reason, taking them neither for a first start nor for damaged files; the
// session's end writes over neither: the links stay links and the files at the chains' ends
// keep every byte.
TEST(SessionEndChild, FilesBehindMoreLinksThanTheSystemFollowsAreNotWritten)
{
    const QString folder = Additions_Module::Path_Pref_Folder();
    const QString bank = Additions_Module::Path_EditorData();
    const QString collection = folder + QStringLiteral("rtq7mirranebanks.dat");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString ends = elsewhere.path() + QLatin1Char('/');
    const auto unlink = qScopeGuard([&] {
        QFile::remove(bank);
        QFile::remove(collection);
    });
    const QByteArray kept = QByteArray("MINEKEEP").repeated(2275);
    for (const QString &path : {bank, collection}) {
        const QString name = QFileInfo(path).fileName();
        QFile f(ends + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(kept) == kept.size());
        QFile::remove(path);
        for (int i = 1; i <= 41; ++i)
            ASSERT_TRUE(QFile::link(i < 41 ? ends + name + QStringLiteral(".%1").arg(i + 1) : ends + name,
                                    i == 1 ? path : ends + name + QStringLiteral(".%1").arg(i)));
    }

    const std::optional<QString> shown = editSessionEnded();
    ASSERT_TRUE(shown);
    const QString &out = *shown;
    EXPECT_TRUE(out.contains(QStringLiteral("The saved user bank could not be opened: Too many levels of symbolic links.\n")))
        << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("The saved bank collection could not be opened: Too many levels of symbolic links.\n")))
        << qPrintable(out);
    for (const QString &path : {bank, collection})
        EXPECT_TRUE(out.contains(QStringLiteral("will not be written over:\n") + path + QLatin1Char('\n'))) << qPrintable(out);
    EXPECT_FALSE(out.contains(QStringLiteral("damaged"))) << qPrintable(out);
    for (const QString &path : {bank, collection}) {
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << qPrintable(path);
        EXPECT_TRUE(readAll(ends + QFileInfo(path).fileName()) == kept) << qPrintable(path);
    }
    EXPECT_EQ(folderEntries(ends).size(), 82);
    EXPECT_TRUE(folderEntries(folder).filter(QStringLiteral(".damaged")).isEmpty());
}

// The preferences folder is a link to a folder whose name is not UTF-8 (a Latin-1 name from
// an older disk), though the path the program is given is plain. Everything opening the path
// reaches is saved there: the settings written at the first start and the four files at the
// session's end, with no notice and no failed save; nothing appears under another name.
TEST(SessionEndChild, APreferencesFolderBehindALinkToAnyNameIsSavedIn)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QByteArray root = QFile::encodeName(top.path()) + '/';
    const QByteArray real = root + "Donn\xe9" "es/config";
    ASSERT_EQ(::mkdir((root + "Donn\xe9" "es").constData(), 0700), 0);
    ASSERT_EQ(::mkdir(real.constData(), 0700), 0);
    ASSERT_TRUE(makeLink("Donn\xe9" "es/config", root + "cfg"));
    const auto removeAll = qScopeGuard([&] { removeTree(top.path()); });   // QTemporaryDir passes over the name
    const auto restore = preferencesIn(root + "cfg");
    QProcess p;
    QByteArray shown;
    ASSERT_TRUE(startChild(p, QStringLiteral("edit"), QStringLiteral("ready"), {}, QProcess::SeparateChannels, &shown));
    ASSERT_TRUE(endWith(p, SIGTERM));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(shown.contains("Could not write file")) << shown.constData();
    const QByteArray err = p.readAllStandardError();
    EXPECT_FALSE(err.contains("could not save")) << err.constData();

    const QString program = QStringLiteral("cfg/Kestle Dorran Editor/");
    EXPECT_EQ(savedSlot7(top.path() + QLatin1Char('/') + program + QStringLiteral("vostkd.dat")), QStringLiteral("EDITED"));
    for (const char *name : {"/vostkd.ini", "/brskdv.ini", "/Kestle Dorran Editor/vostkd.dat",
                             "/Kestle Dorran Editor/rtq7mirranebanks.dat"}) {
        struct stat st {};
        EXPECT_TRUE(::lstat((real + name).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) << name;
    }
    EXPECT_EQ(folderEntries(top.path() + QStringLiteral("/cfg")).join(" | ").toStdString(),
              "brskdv.ini | Kestle Dorran Editor | vostkd.ini");
    EXPECT_EQ(folderEntries(top.path() + QLatin1Char('/') + program).join(" | ").toStdString(),
              "rtq7mirranebanks.dat | vostkd.dat");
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
