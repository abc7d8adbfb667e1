#pragma once
// Bank files, library files, factory banks, the whole-file writer and the preset
// clipboard: the file, factory and clipboard functions of ZZZZA. The bytes of the files are
// made and read by BankFormat and LibraryFormat; the functions here read and write the
// files and then update the bank and library, ask, show and send.

#include "library/BankFormat.h"
#include "library/LibraryFormat.h"
#include "library/Vost_Lib_Module.h"
#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <QString>

namespace KD_Image {
// The 169 bytes written for a slot: the image itself when it is 169 bytes, otherwise the
// default preset, or (without one) the image zero-padded or cut.
QByteArray forFile(const QByteArray &image);
// The 100 images written for slots 0..99 of a bank, each through forFile.
template <typename Get>
BankFormat::Images fileImages(Get slot);
// 100 images followed by 100 names: the bank body of bank and working-bank files.
template <typename Get>
QByteArray bankBody(Get slot);
}

namespace ZZZZA {
inline const QByteArray &BankMarker = BankFormat::Marker;
inline const QByteArray &LibraryMarker = LibraryFormat::Marker;

// The largest bank or library file the readers take whole: the library marker and a record
// for every place of every category (64,006,412 bytes); a larger one could not be held. The
// library reader takes bank files too, and both readers skip bytes before the marker, so
// one bound serves both.
inline constexpr qint64 MaxPresetFileSize =
    12 + qint64(Vost_Lib_Module::Categories) * Vost_Lib_Module::Capacity * KD_Image::RecordSize;

// Bank file of the user bank (kind 14) and of the Mirrane bank shown (kind 114).
bool Save_Vost(const QString &path);
bool Save_MR_Vost(const QString &path);
// Reads a bank file into the user bank; true when it was loaded.
bool Load_Vost_File(const QString &path);
// AtomicFile::write under the name the data-file writers use.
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

// The three-button question; its answer is left in OKselect.
void MOKBox(const QString &text);
}

template <typename Get>
BankFormat::Images KD_Image::fileImages(Get slot)
{
    BankFormat::Images images;
    for (int n = 0; n <= 99; ++n)
        images[n] = forFile(slot(n).Data);
    return images;
}

template <typename Get>
QByteArray KD_Image::bankBody(Get slot)
{
    return BankFormat::serializeBody(fileImages(slot));
}
