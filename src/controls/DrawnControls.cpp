/*
 * Four small painted controls: a picture-capped push button, a channel picker with a pop-up menu,
 * an LED toggle and an arrow button. Each changes its state on mouse events, repaints through
 * update() and reports through signals. The reDraw methods ignore their argument. Painting is
 * skipped, or drawn without a picture, when a picture from Pictures is null.
 */
#include "controls/DrawnControls.h"

#include "core/CoreWindowKit.h"
#include "core/Migration_Module.h"
#include "core/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

// ---- MSButton ----

MSButton::MSButton(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

// Resets colour, caption offset and pressed state, then emits OpenMe so listeners can set them
// again.
void MSButton::Event_Open()
{
    ForeColor = Qt::black;
    topOffset = 0;
    Down = false;
    Q_EMIT OpenMe();
}

void MSButton::SetCaption(const QString &text)
{
    Caption = text;
    reDraw(false);
}

void MSButton::Clicked() { Q_EMIT Changed(); }

void MSButton::reDraw(bool) { update(); }

// Adds amount to each colour channel, limited to 0 to 255, and leaves alpha alone: 250 + 15 gives
// 255, and 20 - 30 gives 0.
QImage MSButton::changeBrightness(const QImage &src, int amount)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(std::clamp(qRed(p) + amount, 0, 255), std::clamp(qGreen(p) + amount, 0, 255),
                            std::clamp(qBlue(p) + amount, 0, 255), qAlpha(p));
        }
    }
    return img;
}

void MSButton::PaintMe(QPainter &g)
{
    const QFont font = KdWindowKit::arialPx(11);
    const int w = QFontMetrics(font).horizontalAdvance(Caption);
    // Centres the caption; x goes negative when the caption is wider than the button.
    const int x = (width() - w) / 2;
    const QPixmap *left = nullptr, *right = nullptr;
    // Only styles 16 and 18 are drawn; any other style paints nothing.
    if (Style == 16) {
        left = &_x_msButtSlvL::msButtSlvL();
        right = &_x_msButtSlvR::msButtSlvR();
    } else if (Style == 18) {
        left = &_x_msButtSlvL18::msButtSlvL18();
        right = &_x_msButtSlvR18::msButtSlvR18();
    } else {
        return;
    }
    // A missing end cap ends this paint; the next one tries again.
    if (left->isNull() || right->isNull())
        return;
    // The face is the blank fill brightened by 15, with the left cap at x 0 and the right cap 10
    // px from the right edge. A pressed button darkens the whole face, caps included, by 30.
    QImage face(size(), QImage::Format_ARGB32);
    face.fill(blankFill());
    face = changeBrightness(face, 15);
    {
        QPainter p(&face);
        p.drawPixmap(0, 0, *left);
        p.drawPixmap(width() - 10, 0, *right);
    }
    if (Down)
        face = changeBrightness(face, -30);
    g.drawImage(0, 0, face);
    g.setFont(font);
    g.setPen(ForeColor);
    // The baseline sits at topOffset + FontSize.
    g.drawText(x, int(topOffset + FontSize), Caption);
}

void MSButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void MSButton::mousePressEvent(QMouseEvent *)
{
    Down = true;
    reDraw(false);
}

void MSButton::mouseReleaseEvent(QMouseEvent *e)
{
    Down = false;
    reDraw(false);
    const int x = int(e->position().x()), y = int(e->position().y());
    // A release counts as a click only inside x 1 to width and y 0 to height. Pressing and then
    // leaving the button only redraws it.
    if (x > 0 && x <= width() && y >= 0 && y <= height())
        Clicked();
}

// ---- MChannelClass ----

MChannelClass::MChannelClass(QWidget *parent) : QWidget(parent) {}

void MChannelClass::Event_Open()
{
    Q_EMIT OpenMe();
    resize(110, 18);
}

void MChannelClass::SetChannel(std::int64_t n)
{
    // n is 0-based and shown plus one: 0 gives "Channel 1".
    Cap = QStringLiteral("Channel ") + QString::number(n + 1);
    reDraw(false);
}

void MChannelClass::PopChan()
{
    QStringList items;
    for (int i = 0; i <= 15; ++i)
        items << QStringLiteral("Channel ") + QString::number(i + 1);
    // A negative result means the menu was dismissed.
    const int chosen = Migration_Module::PopClickMenu(items, 0, 0);
    if (chosen < 0)
        return;
    // Item i carries channel i.
    Q_EMIT Changed(chosen);
    // The signal goes out before the label is updated.
    SetChannel(chosen);
}

void MChannelClass::DrawArrDown(QPainter &g, int x, int y)
{
    // Five rows, each 2 px shorter than the one above: a downward triangle 9 px wide at the top,
    // ending in one point at x + 4, 4 px down.
    for (int k = 0; k <= 4; ++k)
        g.drawLine(x + k, y + k, x + 8 - k, y + k);
}

void MChannelClass::reDraw(bool) { update(); }

void MChannelClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), Qt::black);
    g.setPen(QColor(0xB6, 0xB6, 0xB6));
    g.drawRect(0, 0, width() - 1, height() - 1);
    g.setPen(Qt::white);
    g.setFont(KdWindowKit::systemFontPx(12));
    g.drawText(5, 14, Cap);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    // The arrow sits at the right end of the 110 × 18 box set by Event_Open.
    DrawArrDown(g, 96, 7);
}

void MChannelClass::mousePressEvent(QMouseEvent *) { PopChan(); }

// ---- msCheckClass ----

msCheckClass::msCheckClass(QWidget *parent) : QWidget(parent) {}

void msCheckClass::Event_Open() { resize(20, 20); }

void msCheckClass::SetValue(bool v)
{
    mValue = v;
    reDraw(false);
}

void msCheckClass::reDraw(bool) { update(); }

void msCheckClass::paintEvent(QPaintEvent *)
{
    const QPixmap &led = mValue ? _x_msLED_Ch1::msLED_Ch1() : _x_msLED_Ch0::msLED_Ch0();
    if (led.isNull())
        return;
    QPainter g(this);
    g.drawPixmap((width() - led.width()) / 2, (height() - led.height()) / 2, led);
}

void msCheckClass::mousePressEvent(QMouseEvent *)
{
    // The value is toggled before Clicked, so a handler reads the new value.
    SetValue(!mValue);
    Q_EMIT Clicked();
}

ArrowButton::ArrowButton(int facing, QWidget *parent) : QWidget(parent), facing_(facing) {}

void ArrowButton::setFacing(int facing)
{
    facing_ = facing;
    update();
}

void ArrowButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(down_ ? 0x494949 : 0x383838));
    p.setPen(QColor(down_ ? 0x888888 : 0x6A6A6A));
    p.drawRect(0, 0, width() - 1, height() - 1);
    // Placed by the arrows' fixed size; a missing picture leaves the face alone.
    const QPixmap &arrow = facing_ == 0 ? _x_Arrowleft::Arrowleft() : _x_Arrowright::Arrowright();
    if (!arrow.isNull())
        p.drawPixmap((width() - 28) / 2, (height() - 31) / 2, arrow);
}

void ArrowButton::mousePressEvent(QMouseEvent *)
{
    down_ = true;
    update();
}

void ArrowButton::mouseReleaseEvent(QMouseEvent *e)
{
    down_ = false;
    const QPoint at = e->position().toPoint();
    // Action is emitted only for a release strictly inside the button, with the border excluded;
    // the face is redrawn unpressed in either case.
    if (at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height())
        Q_EMIT Action();
    update();
}

