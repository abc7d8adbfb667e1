// The two pictures of the virtual keyboard's wheels: the recessed slot they run in and the
// thumb that slides along it. Shapes and gradients only, so every build writes the same
// bytes; opaque, each on its own ground.

#include "ArtRegistry.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int SlotW = 18;
constexpr int SlotH = 90;
constexpr int ThumbW = 10;
constexpr int ThumbH = 14;
const QColor KeyboardGround(0x29, 0x29, 0x29);
} // namespace

KD_ART_PICTURE("SliderVBlue.bmp")
{
    QImage img(SlotW, SlotH, QImage::Format_RGB32);
    img.fill(KeyboardGround);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The slot: darker than the ground, shaded from its left wall to its right.
    QLinearGradient depth(2, 0, SlotW - 2, 0);
    depth.setColorAt(0.0, QColor(8, 8, 10));
    depth.setColorAt(0.5, QColor(20, 22, 26));
    depth.setColorAt(1.0, QColor(34, 36, 40));
    g.setPen(QPen(QColor(12, 12, 14), 1));
    g.setBrush(depth);
    g.drawRoundedRect(QRectF(2.5, 0.5, SlotW - 5, SlotH - 1), 3, 3);
    // A lit lower lip, as if the slot were cut into the panel.
    g.setPen(QPen(QColor(70, 72, 78), 1));
    g.drawLine(QPointF(4, SlotH - 0.5), QPointF(SlotW - 4, SlotH - 0.5));
    return img;
}

KD_ART_PICTURE("ThumbBlue.bmp")
{
    QImage img(ThumbW, ThumbH, QImage::Format_RGB32);
    img.fill(QColor(18, 20, 24));
    QPainter g(&img);
    QLinearGradient face(0, 0, 0, ThumbH);
    face.setColorAt(0.0, QColor(120, 180, 236));
    face.setColorAt(0.5, QColor(40, 110, 190));
    face.setColorAt(1.0, QColor(20, 60, 120));
    g.setPen(QPen(QColor(10, 30, 60), 1));
    g.setBrush(face);
    g.drawRect(QRectF(0.5, 0.5, ThumbW - 1, ThumbH - 1));
    // Three ridges across the middle.
    for (int y : {4, 7, 10}) {
        g.setPen(QColor(170, 210, 245));
        g.drawLine(2, y, ThumbW - 3, y);
        g.setPen(QColor(16, 50, 100));
        g.drawLine(2, y + 1, ThumbW - 3, y + 1);
    }
    return img;
}
