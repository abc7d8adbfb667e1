#pragma once
// What the writer's tests read and set of a file's access: its status, its extended
// attributes and access ACL, and a save made as another user.

#include "core/AtomicFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstring>
#include <grp.h>
#include <initializer_list>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <vector>

inline struct stat statOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// ACL entries' tags and the id of an entry that names no one.
enum AclTag : quint16 { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
inline constexpr quint32 NoId = 0xFFFFFFFFu;

// An ACL as Linux keeps it in the attributes system.posix_acl_access and
// system.posix_acl_default: a version and (tag, permissions, id) entries in order of tag and
// id.
inline QByteArray aclAttribute(std::initializer_list<std::tuple<quint16, quint16, quint32>> entries)
{
    QByteArray out;
    const auto put = [&out](auto value) { out.append(reinterpret_cast<const char *>(&value), sizeof value); };
    put(quint32(2));
    for (const auto &[tag, perm, id] : entries) {
        put(tag);
        put(perm);
        put(id);
    }
    return out;
}

// The permissions of the ACL entry with tag (and id), or -1 when acl has none.
inline int aclRights(const QByteArray &acl, quint16 tag, quint32 id = NoId)
{
    for (qsizetype at = 4; at + 8 <= acl.size(); at += 8) {
        quint16 t = 0, perm = 0;
        quint32 i = 0;
        std::memcpy(&t, acl.constData() + at, 2);
        std::memcpy(&perm, acl.constData() + at + 2, 2);
        std::memcpy(&i, acl.constData() + at + 4, 4);
        if (t == tag && (id == NoId || i == id))
            return perm;
    }
    return -1;
}

inline QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(4096, Qt::Uninitialized);
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray() : value.left(n);
}

inline bool setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

// Saves content to path from a fork of this process running as uid, in group gid and the
// further groups (a fork, so the child writes this very file: a re-run would make its own);
// expects the save to succeed, or, with saved false, to fail.
inline void expectSavedAs(uid_t uid, gid_t gid, std::vector<gid_t> groups, const QString &path, const QByteArray &content,
                          bool saved = true)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            const bool asUser = ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
            std::_Exit(asUser ? (AtomicFile::write(path, content) == saved ? 0 : 1) : 2);
        },
        ::testing::ExitedWithCode(0), "");
}
