// The morpher's backdrop: the expanded window's whole area on the ground colour 383D3D
// with quiet bevelled plates behind its three sections and a line at the collapsed
// height. Every control and caption of the window stands on plain ground.

#include "ArtRegistry.h"

#include <QPainter>

namespace {
const QColor Ground(0x38, 0x3D, 0x3D);

// A faint plate: a rim one shade lighter at the top left and one darker at the bottom
// right, its face left as the ground.
void plate(QPainter &p, const QRect &r)
{
    p.setPen(Ground.lighter(118));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Ground.darker(135));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// An engraved line: a dark line with a light one just below it.
void engraved(QPainter &p, int x1, int x2, int y)
{
    p.setPen(Ground.darker(140));
    p.drawLine(x1, y, x2, y);
    p.setPen(Ground.lighter(120));
    p.drawLine(x1, y + 1, x2, y + 1);
}
} // namespace

KD_ART_PICTURE("morphpic.bmp")
{
    QImage img(552, 400, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter p(&img);
    plate(p, QRect(4, 30, 543, 34));      // the A / B row
    plate(p, QRect(4, 118, 196, 140));    // controller and Add column
    plate(p, QRect(208, 118, 339, 276));  // the exclusion section
    engraved(p, 4, 547, 106);             // the collapsed height
    engraved(p, 4, 547, 22);
    return img;
}
