// The pictures of the pot map window: the drop-down face at the right end of each
// controller field, and the source-mode buttons INT, EXT and BOTH, unlit and lit.
// Flat shapes and one font, so every build writes the same bytes.

#include "ArtRegistry.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// The field's own dark blue with a lighter rim on the left and a light arrow pointing down;
// 21 x 13, opaque: exactly the room the field leaves inside its outline.
QImage comboArrow()
{
    QImage img(21, 13, QImage::Format_RGB32);
    img.fill(QColor(0x00, 0x00, 0x2B));
    QPainter p(&img);
    p.setPen(QColor(0x30, 0x30, 0x58));
    p.drawLine(0, 0, 0, 12);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE6, 0xE6, 0xF0));
    const QPointF arrow[] = {{6.0, 4.5}, {15.0, 4.5}, {10.5, 9.5}};
    p.drawPolygon(arrow, 3);
    return img;
}

// A rounded 60 x 20 face carrying the mode's legend. Unlit: dark grey face, dim legend.
// Lit: a warm amber face with a bright legend and a glow along the top.
QImage modeButton(const char *legend, bool lit)
{
    QImage img(60, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(0.5, 0.5, 59, 19);
    QLinearGradient g(0, 0, 0, 20);
    if (lit) {
        g.setColorAt(0.0, QColor(255, 200, 110));
        g.setColorAt(0.5, QColor(240, 140, 30));
        g.setColorAt(1.0, QColor(190, 95, 10));
    } else {
        g.setColorAt(0.0, QColor(78, 78, 82));
        g.setColorAt(1.0, QColor(44, 44, 47));
    }
    p.setBrush(g);
    p.setPen(QPen(lit ? QColor(255, 226, 170) : QColor(20, 20, 22), 1));
    p.drawRoundedRect(face, 5, 5);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(lit ? QColor(255, 255, 255) : QColor(130, 130, 136));
    p.drawText(QRectF(0, 0, 60, 20), Qt::AlignCenter, QString::fromLatin1(legend));
    return img;
}
} // namespace

KD_ART_PICTURE("comboArrow.bmp") { return comboArrow(); }
KD_ART_PICTURE("INT_but_Off.png") { return modeButton("INT", false); }
KD_ART_PICTURE("INT_but_On.png") { return modeButton("INT", true); }
KD_ART_PICTURE("Ext_but_Off.png") { return modeButton("EXT", false); }
KD_ART_PICTURE("Ext_but_On.png") { return modeButton("EXT", true); }
KD_ART_PICTURE("Bth_but_Off.png") { return modeButton("BOTH", false); }
KD_ART_PICTURE("Bth_but_On.png") { return modeButton("BOTH", true); }
