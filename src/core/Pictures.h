#pragma once
// Pictures of the Resources folder. Each accessor opens its file on the first call that
// finds it and returns the same cached picture from then on; while the file cannot be
// opened it returns a null picture and tries again next time. Masks follow one rule:
// alpha = 255 - the mask pixel's grey level (black shown, white hidden).

#include <QImage>
#include <QPixmap>
#include <QString>

namespace KD_Pictures {
// The cached picture of a Resources file (null while it cannot be opened).
const QPixmap &picture(const QString &fileName);
// The picture with the mask applied as its alpha channel (sizes may differ: the mask
// covers from (0, 0) and pixels it does not reach are hidden).
QImage applyMask(const QImage &picture, const QImage &mask);
// Forgets every cached picture (tests only).
void resetCachesForTests();
}

#define KD_PICTURE(stem) namespace _x_##stem { const QPixmap &stem(); }
KD_PICTURE(vostvorn)
KD_PICTURE(vostvornMask)
KD_PICTURE(LCDPic)
KD_PICTURE(RoundTMask)
KD_PICTURE(KdBackN)
KD_PICTURE(KdBackSmall)
KD_PICTURE(yKnobFilm)
KD_PICTURE(bKnobFilm)
KD_PICTURE(knobMask)
KD_PICTURE(SqLedOrange)
KD_PICTURE(SqLedBlue)
KD_PICTURE(SqLedOff)
KD_PICTURE(LightButYe)
KD_PICTURE(LightButRed)
KD_PICTURE(LightButBlue)
KD_PICTURE(LightButOff)
KD_PICTURE(EnvBkNew)
KD_PICTURE(ArrowRedLeft)
KD_PICTURE(SendMr_up)
KD_PICTURE(libarr)
KD_PICTURE(vost3d)
KD_PICTURE(vost_tm)
KD_PICTURE(SliderVBlue)
KD_PICTURE(ThumbBlue)
KD_PICTURE(msButtSlvL)
KD_PICTURE(msButtSlvL18)
KD_PICTURE(msButtSlvR)
KD_PICTURE(msButtSlvR18)
KD_PICTURE(Arrowleft)
KD_PICTURE(Arrowright)
KD_PICTURE(msLED_Ch0)
KD_PICTURE(msLED_Ch1)
KD_PICTURE(VoLCD_sm)
KD_PICTURE(VoLCD)
KD_PICTURE(comboArrow)
KD_PICTURE(Bth_but_Off)
KD_PICTURE(Bth_but_On)
KD_PICTURE(Ext_but_Off)
KD_PICTURE(Ext_but_On)
KD_PICTURE(INT_but_Off)
KD_PICTURE(INT_but_On)
KD_PICTURE(morphpic)
KD_PICTURE(PianoBitmap)
KD_PICTURE(PianoVost)
KD_PICTURE(PianoarrL)
KD_PICTURE(PianoarrS)
KD_PICTURE(keySH)
KD_PICTURE(keyAM)
KD_PICTURE(keyBM)
KD_PICTURE(keyCM)
KD_PICTURE(keyCW)
KD_PICTURE(keyDM)

namespace _x_RoundT {
// "RoundT.bmp" with "RoundTMask.bmp" as its mask; null while "RoundT.bmp" cannot be opened.
const QPixmap &RoundT();
}
