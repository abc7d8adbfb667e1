#pragma once
// Keeping a data file that could not be read before anything overwrites it. Every data
// file the program rewrites at quit (the working bank, the collection file) goes through
// this one routine, so a damaged file is never silently replaced.

#include "core/AtomicFile.h"

#include <QList>
#include <QString>

namespace KD_DataFiles {
// Keeps the file at path under its name + ".damaged". When path is a link, what is kept is
// the file it finally leads to, beside that file (where one folder holds both names), never
// the link; the link stays as it is. An earlier damaged copy with other content is kept: the
// new copy then goes to the first free ".damaged.2", ".damaged.3"…; a name that is a link is
// never taken nor written through. A file of at most maxSize bytes (the largest the file's
// kind can be) that can be read is copied (atomically), the copy keeping the original's
// owner, group, attributes and mode as a save keeps them, so it is as private as it was. A
// larger one, or one that cannot be read, is neither read nor copied: it gets the copy's name
// as a second name (AtomicFile::keepUnder; renamed where the file system has no second
// names), so it costs nothing on the disk. The next save writes a new file under the old
// name (through the link, if any) and leaves the kept one under the copy's name. Names are
// the system's own bytes throughout, whatever they hold. Returns the copy's path as shown, or
// an empty string when there was nothing to keep or it could not be kept (the file then
// stays as it was), a path the system would not follow among them.
QString keepDamagedCopy(const AtomicFile::SystemPath &path, qint64 maxSize);

// What the start-up does with a data file that stands at path but was not read: the notice
// the user gets, and whether the file is to be left as it is (never written over). A name the
// system cannot open (openFailure) is not damaged: no copy is tried, and the notice gives the
// system's reason, then fresh (what the program starts with instead). Anything else is
// damaged: kept by keepDamagedCopy, the notice leading with damaged and naming the copy, or,
// when none could be kept, the file, which is then left as it is. subject names the file
// ("The saved user bank"); eol ends each line of the notice.
struct UnreadFile {
    QString notice;
    bool leaveAsIs = false;
};
UnreadFile keepUnread(const QString &path, qint64 maxSize, const QString &subject, const QString &damaged,
                      const QString &fresh, const QString &eol);

// The names keepDamagedCopy may give copies of path, in the order it tries them: beside the
// file path finally leads to; none for a path that leads nowhere.
QList<AtomicFile::SystemPath> copyPaths(const AtomicFile::SystemPath &path);
}
