// The main window's small pictures: the red arrow of the copy button, the category
// marker, the wordmark under the bank grid and the two large arrows of the transfer
// buttons. PNGs with their own alpha.

#include "ArtRegistry.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {
QImage clear(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A left-pointing arrow head with a shaft, inside the rectangle r.
QPainterPath leftArrow(const QRectF &r, qreal headShare, qreal shaftShare)
{
    const qreal headW = r.width() * headShare;
    const qreal shaftH = r.height() * shaftShare;
    const qreal midY = r.center().y();
    QPainterPath p;
    p.moveTo(r.left(), midY);
    p.lineTo(r.left() + headW, r.top());
    p.lineTo(r.left() + headW, midY - shaftH / 2);
    p.lineTo(r.right(), midY - shaftH / 2);
    p.lineTo(r.right(), midY + shaftH / 2);
    p.lineTo(r.left() + headW, midY + shaftH / 2);
    p.lineTo(r.left() + headW, r.bottom());
    p.closeSubpath();
    return p;
}

QImage bigArrow(bool right)
{
    QImage img = clear(28, 31);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (right) {
        p.translate(28, 0);
        p.scale(-1, 1);
    }
    QLinearGradient g(0, 0, 0, 31);
    g.setColorAt(0, QColor(0xE8E8E8));
    g.setColorAt(1, QColor(0x9A9A9A));
    p.setPen(QPen(QColor(0x202020), 1));
    p.setBrush(g);
    p.drawPath(leftArrow(QRectF(2, 3, 24, 25), 0.55, 0.4));
    return img;
}
} // namespace

KD_ART_PICTURE("ArrowRedLeft.png")
{
    QImage img = clear(16, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6A0000), 1));
    p.setBrush(QColor(0xE02020));
    p.drawPath(leftArrow(QRectF(1, 1, 14, 8), 0.45, 0.4));
    return img;
}

KD_ART_PICTURE("libarr.png")
{
    QImage img = clear(12, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0A020));
    QPainterPath tri;
    tri.moveTo(2, 1);
    tri.lineTo(11, 6);
    tri.lineTo(2, 11);
    tri.closeSubpath();
    p.drawPath(tri);
    return img;
}

KD_ART_PICTURE("vost_tm.png")
{
    QImage img = clear(200, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    QPainterPath text;
    text.addText(4, 28, f, QStringLiteral("Kestle Dorran"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8D8D8));
    p.drawPath(text);
    p.setBrush(QColor(0x8A8A8A));
    p.drawRect(QRectF(4, 33, 188, 2));
    return img;
}

KD_ART_PICTURE("Arrowleft.png") { return bigArrow(false); }
KD_ART_PICTURE("Arrowright.png") { return bigArrow(true); }

// The send arrow of a grid's send cell: a small right-pointing arrow in a soft blue
// with a darker rim, drawn at (4, 4) of a 55 × 22 cell.
KD_ART_PICTURE("SendMr_up.png")
{
    QImage img = clear(16, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QTransform flip;
    flip.translate(16, 0);
    flip.scale(-1, 1);
    const QPainterPath arrow = flip.map(leftArrow(QRectF(1.5, 1.5, 13, 11), 0.5, 0.45));
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0.0, QColor(150, 196, 240));
    g.setColorAt(1.0, QColor(48, 104, 176));
    p.setPen(QPen(QColor(24, 52, 96), 1.0));
    p.setBrush(g);
    p.drawPath(arrow);
    return img;
}

// The display face behind a collection's bank rows and under a drag's preset names: deep
// blue-grey glass with a soft vertical gradient and faint horizontal lines, dark enough
// that amber, white and light-blue text read on it.
KD_ART_PICTURE("VoLCD.bmp")
{
    const int w = 240, h = 48;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(40, 50, 62));
    g.setColorAt(0.5, QColor(22, 29, 38));
    g.setColorAt(1.0, QColor(12, 16, 22));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(0, 0, 0, 45));
    for (int y = 1; y < h; y += 2)
        p.drawLine(0, y, w, y);
    p.setPen(QColor(70, 84, 98));
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}
