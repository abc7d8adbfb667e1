// What a replaced file keeps when not all of its access can be kept: no user or group may
// do more with the file after a save than before. An ACL that cannot be set leaves the
// owning group what the ACL gave it, a group that cannot be kept gets no more than both the
// old group and others had, and a file without an ACL gets none from its folder's default.

#include "core/AtomicFile.h"
#include "core/DamagedFile.h"
#include "support/FileAccess.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class KeptAccessTest : public KdTestEnv {
protected:
    // A file of user 1000 and group, with mode, and acl when given; false where the file
    // system refuses the ACL.
    static bool makeFile(const QString &path, gid_t group, mode_t mode, const QByteArray &acl = {})
    {
        writeFile(path, "old");
        const QByteArray native = QFile::encodeName(path);
        return ::chown(native.constData(), 1000, group) == 0 && ::chmod(native.constData(), mode) == 0
               && (acl.isEmpty() || setAttribute(path, "system.posix_acl_access", acl));
    }
};

constexpr int Refused = 77;

bool writeText(const char *path, const char *text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::write(fd, text, std::strlen(text)) == ssize_t(std::strlen(text));
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Saves content to path as user and group 1000 inside a user namespace of its own that maps
// only them (as a sandboxed desktop program runs: every other user is unknown there). The
// child's exit code: 0 when the save succeeded, Refused when the machine gives no namespace.
int saveInUserNamespace(const QString &path, const QByteArray &content)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(1000) != 0 || ::setuid(1000) != 0)
            std::_Exit(2);
        ::prctl(PR_SET_DUMPABLE, 1);   // so the child may write its own maps after setuid
        if (::unshare(CLONE_NEWUSER) != 0 || !writeText("/proc/self/uid_map", "0 1000 1")
            || !writeText("/proc/self/setgroups", "deny") || !writeText("/proc/self/gid_map", "0 1000 1"))
            std::_Exit(Refused);
        std::_Exit(AtomicFile::write(path, content) ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder every user may write in.
QString sharedFolder(QTemporaryDir &dir)
{
    EXPECT_TRUE(dir.isValid());
    EXPECT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    return dir.path() + QLatin1Char('/');
}

} // namespace

// In a user namespace that knows no user 1001 the ACL cannot be set: the save still
// succeeds, and the group gets what the ACL gave it, not the mask's rights. Where the
// namespace knows the file's group (1000) it is kept; where it does not (1002) the group
// becomes 1000, held within the other rights and each named group's too.
TEST_F(KeptAccessTest, AnAclThatCannotBeSetGivesTheGroupNoNewRights)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may save as user 1000";
    const struct {
        const char *what;
        gid_t group;
        QByteArray acl;
        mode_t before, after;
    } cases[] = {
        {"only the owner and user 1001 may read and write", 1000,
         aclAttribute({{UserObj, 6, NoId}, {User, 6, 1001}, {GroupObj, 0, NoId}, {Mask, 6, NoId}, {Other, 0, NoId}}), 0660, 0600},
        {"a group not kept, within others' read", 1002,
         aclAttribute({{UserObj, 6, NoId}, {User, 6, 1001}, {GroupObj, 6, NoId}, {Mask, 6, NoId}, {Other, 4, NoId}}), 0664, 0644},
        {"a group not kept, within named group 1004's read", 1002,
         aclAttribute({{UserObj, 6, NoId}, {User, 6, 1001}, {GroupObj, 6, NoId}, {Group, 4, 1004}, {Mask, 6, NoId}, {Other, 6, NoId}}),
         0666, 0646},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = sharedFolder(dir) + "vostkd.dat";
        if (!makeFile(path, c.group, 0600, c.acl))
            GTEST_SKIP() << "this file system takes no ACLs: " << std::strerror(errno);
        ASSERT_EQ(statOf(path).st_mode & 07777, c.before);   // the mask shows as the group's bits

        const int saved = saveInUserNamespace(path, "new");
        if (saved == Refused)
            GTEST_SKIP() << "this machine gives no user namespace";
        ASSERT_EQ(saved, 0);
        EXPECT_EQ(readFile(path), "new");
        EXPECT_EQ(statOf(path).st_uid, 1000u);
        EXPECT_EQ(statOf(path).st_gid, 1000u);
        EXPECT_EQ(statOf(path).st_mode & 07777, c.after);
        EXPECT_TRUE(attribute(path, "system.posix_acl_access").isEmpty());
    }
}

// A file of 1000:1002 saved by a user in group 1003 only becomes the saver's and 1003's.
// Group 1003's members had others' rights before (or a named group's, where they are in one):
// it gets no more than both the old group and they had, the old group's rights within the
// other rights (and each named group's), in the mode or, with an ACL, in its group entry
// (the named entries and the mask kept). In a set-group folder the group
// is kept, and with it the group's rights.
TEST_F(KeptAccessTest, AGroupThatCannotBeKeptGetsTheOldGroupsRightsWithinOthers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may save as other users";
    QTemporaryDir dir;
    const QString folder = sharedFolder(dir);
    const QString path = folder + "vostkd.dat";

    // With an ACL naming 1001, so 1001 may save, and, in the last case, naming group 1004,
    // whose members (1003's among them) had only read.
    const struct { quint16 group, other, kept; bool named; } acls[] = {{4, 0, 0, false}, {5, 6, 4, false}, {6, 6, 4, true}};
    for (const auto &c : acls) {
        SCOPED_TRACE(testing::Message() << "group::" << c.group << " other::" << c.other << " group:1004: " << c.named);
        QFile::remove(path);
        const QByteArray acl = c.named ? aclAttribute({{UserObj, 6, NoId}, {User, 6, 1001}, {GroupObj, c.group, NoId},
                                                       {Group, 4, 1004}, {Mask, 6, NoId}, {Other, c.other, NoId}})
                                       : aclAttribute({{UserObj, 6, NoId}, {User, 6, 1001}, {GroupObj, c.group, NoId},
                                                       {Mask, 6, NoId}, {Other, c.other, NoId}});
        if (!makeFile(path, 1002, 0640, acl))
            GTEST_SKIP() << "this file system takes no ACLs: " << std::strerror(errno);
        expectSavedAs(1001, 1003, {1003}, path, "1001's");
        EXPECT_EQ(readFile(path), "1001's");
        EXPECT_EQ(statOf(path).st_uid, 1001u);
        EXPECT_EQ(statOf(path).st_gid, 1003u);
        const QByteArray after = attribute(path, "system.posix_acl_access");
        EXPECT_EQ(aclRights(after, GroupObj), c.kept);
        EXPECT_EQ(aclRights(after, User, 1001), 6);
        EXPECT_EQ(aclRights(after, Mask), 6);
    }

    // Without an ACL: 1001 may save where other users may write; the owner, 1000, anywhere.
    const struct { uid_t saver; mode_t mode, kept; } modes[] = {{1001, 0646, 0646}, {1001, 0662, 0622}, {1000, 0640, 0600}};
    for (const auto &c : modes) {
        SCOPED_TRACE(testing::Message() << "saved by " << c.saver << ", mode " << std::oct << c.mode);
        QFile::remove(path);
        ASSERT_TRUE(makeFile(path, 1002, c.mode));
        expectSavedAs(c.saver, 1003, {1003}, path, "new");
        EXPECT_EQ(statOf(path).st_uid, c.saver);
        EXPECT_EQ(statOf(path).st_gid, 1003u);
        EXPECT_EQ(statOf(path).st_mode & 07777, c.kept);
    }

    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, 1002), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02777), 0);
    QFile::remove(path);
    ASSERT_TRUE(makeFile(path, 1002, 0646));
    expectSavedAs(1001, 1003, {1003}, path, "1001's");
    EXPECT_EQ(statOf(path).st_gid, 1002u);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0646u);
}

// A file without an ACL in a folder whose default ACL names user 1002: after a save it still
// has no ACL, and neither has the kept copy of it when damaged. A new file there still takes
// the folder's default.
TEST_F(KeptAccessTest, AFileWithoutAnAclGetsNoneFromItsFolder)
{
    const QString folder = prefsDir() + "shared/";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "vostkd.dat";
    writeFile(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);
    const QByteArray inherited = aclAttribute({{UserObj, 7, NoId}, {User, 6, 1002}, {GroupObj, 5, NoId}, {Mask, 7, NoId}, {Other, 0, NoId}});
    if (!setAttribute(folder, "system.posix_acl_default", inherited))
        GTEST_SKIP() << "this file system takes no ACLs: " << std::strerror(errno);

    ASSERT_TRUE(AtomicFile::write(path, "new"));
    EXPECT_TRUE(attribute(path, "system.posix_acl_access").isEmpty());
    EXPECT_EQ(statOf(path).st_mode & 07777, 0660u);

    const QString kept = KD_DataFiles::keepDamagedCopy(path, 100);
    ASSERT_EQ(kept, path + ".damaged");
    EXPECT_TRUE(attribute(kept, "system.posix_acl_access").isEmpty());
    EXPECT_EQ(statOf(kept).st_mode & 07777, 0660u);

    ASSERT_TRUE(AtomicFile::write(folder + "new.dat", "new"));
    EXPECT_EQ(aclRights(attribute(folder + "new.dat", "system.posix_acl_access"), User, 1002), 6);
}
