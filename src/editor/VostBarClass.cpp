/*
 * Draws and runs the top bar. Every label is painted into the BUFF back buffer, and paintEvent
 * only copies that buffer to the screen. Label geometry and the hover state come from
 * VostBarModel; each pointer move goes through Hover, whose draw steps are applied before
 * MouseOver is emitted. A press on a label emits ShowMenu yet is ignored, so the parent still gets
 * it. Caption changes redraw the preset box or status field in the buffer, then schedule a
 * repaint.
 */
#include "editor/VostBarClass.h"

#include "core/CoreWindowKit.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Colours as 0xRRGGBB values that QColor turns into opaque colours.
constexpr QRgb Ground = 0x1D1D1D;
constexpr QRgb ButtonFill = 0x000000;
constexpr QRgb FrameOff = 0x626262;
constexpr QRgb FrameOn = 0x9A9A9A;
constexpr QRgb ButtonInk = 0x1A72B9;
constexpr QRgb ButtonInkOn = 0x7DBBEE;
constexpr QRgb PresetInk = 0x09B3B3;
constexpr QRgb PresetInkOn = 0x0CE7E7;
constexpr QRgb StatusInk = 0xFF9D3C;

QRect rectOf(const LabelObject &l, int height) { return QRect(l.Left, l.Top, l.Width, height); }

// A rounded frame or fill with corner arcs of 3 (radius 1.5), inside its rectangle.
void rounded(QPainter &g, const QRect &r, QRgb fill, QRgb frame)
{
    // The fill covers the whole rectangle; the frame is pulled in by 1 on the right and bottom so
    // the outline stays inside it.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(fill));
    g.drawRoundedRect(r, 1.5, 1.5);
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor(frame));
    g.drawRoundedRect(r.adjusted(0, 0, -1, -1), 1.5, 1.5);
}

void text(QPainter &g, int x, int y, QRgb ink, const QString &s)
{
    // y is the text's baseline, not its top.
    g.setFont(KdWindowKit::systemFontPx(11));
    g.setPen(QColor(ink));
    g.drawText(QPoint(x, y), s);
}
} // namespace

VostBarClass::VostBarClass(QWidget *parent) : QWidget(parent)
{
    // The fixed 1000 x 20 size also sets the size of the buffer made below.
    setGeometry(0, 0, 1000, 20);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Translucent so that the corners outside the rounded ground stay clear.
    setAttribute(Qt::WA_TranslucentBackground);
    // The open steps: labels, buffer, ground, buttons, preset box and status field.
    ParL = VostBarModel::Initialize();
    BUFF = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    BUFF.setDevicePixelRatio(1);
    BUFF.fill(Qt::transparent);
    {
        QPainter g(&BUFF);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(Ground));
        g.drawRoundedRect(QRect(0, 0, width(), 20), 2, 2);
    }
    // DrawLabel draws only push buttons; PaintBUFF draws the preset box and status field.
    DrawLabel(*ParL[VostBarModel::GlobalSetting]);
    DrawLabel(*ParL[VostBarModel::PotMap]);
    PaintBUFF(false);
}

void VostBarClass::DrawLabel(const LabelObject &label)
{
    if (label.Type != VostBarModel::PushButton)
        return;
    QPainter g(&BUFF);
    rounded(g, rectOf(label, label.Height), ButtonFill, FrameOff);
    text(g, label.Left + 6, label.Top + 12, ButtonInk, label.Caption);
}

void VostBarClass::DrawControl(int index, const QString &caption, bool refresh)
{
    auto &label = ParL[index];
    // Indexes with no label are ignored.
    if (!label)
        return;
    // Only the preset box and status field change their caption; it is stored so ControlFocus
    // redraws the same text.
    if (label->Type == VostBarModel::PresetBox || label->Type == VostBarModel::StatusField) {
        label->Caption = caption;
        QPainter g(&BUFF);
        // The buffer keeps old text, so a fixed 16-pixel strip is cleared first; the status field
        // has a height of 0, so its own height could not be used.
        g.fillRect(rectOf(*label, 16), QColor(Ground));
        text(g, label->Left + 5, label->Top + 13,
             label->Type == VostBarModel::PresetBox ? PresetInk : StatusInk, caption);
    }
    if (refresh)
        reDrawRect(label->Left, label->Top, label->Width, label->Height, false);
}

void VostBarClass::PaintBUFF(bool refresh)
{
    // Redraws both fields with the captions they already hold.
    DrawControl(VostBarModel::Preset, ParL[VostBarModel::Preset]->Caption, false);
    DrawControl(VostBarModel::Status, ParL[VostBarModel::Status]->Caption, false);
    if (refresh)
        reDraw(false);
}

void VostBarClass::ControlFocus(const LabelObject &label, bool on)
{
    QPainter g(&BUFF);
    if (label.Type == VostBarModel::PushButton) {
        rounded(g, rectOf(label, label.Height), ButtonFill, on ? FrameOn : FrameOff);
        text(g, label.Left + 6, label.Top + 12, on ? ButtonInkOn : ButtonInk, label.Caption);
    } else if (label.Type == VostBarModel::PresetBox) {
        // The preset box is cleared each time and gets its outline only when lit.
        g.fillRect(rectOf(label, label.Height), QColor(Ground));
        if (on) {
            g.setPen(QColor(FrameOn));
            g.drawRoundedRect(rectOf(label, label.Height).adjusted(0, 0, -1, -1), 1.5, 1.5);
        }
        text(g, label.Left + 5, label.Top + 13, on ? PresetInkOn : PresetInk, label.Caption);
    }
    // Finishes writing to the buffer before the repaint is scheduled.
    g.end();
    reDraw(false);
}

void VostBarClass::SetPatchName(const QString &text)
{
    DrawControl(VostBarModel::Preset, text, false);
    reDraw(false);
}

void VostBarClass::apply(const VostBarModel::HoverResult &r)
{
    // The highlights are drawn first, so they are already in the buffer when MouseOver handlers
    // run.
    for (const auto &step : r.draws)
        ControlFocus(*ParL[step.index], step.on);
    if (r.mouseOver)
        emit MouseOver(*r.mouseOver);
}

void VostBarClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
}

void VostBarClass::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const int i = VostBarModel::FindButton(ParL, p.x(), p.y());
    if (i >= 0)
        emit ShowMenu(i);
    // Ignored even after ShowMenu, so the press also reaches the parent.
    event->ignore();
}

void VostBarClass::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    apply(hover_.move(ParL, p.x(), p.y()));
}

void VostBarClass::leaveEvent(QEvent *)
{
    // Leaving the bar turns off whichever label is lit.
    apply(hover_.exit());
}
