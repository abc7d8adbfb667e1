// The about and splash picture with its mask, and the face of the editing window's
// transparency button with its mask. Shapes and gradients only, so every build writes
// the same bytes. A BMP carries no alpha: the masks say what shows (black) and what
// does not (white).

#include "ArtRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
constexpr int AboutW = 627;
constexpr int AboutH = 377;
// The shown outline: a rounded plate that holds every text the windows draw or place.
const QRectF AboutPlate(6, 6, 615, 365);
constexpr qreal AboutRadius = 22;

// Light band for the black version and credit texts at the bottom of the plate.
constexpr int BandTop = 312;

QImage rgb(int w, int h, const QColor &fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// A waveform that starts as a saw and rounds off towards a sine from left to right,
// like a filter closing: the one motif of the picture.
QPainterPath waveform(qreal left, qreal right, qreal mid, qreal amp, int cycles)
{
    QPainterPath p;
    const int steps = 900;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal phase = t * cycles;
        const qreal frac = phase - std::floor(phase);
        const qreal saw = 1.0 - 2.0 * frac;
        const qreal sine = std::sin(2.0 * M_PI * phase + M_PI / 2.0);
        const qreal y = mid - amp * ((1.0 - t) * saw + t * sine);
        const qreal x = left + t * (right - left);
        if (i == 0)
            p.moveTo(x, y);
        else
            p.lineTo(x, y);
    }
    return p;
}
} // namespace

KD_ART_PICTURE("vostvorn.bmp")
{
    QImage img = rgb(AboutW, AboutH, QColor(12, 14, 20));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);

    // The plate: deep blue-grey, lighter towards the top.
    QLinearGradient plate(0, 6, 0, BandTop);
    plate.setColorAt(0.0, QColor(52, 62, 84));
    plate.setColorAt(0.55, QColor(26, 31, 44));
    plate.setColorAt(1.0, QColor(16, 19, 27));
    QPainterPath outline;
    outline.addRoundedRect(AboutPlate, AboutRadius, AboutRadius);
    g.fillPath(outline, plate);

    g.save();
    g.setClipPath(outline);

    // A faint scope grid over the upper part.
    g.setPen(QPen(QColor(70, 84, 110, 90), 1));
    for (int x = 30; x < AboutW; x += 32)
        g.drawLine(x, 14, x, 170);
    for (int y = 26; y <= 170; y += 24)
        g.drawLine(14, y, AboutW - 14, y);

    // The waveform, with a soft glow under it.
    const QPainterPath wave = waveform(40, 587, 92, 52, 5);
    g.setPen(QPen(QColor(255, 150, 40, 60), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(wave);
    g.setPen(QPen(QColor(255, 176, 72), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(wave);

    // Three knobs on the right of the dark strip below the wave, clear of the labels.
    for (int i = 0; i < 3; ++i) {
        const QPointF c(430 + i * 62, 250);
        QRadialGradient knob(c - QPointF(6, 8), 28);
        knob.setColorAt(0.0, QColor(120, 128, 142));
        knob.setColorAt(1.0, QColor(34, 38, 48));
        g.setPen(QPen(QColor(8, 9, 12), 2));
        g.setBrush(knob);
        g.drawEllipse(c, 22, 22);
        const qreal a = (-135 + i * 110) * M_PI / 180.0;
        g.setPen(QPen(QColor(255, 176, 72), 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(c, c + QPointF(16 * std::sin(a), -16 * std::cos(a)));
    }
    // A row of keys on the left of the strip.
    g.setPen(QPen(QColor(10, 11, 14), 1));
    for (int k = 0; k < 14; ++k) {
        g.setBrush(QColor(214, 216, 220));
        g.drawRect(QRectF(44 + k * 20, 222, 19, 64));
    }
    g.setBrush(QColor(18, 19, 22));
    for (int k = 0; k < 13; ++k) {
        const int inOctave = k % 7;
        if (inOctave == 2 || inOctave == 6)
            continue;
        g.drawRect(QRectF(44 + k * 20 + 13, 222, 12, 38));
    }

    // The light band at the foot of the plate.
    QLinearGradient band(0, BandTop, 0, AboutH);
    band.setColorAt(0.0, QColor(206, 210, 216));
    band.setColorAt(1.0, QColor(236, 237, 240));
    g.fillRect(QRectF(0, BandTop, AboutW, AboutH - BandTop), band);
    g.setPen(QPen(QColor(255, 150, 40), 2));
    g.drawLine(QPointF(6, BandTop), QPointF(AboutW - 6, BandTop));
    g.restore();
    return img;
}

KD_ART_PICTURE("vostvornMask.bmp")
{
    QImage img = rgb(AboutW, AboutH, Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(AboutPlate, AboutRadius, AboutRadius);
    g.fillPath(outline, Qt::black);
    g.end();
    return img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

namespace {
constexpr int RoundW = 17;
constexpr int RoundH = 18;
const QPointF RoundCentre(8.5, 9.0);
constexpr qreal RoundRadius = 8.0;
}

KD_ART_PICTURE("RoundT.bmp")
{
    // A small glass button: a lit disc whose right half fades out, for "see-through".
    QImage img = rgb(RoundW, RoundH, QColor(40, 40, 44));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QRadialGradient face(RoundCentre - QPointF(2, 3), 10);
    face.setColorAt(0.0, QColor(236, 238, 242));
    face.setColorAt(1.0, QColor(120, 126, 138));
    g.setPen(Qt::NoPen);
    g.setBrush(face);
    g.drawEllipse(RoundCentre, RoundRadius, RoundRadius);
    QLinearGradient fade(RoundCentre.x(), 0, RoundCentre.x() + RoundRadius, 0);
    fade.setColorAt(0.0, QColor(40, 44, 56, 40));
    fade.setColorAt(1.0, QColor(40, 44, 56, 200));
    g.setBrush(fade);
    g.drawPie(QRectF(RoundCentre.x() - RoundRadius, RoundCentre.y() - RoundRadius, 2 * RoundRadius, 2 * RoundRadius),
              -90 * 16, 180 * 16);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(30, 32, 38), 1));
    g.drawEllipse(RoundCentre, RoundRadius - 0.5, RoundRadius - 0.5);
    return img;
}

KD_ART_PICTURE("RoundTMask.bmp")
{
    QImage img = rgb(RoundW, RoundH, Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawEllipse(RoundCentre, RoundRadius, RoundRadius);
    g.end();
    return img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}
