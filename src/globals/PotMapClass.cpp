/*
 * A fixed-size panel whose background, section labels and title are painted once into BUFF_ when
 * it is built; later DrawControl paints each of the four fields, with its text, into the same
 * picture, and paintEvent only copies BUFF_ to the screen. Initialize fills the label records
 * (ParL) and field records (ParC) that both drawing and the hit test read. A press in the top
 * strip starts a drag that moves the panel inside its parent until release. A press elsewhere is
 * hit-tested through PotMapModel::FindIndex and, inside a field, raises ShowMenu with that field's
 * index.
 */
#include "globals/PotMapClass.h"

#include "core/CoreWindowKit.h"
#include "core/Pictures.h"
#include "globals/PotMapModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <span>

namespace {
constexpr QRgb PanelBack = 0xFF292929;
constexpr QRgb SectionText = 0xFF8FC5EF;
constexpr QRgb TitleText = 0xFF857E7E;
constexpr QRgb FieldOutline = 0xFF606060;
constexpr QRgb FieldFill = 0xFF00002B;
constexpr QRgb FieldText = 0xFFF48533;
// Presses with y below this many pixels drag the panel instead of hitting a field; the title sits
// in this strip at y 4.
constexpr int TopStrip = 15;

enum Kind { SectionLabel = 1, Field = 2, Title = 4 };
} // namespace

PotMapClass::PotMapClass(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(180, 253);
    Event_Open();
}

void PotMapClass::Event_Open()
{
    // Must run before the drawing below, since Draw_Label reads the ParL records it fills.
    Initialize();
    BUFF_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // Filled transparent first, so the corners outside the rounded rectangle stay see-through.
    BUFF_.fill(Qt::transparent);
    {
        QPainter p(&BUFF_);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(PanelBack));
        p.drawRoundedRect(QRectF(0, 0, width(), height()), 4.5, 4.5);
    }
    // Records 0..3 are the section labels and 4 is the title.
    for (int i : {0, 1, 2, 3, 4})
        Draw_Label(ParL[std::size_t(i)]);
}

void PotMapClass::Initialize()
{
    const auto label = [](int type, int left, int top, const char *caption) {
        LabelObject o;
        o.Type = type;
        o.Left = left;
        o.Top = top;
        o.Caption = QString::fromLatin1(caption);
        return o;
    };
    ParL[4] = label(Title, 10, 4, "POT MAP");
    const char *sections[] = {"MOD", "OSC", "FLT", "EGR"};
    for (int n = 0; n < 4; ++n) {
        // Section n's label sits at y 22 + 40n and its field at 36 + 40n, so MOD's field covers y
        // 36..50 and EGR's covers y 156..170, all at x 8..167.
        ParL[std::size_t(n)] = label(SectionLabel, 17, 22 + 40 * n, sections[n]);
        LabelObject f = label(Field, 8, 36 + 40 * n, "");
        f.Width = 160;
        f.Height = 15;
        ParC[std::size_t(n)] = f;
    }
}

void PotMapClass::ShowMe(int x, int y)
{
    move(x, y);
    show();
}

void PotMapClass::Draw_Label(const LabelObject &r)
{
    // Field records are left out here; DrawControl paints them.
    if (r.Type != SectionLabel && r.Type != Title)
        return;
    QPainter p(&BUFF_);
    const bool title = r.Type == Title;
    p.setFont(KdWindowKit::systemFontPx(title ? 16 : 11, title));
    p.setPen(QColor::fromRgb(title ? TitleText : SectionText));
    // Text is placed by its baseline: 13 pixels below Top for the title, 12 for a section label.
    p.drawText(QPoint(r.Left, r.Top + (title ? 13 : 12)), r.Caption);
}

void PotMapClass::DrawControl(int index, const QString &text, bool redraw)
{
    if (index < 0 || index >= PotMapModel::PotCount)
        return;
    LabelObject &f = ParC[std::size_t(index)];
    if (f.Type == Field) {
        QPainter p(&BUFF_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(KdWindowKit::systemFontPx(11));
        // A 1-pixel outline covering exactly Width x Height pixels, corner arcs 3 (radius 1.5).
        p.setPen(QColor::fromRgb(FieldOutline));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(f.Left, f.Top, f.Width - 1, f.Height - 1), 1.5, 1.5);
        // The fill stops 22 pixels short of the right edge (for width 160 it covers x 9..145 of a
        // field at Left 8); the arrow picture is drawn right-aligned in that space.
        p.fillRect(QRect(f.Left + 1, f.Top + 1, f.Width - 23, f.Height - 2), QColor::fromRgb(FieldFill));
        p.setPen(QColor::fromRgb(FieldText));
        // With Height 15 the baseline lies 11 pixels below the field's top.
        p.drawText(QPoint(f.Left + 4, f.Top + f.Height - 4), text);
        f.Caption = text;
        const QPixmap &arrow = _x_comboArrow::comboArrow();
        if (!arrow.isNull())
            p.drawPixmap(f.Left + f.Width - arrow.width() - 1, f.Top + 1, arrow);
    }
    // Without redraw the new pixels sit in BUFF_ and appear only at the next paint that covers the
    // field.
    if (redraw)
        reDrawRect(f.Left, f.Top, f.Width, f.Height, false);
}

int PotMapClass::FindIndex(int x, int y) const
{
    std::array<LabelObject, PotMapModel::PotCount> fields;
    // The model's hit test takes exactly PotCount records, so only the first four field slots are
    // copied.
    std::copy_n(ParC.begin(), fields.size(), fields.begin());
    return PotMapModel::FindIndex(fields, x, y);
}

void PotMapClass::reDrawRect(int x, int y, int width, int height, bool erase)
{
    (void)erase;   // the picture covers the whole rectangle: nothing to erase first
    update(QRect(x, y, width, height));
}

void PotMapClass::mousePressEvent(QMouseEvent *e)
{
    const QPoint at = e->position().toPoint();
    // The grab point is kept in panel coordinates; mouseMoveEvent moves the panel by the pointer's
    // offset from it.
    if (at.y() < TopStrip) {
        CurX = at.x();
        CurY = at.y();
        CDrag = true;
        e->accept();
        return;
    }
    const int k = FindIndex(at.x(), at.y());
    if (k >= 0 && ParC[std::size_t(k)].Type == Field)
        emit ShowMenu(k);
    // Ignoring the press lets it also reach the parent, even after ShowMenu was raised.
    e->ignore();
}

void PotMapClass::mouseMoveEvent(QMouseEvent *e)
{
    if (!CDrag)
        return;
    const QPoint at = e->position().toPoint();
    // The pointer position is relative to the panel, which moves with it, so the offset from the
    // grab point is the movement still due; moving by it keeps the grabbed pixel under the
    // pointer.
    move(x() + at.x() - CurX, y() + at.y() - CurY);
}

void PotMapClass::mouseReleaseEvent(QMouseEvent *) { CDrag = false; }

void PotMapClass::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, BUFF_);
}
