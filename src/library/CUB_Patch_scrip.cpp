/*
 * Generates the two patch-name exports as byte text from the trimmed names of user-bank slots
 * 0..99, ending every line with the line ending QRN_FileM_Module supplies. CreateCubFile and
 * CreateCakeFile always fill text first. They then check the stored path length, resolve the path
 * against Documents and write the whole text through AtomicFile. A dialog appears when the path is
 * refused or the write fails, and only the Cakewalk export also confirms success.
 */
#include "library/CUB_Patch_scrip.h"

#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/MakerAddress.h"
#include "core/Paths.h"
#include "library/QRN_FileM_Module.h"

#include <QDir>

namespace CUB_Patch_scrip {
namespace {
const QByteArray &eol() { return QRN_FileM_Module::EOL(); }

QByteArray line(const QByteArray &text) { return text + eol(); }

// Names are made of the preset-name alphabet, which is plain ASCII.
QByteArray trimmedName(int slot) { return A_____A::VOST_PRG[slot].trimName().toLatin1(); }

// Zero-padded to at least width digits: number(7, 2) gives 07, and number(100, 2) gives 100.
QByteArray number(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')).toLatin1(); }

// "Could not write file:" for a failed write; the caller's command then stops. Only an
// absolute path is written: an old colon-form value resolves to none and fails.
bool write(const QString &stored, const QByteArray &content, QString *written)
{
    *written = resolveExportPath(stored);
    // A resolved path that is not absolute, such as an empty or colon-form one, skips the write
    // and goes straight to the failure dialog.
    if (QDir::isAbsolutePath(*written)) {
        // A default name goes into Documents, which a fresh account may not have yet.
        if (!QDir::isAbsolutePath(stored))
            QDir().mkpath(KD_Paths::documentsFolder());
        if (AtomicFile::write(*written, content))
            return true;
    }
    Dialogs::current().okBox(QStringLiteral("Could not write file:") + QRN_FileM_Module::EOLText() + *written);
    return false;
}
// A stored path shorter than 10 bytes is refused with "Invalid Path" and where to set one.
bool pathAccepted(const QString &stored, const char *target)
{
    // Length is counted in UTF-8 bytes, so "a.cub" (5 bytes) is refused while any ten ASCII
    // characters pass.
    if (stored.toUtf8().size() >= 10)
        return true;
    Dialogs::current().okBox(QStringLiteral("Invalid Path") + QRN_FileM_Module::EOLText()
                                  + QStringLiteral("Use PatchView's File Menu to set new path to ") + QLatin1String(target));
    return false;
}
} // namespace

QString resolveExportPath(const QString &stored)
{
    // "Disk:Folder:File" is the old colon form, not a name inside Documents.
    if (stored.isEmpty() || QDir::isAbsolutePath(stored) || stored.contains(QLatin1Char(':')))
        return stored;
    return KD_Paths::documentsFolder() + stored;
}

QByteArray CubPSHead()
{
    return line("[cubase parse file]") + line("[parser version 0001]") + eol()
           + line("[creators first name]Vost Kestle Dorran Editor")
           + line("[creators last name]" + KD_Links::MakerAddress.toLatin1()) + line("[device manufacturer]Vost")
           + line("[device name]Vost-Kestle Dorran") + line("[script name]Vost-Kestle Dorran")
           + line("[script version]version 1.00") + eol() + line("[define patchnames]") + eol();
}

QByteArray ZephrinBnk1()
{
    static const char *const headings[] = {"[g2]     001 - 032", "[g2] G:033 - G:064", "[g2] G:065 - G:096",
                                           "[g2] G:097 - G:128"};
    // Each preset line shows its slot counted from 1, so slot 0 appears as V:01.
    QByteArray out = line("[g1]        Programs GM 1");
    for (int g = 0; g < 4; ++g) {
        out += line(headings[g]);
        // Group g covers slots 32g..32g+31, capped at 99: the first three groups hold 32 lines
        // each, and the fourth holds only slots 96..99.
        for (int slot = 32 * g; slot < 32 * (g + 1) && slot <= 99; ++slot)
            out += line("[p3, x, 56, 0] V:" + number(slot + 1, 2) + trimmedName(slot));
    }
    return out;
}

QByteArray CreateCubScr() { return CubPSHead() + ZephrinBnk1() + line("[end]"); }

QByteArray CAKEBRAKE() { return line("; " + QByteArray(70, '-')); }

QByteArray CakePresetBn()
{
    QByteArray out = eol() + line("[Vost-Kestle Dorran Preset Bank]");
    for (int n = 0; n <= 99; ++n)
        out += line(QByteArray::number(n) + '=' + number(n, 2) + ' ' + trimmedName(n));
    return out + eol() + eol();
}

QByteArray CakeInsDefBnk()
{
    return line(".Instrument Definitions") + eol() + line("[Vost-Kestle Dorran Preset Bank]")
           + line("Patch[0]=Vost-Kestle Dorran Preset Bank") + eol();
}

QByteArray CreateCakeScr()
{
    return CAKEBRAKE() + eol() + eol() + line(".Patch Names") + CakePresetBn() + CAKEBRAKE() + eol() + eol()
           + CakeInsDefBnk() + eol();
}

bool CreateCubFile(QByteArray &text)
{
    text = CreateCubScr();
    const QString stored = A_____A::CubasePatchFileName;
    // A refused path still returns true, since the text has been built and no write was tried.
    if (!pathAccepted(stored, "Cubase script"))
        return true;
    QString written;
    return write(stored, text, &written);
}

bool CreateCakeFile(QByteArray &text)
{
    text = CreateCakeScr();
    const QString stored = A_____A::CakePatchFileName;
    if (!pathAccepted(stored, "Cakewalk INS"))
        return true;
    QString written;
    // write has already shown the failure dialog, so only success gets the message below.
    if (!write(stored, text, &written))
        return false;
    Dialogs::current().okBox(QStringLiteral("Cakewalk Instrument File created in: ") + QRN_FileM_Module::EOLText()
                                  + written);
    return true;
}
} // namespace CUB_Patch_scrip
