#pragma once
// Bank files, library files, factory banks, the whole-file writer and the preset
// clipboard: the file, factory and clipboard functions of ZZZZA.

#include "protocol/PairPacking.h"
#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <QString>

namespace KD_Image {
constexpr int Size = static_cast<int>(KD_Pack::ImageSize);
constexpr int BankImages = 100 * Size;        // 16900
constexpr int BankBody = BankImages + 100 * 13; // 18200
constexpr int RecordSize = 200;
// True when every byte is below 0x80.
bool isSevenBit(const QByteArray &bytes);
// True for an image that may be stored or sent: exactly 169 bytes of 7-bit values.
bool isValid(const QByteArray &image);
// The 169 bytes written for a slot: the image itself when it is 169 bytes, otherwise the
// default preset, or (without one) the image zero-padded or cut.
QByteArray forFile(const QByteArray &image);
// 100 images followed by 100 names: the bank body of bank and working-bank files.
template <typename Get>
QByteArray bankBody(Get slot);
}

namespace ZZZZA {
inline const QByteArray BankMarker = QByteArrayLiteral("KDPresetBnk>");
inline const QByteArray LibraryMarker = QByteArrayLiteral("KDPresetLib>");

// Bank file of the user bank (kind 14) and of the Mirrane bank shown (kind 114).
bool Save_Vost(const QString &path);
bool Save_MR_Vost(const QString &path);
// Reads a bank file into the user bank; true when it was loaded.
bool Load_Vost_File(const QString &path);
// The whole-file writer of data files: atomic, false when the write failed.
bool Save_Settings(const QString &path, const QByteArray &content);

// Library file of the whole library (kind 6) and of the genetics top offspring (kind 16).
bool Save_VostLib(const QString &path);
bool Save_VostTop(const QString &path);
// Adds a library or bank file to the library; true when the file was accepted.
bool Load_VostLib_File(const QString &path);
// One 200-byte library record of a preset.
QByteArray libraryRecord(const Vost_Prog &p);

// The 16900 bytes of factory bank kind 0, 1 or 3; empty for other kinds and for kind 3
// without a marker.
QByteArray Get_Vost_Factory(int kind);
// Replaces the user bank with factory bank kind 0, 1 or 3.
void Load_Vost_Factory(int kind);
QString factoryStatusText(int kind);

// The preset clipboard (COPX, COPY_COUNT live in the global state).
void COPY_PRESET(const Vost_Prog &preset);
void PASTE_PRESET_lib(int category);
void PASTE_PRESET_kd(int first);
void CopyFromTopToLib();

// The three-button question without resetting OKselect first.
void MOKBox(const QString &text);
}

template <typename Get>
QByteArray KD_Image::bankBody(Get slot)
{
    QByteArray images, names;
    images.reserve(BankImages);
    names.reserve(100 * 13);
    for (int n = 0; n <= 99; ++n) {
        Vost_Prog written;
        written.Data = forFile(slot(n).Data);
        images += written.Data;
        names += written.name().toLatin1();
    }
    return images + names;
}
