// The front panel's pictures: both panel backgrounds, the display face, the selector
// LEDs, the light buttons, the two knob films with their mask and the envelope graph
// background. The backgrounds are laid out from the panel's own control table and LED
// places and print the parameter model's names and value lists, so the artwork moves
// with the code.

#include "ArtRegistry.h"

#include "panel/PanelTable.h"
#include "params/LabelModule.h"
#include "params/Parameters.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

using namespace KdPanel;

namespace {
// The panel's palette. kGround is the fill that the backgrounds, LEDs, light buttons and knob
// frames all start from, so these opaque pictures sit on the panel without a visible edge. The
// envelope graph and display face use their own grounds.
const QColor kGround(0x00, 0x15, 0x22);
const QColor kLegend(0x93, 0xcc, 0xee);
const QColor kTitle(0xbf, 0xe3, 0xf8);
// Drawn under each legend that goes through text(), offset 0.45 right and 0.6 down, so the light
// legend reads as if lifted off the ground.
const QColor kShadow(0x00, 0x07, 0x0c);
// The light and dark edge colours are used in pairs by plate, divider, bezel and slot, and the
// same pair gives each of them its bevel.
const QColor kEdgeLight(0x27, 0x48, 0x5c);
const QColor kEdgeDark(0x00, 0x06, 0x0b);
const QColor kDivider(0x17, 0x36, 0x49);
const QColor kTick(0x7f, 0xb3, 0xd3);
// The only dark ink here. It is used for the tick scales and names of cutoff and resonance, which
// sit on the light silver plate.
const QColor kPlateInk(0x14, 0x1c, 0x22);

// Each picture in this file except the envelope graph starts from this image. An opaque fill
// leaves no stray alpha in pictures that are later written as BMPs.
QImage canvas(int w, int h, const QColor &fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(2835);   // 72 dpi: a point is a pixel
    img.setDotsPerMeterY(2835);
    img.fill(fill);
    return img;
}

// The angle is measured clockwise from straight up, with y growing downward. For example, c (27,
// 27), radius 25.6: 0 degrees gives (27, 1.4), 90 degrees gives (52.6, 27), and -150 degrees lands
// at the lower left.
QPointF polar(QPointF c, double radius, double degreesFromTop)
{
    const double a = degreesFromTop * M_PI / 180.0;
    return {c.x() + radius * std::sin(a), c.y() - radius * std::cos(a)};
}

// The one font of the panel is Arial, sized in points. The defaults of 100 stretch and 0 spacing
// leave those settings untouched. Hinting is off, so measured widths follow fractional sizes and
// the compact panel's scale smoothly.
QFont artFont(double size, bool bold, int stretch = 100, double spacing = 0)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    if (stretch != 100)
        f.setStretch(stretch);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// ---------------------------------------------------------------------------------
// The panel background.

enum class Align { Left, Centre, Right };

// Wraps a painter that it holds by reference, so it must not outlive it. Each size passes through
// size(), so the measured and drawn sizes agree on both panels.
class PanelPainter {
public:
    PanelPainter(QPainter &p, bool compact) : p_(p), compact_(compact) {}

    // Legend sizes grow on the compact panel so they stay legible at its scale.
    double size(double s) const { return compact_ ? s * 1.25 : s; }

    // The point at is a baseline point. Width is measured with the same font and device that draw
    // it, so centring is exact. For example, a 40-pixel legend centred at x 100 starts at 80;
    // right-aligned, it starts at 60.
    void text(const QString &t, QPointF at, double sz, Align align, const QColor &colour = kLegend,
              bool bold = false, int stretch = 100, double spacing = 0)
    {
        const QFont f = artFont(size(sz), bold, stretch, spacing);
        // Measuring against the image, not the screen, makes the metrics follow the image's
        // resolution.
        const double w = QFontMetricsF(f, p_.device()).horizontalAdvance(t);
        double x = at.x();
        if (align == Align::Centre)
            x -= w / 2;
        else if (align == Align::Right)
            x -= w;
        p_.setFont(f);
        p_.setPen(kShadow);
        // The shadow goes first so that the coloured text lands on top of it.
        p_.drawText(QPointF(x + 0.45, at.y() + 0.6), t);
        p_.setPen(colour);
        p_.drawText(QPointF(x, at.y()), t);
    }
    // Text squeezed (narrower, then smaller) until it fits in maxWidth.
    void fitted(const QString &t, QPointF at, double sz, Align align, double maxWidth, int stretch = 100)
    {
        // Narrows first, in steps of 2, to no less than 66. From the callers' 88 it tries 86, 84
        // and so on down to 66. Only then does it shrink by 0.2 points, down to about 4. Text that
        // is still too wide at that floor is drawn at the floor size.
        while (stretch > 66 && width(t, sz, false, stretch) > maxWidth)
            stretch -= 2;
        while (sz > 4 && width(t, sz, false, stretch) > maxWidth)
            sz -= 0.2;
        text(t, at, sz, align, kLegend, false, stretch);
    }
    // Goes through size() and artFont like text(), so a fit measured here matches what text()
    // draws.
    double width(const QString &t, double sz, bool bold = false, int stretch = 100, double spacing = 0) const
    {
        return QFontMetricsF(artFont(size(sz), bold, stretch, spacing), p_.device()).horizontalAdvance(t);
    }

    // A bevelled plate outline: light top-left, dark bottom-right, as if pressed in.
    void plate(const QRectF &r, double radius = 4)
    {
        // The dark outline lies half a pixel up and left, and the light one 0.6 down and right.
        // The light one is drawn second, so it wins where the two overlap.
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(kEdgeDark, 1.6));
        p_.drawRoundedRect(r.translated(-0.5, -0.5), radius, radius);
        p_.setPen(QPen(kEdgeLight, 1.0));
        p_.drawRoundedRect(r.translated(0.6, 0.6), radius, radius);
    }

    // A section title with a hairline either side reaching to the section's edges.
    void title(const QString &t, double left, double right, double baseline)
    {
        // The title is bold 7.6 with 1.1 spacing. The hairlines sit 0.36 of the scaled size above
        // the baseline and leave a 6-pixel gap beside the text. For example, a title over 14..152
        // is centred at 83. A side whose gap would reach past the section edge gets no line.
        const double sz = 7.6;
        const double w = width(t, sz, true, 100, 1.1);
        const double mid = (left + right) / 2;
        text(t, QPointF(mid, baseline), sz, Align::Centre, kTitle, true, 100, 1.1);
        const double y = baseline - size(sz) * 0.36;
        p_.setPen(QPen(kDivider, 1.0));
        if (mid - w / 2 - 6 > left)
            p_.drawLine(QPointF(left, y), QPointF(mid - w / 2 - 6, y));
        if (mid + w / 2 + 6 < right)
            p_.drawLine(QPointF(mid + w / 2 + 6, y), QPointF(right, y));
    }

    void divider(QPointF a, QPointF b)
    {
        // The dark line first, then a thinner light one 0.9 down and right, so the divider looks
        // engraved.
        p_.setPen(QPen(kEdgeDark, 1.4));
        p_.drawLine(a, b);
        p_.setPen(QPen(kEdgeLight, 0.8));
        p_.drawLine(a + QPointF(0.9, 0.9), b + QPointF(0.9, 0.9));
    }

    // A dark window sunk into the panel (display, graphs).
    void bezel(const QRectF &r)
    {
        // The frame reaches 5 pixels beyond r on each side, darker at the top. Light lines on its
        // bottom and right edges give the sunken look. The window itself is filled last, so
        // neither the gradient nor the outline shows inside it.
        QRectF outer = r.adjusted(-5, -5, 5, 5);
        QLinearGradient g(outer.topLeft(), outer.bottomLeft());
        g.setColorAt(0, QColor(0x05, 0x0c, 0x12));
        g.setColorAt(1, QColor(0x0c, 0x1e, 0x2a));
        p_.setPen(Qt::NoPen);
        p_.setBrush(g);
        p_.drawRoundedRect(outer, 3, 3);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(kEdgeDark, 1.2));
        p_.drawRoundedRect(outer, 3, 3);
        p_.setPen(QPen(kEdgeLight, 0.9));
        p_.drawLine(outer.bottomLeft() + QPointF(2, 0.8), outer.bottomRight() + QPointF(-2, 0.8));
        p_.drawLine(outer.topRight() + QPointF(0.8, 2), outer.bottomRight() + QPointF(0.8, -2));
        p_.fillRect(r, QColor(0x02, 0x05, 0x08));
    }

    // The dial scale round a knob: eleven major and ten minor ticks over 300 degrees.
    void knobScale(QPointF c)
    {
        // Draws 21 ticks, i from 0 to 20, 15 degrees apart from -150 to +150. Even ticks are major
        // and start at 22.6 instead of 23.6; all end at 25.6. Both end ticks are drawn at 1.5
        // wide. The knob's radius of 21.4 keeps the scale just outside the skirt.
        p_.setBrush(Qt::NoBrush);
        for (int i = 0; i <= 20; ++i) {
            const double deg = -150.0 + i * 15.0;
            const bool major = i % 2 == 0;
            const bool end = i == 0 || i == 20;
            p_.setPen(QPen(kTick, end ? 1.5 : major ? 1.2 : 0.8, Qt::SolidLine, Qt::FlatCap));
            p_.drawLine(polar(c, major ? 22.6 : 23.6, deg), polar(c, 25.6, deg));
        }
    }

    // The slot a value field sits in, sized to the drawn box.
    void slot(const QRectF &box)
    {
        // The box is filled nearly black. Light lines lie 0.6 outside its bottom and right edges,
        // so the field looks cut into the panel.
        p_.fillRect(box, QColor(0x01, 0x04, 0x07));
        p_.setPen(QPen(kEdgeLight, 0.9));
        p_.drawLine(box.bottomLeft() + QPointF(0, 0.6), box.bottomRight() + QPointF(0.6, 0.6));
        p_.drawLine(box.topRight() + QPointF(0.6, 0), box.bottomRight() + QPointF(0.6, 0.6));
    }

    // Lets callers draw pictures and shapes that the helpers do not cover, on the same painter and
    // transform.
    QPainter &raw() { return p_; }
    bool compact() const { return compact_; }

private:
    QPainter &p_;
    bool compact_;
};

// An id missing from the control table yields (0, 0), so its decorations land in the panel's
// top-left corner.
QPointF gridOf(int id, bool compact)
{
    const ControlDef *c = findControl(id);
    if (!c)
        return {};
    const Point g = gridPlace(*c, compact);
    return QPointF(double(g.x), double(g.y));
}

// A name as the panel prints it: upper case, with the words its section title already
// says taken off the front.
QString legendOf(int id, const QString &dropPrefix = QString())
{
    // simplified() collapses runs of spaces, and the prefix is dropped whatever its case. For
    // example, with the prefix "Volume", a label of the form "Volume X" prints as "X". The "
    // On/Off" removal is case-sensitive.
    QString n = LabelModule::Preset_Lab(id).simplified();
    if (!dropPrefix.isEmpty() && n.startsWith(dropPrefix, Qt::CaseInsensitive))
        n = n.mid(dropPrefix.size()).trimmed();
    n.replace(QStringLiteral(" On/Off"), QString());
    return n.toUpper();
}


// Names of knobs and switches, with the prefix their section title says.
void knob(PanelPainter &pp, int id, const QString &dropPrefix = QString())
{
    // The knob frame is 54 pixels square, so +27 is its centre. The legend's baseline is 2.5 above
    // the frame's top edge, just clear of the scale at radius 25.6.
    const QPointF g = gridOf(id, pp.compact());
    const QPointF c = g + QPointF(27, 27);
    pp.knobScale(c);
    pp.text(legendOf(id, dropPrefix), QPointF(c.x(), g.y() - 2.5), 7.4, Align::Centre);
}

// The unlit LEDs of a selector with their value legends: the top row above, the bottom
// row below, a middle row beside its column.
void selector(PanelPainter &pp, int id, const QImage &ledOff, const QString &name)
{
    const QPointF g = gridOf(id, pp.compact());
    QPainter &p = pp.raw();
    // The LED count per selector is 6 for ModSource, 5 for Mod2Destination, and 4 for the rest.
    // Mod2Destination starts at position 1, so its position 0 gets no LED or legend.
    const int positions = id == KD_Param::ModSource ? 6 : id == KD_Param::Mod2Destination ? 5 : 4;
    for (int pos = (id == KD_Param::Mod2Destination ? 1 : 0); pos < positions; ++pos) {
        // A position for which ledOffset gives no offset has no LED on this layout and is skipped.
        const auto off = ledOffset(id, pos, true);
        if (!off)
            continue;
        const QPointF led = g + QPointF(double(off->x), double(off->y));
        p.drawImage(QRectF(led, QSizeF(9, 8)), ledOff);
        const QString t = LabelModule::Get_Label(id, pos);
        // An LED at x offset 0 is in the left column. Its legend goes to its left, right-aligned;
        // otherwise the legend goes 11.5 to the right (the LED's 9 width plus 2.5).
        const bool left = off->x == 0;
        // The y offset 5 marks the top row and maxDy the bottom row; any other row is a middle
        // row. Its legend goes beside the LED, squeezed to fit.
        const int maxDy = id == KD_Param::ModSource ? 29 : 17;
        const double sz = pp.compact() ? 5.0 : 6.3;
        const int stretch = 88;
        if (id == KD_Param::FilterPoles) {   // short numbers: beside the LED
            pp.text(t, QPointF(left ? led.x() - 2.5 : led.x() + 11.5, led.y() + 6.3), sz, left ? Align::Right : Align::Left,
                    kLegend, false, stretch);
        } else if (off->y == 5) {
            pp.text(t, QPointF(led.x() + 4.5, led.y() - 2.2), sz, Align::Centre, kLegend, false, stretch);
        } else if (off->y == maxDy) {
            pp.text(t, QPointF(led.x() + 4.5, led.y() + 8 + pp.size(sz) * 0.95), sz, Align::Centre, kLegend, false,
                    stretch);
        } else {   // left of 16's left column the knob beside it leaves little room
            // Most middle legends get 40 pixels. For selector 16, the room runs from the knob at
            // 71 to the LED's left, or from the LED's right to 155. For example, a left LED at x
            // 120 leaves 120 - 2.5 - 71 = 46.5.
            const double room = id != 16 ? 40.0 : left ? led.x() - 2.5 - 71.0 : 155.0 - (led.x() + 11.5);
            pp.fitted(t, QPointF(left ? led.x() - 2.5 : led.x() + 11.5, led.y() + 6.3), sz,
                      left ? Align::Right : Align::Left, room, stretch);
        }
    }
    if (!name.isEmpty()) {
        // Other selectors leave room above their top-row legends: 3.5 plus the scaled 5.9 plus
        // 1.5, which is 10.9 on the full panel. FilterPoles has only side legends, so its name
        // sits just 3.5 above.
        const double above = id == KD_Param::FilterPoles ? 3.5 : 3.5 + pp.size(5.9) + 1.5;
        pp.text(name, QPointF(g.x() + 18, g.y() + 5 - above), 7.4, Align::Centre);
    }
}

void button(PanelPainter &pp, int id, const QImage &off, const QString &name, bool nameBelow = false)
{
    const QPointF g = gridOf(id, pp.compact());
    pp.raw().drawImage(QRectF(g, QSizeF(32, 32)), off);
    if (name.isEmpty())
        return;
    if (nameBelow)
        pp.text(name, QPointF(g.x() + 16, g.y() + 32 + pp.size(7.4) + 1.5), 7.4, Align::Centre);
    else
        pp.text(name, QPointF(g.x() + 16, g.y() - 3.5), 7.4, Align::Centre);
}

// The slot is 18 high. A centred name sits 3 above the box. Otherwise it is right-aligned 4 left
// of the box, with its baseline 12 down, about the box's middle.
void field(PanelPainter &pp, int id, double width, const QString &name, Align side = Align::Centre)
{
    const QPointF g = gridOf(id, pp.compact());
    pp.slot(QRectF(g, QSizeF(width, 18)));
    if (name.isEmpty())
        return;
    if (side == Align::Centre)
        pp.text(name, QPointF(g.x() + width / 2, g.y() - 3.0), 6.8, Align::Centre);
    else   // to the left of the box
        pp.text(name, QPointF(g.x() - 4, g.y() + 12), 6.8, Align::Right);
}

// The silver plate that carries cutoff and resonance, brushed.
void silverPlate(QPainter &p, const QRectF &r)
{
    // A gradient plate is covered with horizontal streaks every 0.7 pixel. Each streak's shade is
    // offset by -11..10 from the base grey at low alpha. The clip is inset one pixel, so the
    // streaks stay inside the rounded edge, and clipping is switched off again for later drawing.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xc9, 0xcf, 0xd3));
    g.setColorAt(0.5, QColor(0xb6, 0xbd, 0xc2));
    g.setColorAt(1, QColor(0xa4, 0xac, 0xb2));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    // The fixed seed draws the same streaks on each run, so the written file does not change
    // between builds.
    QRandomGenerator rng(0x5eed);
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    for (double y = r.top(); y < r.bottom(); y += 0.7) {
        const int shade = int(rng.bounded(22)) - 11;
        p.setPen(QPen(QColor(0xb8 + shade, 0xbe + shade, 0xc3 + shade, 70), 0.6));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.setClipping(false);
}

// Rectangles that the panel's captions and status text cover at run time: they keep
// plain ground. Caption boxes start 13 pixels left of a control whatever the width, so in
// grid units they reach from about 19 (at 700 pixels) to 6.5 (at 2032) left of it.
QList<QRectF> plainAreas(bool compact)
{
    QList<QRectF> out;
    if (compact) {
        // On the compact panel only the status text area is kept. Its pixel rectangle is divided
        // by the scale to get grid units. For example, x 12 becomes about 20.3 and width 250 about
        // 423.3, each with a one-unit margin added.
        const double s = 600.0 / 1016.0;
        out << QRectF(12 / s - 1, 295 / s - 1, 250 / s + 2, 16 / s + 2);
        return out;
    }
    // The full panel gets one rectangle per control with a caption group. Each starts 20 left of
    // the control and g->dy below it, is g->dw plus 15.5 wide and 12.5 high.
    for (const ControlDef &c : controlTable()) {
        const CaptionGroup *g = captionGroup(c.id);
        if (!g)
            continue;
        const Point at = gridPlace(c, false);
        out << QRectF(double(at.x) - 20, double(at.y + g->dy) - 1, g->dw + 15.5, 12.5);
    }
    return out;
}

// The unlit LED and button pictures are built once per background and passed in, so each selector
// and button stamps the same image.
struct PanelPictures {
    QImage ledOff, buttonOff;
};

// The whole panel at grid scale; the painter may be scaled (the compact panel).
void drawPanel(QPainter &p, bool compact, const PanelPictures &pics)
{
    // All coordinates below are grid units; panelBackground sets the scale for the compact panel.
    PanelPainter pp(p, compact);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);

    // Outer edge of the panel and its screws.
    for (QPointF s : {QPointF(14, 14), QPointF(1002, 14)}) {
        // Two screws, at the top corners. Each is a dome lit from the upper left with a slanted
        // slot line across it.
        QRadialGradient rg(s + QPointF(-1, -1), 4.5);
        rg.setColorAt(0, QColor(0x6c, 0x77, 0x7f));
        rg.setColorAt(1, QColor(0x1f, 0x25, 0x2a));
        p.setPen(QPen(kEdgeDark, 0.8));
        p.setBrush(rg);
        p.drawEllipse(s, 4, 4);
        p.setPen(QPen(QColor(0x10, 0x14, 0x17), 1.1));
        p.drawLine(s + QPointF(-2.6, 1.2), s + QPointF(2.6, -1.2));
    }

    // Top strip: brand, display, glide, octave and the two graph windows.
    pp.plate(QRectF(26, 22, 490, 106), 4);
    // The brand and subtitle sit left-aligned above the display bezel at 61..261.
    pp.text(QStringLiteral("KESTLE DORRAN"), QPointF(61, 52), 17, Align::Left, kTitle, true, 100, 2.4);
    pp.text(QStringLiteral("MONOPHONIC ANALOG SYNTHESIZER"), QPointF(62, 63.5), 5.6, Align::Left, kLegend, false, 100, 1.2);
    pp.bezel(QRectF(61, 70, 200, 40));
    button(pp, 200, pics.buttonOff, legendOf(200));
    button(pp, 900, pics.buttonOff, QString());
    // 900 and 901 get no names of their own; the block below gives them a shared legend and DOWN
    // and UP.
    button(pp, 901, pics.buttonOff, QString());
    {
        const QPointF d = gridOf(900, compact), u = gridOf(901, compact);
        // Centred over the span from 900's left edge to 901's right edge, each button being 32
        // wide.
        pp.text(legendOf(20), QPointF((d.x() + u.x() + 32) / 2, d.y() - 3.5), 7.4, Align::Centre);
        pp.text(QStringLiteral("DOWN"), QPointF(d.x() + 16, d.y() + 32 + pp.size(6.3) + 1.5), 6.3, Align::Centre);
        pp.text(QStringLiteral("UP"), QPointF(u.x() + 16, u.y() + 32 + pp.size(6.3) + 1.5), 6.3, Align::Centre);
    }
    // Two graph windows, 200 wide, at x 539 and 785. Their A, D, S and R letters are spaced 52
    // apart along the foot.
    for (auto [left, name] : {std::pair{539.0, QStringLiteral("VOLUME ENVELOPE")}, {785.0, QStringLiteral("FILTER ENVELOPE")}}) {
        pp.bezel(QRectF(left, 39, 200, 58));
        pp.title(name, left - 4, left + 204, 29);
        pp.text(QStringLiteral("A"), QPointF(left + 8, 110), 5.8, Align::Centre);
        pp.text(QStringLiteral("D"), QPointF(left + 60, 110), 5.8, Align::Centre);
        pp.text(QStringLiteral("S"), QPointF(left + 112, 110), 5.8, Align::Centre);
        pp.text(QStringLiteral("R"), QPointF(left + 164, 110), 5.8, Align::Centre);
    }

    // Main section: modulation, oscillators and glide, filter, the two envelope rows.
    const double mainTop = 134, mainBottom = 352;
    // Caption boxes run across the section's sides, so it is marked by its top and bottom
    // edges and by dividers that stop short of the caption rows.
    pp.divider(QPointF(10, mainTop), QPointF(1006, mainTop));
    pp.divider(QPointF(10, mainBottom), QPointF(1006, mainBottom));
    // Three column dividers, each in two parts. The break from 212 to 236 and the stop at 322
    // leave room for the caption rows that run across.
    for (double x : {157.0, 524.0, 738.0}) {
        pp.divider(QPointF(x, mainTop + 8), QPointF(x, 212));
        pp.divider(QPointF(x, 236), QPointF(x, 322));
    }
    pp.title(QStringLiteral("MODULATION"), 14, 152, 146);
    pp.title(QStringLiteral("OSCILLATORS"), 162, 520, 146);
    pp.title(QStringLiteral("FILTER"), 532, 732, 146);
    pp.title(QStringLiteral("VOLUME ENVELOPE"), 744, 1002, 146);
    pp.title(QStringLiteral("FILTER ENVELOPE"), 744, 1002, 251);

    knob(pp, 25);
    knob(pp, 91);
    // 16 and 17 drop the words "Mod" from their names because the MODULATION title says them.
    selector(pp, 16, pics.ledOff, legendOf(16, QStringLiteral("Mod")));
    selector(pp, 17, pics.ledOff, legendOf(17, QStringLiteral("Mod")));
    selector(pp, 18, pics.ledOff, legendOf(18));
    selector(pp, 19, pics.ledOff, legendOf(19));
    for (int id : {61, 63, 69, 71, 73})
        knob(pp, id);
    knob(pp, 65);
    button(pp, 201, pics.buttonOff, legendOf(201));
    for (int id : {79, 81, 83})
        knob(pp, id);
    for (int id : {43, 45, 47, 49})
        knob(pp, id, QStringLiteral("Volume"));
    for (int id : {51, 53, 55, 57})
        knob(pp, id, QStringLiteral("Filter"));
    // Cutoff and resonance on their plate, with dark legends.
    {
        // Cutoff and resonance sit on the silver plate, so they get dark ticks instead of
        // knobScale's light ones. Their geometry matches knobScale, except that the end ticks keep
        // the major width of 1.2.
        const QPointF c75 = gridOf(75, compact) + QPointF(27, 27), c77 = gridOf(77, compact) + QPointF(27, 27);
        QPainter &r = pp.raw();
        r.setPen(QPen(kPlateInk, 1.2));
        for (QPointF c : {c75, c77}) {
            for (int i = 0; i <= 20; ++i) {
                const double deg = -150.0 + i * 15.0;
                r.setPen(QPen(kPlateInk, i % 2 == 0 ? 1.2 : 0.8, Qt::SolidLine, Qt::FlatCap));
                r.drawLine(polar(c, i % 2 == 0 ? 22.6 : 23.6, deg), polar(c, 25.6, deg));
            }
        }
        r.setFont(artFont(pp.size(7.4), true));
        r.setPen(kPlateInk);
        for (auto [c, id] : {std::pair{c75, 75}, {c77, 77}}) {
            const QString t = legendOf(id);
            const double w = QFontMetricsF(r.font(), r.device()).horizontalAdvance(t);
            // The baseline c.y - 29.5 equals the grid y minus 2.5, the same place knob() uses.
            // These legends are drawn without a shadow.
            r.drawText(QPointF(c.x() - w / 2, c.y() - 27 - 2.5), t);
        }
    }

    // Settings band: LFO and trigger switches, filter poles and the value fields.
    if (!compact) {
        // The settings band is drawn on the full panel only; the compact panel puts the
        // arpeggiator in this place instead.
        const double top = 384, bot = 486;
        pp.plate(QRectF(8, top, 1000, bot - top), 4);
        pp.title(QStringLiteral("LFO & MODULATION"), 16, 292, 396);
        pp.title(QStringLiteral("ENVELOPES & GLIDE"), 302, 520, 396);
        pp.title(QStringLiteral("FILTER & KEYBOARD"), 532, 1000, 396);
        pp.divider(QPointF(297, top + 6), QPointF(297, bot - 6));
        pp.divider(QPointF(526, top + 6), QPointF(526, bot - 6));
        selector(pp, 213, pics.ledOff, legendOf(213));
        button(pp, 208, pics.buttonOff, legendOf(208));
        button(pp, 207, pics.buttonOff, legendOf(207));
        button(pp, 209, pics.buttonOff, legendOf(209));
        button(pp, 204, pics.buttonOff, legendOf(204));
        button(pp, 550, pics.buttonOff, legendOf(550));
        selector(pp, 203, pics.ledOff, legendOf(203));
        field(pp, 553, 50, legendOf(553));
        field(pp, 214, 50, legendOf(214));
        field(pp, 551, 50, legendOf(551));
        field(pp, 552, 50, legendOf(552));
        field(pp, 206, 50, legendOf(206));
    }

    // Bottom band: pitch wheel and arpeggiator (the arpeggiator moves up on the compact
    // panel, into the settings band).
    const double arpTop = compact ? 370 : 506, arpBot = compact ? 486 : 620;
    // The compact arpeggiator band runs from 8 to 700 over rows 370..486; the full one runs from
    // 156 to 700 over 506..620, beside the pitch wheel plate.
    const double arpLeft = compact ? 8 : 156;
    pp.plate(QRectF(arpLeft, arpTop, 700 - arpLeft, arpBot - arpTop), 4);
    pp.title(QStringLiteral("ARPEGGIATOR"), arpLeft + 8, 692, arpTop + 12);
    // Arpeggiator names drop their "Arp" or "Arp Clock" prefix, which the section title already
    // says.
    button(pp, 602, pics.buttonOff, legendOf(602, QStringLiteral("Arp")));
    button(pp, 603, pics.buttonOff, legendOf(603));
    field(pp, 604, 80, legendOf(604, QStringLiteral("Arp")));
    field(pp, 605, 80, legendOf(605, QStringLiteral("Arp Clock")));
    field(pp, 606, 60, legendOf(606, QStringLiteral("Arp")));
    field(pp, 607, 80, legendOf(607, QStringLiteral("Arp")));
    field(pp, 608, 80, legendOf(608, QStringLiteral("Arp")));
    knob(pp, 609, QStringLiteral("Arp"));
    if (!compact) {
        // The pitch wheel plate and the bottom-right brand plate exist only on the full panel.
        pp.plate(QRectF(8, 506, 142, 114), 4);
        pp.title(QStringLiteral("PITCH WHEEL"), 16, 142, 518);
        field(pp, 211, 50, QStringLiteral("UP"), Align::Left);
        field(pp, 212, 50, QStringLiteral("DOWN"), Align::Left);
        // The wheel itself, for the eye.
        QRectF slotR(120, 532, 18, 72);
        // The wheel's dark slot is drawn first, then the drum, lighter at the middle than at its
        // ends, with a grip line every 3.2 pixels and a bright centre mark.
        p.setPen(QPen(kEdgeDark, 1.2));
        p.setBrush(QColor(0x02, 0x06, 0x0a));
        p.drawRoundedRect(slotR, 3, 3);
        QLinearGradient wg(slotR.topLeft(), slotR.bottomLeft());
        wg.setColorAt(0, QColor(0x0c, 0x0e, 0x10));
        wg.setColorAt(0.5, QColor(0x3a, 0x40, 0x46));
        wg.setColorAt(1, QColor(0x0c, 0x0e, 0x10));
        p.setPen(Qt::NoPen);
        p.setBrush(wg);
        p.drawRect(slotR.adjusted(3, 3, -3, -3));
        p.setPen(QPen(QColor(0x08, 0x0a, 0x0c), 0.8));
        for (double y = slotR.top() + 6; y < slotR.bottom() - 4; y += 3.2)
            p.drawLine(QPointF(slotR.left() + 3, y), QPointF(slotR.right() - 3, y));
        p.setPen(QPen(kTick, 1.2));
        p.drawLine(QPointF(slotR.left() + 3, slotR.center().y()), QPointF(slotR.right() - 3, slotR.center().y()));

        // Brand plate in the bottom right corner.
        pp.plate(QRectF(708, 506, 300, 114), 4);
        pp.text(QStringLiteral("KESTLE DORRAN"), QPointF(858, 560), 19, Align::Centre, kTitle, true, 100, 3.0);
        pp.text(QStringLiteral("EDITOR PANEL"), QPointF(858, 578), 6.5, Align::Centre, kLegend, false, 100, 2.6);
        p.setPen(QPen(kDivider, 1.0));
        p.drawLine(QPointF(740, 590), QPointF(976, 590));
    }
}

// The edition patch: a small legend only the orange-panel edition carries.
void editionPatch(QPainter &p)
{
    // Drawn on the full panel only, after drawPanel, in grid coordinates.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(745, 417.5, 31, 9.5);
    p.setPen(QPen(QColor(0xe0, 0x9a, 0x2a), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2, 2);
    QFont f = artFont(6.6, true, 100, 1.0);
    p.setFont(f);
    const QString t = QStringLiteral("II");
    const double w = QFontMetricsF(f, p.device()).horizontalAdvance(t);
    p.setPen(QColor(0xf0, 0xb0, 0x40));
    p.drawText(QPointF(r.center().x() - w / 2, r.bottom() - 2.0), t);
}

// Declared here because panelBackground builds its unlit pictures from them before their
// definitions below.
QImage ledPicture(const QColor &core, bool lit);
QImage lightButton(const QColor &lens, bool lit);

QImage panelBackground(bool compact)
{
    // The compact panel is 600 x 310. The scale s maps the grid's 1016 units across onto 600
    // pixels; the full panel draws at grid size with s of 1.
    const int w = compact ? 600 : GridWidth, h = compact ? 310 : GridHeight;
    const double s = compact ? 600.0 / 1016.0 : 1.0;
    PanelPictures pics{ledPicture(QColor(0x30, 0x34, 0x38), false), lightButton(QColor(0x40, 0x44, 0x48), false)};

    // base holds only the ground and the silver plate. It is kept untouched, so plain areas can
    // later be restored from it.
    QImage base = canvas(w, h, kGround);
    {
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(s, s);
        silverPlate(p, QRectF(533, 149, 180, 86));
    }
    // img starts as a copy of base, and the whole panel is drawn over it.
    QImage img = base;
    {
        QPainter p(&img);
        p.scale(s, s);
        drawPanel(p, compact, pics);
        if (!compact)
            editionPatch(p);
        // Where captions and the status text go, the ground stays plain.
        for (const QRectF &r : plainAreas(compact)) {
            // Each grid rectangle is mapped to pixels and rounded outward to whole pixels. The
            // transform is reset, and Source mode copies the saved pixels in place of what was
            // drawn, instead of blending over it.
            const QRectF px = p.transform().mapRect(r);
            const QRect pr = px.toAlignedRect();
            p.save();
            p.resetTransform();
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(pr.topLeft(), base.copy(pr));
            p.restore();
        }
    }
    return img;
}

// ---------------------------------------------------------------------------------
// LEDs and light buttons: opaque pictures on the panel ground.

QImage ledPicture(const QColor &core, bool lit)
{
    // Drawn at 8x and reduced, so the small picture stays soft.
    const int k = 8;
    // The LED is drawn on a 72 x 64 canvas, eight times its final 9 x 8, with each size in
    // final-pixel units times k. The shadow plate is half a unit larger than the body on every
    // side.
    QImage big = canvas(9 * k, 8 * k, kGround);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QRectF body(0.6 * k, 0.6 * k, 7.8 * k, 6.8 * k);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x03, 0x06));
        p.drawRoundedRect(body.adjusted(-0.5 * k, -0.5 * k, 0.5 * k, 0.5 * k), 1.4 * k, 1.4 * k);
        QRadialGradient g(body.center(), 4.6 * k);
        if (lit) {
            g.setColorAt(0, core.lighter(175));
            g.setColorAt(0.45, core);
            g.setColorAt(1, core.darker(160));
        } else {
            g.setColorAt(0, core.lighter(130));
            g.setColorAt(1, core.darker(150));
        }
        p.setBrush(g);
        p.drawRoundedRect(body, 1.2 * k, 1.2 * k);
        QLinearGradient shine(body.topLeft(), body.bottomLeft());
        shine.setColorAt(0, QColor(255, 255, 255, lit ? 150 : 55));
        shine.setColorAt(0.5, QColor(255, 255, 255, 0));
        p.setBrush(shine);
        // The shine covers only the body's top part, because 3.4 units are cut off its bottom, and
        // it fades out halfway down.
        p.drawRoundedRect(body.adjusted(0.7 * k, 0.4 * k, -0.7 * k, -3.4 * k), 0.8 * k, 0.8 * k);
    }
    return big.scaled(9, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage lightButton(const QColor &lens, bool lit)
{
    // Drawn on a 128-pixel canvas. The painter's scale of 4 lets the coordinates below be given in
    // final pixels, and the image is reduced to 32 x 32 at the end.
    const int k = 4;
    QImage big = canvas(32 * k, 32 * k, kGround);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(k, k);
        // Bezel and square cap.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x04, 0x07));
        p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
        QLinearGradient cap(QPointF(0, 2), QPointF(0, 30));
        cap.setColorAt(0, QColor(0x5a, 0x60, 0x66));
        cap.setColorAt(0.08, QColor(0x3b, 0x40, 0x45));
        cap.setColorAt(1, QColor(0x1c, 0x1f, 0x22));
        p.setBrush(cap);
        p.drawRoundedRect(QRectF(2.2, 2.2, 27.6, 27.6), 3, 3);
        p.setPen(QPen(QColor(0x0b, 0x0d, 0x0f), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.2, 2.2, 27.6, 27.6), 3, 3);
        // The lens: a lit window in the upper half of the cap.
        const QRectF lensR(7, 6.5, 18, 7.5);
        p.setPen(QPen(QColor(0x05, 0x06, 0x07), 0.9));
        if (lit) {
            // When lit, a glow in the lens colour, alpha 120 fading to 0, fills the cap's upper
            // strip before the lens itself is drawn.
            QRadialGradient glow(lensR.center(), 13);
            glow.setColorAt(0, QColor(lens.red(), lens.green(), lens.blue(), 120));
            glow.setColorAt(1, QColor(lens.red(), lens.green(), lens.blue(), 0));
            p.fillRect(QRectF(2.5, 2.5, 27, 14), glow);
            QLinearGradient lg(lensR.topLeft(), lensR.bottomLeft());
            lg.setColorAt(0, lens.lighter(170));
            lg.setColorAt(0.5, lens);
            lg.setColorAt(1, lens.darker(130));
            p.setBrush(lg);
        } else {
            QLinearGradient lg(lensR.topLeft(), lensR.bottomLeft());
            lg.setColorAt(0, lens.lighter(115));
            lg.setColorAt(1, lens.darker(170));
            p.setBrush(lg);
        }
        p.drawRoundedRect(lensR, 1.6, 1.6);
        p.setPen(Qt::NoPen);
        // A highlight stripe across the lens top, brighter when lit.
        p.setBrush(QColor(255, 255, 255, lit ? 140 : 40));
        p.drawRoundedRect(QRectF(8.5, 7.3, 15, 2.0), 1, 1);
        // Finger dip below the lens.
        QRadialGradient dip(QPointF(16, 22), 7);
        dip.setColorAt(0, QColor(0x14, 0x16, 0x18));
        dip.setColorAt(1, QColor(0x14, 0x16, 0x18, 0));
        p.setBrush(dip);
        p.drawEllipse(QPointF(16, 22), 7, 5);
    }
    return big.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---------------------------------------------------------------------------------
// Knobs: 128 frames of one knob turned from -150 to +150 degrees.

constexpr double kKnobRadius = 21.4;

QImage knobFilm(const QColor &pointer)
{
    // Builds 128 frames of 54 x 54 side by side, so the film is 128 x 54 = 6912 wide. Each frame
    // is drawn at 162 x 162 and reduced into its slot.
    const int k = 3;   // drawn at 3x, each frame reduced on its own
    QImage film = canvas(6912, 54, kGround);
    QImage big = canvas(54 * k, 54 * k, kGround);
    // The ridge shades are drawn once from a fixed seed. Each frame uses the same shades, so the
    // knurling turns with the knob and the file stays the same between builds.
    QRandomGenerator rng(0x6b6e6f62);
    std::array<double, 48> ridgeShade{};
    for (double &r : ridgeShade)
        r = rng.bounded(1.0);
    QPainter fp(&film);
    for (int frame = 0; frame < 128; ++frame) {
        // Frame 0 is at -150 degrees and frame 127 at +150, in steps of 300/127, about 2.36
        // degrees.
        const double angle = -150.0 + frame * 300.0 / 127.0;
        // The big canvas is refilled so the previous frame leaves nothing behind. The painter is
        // ended before the canvas is scaled.
        big.fill(kGround);
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(k, k);
        const QPointF c(27, 27);
        // Skirt with knurled edge, turning with the knob.
        QRadialGradient skirt(c + QPointF(-4, -6), 26);
        skirt.setColorAt(0, QColor(0x3a, 0x3f, 0x45));
        skirt.setColorAt(1, QColor(0x12, 0x14, 0x17));
        p.setPen(Qt::NoPen);
        p.setBrush(skirt);
        p.drawEllipse(c, kKnobRadius, kKnobRadius);
        for (int i = 0; i < 48; ++i) {
            const double deg = angle + i * 7.5;
            // The shade runs from 0x18 to 0x18 + 25, because bounded(1.0) stays below 1 and the
            // product is truncated.
            const int v = 0x18 + int(ridgeShade[std::size_t(i)] * 26);
            p.setPen(QPen(QColor(v, v + 2, v + 5), 0.9));
            p.drawLine(polar(c, kKnobRadius - 3.2, deg), polar(c, kKnobRadius - 0.3, deg));
        }
        // Cap: a dome lit from the upper left.
        const double capR = 15.2;
        p.setPen(QPen(QColor(0x07, 0x08, 0x0a), 0.9));
        QRadialGradient cap(c + QPointF(-5, -6), 22);
        cap.setColorAt(0, QColor(0x6a, 0x71, 0x79));
        cap.setColorAt(0.45, QColor(0x3b, 0x41, 0x47));
        cap.setColorAt(1, QColor(0x18, 0x1b, 0x1e));
        p.setBrush(cap);
        p.drawEllipse(c, capR, capR);
        QRadialGradient shine(c + QPointF(-5.5, -6.5), 7);
        shine.setColorAt(0, QColor(255, 255, 255, 70));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(c + QPointF(-5.5, -6.5), 7, 7);
        // Pointer: a coloured line across cap and skirt, with a dark groove under it.
        p.setPen(QPen(QColor(0x04, 0x05, 0x06), 3.6, Qt::SolidLine, Qt::RoundCap));
        // A wide dark groove, then the 2.1-wide coloured pointer over it, then a thin light
        // highlight that runs only across the cap.
        p.drawLine(polar(c, 5, angle), polar(c, kKnobRadius - 1.2, angle));
        p.setPen(QPen(pointer, 2.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(c, 5, angle), polar(c, kKnobRadius - 1.4, angle));
        p.setPen(QPen(pointer.lighter(150), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(c, 6, angle), polar(c, capR - 1.0, angle));
        p.end();
        fp.drawImage(54 * frame, 0, big.scaled(54, 54, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return film;
}

// Black where the knob is shown, white where it is hidden, grey along the soft edge.
QImage knobMaskPicture()
{
    // The radius of 21.7 is 0.3 beyond the knob skirt, so the mask's antialiased edge covers the
    // skirt's soft rim.
    QImage img = canvas(54, 54, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(27, 27), kKnobRadius + 0.3, kKnobRadius + 0.3);
    return img;
}

// ---------------------------------------------------------------------------------
// Display face and graph background.

QImage lcdFace()
{
    // The outer 3 pixels are a dark bezel gradient, and the rest is lit glass.
    QImage img = canvas(200, 40, QColor(0x0a, 0x0f, 0x12));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Bezel.
    QLinearGradient bz(QPointF(0, 0), QPointF(0, 40));
    bz.setColorAt(0, QColor(0x1c, 0x22, 0x27));
    bz.setColorAt(1, QColor(0x05, 0x07, 0x09));
    p.fillRect(QRectF(0, 0, 200, 40), bz);
    // Backlit glass, running out past (184, 35) so any part of it reads as glass.
    const QRectF glass(3, 3, 194, 35);
    QLinearGradient gl(glass.topLeft(), glass.bottomLeft());
    gl.setColorAt(0, QColor(0xcf, 0xe9, 0xe4));
    gl.setColorAt(0.55, QColor(0xb3, 0xdc, 0xd6));
    gl.setColorAt(1, QColor(0x98, 0xc9, 0xc3));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawRoundedRect(glass, 1.5, 1.5);
    // Soft backlight falloff at the ends and a faint pixel grid.
    QLinearGradient fall(glass.topLeft(), glass.topRight());
    fall.setColorAt(0, QColor(0, 40, 40, 40));
    fall.setColorAt(0.12, QColor(0, 40, 40, 0));
    fall.setColorAt(0.88, QColor(0, 40, 40, 0));
    fall.setColorAt(1, QColor(0, 40, 40, 40));
    p.setBrush(fall);
    p.drawRect(glass);
    p.setPen(QPen(QColor(0x60, 0x90, 0x8a, 22), 0.5));
    // Faint vertical lines every 2 pixels across the glass, plus a dark line along its top edge as
    // the bezel's shadow.
    for (double x = glass.left() + 2; x < glass.right(); x += 2.0)
        p.drawLine(QPointF(x, glass.top()), QPointF(x, glass.bottom()));
    p.setPen(QPen(QColor(0x00, 0x00, 0x00, 90), 1.0));
    p.drawLine(QPointF(glass.left(), glass.top() + 0.5), QPointF(glass.right(), glass.top() + 0.5));
    return img;
}

QImage envelopeBackground()
{
    // Vertical grid lines every 40 pixels. Horizontal ones at y 6, 32, 58, 84 and 110; the last is
    // redrawn brighter as the baseline.
    QImage img = canvas(400, 116, QColor(0x03, 0x08, 0x0d));
    QPainter p(&img);
    QLinearGradient g(QPointF(0, 0), QPointF(0, 116));
    g.setColorAt(0, QColor(0x07, 0x12, 0x1a));
    g.setColorAt(1, QColor(0x02, 0x06, 0x0a));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(0x1a, 0x2e, 0x3a), 2));
    for (int x = 40; x < 400; x += 40)
        p.drawLine(x, 0, x, 116);
    for (int y = 6; y < 116; y += 26)
        p.drawLine(0, y, 400, y);
    p.setPen(QPen(QColor(0x28, 0x44, 0x54), 2));
    p.drawLine(0, 110, 400, 110);   // the baseline
    return img;
}
} // namespace

// Both backgrounds come from one routine, which differs only in the compact flag.
KD_ART_PICTURE("KdBackN.bmp") { return panelBackground(false); }
KD_ART_PICTURE("KdBackSmall.bmp") { return panelBackground(true); }
KD_ART_PICTURE("LCDPic.bmp") { return lcdFace(); }
KD_ART_PICTURE("SqLedBlue.bmp") { return ledPicture(QColor(0x2a, 0x9c, 0xff), true); }
KD_ART_PICTURE("SqLedOrange.bmp") { return ledPicture(QColor(0xff, 0x8a, 0x14), true); }
// Uses the same colour and unlit state as the LED printed on the backgrounds, so the written
// picture matches the one printed on the panel.
KD_ART_PICTURE("SqLedOff.bmp") { return ledPicture(QColor(0x30, 0x34, 0x38), false); }
// Likewise matches the unlit button printed on the backgrounds.
KD_ART_PICTURE("LightButOff.bmp") { return lightButton(QColor(0x40, 0x44, 0x48), false); }
KD_ART_PICTURE("LightButBlue.bmp") { return lightButton(QColor(0x3c, 0xaa, 0xff), true); }
KD_ART_PICTURE("LightButYe.bmp") { return lightButton(QColor(0xff, 0xcc, 0x20), true); }
KD_ART_PICTURE("LightButRed.bmp") { return lightButton(QColor(0xff, 0x30, 0x24), true); }
// Two knob films, differing only in the pointer colour; knobMask fits a frame of either.
KD_ART_PICTURE("bKnobFilm.bmp") { return knobFilm(QColor(0x46, 0xb4, 0xff)); }
KD_ART_PICTURE("yKnobFilm.bmp") { return knobFilm(QColor(0xff, 0xb8, 0x1c)); }
KD_ART_PICTURE("knobMask.bmp") { return knobMaskPicture(); }
KD_ART_PICTURE("EnvBkNew.png") { return envelopeBackground(); }
