#include "panel/KD_Class.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {
// A scaled screen gives fractions: the pixel is the one the point lies in.
std::int64_t pixel(double v) { return std::int64_t(std::floor(v)); }
} // namespace

KD_Class::KD_Class(bool small, std::int64_t labelSize, const QRect &geometry, QWidget *parent)
    : QWidget(parent), KD_PanelCore(small, labelSize, geometry.width(), geometry.height())
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);   // hover positions: the wheel's control and the hidden pointer
    ctlLeft = geometry.x();
    ctlTop = geometry.y();
    setGeometry(geometry);
    invalidationSink = [this](const QRect &r) { update(r); };
}

void KD_Class::applyGeometry(bool move)
{
    // Only the large panel's Resize places it; otherwise it stays where its window put it.
    if (move)
        setGeometry(int(ctlLeft), int(ctlTop), int(ctlWidth), int(ctlHeight));
    else
        resize(int(ctlWidth), int(ctlHeight));
}

void KD_Class::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

void KD_Class::showEvent(QShowEvent *event)
{
    // A panel is scaled before it is first seen.
    if (ScaleD <= 0)
        Resize(width());
    QWidget::showEvent(event);
}

void KD_Class::pointerHiddenChanged(bool hidden)
{
    if (hidden)
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
}

// A double-click arrives here too (QWidget's default), so a quick second click steps again.
void KD_Class::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    press(pixel(event->position().x()), pixel(event->position().y()));
}

void KD_Class::mouseMoveEvent(QMouseEvent *event)
{
    pointerMoved(pixel(event->position().x()), pixel(event->position().y()),
                 event->buttons().testFlag(Qt::LeftButton), event->buttons() != Qt::NoButton);
}

void KD_Class::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    release(pixel(event->position().x()), pixel(event->position().y()));
}

void KD_Class::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta().isNull() ? event->pixelDelta() : event->angleDelta();
    if (wheel(delta.x(), delta.y()))
        event->accept();
    else
        event->ignore();
}
