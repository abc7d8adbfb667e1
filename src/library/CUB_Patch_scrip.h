#pragma once
// Patch-name exports of the user bank: a Cubase patch-name script and a Cakewalk
// instrument definition file, built whole in memory with the platform's line endings.

#include <QByteArray>
#include <QString>

namespace CUB_Patch_scrip {
QByteArray CubPSHead();
QByteArray ZephrinBnk1();
QByteArray CreateCubScr();
QByteArray CAKEBRAKE();
QByteArray CakePresetBn();
QByteArray CakeInsDefBnk();
QByteArray CreateCakeScr();

// Where a stored export path is written: an absolute path as it is, a relative one inside
// the Documents folder; an old colon-form path stays as it is, and its write fails.
QString resolveExportPath(const QString &stored);

// The exports: text receives the generated file; the file is written to the stored path
// unless that path is shorter than 10 bytes ("Invalid Path"). False only when a write was
// attempted and failed ("Could not write file:" has then been shown).
bool CreateCubFile(QByteArray &text);
bool CreateCakeFile(QByteArray &text);
}
