/*
 * Loads each picture of the Resources folder once by file name and keeps it in a static table. The
 * accessors generated below each pass one fixed file name to picture(), so they all share that
 * table. A file that cannot be opened leaves a null entry, and the next call tries to open it
 * again. RoundT() is the one accessor that combines two files: it applies the RoundTMask picture
 * through applyMask and keeps the result in a separate static slot, which resetCachesForTests
 * clears along with the table.
 */
#include "core/Pictures.h"

#include "core/Paths.h"

#include <QHash>
#include <QPainter>

namespace KD_Pictures {
namespace {
// Function-local static built on first use, so the table exists before any accessor runs, whatever
// order static initialisation takes.
QHash<QString, QPixmap> &cache()
{
    static QHash<QString, QPixmap> c;
    return c;
}
// Holds the masked RoundT, which is kept outside the table because the table only holds pictures
// exactly as read from disk.
QPixmap &roundT()
{
    static QPixmap p;
    return p;
}
} // namespace

const QPixmap &picture(const QString &fileName)
{
    // operator[] inserts a null pixmap for a name it has not seen, so a missing file still gets an
    // entry, which is filled once the file opens.
    QPixmap &slot = cache()[fileName];
    if (slot.isNull()) {
        const QString folder = KD_Paths::resourcesFolder();
        // An empty folder means the Resources folder could not be found, so no read is tried and
        // the entry stays null.
        if (!folder.isEmpty()) {
            QImage img(folder + fileName);
            if (!img.isNull())
                slot = QPixmap::fromImage(img);
        }
    }
    return slot;
}

QImage applyMask(const QImage &picture, const QImage &mask)
{
    // ARGB32 gives each pixel a 32-bit QRgb with its own alpha byte, so rows can be rewritten in
    // place; the mask only needs grey levels, so RGB32 is enough for it.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int alpha = 0;
            // Pixels beyond the mask's width or height keep alpha 0 and are hidden.
            if (x < m.width() && y < m.height())
                alpha = 255 - qGray(m.pixel(x, y));
            // The colour channels are kept; only the alpha is replaced.
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), alpha);
        }
    }
    return out;
}

void resetCachesForTests()
{
    cache().clear();
    // The masked RoundT is not in the table, so it is cleared on its own.
    roundT() = QPixmap();
}
} // namespace KD_Pictures

// Defines stem() inside namespace _x_stem so it matches the KD_PICTURE declaration in the header;
// each definition returns picture(file).
#define KD_PICTURE_IMPL(stem, file) \
    namespace _x_##stem { const QPixmap &stem() { return KD_Pictures::picture(QStringLiteral(file)); } }

KD_PICTURE_IMPL(vostvorn, "vostvorn.bmp")
KD_PICTURE_IMPL(vostvornMask, "vostvornMask.bmp")
KD_PICTURE_IMPL(LCDPic, "LCDPic.bmp")
KD_PICTURE_IMPL(RoundTMask, "RoundTMask.bmp")
KD_PICTURE_IMPL(KdBackN, "KdBackN.bmp")
KD_PICTURE_IMPL(KdBackSmall, "KdBackSmall.bmp")
KD_PICTURE_IMPL(yKnobFilm, "yKnobFilm.bmp")
KD_PICTURE_IMPL(bKnobFilm, "bKnobFilm.bmp")
KD_PICTURE_IMPL(knobMask, "knobMask.bmp")
KD_PICTURE_IMPL(SqLedOrange, "SqLedOrange.bmp")
KD_PICTURE_IMPL(SqLedBlue, "SqLedBlue.bmp")
KD_PICTURE_IMPL(SqLedOff, "SqLedOff.bmp")
KD_PICTURE_IMPL(LightButYe, "LightButYe.bmp")
KD_PICTURE_IMPL(LightButRed, "LightButRed.bmp")
KD_PICTURE_IMPL(LightButBlue, "LightButBlue.bmp")
KD_PICTURE_IMPL(LightButOff, "LightButOff.bmp")
KD_PICTURE_IMPL(EnvBkNew, "EnvBkNew.png")
KD_PICTURE_IMPL(ArrowRedLeft, "ArrowRedLeft.png")
KD_PICTURE_IMPL(SendMr_up, "SendMr_up.png")
KD_PICTURE_IMPL(libarr, "libarr.png")
KD_PICTURE_IMPL(vost3d, "vost3d.png")
KD_PICTURE_IMPL(vost_tm, "vost_tm.png")
KD_PICTURE_IMPL(SliderVBlue, "SliderVBlue.bmp")
KD_PICTURE_IMPL(ThumbBlue, "ThumbBlue.bmp")
KD_PICTURE_IMPL(msButtSlvL, "msButtSlvL.png")
KD_PICTURE_IMPL(msButtSlvL18, "msButtSlvL18.png")
KD_PICTURE_IMPL(msButtSlvR, "msButtSlvR.png")
KD_PICTURE_IMPL(msButtSlvR18, "msButtSlvR18.png")
KD_PICTURE_IMPL(Arrowleft, "Arrowleft.png")
KD_PICTURE_IMPL(Arrowright, "Arrowright.png")
KD_PICTURE_IMPL(msLED_Ch0, "msLED_Ch0.bmp")
KD_PICTURE_IMPL(msLED_Ch1, "msLED_Ch1.bmp")
KD_PICTURE_IMPL(VoLCD_sm, "VoLCD_sm.bmp")
KD_PICTURE_IMPL(VoLCD, "VoLCD.bmp")
KD_PICTURE_IMPL(comboArrow, "comboArrow.bmp")
KD_PICTURE_IMPL(Bth_but_Off, "Bth_but_Off.png")
KD_PICTURE_IMPL(Bth_but_On, "Bth_but_On.png")
KD_PICTURE_IMPL(Ext_but_Off, "Ext_but_Off.png")
KD_PICTURE_IMPL(Ext_but_On, "Ext_but_On.png")
KD_PICTURE_IMPL(INT_but_Off, "INT_but_Off.png")
KD_PICTURE_IMPL(INT_but_On, "INT_but_On.png")
KD_PICTURE_IMPL(morphpic, "morphpic.bmp")
KD_PICTURE_IMPL(PianoBitmap, "PianoBitmap.bmp")
KD_PICTURE_IMPL(PianoVost, "PianoVost.bmp")
KD_PICTURE_IMPL(PianoarrL, "PianoarrL.bmp")
KD_PICTURE_IMPL(PianoarrS, "PianoarrS.bmp")
KD_PICTURE_IMPL(keySH, "keySH.bmp")
KD_PICTURE_IMPL(keyAM, "keyAM.png")
KD_PICTURE_IMPL(keyBM, "keyBM.png")
KD_PICTURE_IMPL(keyCM, "keyCM.png")
KD_PICTURE_IMPL(keyCW, "keyCW.bmp")
KD_PICTURE_IMPL(keyDM, "keyDM.png")

namespace _x_RoundT {
const QPixmap &RoundT()
{
    QPixmap &cached = KD_Pictures::roundT();
    if (cached.isNull()) {
        // The unmasked RoundT.bmp is cached in the shared table like any other file.
        const QPixmap &plain = KD_Pictures::picture(QStringLiteral("RoundT.bmp"));
        if (!plain.isNull()) {
            const QPixmap &mask = _x_RoundTMask::RoundTMask();
            // Without its mask the picture is shown plain and the mask is looked for again.
            if (mask.isNull())
                return plain;
            // Only the masked result goes into the slot; the plain picture and its mask stay in
            // the table under their own names.
            cached = QPixmap::fromImage(KD_Pictures::applyMask(plain.toImage(), mask.toImage()));
        }
    }
    // Null when RoundT.bmp could not be opened, and the next call tries again.
    return cached;
}
}
