#pragma once
// The bank file, the working bank and the factory banks as bytes: parsers that hand back the
// 100 images of a bank, or nothing with the reason, and the bytes the writers write. Nothing
// here opens a file, asks, shows or sends; the file commands of LibraryFiles and Vost_Bank do
// that around these functions.
//
// A bank file is the marker "KDPresetBnk>" followed by the 18200-byte bank body: the 100
// images of 169 bytes (slot 0 first), then the 100 names of 13 bytes read from them. The
// working bank is the bank body alone. A factory bank is 16900 bytes of images.

#include "protocol/PairPacking.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace KD_Image {
constexpr int Size = static_cast<int>(KD_Pack::ImageSize);
constexpr int BankImages = 100 * Size;        // 16900
constexpr int BankBody = BankImages + 100 * 13; // 18200
constexpr int RecordSize = 200;
// True when every byte is below 0x80.
bool isSevenBit(const QByteArray &bytes);
// True for an image that may be stored or sent: exactly 169 bytes of 7-bit values.
bool isValid(const QByteArray &image);
}

namespace BankFormat {
inline const QByteArray Marker = QByteArrayLiteral("KDPresetBnk>");

using Images = std::array<QByteArray, 100>;

// Which check refused the bytes.
enum class Fault {
    None,
    NoMarker,       // a bank file without "KDPresetBnk>"
    WrongLength,    // not exactly the bank body (or the 16900 bytes of images)
    DamagedImages,  // an image byte at or above 0x80
};

// Returns the object, or nothing with the reason: images holds the 100 images when the bytes
// were accepted (fault None, error empty); otherwise images is empty, fault names the check
// that refused them and error says it in words.
struct BankParse {
    std::optional<Images> images;
    Fault fault = Fault::None;
    QString error;
};

// Exactly 16900 bytes, every byte 7-bit: image n is the 169 bytes at 169 n.
BankParse parseImages(const QByteArray &images);
// The first marker in the file, then exactly the bank body; the names are not read (the
// images carry them).
BankParse parseBankFile(const QByteArray &file);

// The 18200-byte bank body; an image that is not 169 bytes is zero-padded or cut.
QByteArray serializeBody(const Images &images);
// The marker followed by the bank body.
QByteArray serializeBankFile(const Images &images);

// The working bank, read slot by slot: presets[n] holds the image of slot n, or nothing when
// that image has a byte at or above 0x80; every slot holds nothing when the file is not
// exactly the bank body. error is empty only when all 100 slots were read.
struct WorkingBankParse {
    std::array<std::optional<QByteArray>, 100> presets;
    QString error;
};
WorkingBankParse parseWorkingBank(const QByteArray &file);

// The image bytes of factory bank kind 0 or 1 (the resource starts with them) or 3 (a bank
// file: the bytes after its first marker), at most 16900; empty for other kinds and for kind 3
// without a marker.
QByteArray factoryImages(int kind, const QByteArray &resource);
}
