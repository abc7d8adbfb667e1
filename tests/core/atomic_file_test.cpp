// The writer's temporary files and the files around it: which temporary files a start-up or
// a save takes (only those whose writer is gone), the moment between making a temporary file
// and locking it, names as long as the file system takes, the owner and mode a replaced file
// keeps, reads bounded by size and memory, and damaged files kept without being read whole,
// through links too; where a save lands through relative links, and what it keeps of a file
// (ACL, attributes, privacy).

#include "core/AtomicFile.h"
#include "core/DamagedFile.h"
#include "core/Settings.h"
#include "support/FileAccess.h"
#include "support/FolderEntries.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// The names in dir, sorted, joined by " | ".
std::string entries(const QString &dir)
{
    return folderEntries(dir).join(" | ").toStdString();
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

// Only a file system known to be local has locks that reach every writer; any other, and
// any not known, is left to the age rule.
TEST(AtomicFileRule, OnlyAFileSystemKnownToBeLocalTrustsItsLocks)
{
    const struct { const char *name; std::uint32_t type; bool local; } cases[] = {
        {"ext4", 0xEF53u, true},          {"XFS", 0x58465342u, true},      {"Btrfs", 0x9123683Eu, true},
        {"tmpfs", 0x01021994u, true},     {"F2FS", 0xF2F52010u, true},     {"ZFS", 0x2FC12FC1u, true},
        {"bcachefs", 0xCA451A4Eu, true},  {"overlayfs", 0x794C7630u, true}, {"eCryptfs", 0xF15Fu, true},
        {"JFS", 0x3153464Au, true},       {"ReiserFS", 0x52654973u, true}, {"NILFS", 0x3434u, true},
        {"NFS", 0x6969u, false},          {"CIFS", 0xFF534D42u, false},    {"SMB2", 0xFE534D42u, false},
        {"FUSE", 0x65735546u, false},     {"9P", 0x01021997u, false},      {"Ceph", 0x00C36400u, false},
        {"vboxsf", 0x786F4256u, false},   {"prl_fs", 0x7C7C6673u, false},  {"GPFS", 0x47504653u, false},
        {"BeeGFS", 0x19830326u, false},   {"PanFS", 0xAAD7AAEAu, false},   {"unknown", 0x12345678u, false},
        {"zero", 0u, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AtomicFile::isLocalFileSystem(c.type), c.local) << c.name;
}

// Between the writer making its temporary file and locking it, a clean-up may take the file
// (it is not locked yet): one that holds the file's lock as it removes it, and one that has
// removed it and let go. The writer sees either, gives that file up and saves through
// another, leaving nothing else behind.
TEST_F(AtomicFileTest, AFileTakenBeforeItsLockIsGivenUpAndTheSaveGoesOn)
{
    const QString path = prefsDir() + "data.dat";
    enum Taking { HoldsTheLock, HasLetGo };
    for (Taking taking : {HoldsTheLock, HasLetGo}) {
        SCOPED_TRACE(taking == HoldsTheLock ? "holds the lock" : "has let go");
        writeFile(path, "old");
        int held = -1;
        QStringList seen;
        const auto cleanUp = [&](const QString &temporary) {
            seen << temporary;
            if (seen.size() > 1)
                return;
            const QByteArray native = QFile::encodeName(temporary);
            const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            ASSERT_EQ(::unlink(native.constData()), 0);
            if (taking == HoldsTheLock)
                held = fd;
            else
                ::close(fd);
        };
        ASSERT_TRUE(AtomicFile::write(path, "new", cleanUp));
        if (held >= 0)
            ::close(held);
        ASSERT_EQ(seen.size(), 2);
        EXPECT_NE(seen[0], seen[1]);
        EXPECT_EQ(readFile(path), "new");
        EXPECT_EQ(entries(prefsDir()), "data.dat");
    }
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

// Saved by root (a run under sudo that kept the home folder), a user's file stays the
// user's: owner, group and mode. Saved by a user who may not give the owner, the file keeps
// what that user may give (a group of the user's own, the mode), and the save succeeds.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsOwnerAsFarAsTheWriterMayGiveIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir shared;   // one every user may write in
    ASSERT_TRUE(shared.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    const QString path = shared.path() + "/vostkd.ini";
    const QByteArray native = QFile::encodeName(path);
    for (mode_t mode : {0600, 0640, 0444}) {
        SCOPED_TRACE(mode);
        QFile::remove(path);
        writeFile(path, "user's");
        ASSERT_EQ(::chown(native.constData(), 1000, 1000), 0);
        ASSERT_EQ(::chmod(native.constData(), mode), 0);
        ASSERT_TRUE(AtomicFile::write(path, "root's"));
        const struct stat st = statOf(path);
        EXPECT_EQ(st.st_uid, 1000u);
        EXPECT_EQ(st.st_gid, 1000u);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(readFile(path), "root's");
    }

    // User 1001 in group 1000 too, writing a file of 1000's that the group may write.
    QFile::remove(path);
    writeFile(path, "user's");
    ASSERT_EQ(::chown(native.constData(), 1000, 1000), 0);
    ASSERT_EQ(::chmod(native.constData(), 0664), 0);
    expectSavedAs(1001, 1001, {1000}, path, "other user's");
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, 1001u);
    EXPECT_EQ(st.st_gid, 1000u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(readFile(path), "other user's");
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
    // A fork that reads this very file: a re-run of the binary would set up a folder of its
    // own, which nothing removes after the child's _Exit.
    GTEST_FLAG_SET(death_test_style, "fast");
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
    for (const AtomicFile::SystemPath &copy : KD_DataFiles::copyPaths(path))
        QDir().mkpath(copy.shown());
    EXPECT_TRUE(KD_DataFiles::keepDamagedCopy(path, 100).isEmpty());
    EXPECT_EQ(readFile(path), QByteArray(101, 'L'));
}

// A damaged file behind a link is kept as data beside the file the link leads to, never as a
// second link: the link stays, the next save through it makes a new file, and the kept one
// still holds the old bytes, whether it was copied or given a second name.
TEST_F(AtomicFileTest, ADamagedFileBehindALinkIsKeptBesideItsTarget)
{
    const QString elsewhere = prefsDir() + "dotfiles/";
    QDir().mkpath(elsewhere);
    const QString link = prefsDir() + "data.dat", target = elsewhere + "real.dat";
    ASSERT_TRUE(QFile::link(target, link));
    for (qint64 bound : {100, 10}) {
        SCOPED_TRACE(bound);
        const QByteArray old(50, bound == 100 ? 'c' : 'L');
        writeFile(target, old);
        const QString kept = KD_DataFiles::keepDamagedCopy(link, bound);
        ASSERT_EQ(kept, target + (bound == 100 ? ".damaged" : ".damaged.2"));
        EXPECT_EQ(KD_DataFiles::keepDamagedCopy(link, bound), kept);   // kept once
        EXPECT_FALSE(QFileInfo(kept).isSymLink());
        EXPECT_EQ(KD_DataFiles::copyPaths(link).first(), target + ".damaged");

        ASSERT_TRUE(AtomicFile::write(link, "new"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        EXPECT_EQ(readFile(target), "new");
        EXPECT_EQ(readFile(kept), old);
    }
    EXPECT_EQ(entries(prefsDir()), "data.dat | dotfiles");
    EXPECT_EQ(entries(elsewhere), "real.dat | real.dat.damaged | real.dat.damaged.2");
}

// A settings folder reached through a link (a home or configuration folder moved to another
// disk, a dotfile manager's links), holding a relative link that climbs out of it: the system
// climbs from the real folder, not from the path's text. The save, the kept copy of a damaged
// file and a link's dangling target all land where reading the path reads; a file of the
// user's at the path's text keeps its bytes.
TEST_F(AtomicFileTest, ARelativeLinkIsFollowedFromTheFolderThatReallyHoldsIt)
{
    const QString root = prefsDir();
    ASSERT_TRUE(QDir().mkpath(root + "real/deep/cfg/Kestle Dorran Editor") && QDir().mkpath(root + "real/deep/data")
                && QDir().mkpath(root + "pd/data"));
    ASSERT_TRUE(QFile::link(root + "real/deep/cfg", root + "pd/cfg"));
    ASSERT_TRUE(QFile::link("../../data/vostkd.dat", root + "real/deep/cfg/Kestle Dorran Editor/vostkd.dat"));
    const QString path = root + "pd/cfg/Kestle Dorran Editor/vostkd.dat";
    const QString read = QFileInfo(root + "real/deep/data").canonicalFilePath() + "/vostkd.dat";
    const QString text = root + "pd/data/vostkd.dat";
    writeFile(text, "the user's own");

    // Dangling: the save creates the file the link names.
    EXPECT_EQ(AtomicFile::finalPath(path), read);
    ASSERT_TRUE(AtomicFile::write(path, "first"));
    EXPECT_EQ(readFile(path), "first");
    EXPECT_EQ(readFile(read), "first");

    const QByteArray old(50, 'd');
    writeFile(read, old);
    for (qint64 bound : {100, 10}) {
        SCOPED_TRACE(bound);
        const QString kept = KD_DataFiles::keepDamagedCopy(path, bound);
        EXPECT_EQ(kept, read + (bound == 100 ? ".damaged" : ".damaged.2"));
        EXPECT_EQ(readFile(kept), old);
    }
    ASSERT_TRUE(AtomicFile::write(path, "second"));
    EXPECT_EQ(readFile(read), "second");
    EXPECT_EQ(readFile(read + ".damaged"), old);
    EXPECT_EQ(readFile(read + ".damaged.2"), old);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readFile(text), "the user's own");
    EXPECT_EQ(entries(root + "pd/data"), "vostkd.dat");
    EXPECT_EQ(entries(root + "real/deep/cfg/Kestle Dorran Editor"), "vostkd.dat");
    EXPECT_EQ(entries(root + "real/deep/data"), "vostkd.dat | vostkd.dat.damaged | vostkd.dat.damaged.2");
}

// A ".damaged" name that is a link (here to the damaged file itself) is never taken for the
// kept copy nor written through, whether the file is copied or given a second name: the next
// name holds the bytes, in a regular file of its own, and keeps them through the next save.
TEST_F(AtomicFileTest, ADamagedNameThatIsALinkIsPassedOver)
{
    const QString path = prefsDir() + "vostkd.dat";
    ASSERT_TRUE(QFile::link("vostkd.dat", path + ".damaged"));
    for (qint64 bound : {100, 10}) {
        SCOPED_TRACE(bound);
        const QByteArray old(50, bound == 100 ? 'c' : 'L');
        QFile::remove(path + ".damaged.2");
        writeFile(path, old);
        ASSERT_EQ(KD_DataFiles::keepDamagedCopy(path, bound), path + ".damaged.2");
        EXPECT_FALSE(QFileInfo(path + ".damaged.2").isSymLink());
        ASSERT_TRUE(AtomicFile::write(path, "new"));
        EXPECT_EQ(readFile(path + ".damaged.2"), old);
        EXPECT_TRUE(QFileInfo(path + ".damaged").isSymLink());
        EXPECT_EQ(readFile(path), "new");
    }
}

// A replaced file keeps its extended attributes, its ACL among them: a named user keeps the
// access the ACL gives, and a group the ACL narrowed below the mode's group bits (the mask)
// gains none. The mode still shows the mask.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsAclAndAttributes)
{
    const QString path = prefsDir() + "vostkd.dat";
    writeFile(path, "old");
    const QByteArray acl = aclAttribute({{UserObj, 6, NoId}, {User, 6, 1001}, {GroupObj, 4, NoId}, {Mask, 6, NoId}, {Other, 0, NoId}});
    if (!setAttribute(path, "user.note", "a note") || !setAttribute(path, "system.posix_acl_access", acl))
        GTEST_SKIP() << "this file system takes no user attributes or ACLs: " << std::strerror(errno);
    const QByteArray before = attribute(path, "system.posix_acl_access");
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(statOf(path).st_mode & 07777, 0660u);

    ASSERT_TRUE(AtomicFile::write(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(attribute(path, "system.posix_acl_access"), before);
    EXPECT_EQ(attribute(path, "user.note"), "a note");
    EXPECT_EQ(statOf(path).st_mode & 07777, 0660u);

    if (::geteuid() != 0)
        return;
    // An attribute the saving user may not set is left out, and the save goes on.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 1000, 1000), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(prefsDir()).constData(), 0777), 0);
    if (!setAttribute(path, "security.kdtest", "root's"))
        return;
    expectSavedAs(1000, 1000, {}, path, "user's");
    EXPECT_EQ(readFile(path), "user's");
    EXPECT_TRUE(attribute(path, "security.kdtest").isEmpty());
    EXPECT_EQ(attribute(path, "user.note"), "a note");
    EXPECT_EQ(attribute(path, "system.posix_acl_access"), before);
}

// A private file stays private: its kept copy, when damaged, has its mode (and, saved by root,
// its owner), and no temporary file of a save of it is ever readable by others.
TEST_F(AtomicFileTest, APrivateFilesCopyAndTemporaryFilesArePrivate)
{
    const QString path = prefsDir() + "vostkd.dat";
    const QByteArray native = QFile::encodeName(path);
    writeFile(path, "damaged");
    ASSERT_EQ(::chmod(native.constData(), 0600), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::chown(native.constData(), 1000, 1000), 0);
    const QString kept = KD_DataFiles::keepDamagedCopy(path, 100);
    ASSERT_EQ(kept, path + ".damaged");
    EXPECT_EQ(readFile(kept), "damaged");
    EXPECT_NE(statOf(kept).st_ino, statOf(path).st_ino);
    EXPECT_EQ(statOf(kept).st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(statOf(kept).st_uid, 1000u);
        EXPECT_EQ(statOf(kept).st_gid, 1000u);
    }

    mode_t seen = 0;
    ASSERT_TRUE(AtomicFile::write(path, "new", [&](const QString &temporary) { seen = statOf(temporary).st_mode & 0777; }));
    EXPECT_EQ(seen & 0077, 0u);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0600u);
}
