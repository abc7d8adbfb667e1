/*
 * Draws the picture chosen by Value and toggles it on each mouse release, then raises Click.
 */
#include "globals/ButClass.h"

#include <QMouseEvent>
#include <QPainter>

ButClass::ButClass(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(60, 20);
}

void ButClass::SetValue(int value)
{
    // Any nonzero value becomes 1, so Value always indexes PicOn within its two entries.
    Value = value == 0 ? 0 : 1;
    PaintMe();
}

void ButClass::PaintMe()
{
    backdrop_ = PicOn[std::size_t(Value)];
    update();
}

void ButClass::mousePressEvent(QMouseEvent *e) { e->accept(); }

void ButClass::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    SetValue(Value == 0 ? 1 : 0);
    emit Click();
}

void ButClass::paintEvent(QPaintEvent *)
{
    if (backdrop_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, backdrop_);
}
