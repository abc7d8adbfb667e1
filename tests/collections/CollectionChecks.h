#pragma once
// The checks a damaged collection file must pass, shared by collection_corruption_test and
// the collection_files_fuzz fuzzer: the bytes are loaded from the menu and as the data
// file at start. Returns what broke (empty when all held).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace collectionChecks {
// prefsFolder: the Preferences folder (KD_PREFS_DIR), ending with "/".
QStringList check(const QByteArray &file, const QString &prefsFolder);
// Valid files to start from: collections of one to four banks, and edge shapes.
QList<QByteArray> seeds();
}
