#pragma once
// What a folder holds, for tests that check what a save or a start-up left there.

#include <QDir>
#include <QStringList>

// Every name in dir, sorted, hidden files and links included, without "." and "..".
inline QStringList folderEntries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
