// Where a save lands, under the rules the system applies to links: no more links than it
// follows in one look-up (a folder's links counted too) and no loop; no link another user
// planted in a sticky folder; no step that cannot be resolved; and, behind a ".." that
// follows a linked folder, the real folder. Names are reached by their bytes, whatever they
// hold. What the system would not follow is not written at all: the links stay links and the
// files they lead to keep their bytes.

#include "core/AtomicFile.h"
#include "core/DamagedFile.h"
#include "support/ByteNames.h"
#include "support/FileAccess.h"
#include "support/FolderEntries.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
class LinkRulesTest : public KdTestEnv {};

// A chain of n links in folder, "l0" to "l1" … to target; through, each link's text passes
// through the folder link "d" (to "."), which the system counts as well: two links a step.
QString chainOf(const QString &folder, int n, bool through, const QString &target)
{
    if (through)
        EXPECT_TRUE(makeLink(".", folder + "d"));
    for (int i = 0; i < n; ++i) {
        const QString next = i + 1 < n ? QStringLiteral("l%1").arg(i + 1) : target;
        EXPECT_TRUE(makeLink(QFile::encodeName((through ? "d/" : "") + next), folder + QStringLiteral("l%1").arg(i)));
    }
    return folder + "l0";
}

// Expects path to lead nowhere: nothing is written for it and no copy of it is kept.
void expectLeadsNowhere(const QString &path)
{
    EXPECT_TRUE(AtomicFile::finalPath(path).isEmpty());
    EXPECT_FALSE(AtomicFile::write(path, "new"));
    EXPECT_TRUE(KD_DataFiles::keepDamagedCopy(path, 100).isEmpty());
    EXPECT_TRUE(KD_DataFiles::copyPaths(path).isEmpty());
}
} // namespace

// 40 links are followed and 41 are not (Linux's limit); 20 links that each pass through a
// folder link are 40 to the system, 21 are 42. A loop is not followed either. What is not
// followed stays as it was: every link, and the file at the chain's end.
TEST_F(LinkRulesTest, NoMoreLinksThanTheSystemFollowsAndNoLoop)
{
    struct Case {
        int links;
        bool through;
        bool followed;
    };
    for (const Case c : {Case{40, false, true}, Case{41, false, false}, Case{20, true, true}, Case{21, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.links << (c.through ? " links through a folder link" : " links"));
        const QString dir = prefsDir() + QStringLiteral("chain%1%2/").arg(c.links).arg(c.through);
        ASSERT_TRUE(QDir().mkpath(dir));
        writeFile(dir + "bank.dat", "the user's bank");
        const QString path = chainOf(dir, c.links, c.through, "bank.dat");
        const qsizetype names = folderEntries(dir).size();
        if (c.followed) {
            EXPECT_TRUE(AtomicFile::occupied(path));
            EXPECT_TRUE(AtomicFile::write(path, "new"));
        } else {
            EXPECT_TRUE(AtomicFile::occupied(path));   // read as an unreadable file, not a first start
            expectLeadsNowhere(path);
        }
        EXPECT_EQ(readFile(dir + "bank.dat"), c.followed ? "new" : "the user's bank");
        for (int i = 0; i < c.links; ++i)
            EXPECT_TRUE(QFileInfo(dir + QStringLiteral("l%1").arg(i)).isSymLink()) << i;
        EXPECT_EQ(folderEntries(dir).size(), names);
    }

    const QString a = prefsDir() + "a", b = prefsDir() + "b";
    ASSERT_TRUE(makeLink("b", a) && makeLink("a", b));
    expectLeadsNowhere(a);
    EXPECT_TRUE(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
    EXPECT_EQ(folderEntries(prefsDir()).join(" | ").toStdString(), "a | b | chain201 | chain211 | chain400 | chain410");
}

// In a sticky folder every user may write in (such as /tmp), user 1001 makes "bank.dat" a
// link to a file of user 1000's, who then saves a bank as "bank.dat" there: the link is not
// followed and the file keeps its bytes. A link of the saver's own, or of the folder's owner,
// is followed.
TEST_F(LinkRulesTest, AnotherUsersLinkInAStickyFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may make links of other users";
    QTemporaryDir shared, home;
    ASSERT_TRUE(shared.isValid() && home.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), 1000, 1000), 0);
    const QString mine = home.path() + "/other.dat";
    writeFile(mine, "user 1000's");
    ASSERT_EQ(::chown(QFile::encodeName(mine).constData(), 1000, 1000), 0);
    const QString link = shared.path() + "/bank.dat";
    ASSERT_TRUE(makeLink(QFile::encodeName(mine), link));

    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 1001, 1001), 0);
    expectSavedAs(1000, 1000, {}, link, "saved", false);
    EXPECT_EQ(readFile(mine), "user 1000's");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(folderEntries(shared.path()).join(" | ").toStdString(), "bank.dat");

    for (uid_t owner : {1000u, 0u}) {
        SCOPED_TRACE(owner);
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, owner), 0);
        expectSavedAs(1000, 1000, {}, link, "saved by the link's owner " + QByteArray::number(owner));
        EXPECT_EQ(readFile(mine), "saved by the link's owner " + QByteArray::number(owner));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

// Names in bytes that are not UTF-8 (a Latin-1 folder or file from an older disk) on the way
// from a plain path: a folder link to such a folder, and links to such a file, there or not.
// A save lands in exactly the file opening the path reaches, clearing what an interrupted save
// left beside it; a damaged file there is kept beside it; no other name appears anywhere.
TEST_F(LinkRulesTest, ASaveReachesTheFileOpeningThePathReachesWhateverTheNamesHold)
{
    const QByteArray root = QFile::encodeName(prefsDir());
    const QByteArray folder = root + "Donn\xe9" "es";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    ASSERT_TRUE(makeLink("Donn\xe9" "es", prefsDir() + "cfg"));
    ASSERT_TRUE(writeBytes(folder + "/Donn\xe9" "es.dat", "old bank"));

    struct Case {
        const char *what;
        QString path;          // the caller's path, plain UTF-8
        QByteArray linkText;   // made as a link at path when given
        QByteArray lands;      // the name in folder the save must land in
        QByteArrayList names;  // folder's names afterwards
    };
    const Case cases[] = {
        {"a new file in a folder reached through a link", prefsDir() + "cfg/vostkd.dat", {}, "vostkd.dat",
         {"Donn\xe9" "es.dat", "vostkd.dat"}},
        {"a link to an existing file", prefsDir() + "bank.dat", "cfg/Donn\xe9" "es.dat", "Donn\xe9" "es.dat",
         {"Donn\xe9" "es.dat", "vostkd.dat"}},
        {"a link to a name not there yet", prefsDir() + "new.dat", "Donn\xe9" "es/Neu\xe9.dat", "Neu\xe9.dat",
         {"Donn\xe9" "es.dat", "Neu\xe9.dat", "vostkd.dat"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.linkText.isEmpty())
            ASSERT_TRUE(makeLink(c.linkText, c.path));
        const QByteArray leftover = folder + '/' + c.lands + "~kdsave.zz-1";
        ASSERT_TRUE(writeBytes(leftover, "left by an interrupted save"));

        EXPECT_EQ(AtomicFile::finalPath(c.path).native().toStdString(), (folder + '/' + c.lands).toStdString());
        ASSERT_TRUE(AtomicFile::write(c.path, "saved"));
        EXPECT_EQ(readBytes(folder + '/' + c.lands), "saved");
        EXPECT_EQ(readFile(c.path), "saved");
        EXPECT_EQ(QFileInfo(c.path).isSymLink(), !c.linkText.isEmpty());
        EXPECT_EQ(rawNames(folder), c.names);
    }
    EXPECT_EQ(folderEntries(prefsDir()).join(" | ").toStdString(), "bank.dat | cfg | new.dat");

    // The damaged file behind the link is kept beside it, under its own bytes and ".damaged".
    const QString kept = KD_DataFiles::keepDamagedCopy(prefsDir() + "bank.dat", 100);
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_EQ(readBytes(folder + "/Donn\xe9" "es.dat.damaged"), "saved");
    EXPECT_EQ(KD_DataFiles::copyPaths(prefsDir() + "bank.dat").first().native().toStdString(),
              (folder + "/Donn\xe9" "es.dat.damaged").toStdString());
}

// A link whose text, joined to the real folder holding it, is longer than a path may be:
// the system follows it, step by step, to a further link and the file behind it. The writer
// cannot name that step, so it writes nothing: the further link stays a link and the file at
// the chain's end keeps its bytes.
TEST_F(LinkRulesTest, AStepTooLongToNameIsNotWrittenThrough)
{
    QString deep = prefsDir();
    for (int level = 0; level < 15; ++level)
        deep += QString(200, QChar('a' + level)) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(deep));
    writeFile(deep + "final", "old");
    ASSERT_TRUE(makeLink("final", deep + "t"));
    ASSERT_TRUE(makeLink(QByteArray("./").repeated(600) + "t", deep + "l"));
    const QString path = deep + "l";
    ASSERT_EQ(readFile(path), "old");   // the system follows it

    expectLeadsNowhere(path);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(QFileInfo(deep + "t").isSymLink());
    EXPECT_EQ(readFile(deep + "final"), "old");
    EXPECT_EQ(folderEntries(deep).join(" | ").toStdString(), "final | l | t");
}

// "dir/sub/../x", sub a link to a folder on another file system where one is at hand: the
// system writes the x beside sub's target, so the writer makes its temporary file there, and
// clears what interrupted saves left there.
TEST_F(LinkRulesTest, DotDotAfterALinkedFolderSavesWhereTheSystemWrites)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/kdtest-XXXXXX"));
    QTemporaryDir same;
    const QTemporaryDir &other = shm.isValid() ? shm : same;
    ASSERT_TRUE(other.isValid());
    const QString real = QFileInfo(other.path()).canonicalFilePath();
    ASSERT_TRUE(QDir().mkpath(real + "/inner") && QDir().mkpath(prefsDir() + "dir"));
    ASSERT_TRUE(makeLink(QFile::encodeName(real + "/inner"), prefsDir() + "dir/sub"));
    const QString path = prefsDir() + "dir/sub/../x";
    writeFile(real + "/x", "old");
    writeFile(real + "/x~kdsave.zz-1", "left by an interrupted save");

    EXPECT_EQ(AtomicFile::finalPath(path).shown().toStdString(), (real + "/x").toStdString());
    EXPECT_EQ(AtomicFile::leftoversOf(path).join(" | ").toStdString(), (real + "/x~kdsave.zz-1").toStdString());
    QString temporary;
    ASSERT_TRUE(AtomicFile::write(path, "new", [&](const QString &t) { temporary = t; }));
    EXPECT_EQ(QFileInfo(temporary).absolutePath().toStdString(), real.toStdString());
    EXPECT_EQ(readFile(real + "/x"), "new");
    EXPECT_EQ(folderEntries(real).join(" | ").toStdString(), "inner | x");
    EXPECT_EQ(folderEntries(prefsDir() + "dir").join(" | ").toStdString(), "sub");
}

// Why a name cannot be opened, in the system's words; nothing for what is not there (a first
// start) and for what opens (its content is then read, and may be damaged).
TEST_F(LinkRulesTest, OpenFailureGivesTheSystemsReasonForANameThatIsThere)
{
    const QString dir = prefsDir();
    writeFile(dir + "bank.dat", "the user's bank");
    ASSERT_TRUE(makeLink("gone.dat", dir + "dangling"));
    ASSERT_TRUE(makeLink("loop.b", dir + "loop.a") && makeLink("loop.a", dir + "loop.b"));
    ASSERT_TRUE(QDir().mkpath(dir + "chain"));
    const QString chain = chainOf(dir + "chain/", 41, false, dir + "bank.dat");
    ASSERT_TRUE(QDir().mkpath(dir + "folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "fifo").constData(), 0600), 0);
    const struct {
        const char *what;
        QString path;
        QString reason;
    } cases[] = {
        {"nothing there", dir + "missing.dat", ""},
        {"a dangling link", dir + "dangling", ""},
        {"a loop of links", dir + "loop.a", "Too many levels of symbolic links"},
        {"more links than the system follows", chain, "Too many levels of symbolic links"},
        {"a folder", dir + "folder", "Is a directory"},
        {"a name too long", dir + QString(300, 'n'), "File name too long"},
        {"a readable file", dir + "bank.dat", ""},
        {"a FIFO", dir + "fifo", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AtomicFile::openFailure(c.path).toStdString(), c.reason.toStdString());
    }
    EXPECT_EQ(readFile(dir + "bank.dat"), "the user's bank");
}

// A file of root's that only root may read, and one in a folder only root may enter, asked
// about by user 1000 (in a fork of this process): the system refuses both.
TEST_F(LinkRulesTest, OpenFailureNamesWhatThisUserMayNotOpen)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may ask as another user";
    QTemporaryDir open;
    ASSERT_TRUE(open.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0755), 0);
    const QString dir = open.path() + '/';
    writeFile(dir + "private.dat", "root's");
    ASSERT_EQ(::chmod(QFile::encodeName(dir + "private.dat").constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(dir + "closed"));
    writeFile(dir + "closed/inside.dat", "root's");
    ASSERT_EQ(::chmod(QFile::encodeName(dir + "closed").constData(), 0700), 0);
    writeFile(dir + "public.dat", "anyone's");
    ASSERT_EQ(::chmod(QFile::encodeName(dir + "public.dat").constData(), 0644), 0);

    GTEST_FLAG_SET(death_test_style, "fast");
    for (const auto &[name, reason] : {std::pair{"private.dat", "\\[Permission denied\\]"},
                                       std::pair{"closed/inside.dat", "\\[Permission denied\\]"},
                                       std::pair{"public.dat", "\\[\\]"}}) {
        SCOPED_TRACE(name);
        const QString path = dir + name;
        EXPECT_EXIT(
            {
                if (::setgroups(0, nullptr) != 0 || ::setgid(1000) != 0 || ::setuid(1000) != 0)
                    std::_Exit(2);
                std::fprintf(stderr, "[%s]", qPrintable(AtomicFile::openFailure(path)));
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), reason);
    }
}
