#pragma once
// The library file as bytes: a parser that hands back the presets of a file with the category
// each is filed in, or nothing with the reason, and the bytes the writers write. Nothing here
// opens a file, asks, shows or sends; Load_VostLib_File, Save_VostLib and Save_VostTop do that
// around these functions.
//
// A library file is the marker "KDPresetLib>" followed by 200-byte records: the 169-byte
// image, "ItemName", the 13-byte name, "nnnnnmmmm" and one byte of category. The library
// reader also takes a bank file (see BankFormat.h), whose 100 presets go to the category the
// user is looking at.

#include "library/BankFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace LibraryFormat {
inline const QByteArray Marker = QByteArrayLiteral("KDPresetLib>");
constexpr int Categories = 32;

// One preset of a file: its image as found (169 bytes, not checked further), and the category
// it is filed in, or nothing for the category the user is looking at (every preset of a bank
// file, and a record whose category byte is 32 or more).
struct Entry {
    QByteArray image;
    std::optional<int> category;
    friend bool operator==(const Entry &, const Entry &) = default;
};

// Returns the object, or nothing with the reason: entries holds the presets in file order when
// the bytes were accepted (error empty); otherwise entries is empty and error says why.
struct LibraryParse {
    std::optional<QList<Entry>> entries;
    QString error;
};

// The first library marker, or failing that the first bank marker, then the body: with a bank
// marker and exactly a bank body, the 100 bank images; otherwise whole 200-byte records.
LibraryParse parseLibraryFile(const QByteArray &file);

// One 200-byte record of an image; an image that is not 169 bytes is zero-padded or cut.
QByteArray record(const QByteArray &image);
// The marker followed by one record per image.
QByteArray serializeLibraryFile(const QList<QByteArray> &images);
}
