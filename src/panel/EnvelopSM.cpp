/*
 * Each graph owns a background and a picture sized from its scaled place. SetEnvelope remembers
 * its four values, sets the geometry's points and paints the picture; the panel then copies that
 * picture into its buffer.
 */
#include "panel/EnvelopSM.h"

#include "panel/PanelPictures.h"

#include <QDebug>
#include <QPainter>
#include <QPolygonF>

void EnvelopSM::Initialize(std::int64_t l, std::int64_t t, std::int64_t h, std::int64_t w, float s)
{
    place(l, t, h, w, s);
    // A plain picture is made first and replaced by the scaled background only when the file
    // loaded and the plain picture could be made.
    Back = KdPanel::newPicture(Width, Height, PlainBack);
    const QImage bk = KdPanel::loadPicture(QStringLiteral("EnvBkNew.png"));
    if (bk.isNull())
        qWarning("Panel picture missing: EnvBkNew.png");
    else if (!Back.isNull())
        Back = KdPanel::scaledPicture(bk, Width, Height);
    Pic = KdPanel::newPicture(Width, Height, PlainBack);
}

void EnvelopSM::SetEnvelope(std::int64_t a, std::int64_t d, std::int64_t s, std::int64_t r)
{
    last_[0] = a;
    last_[1] = d;
    last_[2] = s;
    last_[3] = r;
    hasValues_ = true;
    // The points must be set before painting, because PaintMe reads XX and YY.
    setPoints(a, d, s, r);
    PaintMe();
}

void EnvelopSM::redrawRemembered()
{
    if (hasValues_)
        SetEnvelope(last_[0], last_[1], last_[2], last_[3]);
}

void EnvelopSM::PaintMe()
{
    // Painting is skipped until Initialize has made both pictures.
    if (Pic.isNull() || Back.isNull())
        return;
    QPainter p(&Pic);
    p.drawImage(0, 0, Back);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF shape;
    // Points 0 and 4 both lie on the baseline, since ValueY of point 0 stays 0. The closed polygon
    // therefore fills the area under the four segments.
    for (int i = 0; i <= 4; ++i)
        shape << QPointF(double(XX[std::size_t(i)]), double(YY[std::size_t(i)]));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(FillColor));
    p.drawPolygon(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgb(LineColor), 1.0));
    for (int i = 0; i < 4; ++i)
        p.drawLine(shape[i], shape[i + 1]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(LineColor));
    // place sets only entries 1, 2 and 4 of box, so dots mark the peak, the end of the decay and
    // the end of the release.
    for (std::size_t i = 0; i <= 5; ++i)
        if (box[i])
            p.drawEllipse(QRectF(double(XX[i] - 2), double(YY[i] - 2), 4, 4));
}
