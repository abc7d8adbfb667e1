// The writer's temporary files and the files around it: which temporary files a start-up or
// a save takes (only those whose writer is gone), names as long as the file system takes,
// the mode a replaced file keeps, reads bounded by size and memory, and damaged files kept
// without being read whole.

#include "core/AtomicFile.h"
#include "core/DamagedFile.h"
#include "core/Settings.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The names in dir, sorted, joined by " | ".
std::string entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(" | ").toStdString();
}

struct stat statOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// A sparse file of size bytes: no disk space taken. False where the file system refuses.
bool makeSparse(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}
} // namespace

// Reads path whole with 4 GiB of address space (far more than the test needs, far less than
// the file); true when it read as unreadable.
bool readUnderMemoryLimit(const QString &path)
{
    const rlimit limit{rlim_t(4) << 30, rlim_t(4) << 30};
    ::setrlimit(RLIMIT_AS, &limit);
    return !AtomicFile::read(path, std::numeric_limits<qint64>::max()).has_value();
}

class AtomicFileTest : public KdTestEnv {};

// A temporary file whose writer holds its lock is a save at work (another copy of the
// program's): neither a clean-up nor a save of the same file takes it. Once the lock is gone
// (its process ended, however) the next save of that file takes it, wherever the file lies.
TEST_F(AtomicFileTest, ALiveSaveIsLeftAloneAndALeftoverGoesAtTheNextSave)
{
    const QString docs = prefsDir() + "Documents/";
    QDir().mkpath(docs);
    const QString target = docs + "big.vkl";
    const QString live = AtomicFile::temporaryPrefix(target) + "zz-1";
    EXPECT_EQ(live, docs + "big.vkl~kdsave.zz-1");
    writeFile(live, "partial");
    const int fd = ::open(QFile::encodeName(live).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    EXPECT_EQ(AtomicFile::removeLeftovers({target}), 0);
    ASSERT_TRUE(AtomicFile::write(target, "whole"));
    EXPECT_TRUE(QFileInfo::exists(live));
    ::close(fd);

    // Other files carrying the mark are not this file's.
    writeFile(docs + "patches~kdsave.v2-final", "mine");
    writeFile(docs + "big.vk~kdsave.1-1", "mine");
    ASSERT_TRUE(AtomicFile::write(target, "again"));
    EXPECT_EQ(entries(docs), "big.vkl | big.vk~kdsave.1-1 | patches~kdsave.v2-final");
    EXPECT_EQ(readFile(target), "again");
}

// A settings file that is a link: its temporary files lie beside the link's final target,
// and what an interrupted save left there goes at the next save and at a start-up's clean-up.
TEST_F(AtomicFileTest, ALinkedFilesLeftoversGoBesideItsTarget)
{
    const QString elsewhere = prefsDir() + "dotfiles/";
    QDir().mkpath(elsewhere);
    const QString ini = Additions_Module::settingsFilePath(Additions_Module::MainSettingsChannel);
    writeFile(elsewhere + "real.ini", "old\n");
    ASSERT_TRUE(QFile::link(elsewhere + "real.ini", ini));
    EXPECT_EQ(AtomicFile::temporaryPrefix(ini), elsewhere + "real.ini~kdsave.");

    writeFile(elsewhere + "real.ini~kdsave.zz-1", "partial");
    EXPECT_EQ(AtomicFile::removeLeftovers({ini}), 1);
    writeFile(elsewhere + "real.ini~kdsave.zz-2", "partial");
    ASSERT_TRUE(Additions_Module::Write_TextFile(Additions_Module::MainSettingsChannel, {"new"}));
    EXPECT_EQ(entries(elsewhere), "real.ini");
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_EQ(readFile(elsewhere + "real.ini"), "new\n");
}

// With a free lock on a local file system the writer is certainly gone. Where locks may not
// reach every writer (a network share, another machine's copy) or are not there at all, only
// age tells: an hour after the last change.
TEST(AtomicFileRule, ALeftoverIsAFileWhoseWriterIsCertainlyGone)
{
    using AtomicFile::LockState;
    const qint64 stale = AtomicFile::StaleAfterSeconds;
    struct Case { LockState lock; bool shared; qint64 age; bool leftover; } cases[] = {
        {LockState::Held, true, 10 * stale, false},
        {LockState::Held, false, 10 * stale, false},
        {LockState::Free, true, 0, true},
        {LockState::Free, true, -60, true},
        {LockState::Free, false, 0, false},
        {LockState::Free, false, stale - 1, false},
        {LockState::Free, false, stale, true},
        {LockState::Unsupported, true, 60, false},
        {LockState::Unsupported, false, -10 * stale, false},
        {LockState::Unsupported, false, stale, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AtomicFile::isLeftover(c.lock, c.shared, c.age), c.leftover)
            << int(c.lock) << " shared " << c.shared << " age " << c.age;
}

// Every name the file system takes can be saved: the temporary file's name stays within the
// limit, and a leftover of a save under a long name is still recognised by the next save.
TEST_F(AtomicFileTest, AnyNameTheFileSystemTakesIsSaved)
{
    const QString dir = prefsDir() + "long/";
    QDir().mkpath(dir);
    const QString e = QString::fromUtf8("\xC3\xA9");           // 2 bytes
    const QString g = QString::fromUtf8("\xF0\x9D\x84\x9E");   // 4 bytes
    const QStringList names{QString(239, 'b') + ".vkd", QString(246, 'b') + ".kdl", QString(251, 'b') + ".vkd",
                            e.repeated(125) + "x.vkd", g.repeated(62) + "xyz.kdl", QString(228, 'b') + ".vkd"};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toUtf8().size());
        ASSERT_LE(name.toUtf8().size(), 255);
        const QString path = dir + name;
        ASSERT_TRUE(AtomicFile::write(path, "one"));
        EXPECT_EQ(readFile(path), "one");
        EXPECT_EQ(entries(dir), name.toStdString());

        const QString prefix = AtomicFile::temporaryPrefix(path);
        EXPECT_TRUE(prefix.startsWith(dir));
        EXPECT_LE(QFile::encodeName(QFileInfo(prefix + "1z141z3-1z141z3").fileName()).size(), 255);
        EXPECT_EQ(QFile::decodeName(QFile::encodeName(prefix)), prefix);   // never cut inside a character
        writeFile(prefix + "zz-1", "partial");
        ASSERT_TRUE(QFileInfo::exists(prefix + "zz-1"));
        ASSERT_TRUE(AtomicFile::write(path, "two"));
        EXPECT_EQ(readFile(path), "two");
        EXPECT_EQ(entries(dir), name.toStdString());
        QFile::remove(path);
    }
}

// A replaced file keeps exactly its mode bits, whoever runs the program; a file the file
// system does not let this user write is not written.
TEST_F(AtomicFileTest, AReplacedFileKeepsExactlyItsMode)
{
    const QString path = prefsDir() + "f";
    for (mode_t mode : {0444, 0400, 0640, 0604, 0755, 0600}) {
        SCOPED_TRACE(mode);
        QFile::remove(path);
        writeFile(path, "kept");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0) {
            EXPECT_FALSE(AtomicFile::write(path, "new"));
            EXPECT_EQ(readFile(path), "kept");
            continue;
        }
        ASSERT_TRUE(AtomicFile::write(path, "new"));
        EXPECT_EQ(statOf(path).st_mode & 07777, mode);
        EXPECT_EQ(readFile(path), "new");
    }
}

// A file larger than its kind allows, or one whose buffer cannot be had, reads as unreadable
// instead of throwing.
TEST_F(AtomicFileTest, AFileTooLargeForItsKindOrForMemoryReadsAsUnreadable)
{
    const QString path = prefsDir() + "f";
    writeFile(path, QByteArray(100, 'x'));
    EXPECT_FALSE(AtomicFile::read(path, 99).has_value());
    EXPECT_EQ(AtomicFile::read(path, 100), QByteArray(100, 'x'));

    const QString huge = prefsDir() + "huge";
    if (!makeSparse(huge, qint64(16) << 30))
        GTEST_SKIP() << "no sparse files here";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(readUnderMemoryLimit(huge) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// A damaged file is kept under ".damaged" before anything replaces it: copied when it can be
// read within its kind's bound; given the name as a second one (never copied, never read
// whole) when it is larger or cannot be read, and then left under it by the next save;
// left where it is when no name is free.
TEST_F(AtomicFileTest, ADamagedFileIsCopiedOrKeptUnderASecondName)
{
    const QString path = prefsDir() + "data.dat";
    writeFile(path, "small");
    EXPECT_EQ(KD_DataFiles::keepDamagedCopy(path, 100), path + ".damaged");
    EXPECT_EQ(readFile(path), "small");
    EXPECT_EQ(readFile(path + ".damaged"), "small");
    EXPECT_NE(statOf(path + ".damaged").st_ino, statOf(path).st_ino);

    writeFile(path, QByteArray(101, 'L'));
    const ino_t inode = statOf(path).st_ino;
    EXPECT_EQ(KD_DataFiles::keepDamagedCopy(path, 100), path + ".damaged.2");
    EXPECT_EQ(KD_DataFiles::keepDamagedCopy(path, 100), path + ".damaged.2");   // kept once
    EXPECT_EQ(statOf(path + ".damaged.2").st_ino, inode);
    EXPECT_FALSE(QFileInfo::exists(path + ".damaged.3"));
    ASSERT_TRUE(AtomicFile::write(path, "new"));
    EXPECT_EQ(readFile(path + ".damaged.2"), QByteArray(101, 'L'));

    // Unreadable: no read rights (root reads anything, so the file is then only too large).
    writeFile(path, "secret");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    EXPECT_EQ(KD_DataFiles::keepDamagedCopy(path, ::geteuid() == 0 ? 2 : 100), path + ".damaged.3");
    EXPECT_EQ(statOf(path + ".damaged.3").st_ino, statOf(path).st_ino);

    // Every name taken by a folder: the file stays as it is.
    QFile::remove(path);
    writeFile(path, QByteArray(101, 'L'));
    for (const QString &copy : KD_DataFiles::copyPaths(path))
        QDir().mkpath(copy);
    EXPECT_TRUE(KD_DataFiles::keepDamagedCopy(path, 100).isEmpty());
    EXPECT_EQ(readFile(path), QByteArray(101, 'L'));
}
