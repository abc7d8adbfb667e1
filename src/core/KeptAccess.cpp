#include "core/KeptAccess.h"

#include <QFileInfo>
#include <QtEndian>
#include <optional>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX) || defined(Q_OS_MACOS)
#include <sys/xattr.h>
#endif

namespace AtomicFile {
namespace {
#if defined(Q_OS_LINUX) || defined(Q_OS_MACOS)
ssize_t attributeNames(const char *path, char *list, size_t size)
{
#if defined(Q_OS_MACOS)
    return ::listxattr(path, list, size, 0);
#else
    return ::listxattr(path, list, size);
#endif
}

ssize_t attributeValue(const char *path, const char *name, char *value, size_t size)
{
#if defined(Q_OS_MACOS)
    return ::getxattr(path, name, value, size, 0, 0);
#else
    return ::getxattr(path, name, value, size);
#endif
}

int setAttribute(int fd, const QByteArray &name, const QByteArray &value)
{
#if defined(Q_OS_MACOS)
    return ::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0, 0);
#else
    return ::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0);
#endif
}

// All that call(buffer, size) gives, its size asked first (a call with no buffer); asked
// again when it grew in between. nullopt when it fails, errno telling why.
template <typename Call>
std::optional<QByteArray> wholeOf(const Call &call)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        const ssize_t got = size == 0 ? 0 : call(out.data(), size_t(size));
        if (got >= 0) {
            out.truncate(got);
            return out;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}
#endif

#if defined(Q_OS_LINUX)
// The access ACL's attribute. Its value: a version word (2), then an entry after another of
// a tag and permissions (16 bits each) and an id (32 bits), all little-endian. While a file
// has one, the mode's group bits are the ACL's mask, the most any named entry or the owning
// group gets, not the owning group's own rights.
constexpr char AclName[] = "system.posix_acl_access";
constexpr qsizetype AclHead = 4;
constexpr qsizetype AclEntry = 8;
constexpr quint16 AclGroupObj = 0x04;
constexpr quint16 AclGroup = 0x08;
constexpr quint16 AclMask = 0x10;
constexpr quint16 AclOther = 0x20;

bool isAcl(const QByteArray &acl)
{
    return acl.size() >= AclHead && (acl.size() - AclHead) % AclEntry == 0 && qFromLittleEndian<quint32>(acl.constData()) == 2;
}

// What an ACL gives, read from its entries: the owning group's rights, others', what every
// named group has (the rights all of them share), and the mask; each rwx, 0-7.
struct AclRights {
    mode_t group = 0, other = 0, named = 7, mask = 7;
};

AclRights rightsOf(const QByteArray &acl)
{
    AclRights r;
    for (qsizetype at = AclHead; at < acl.size(); at += AclEntry) {
        const quint16 tag = qFromLittleEndian<quint16>(acl.constData() + at);
        const mode_t rights = qFromLittleEndian<quint16>(acl.constData() + at + 2) & 7;
        if (tag == AclGroupObj)
            r.group = rights;
        else if (tag == AclOther)
            r.other = rights;
        else if (tag == AclGroup)
            r.named &= rights;
        else if (tag == AclMask)
            r.mask = rights;
    }
    return r;
}

// The rights (rwx, 0-7) the owning group has under acl: its entry within the mask; none when
// the value is not an ACL.
mode_t aclGroupRights(const QByteArray &acl)
{
    if (!isAcl(acl))
        return 0;
    const AclRights r = rightsOf(acl);
    return r.group & r.mask;
}

// The most a group that is not the replaced file's may get under acl without anyone gaining
// a right: what others had, within what each named group had (a member of the new group may
// be in a named group too, and was held to that entry's rights, not others'). The mask
// bounds the named groups and the new group entry alike.
mode_t aclCommonRights(const QByteArray &acl)
{
    if (!isAcl(acl))
        return 0;
    const AclRights r = rightsOf(acl);
    return r.other & (r.named | (~r.mask & 7));
}

// acl with the owning group's entry narrowed to the rights given, the named entries and the
// mask kept; empty when the value is not an ACL.
QByteArray aclGroupWithin(QByteArray acl, mode_t most)
{
    if (!isAcl(acl))
        return {};
    for (qsizetype at = AclHead; at < acl.size(); at += AclEntry) {
        char *rights = acl.data() + at + 2;
        if (qFromLittleEndian<quint16>(acl.constData() + at) == AclGroupObj)
            qToLittleEndian<quint16>(qFromLittleEndian<quint16>(rights) & most, rights);
    }
    return acl;
}

// Whether the open file is left with no access ACL: one it inherited from its folder's
// default is removed.
bool withoutAcl(int fd)
{
    if (::fremovexattr(fd, AclName) == 0 || errno == ENODATA || errno == ENOTSUP)
        return true;
    return ::fgetxattr(fd, AclName, nullptr, 0) < 0 && (errno == ENODATA || errno == ENOTSUP);
}
#endif

#if defined(Q_OS_LINUX) || defined(Q_OS_MACOS)
// The attributes this user can read of the file at path into e; none on a file system
// without them. What its ACL gives is not known when they cannot be listed, or its ACL
// cannot be read.
void readAttributes(const QByteArray &path, Existing &e)
{
    const auto names = wholeOf([&](char *list, size_t size) { return attributeNames(path.constData(), list, size); });
    if (!names) {
#if defined(Q_OS_LINUX)
        // Whether the mode's group bits are an ACL's mask is not known, but where the file
        // system has no attributes at all.
        e.accessKnown = errno == ENOTSUP;
#endif
        return;
    }
    for (const QByteArray &name : names->split('\0')) {
        if (name.isEmpty())
            continue;
        const auto value = wholeOf(
            [&](char *buffer, size_t size) { return attributeValue(path.constData(), name.constData(), buffer, size); });
        if (value)
            e.attributes.append({name, *value});
#if defined(Q_OS_LINUX)
        else if (name == AclName)
            e.accessKnown = false;
#endif
    }
}
#endif
} // namespace

Existing existingAt(const SystemPath &target)
{
    Existing e;
#ifdef Q_OS_WIN
    const QFileInfo info(target.native());
    e.exists = info.exists();
    e.writable = info.isFile() && info.isWritable();
    e.permissions = info.permissions();
#else
    const QByteArray &native = target.native();
    struct stat st {};
    e.exists = ::stat(native.constData(), &st) == 0;
    if (!e.exists)
        return e;
    e.writable = S_ISREG(st.st_mode) && ::access(native.constData(), W_OK) == 0;
    e.mode = st.st_mode & 07777;
    e.owner = st.st_uid;
    e.group = st.st_gid;
#if defined(Q_OS_LINUX) || defined(Q_OS_MACOS)
    readAttributes(native, e);
#endif
#if defined(Q_OS_MACOS)
    if (acl_t acl = ::acl_get_file(native.constData(), ACL_TYPE_EXTENDED))
        e.acl.reset(acl, [](acl_t a) { ::acl_free(a); });
#endif
#endif
    return e;
}

// The temporary file takes the replaced file's owner, group, extended attributes (its ACL
// among them) and mode: given only now, once it is written, so a mode without the owner's
// write bit never stands in the writer's way. Only root may give a file to another user, and
// anyone may give it a group of their own: what this user may not give stays this user's,
// and the save goes on, as text editors do; so does an attribute this user may not set
// (security.*, trusted.*). Whatever cannot be kept narrows access, never widens it: a group
// that cannot be kept gets no more than both the old group and others had (the old group's
// rights within the other rights, and within each named group's, whose members may be in the
// new group), and without its ACL the owning group gets what the ACL gave it. The owner comes first, as a change of owner clears attributes such as file
// capabilities; the mode last, as it also clears the set-user and set-group bits, and the
// mode's group bits are the ACL's mask, which the ACL set before it.
bool keepAccess(QFile &temporary, const Existing &e)
{
    if (!e.exists)
        return true;
#ifdef Q_OS_WIN
    return temporary.setPermissions(e.permissions);
#else
    const int fd = temporary.handle();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_uid != e.owner || st.st_gid != e.group)) {
        if (::fchown(fd, e.owner, e.group) != 0 && st.st_gid != e.group && ::fchown(fd, uid_t(-1), e.group) != 0) {
            // Neither may be given: the new file stays this user's and this user's group's.
        }
    }
    const bool groupKept = ::fstat(fd, &st) == 0 && st.st_gid == e.group;
    mode_t mode = e.mode;
    bool aclKept = false;
#if defined(Q_OS_LINUX)
    QByteArray acl;
    for (const auto &[name, value] : e.attributes) {
        if (name == AclName)
            acl = value;
        else
            setAttribute(fd, name, value);   // one this user may not set is left out
    }
    // Named users and groups keep what the ACL gave them; a group that is not the replaced
    // file's gets the old group's rights within what everyone it may hold had.
    const mode_t most = groupKept ? 7 : aclCommonRights(acl);
    const QByteArray given = aclGroupWithin(acl, most);
    aclKept = !given.isEmpty() && setAttribute(fd, AclName, given) == 0;
    if (!aclKept) {
        // The new file has no ACL, not even its folder's default: it gives no one access the
        // replaced file did not give. The mode's group bits are then the group's own rights.
        if (!withoutAcl(fd))
            return false;
        if (!acl.isEmpty())
            mode = (mode & ~mode_t(S_IRWXG)) | ((aclGroupRights(acl) & most) << 3);
    }
#elif defined(Q_OS_MACOS)
    for (const auto &[name, value] : e.attributes)
        setAttribute(fd, name, value);   // one this user may not set is left out
    if (e.acl) {
        ::acl_set_fd_np(fd, e.acl.get(), ACL_TYPE_EXTENDED);
    } else if (acl_t none = ::acl_init(0)) {
        // No ACL inherited from the folder either.
        ::acl_set_fd_np(fd, none, ACL_TYPE_EXTENDED);
        ::acl_free(none);
    }
#endif
    if (!aclKept && !groupKept)
        mode &= ~mode_t(S_IRWXG) | (mode & S_IRWXO) << 3;   // the old group's bits within the other bits
    if (!aclKept && !e.accessKnown)
        mode &= ~mode_t(S_IRWXG);
    return ::fchmod(fd, mode) == 0;
#endif
}
} // namespace AtomicFile
