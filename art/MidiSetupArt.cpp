// The pictures of the MIDI Setup window and its drawn controls: the small display behind
// the port list rows, the silver end caps of the page buttons and the LED of the check
// box. Gradients and shapes only, so every build writes the same bytes.

#include "ArtRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// One end of a brushed-silver strip button, h pixels high. The left cap is wide enough
// to carry the whole face; the right cap closes the strip with its rounded end.
QImage buttonCap(int w, int h, bool left)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(238, 240, 244));
    g.setColorAt(0.45, QColor(206, 209, 216));
    g.setColorAt(0.55, QColor(192, 195, 203));
    g.setColorAt(1.0, QColor(160, 164, 173));
    QPainterPath shape;
    const qreal r = h / 2.0 - 1;
    if (left)
        shape.addRoundedRect(QRectF(0.5, 0.5, w + r + 2, h - 1), r, r);   // open to the right
    else
        shape.addRoundedRect(QRectF(-r - 2, 0.5, w + r + 1.5, h - 1), r, r);   // open to the left
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(96, 100, 110), 1));
    p.drawPath(shape);
    // A thin highlight along the top edge.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(left ? r : 0, 1.5), QPointF(left ? w : w - r, 1.5));
    return img;
}

QImage led(bool lit)
{
    QImage img(14, 14, QImage::Format_RGB32);
    img.fill(QColor(65, 65, 65));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    QRadialGradient g(QPointF(5.5, 5), 7);
    if (lit) {
        g.setColorAt(0, QColor(255, 246, 200));
        g.setColorAt(0.35, QColor(255, 196, 40));
        g.setColorAt(1, QColor(150, 80, 0));
    } else {
        g.setColorAt(0, QColor(120, 104, 84));
        g.setColorAt(0.4, QColor(74, 60, 44));
        g.setColorAt(1, QColor(34, 28, 22));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 10, 10));
    return img;
}
} // namespace

KD_ART_PICTURE("msButtSlvL.png") { return buttonCap(200, 16, true); }
KD_ART_PICTURE("msButtSlvR.png") { return buttonCap(10, 16, false); }
KD_ART_PICTURE("msButtSlvL18.png") { return buttonCap(200, 18, true); }
KD_ART_PICTURE("msButtSlvR18.png") { return buttonCap(10, 18, false); }
KD_ART_PICTURE("msLED_Ch0.bmp") { return led(false); }
KD_ART_PICTURE("msLED_Ch1.bmp") { return led(true); }

// The small display behind each port row: dark blue-green glass with a faint sheen and
// scan lines, over which the row number and port name are written.
KD_ART_PICTURE("VoLCD_sm.bmp")
{
    const int w = 240, h = 24;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(34, 46, 58));
    g.setColorAt(0.5, QColor(18, 26, 34));
    g.setColorAt(1.0, QColor(10, 14, 20));
    p.fillRect(img.rect(), g);
    QLinearGradient sheen(0, 0, w, 0);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 18));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.fillRect(QRect(0, 0, w, h / 2), sheen);
    p.setPen(QColor(0, 0, 0, 40));
    for (int y = 1; y < h; y += 2)
        p.drawLine(0, y, w, y);
    // The number column is set off by a slightly darker cell.
    p.fillRect(QRect(0, 0, 24, h), QColor(0, 0, 0, 50));
    p.setPen(QColor(70, 86, 100));
    p.drawLine(24, 2, 24, h - 3);
    return img;
}
