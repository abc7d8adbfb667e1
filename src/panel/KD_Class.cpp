#include "panel/KD_Class.h"

#include <QPainter>

KD_Class::KD_Class(bool small, std::int64_t labelSize, const QRect &geometry, QWidget *parent)
    : QWidget(parent), KD_PanelCore(small, labelSize, geometry.width(), geometry.height())
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
