#pragma once
// Keeping a data file that could not be read before anything overwrites it. Every data
// file the program rewrites at quit (the working bank, the collection file) goes through
// this one routine, so a damaged file is never silently replaced.

#include <QString>

namespace KD_DataFiles {
// Copies the file at path to path + ".damaged" (atomically). An earlier damaged copy with
// other content is kept: the new copy then goes to the first free ".damaged.2", ".damaged.3"….
// Returns the copy's path, or an empty string when there was nothing to copy or the copy
// could not be written.
QString keepDamagedCopy(const QString &path);

// Start-up: removes the temporary files interrupted atomic writes left: every one in the
// program's folder, and those of the two settings files beside them; returns how many were
// removed. Nothing without the writer's mark is touched.
int removeInterruptedWrites();
}
