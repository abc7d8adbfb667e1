#pragma once
// The access a file keeps when the writer puts a new file in its place (or makes a copy as
// private as it): its owner and group as far as this user may give them, its extended
// attributes (the ACL among them) and its mode, and never more access for anyone than it
// gave. The writer's own part: callers include AtomicFile.h.

#include "core/AtomicFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <memory>
#include <type_traits>
#include <utility>

#ifndef Q_OS_WIN
#include <sys/types.h>
#endif
#if defined(Q_OS_MACOS)
#include <sys/acl.h>
#endif

namespace AtomicFile {
// A file's extended attributes, each a name and its value. On Linux the access ACL is one of
// them (system.posix_acl_access).
using Attributes = QList<std::pair<QByteArray, QByteArray>>;

// What a file is: whether it may be written through (when it is the one replaced), and what
// a file written in its place or as its copy keeps of it.
struct Existing {
    bool exists = false;
    bool writable = false;   // a regular file the file system lets this user write
#ifdef Q_OS_WIN
    QFileDevice::Permissions permissions;
#else
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    Attributes attributes;
    // Whether what its ACL gives is known: false when its attributes could not be listed or
    // its ACL could not be read (then its group is given no rights).
    bool accessKnown = true;
#endif
#if defined(Q_OS_MACOS)
    // macOS keeps a file's ACL apart from the attributes it lists.
    std::shared_ptr<std::remove_pointer_t<acl_t>> acl;
#endif
};

// What stands at target, a path finalPath gave.
Existing existingAt(const SystemPath &target);

// Gives the open temporary file what e had: its extended attributes (its ACL among them; on
// Linux the attribute system.posix_acl_access) and exactly its mode bits, and its owner and
// group as far as this user may give them: root keeps both; anyone keeps a group of their
// own; a file saved by a user who may not give it its owner becomes that user's, within the
// kept group and ACL; an attribute this user may not set (security.*, trusted.*) is left
// out. What cannot be kept never widens access: a group that cannot be kept gets no more
// than both the old group and others had (its bits within the other bits; with an ACL, its
// group entry within the entry for others and each named group's, the named entries kept); where the ACL cannot be set, or read, the owning group
// gets no more than the ACL gave it (nothing, when unread); a file that had no ACL has none
// after, whatever its folder's default. (On Windows only the permissions are kept.) False
// when it could not be made to give no more access than e gave.
bool keepAccess(QFile &temporary, const Existing &e);

} // namespace AtomicFile
