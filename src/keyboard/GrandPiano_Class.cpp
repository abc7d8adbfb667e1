/*
 * An on-screen piano that draws into its own picture, buff_, which paintEvent copies to the
 * screen. The widget is the piano picture's size plus a 10-pixel status strip below it. A press
 * sets pressing_ and hands each new pointer position to dragTo, which hit-tests through
 * PianoKeys::PianoZone, paints the pressed key's picture, flags the key in KON and raises Key_ON.
 * The release raises Key_OFF for every flagged key and repaints the keys unpressed.
 */
#include "keyboard/GrandPiano_Class.h"

#include "core/CoreWindowKit.h"
#include "core/Pictures.h"
#include "keyboard/PianoZone.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Used when the piano picture is missing, giving a 460 x 96 widget.
constexpr QSize LayoutKeys(460, 86);   // the keys without their picture
constexpr int Strip = 10;

const QPixmap &pressedPicture(int index)
{
    // The index is CurK from the hit test: semitone 0..11, or 12 for the special upper key. The
    // five black keys share one picture.
    switch (index) {
    case 1: case 3: case 5: case 8: case 10: return _x_keySH::keySH();
    case 2: case 9: return _x_keyDM::keyDM();
    case 4: return _x_keyAM::keyAM();
    case 6: case 11: return _x_keyBM::keyBM();
    case 12: return _x_keyCW::keyCW();
    default: return _x_keyCM::keyCM();
    }
}
} // namespace

GrandPiano_Class::GrandPiano_Class(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GrandPiano"));
    const QPixmap &keys = _x_PianoBitmap::PianoBitmap();
    const QSize p = keys.isNull() ? LayoutKeys : keys.size();
    setFixedSize(p.width(), p.height() + Strip);
    buff_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    buff_.fill(Backcolor);
    drawKeysUp();
    setCursor(Qt::PointingHandCursor);
}

void GrandPiano_Class::drawKeysUp()
{
    const QPixmap &keys = _x_PianoBitmap::PianoBitmap();
    if (!keys.isNull())
        QPainter(&buff_).drawPixmap(0, 0, keys);
}

int GrandPiano_Class::PianoZone(int x, int y)
{
    const PianoKeys::Zone z = PianoKeys::PianoZone(x, y);
    if (z.key >= 0) {
        CurX = z.CurX;
        CurK = z.CurK;
    }
    return z.key;
}

void GrandPiano_Class::PaintKey(int)
{
    const QPixmap &pic = pressedPicture(CurK);
    if (pic.isNull())
        return;
    QPainter(&buff_).drawPixmap(CurX, 0, pic);
    update(CurX, 0, pic.width(), pic.height());
}

void GrandPiano_Class::SetParamerStat(const QString &text)
{
    const int h = height();
    QPainter g(&buff_);
    // The status area starts 10 pixels above the bottom edge and its text baseline is the bottom
    // edge itself; rows below the widget are clipped.
    g.fillRect(10, h - 10, 300, 12, Backcolor);
    g.setFont(KdWindowKit::systemFontPx(10));
    g.setPen(QColor(0xFF, 0x9D, 0x3C));
    g.drawText(10, h, text);
    update(10, h - 10, 300, 12);
}

void GrandPiano_Class::pressAt(int x, int y, bool contextual)
{
    if (contextual) {
        // A contextual click reports Value, the last key reached by an earlier press, not the key
        // under the pointer, and starts no press.
        emit LeftClick(Value);
        return;
    }
    pressing_ = true;
    dragTo(x, y);   // a click without movement sounds its key
}

void GrandPiano_Class::dragTo(int x, int y)
{
    // A move that changes only y is not tested again. Positions outside the width, or more than 15
    // pixels above the bottom (the status strip plus 5 pixels), are dropped; at height 96, y may
    // reach 81.
    if (!pressing_ || x == xqx || x < 0 || x > width() - 1 || y < 0 || y > height() - 15)
        return;
    xqx = x;
    const int k = PianoZone(x, y);
    if (k < 0 || k > 127)
        return;
    Value = k;
    // Staying on the same key sends nothing; coming back to a key after another one sends Key_ON
    // again, though its KON flag is already set.
    if (k == KEYON)
        return;
    KEYON = k;
    // Every key reached stays flagged, so the release sends one Key_OFF per key, whatever order
    // they were reached in.
    KON[std::size_t(k)] = true;
    PaintKey(k);
    emit Key_ON(k);
}

void GrandPiano_Class::releaseAll()
{
    if (!pressing_)
        return;
    pressing_ = false;
    KEYON = -1;
    for (int k = 0; k < 128; ++k)
        if (KON[std::size_t(k)]) {
            KON[std::size_t(k)] = false;
            emit Key_OFF(k);
        }
    // Repainting the whole keyboard picture covers every pressed picture. Resetting xqx lets the
    // next press at the same x be tested.
    drawKeysUp();
    xqx = -1;
    update();
}

void GrandPiano_Class::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, buff_);
}

void GrandPiano_Class::mousePressEvent(QMouseEvent *e)
{
    // A right click, or a left click with the Meta modifier, counts as contextual.
    const bool contextual = e->button() == Qt::RightButton
                            || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
    const QPoint p = e->position().toPoint();
    pressAt(p.x(), p.y(), contextual);
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    dragTo(p.x(), p.y());
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent *) { releaseAll(); }
