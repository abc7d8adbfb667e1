/*
 * Holds one record per control and a back buffer. The knobs, switches, value fields, captions, LCD
 * text and both envelope graphs are painted into that buffer, and each changed area is reported
 * through invalidationSink. Resize and ScaleDown first run rescale, which builds every picture for
 * the new scale before committing any of them, then repaint from what was shown before. SetValue
 * turns a parameter value into a record's shown value and caption and calls the matching painter;
 * DisplayVost does this for the whole parameter set. The shown_ entries, octaveShown_, lcdShown_
 * and each graph's remembered values let a rescale draw everything again.
 */
#include "panel/KD_PanelCore.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Pictures.h"
#include "params/LabelModule.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"
#include "panel/PanelPictures.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <exception>

using namespace KdPanel;
namespace P = KD_Param;

namespace {
// The alpha byte is forced on, so the ground is opaque.
constexpr QRgb kGround = 0xFF000000 | GroundColor;

QRect toQRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    // A non-positive size gives an empty rectangle, which invalidate drops.
    if (w < 1 || h < 1)
        return {};
    return QRect(int(x), int(y), int(w), int(h));
}
QRect toQRect(const Rect &r) { return toQRect(r.x, r.y, r.w, r.h); }

QRect recordRect(const VornCnt &r) { return toQRect(r.Left, r.Top, r.Width, r.Height); }

// The pixel size is truncated to an int before the font is made.
QFont panelFont(double pixels, bool bold) { return KdWindowKit::arialPx(int(pixels), bold); }

} // namespace

KD_PanelCore::KD_PanelCore(bool small, std::int64_t labelSize, std::int64_t width, std::int64_t height)
    : Small(small)
{
    LabelSize = labelSize;
    ctlWidth = width;
    ctlHeight = height;
    if (!Small)
        PaintLabelON = true;
    // The buffer is at least 1 by 1, so painting before the first scale still has a target.
    BUFF = newPicture(std::max<std::int64_t>(width, 1), std::max<std::int64_t>(height, 1), kGround);
    LabelColorA1 = QColor::fromRgb(0xFF000000 | LabelColor);
    Initialize();
    LoadScale();
}

KD_PanelCore::~KD_PanelCore() = default;

VornCnt *KD_PanelCore::ParC(std::int64_t id) const
{
    // An id outside 0..999 gives null without indexing the array.
    if (id < 0 || id > 999)
        return nullptr;
    return records_[std::size_t(id)].get();
}

void KD_PanelCore::Initialize()
{
    // Each table entry gets a fresh record holding its type and maximum; a repeated id replaces
    // the earlier record.
    for (const ControlDef &c : controlTable()) {
        auto r = std::make_unique<VornCnt>();
        r->CntType = c.cntType;
        r->Max = c.max;
        records_[std::size_t(c.id)] = std::move(r);
    }
}

void KD_PanelCore::LoadScale()
{
    // Grid places are design units; the scale is applied later by controlRect.
    Totalheight = GridHeight;
    TotalWidth = GridWidth;
    for (const ControlDef &c : controlTable()) {
        const Point g = gridPlace(c, Small);
        ConL[std::size_t(c.id)] = g.x;
        conT[std::size_t(c.id)] = g.y;
    }
}

void KD_PanelCore::ParCLTWHap()
{
    for (std::int64_t id : {P::LfoKbdTrig, P::VolumeSens, P::TuneScale, P::ArpClockSource, P::ArpClockDivision,
                            P::ArpOctaves, P::ArpPattern, P::ArpMode}) {
        VornCnt *r = ParC(id);
        const ControlDef *c = findControl(id);
        if (!r || !c)
            continue;
        const Rect rc = controlRect(*c, Small, ScaleD);
        r->Left = rc.x;
        r->Top = rc.y;
        r->Width = rc.w;
        r->Height = rc.h;
    }
}

void KD_PanelCore::ParCLTWH()
{
    // These ids are placed first. The table pass then places every control outside the three field
    // size groups, so a field-sized control gets a rectangle only if it is listed here.
    ParCLTWHap();
    for (const ControlDef &c : controlTable()) {
        if (c.size == SizeGroup::Field50 || c.size == SizeGroup::Field80 || c.size == SizeGroup::Field60)
            continue;
        VornCnt *r = ParC(c.id);
        if (!r)
            continue;
        const Rect rc = controlRect(c, Small, ScaleD);
        r->Left = rc.x;
        r->Top = rc.y;
        r->Width = rc.w;
        r->Height = rc.h;
    }
    const Point lcd = lcdCorner(ScaleD);
    LCD_Left = lcd.x;
    LCD_top = lcd.y;
}

// Prepares every picture of the new scale into locals and commits them together; a
// missing picture leaves the panel exactly as it was.
bool KD_PanelCore::rescale()
{
    // A zero width would give a scale of 0.
    if (ctlWidth < 1)
        return false;
    // For example, a width equal to TotalWidth gives scale 1.0, and half of it gives 0.5.
    const float s = static_cast<float>(ctlWidth) / TotalWidth;
    // The compact panel keeps its given height; the large panel's height follows from the scale.
    const std::int64_t h = Small ? ctlHeight : largePanelHeight(s);
    if (h < 1)
        return false;
    const bool blue = A_____A::KdColor == 1;

    struct Need { const char *file; QImage img; };
    // The entries are read below by position, so their order must stay: 0 LCD, 1 background, 2 and
    // 3 LEDs, 4 to 6 buttons, 7 knob film, 8 mask.
    Need needs[] = {
        {"LCDPic.bmp", {}},
        {Small ? "KdBackSmall.bmp" : "KdBackN.bmp", {}},
        {blue ? "SqLedBlue.bmp" : "SqLedOrange.bmp", {}},
        {"SqLedOff.bmp", {}},
        {"LightButOff.bmp", {}},
        {blue ? "LightButBlue.bmp" : "LightButYe.bmp", {}},
        {"LightButRed.bmp", {}},
        {blue ? "bKnobFilm.bmp" : "yKnobFilm.bmp", {}},
        {"knobMask.bmp", {}},
    };
    // The first missing file returns before any member is changed.
    for (Need &n : needs) {
        n.img = loadPicture(QString::fromLatin1(n.file));
        if (n.img.isNull()) {
            qWarning("Panel picture missing: %s", n.file);
            return false;
        }
    }
    const QImage &lcdPic = needs[0].img, &back = needs[1].img, &film = needs[7].img, &mask = needs[8].img;

    QImage lcd = scaledPicture(lcdPic, scaleSize(lcdPic.width(), s), scaleSize(lcdPic.height(), s));

    QImage backdrop = newPicture(ctlWidth, h, kGround);
    if (backdrop.isNull())
        return false;
    {
        QPainter p(&backdrop);
        // The compact background is drawn at its own size. The large one is first composed at grid
        // size and then scaled to the control.
        if (Small) {
            p.drawImage(0, 0, back);
        } else {
            QImage work = newPicture(GridWidth, GridHeight, kGround);
            {
                QPainter w(&work);
                w.drawImage(0, 0, back);
                // With KDModel 1, a 50 by 12 design area is covered with ground before scaling.
                if (A_____A::KDModel == 1)
                    w.fillRect(742, 416, 50, 12, QColor::fromRgb(kGround));
            }
            p.drawImage(0, 0, scaledPicture(work, ctlWidth, h));
        }
    }

    const std::int64_t ledW = scaleSize(9, s), ledH = scaleSize(8, s), sq = scaleSize(32, s);
    QImage ledOn = scaledPicture(needs[2].img, ledW, ledH);
    QImage ledOff = scaledPicture(needs[3].img, ledW, ledH);
    // SwitchSQ holds 0 the unlit button, 1 the lit one in the current colour, and 2 the red one.
    std::array<QImage, 3> buttons{scaledPicture(needs[4].img, sq, sq), scaledPicture(needs[5].img, sq, sq),
                                  scaledPicture(needs[6].img, sq, sq)};

    const std::int64_t f = scaleSize(54, s);
    std::array<QImage, 128> frames;
    const QImage maskScaled = scaledPicture(mask, f, f);
    // If the mask scales to nothing, every frame stays null and KnobWidth becomes 0.
    if (!maskScaled.isNull()) {
        QImage work = newPicture(54, 54, kGround);
        // The film is a strip of 128 frames, each 54 wide; frame 10 is read from x = 540.
        for (int k = 0; k < 128; ++k) {
            {
                QPainter w(&work);
                // Source mode replaces the work picture's pixels, so transparent parts of the film
                // do not let the previous frame show through.
                w.setCompositionMode(QPainter::CompositionMode_Source);
                w.drawImage(QRect(0, 0, 54, 54), film, QRect(54 * k, 0, 54, 54));
            }
            frames[std::size_t(k)] = KD_Pictures::applyMask(scaledPicture(work, f, f), maskScaled)
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }

    // Commit.
    ScaleD = s;
    ctlHeight = h;
    LCD = lcd;
    backdropX = backdrop;
    ParCLTWH();
    SwitchLEDon = ledOn;
    SwitchLEDoff = ledOff;
    SwitchSQ = buttons;
    KnobSm = frames;
    // KnobWidth sets the ring drawn round each knob.
    KnobWidth = KnobSm[127].isNull() ? 0 : KnobSm[127].width();
    // The new buffer holds only the backdrop, so every control must be painted again by the
    // caller.
    BUFF = newPicture(ctlWidth, ctlHeight, kGround);
    {
        QPainter p(&BUFF);
        p.drawImage(0, 0, backdropX);
    }
    return true;
}

void KD_PanelCore::ScaleDown()
{
    // The control keeps its width and is only resized, never moved.
    if (rescale()) {
        applyGeometry(false);
        RedrawFromRecords();
    }
}

void KD_PanelCore::Resize(std::int64_t w)
{
    if (w < 1)
        return;
    // If rescale fails, the old width is put back, so the width keeps matching the pictures still
    // in use.
    const std::int64_t oldW = ctlWidth;
    ctlWidth = w;
    if (!rescale()) {
        ctlWidth = oldW;
        return;
    }
    // The large panel always sits at 0, 20 in its window.
    if (!Small) {
        ctlLeft = 0;
        ctlTop = 20;
    }
    applyGeometry(!Small);
    // The graphs are placed once ScaleD is known, and before RedrawFromRecords paints their new
    // pictures.
    EnvV.Initialize(539, 39, 58, 200, ScaleD);
    EnvF.Initialize(785, 39, 58, 200, ScaleD);
    RedrawFromRecords();
    // Nothing above invalidates, so the whole control is marked once here.
    reDraw(false);
}

// Draws again, into the back buffer only, everything the panel has shown.
void KD_PanelCore::RedrawFromRecords()
{
    for (const ControlDef &c : controlTable()) {
        // Entries are set by the paint methods; a control never painted stays Shown::No and is
        // skipped.
        switch (shown_[std::size_t(c.id)]) {
        case Shown::Knob: PaintKnob(c.id, false); break;
        case Shown::Switch: PaintSwitch(c.id, false); break;
        case Shown::Field: PaintPopLab(c.id, false); break;
        case Shown::No: break;
        }
    }
    // The octave pair has its own flag, because PaintSwitch returns for it before setting any
    // shown_ entry.
    if (octaveShown_)
        PaintSwitch(P::OctaveTranspose, false);
    if (lcdShown_)
        SetLCD(CName, false);
    // A graph that never received values is left out.
    for (EnvelopSM *g : {&EnvV, &EnvF}) {
        if (g->hasValues()) {
            g->redrawRemembered();
            copyGraph(*g, false);
        }
    }
    redrawStatusAfterRescale();
}

void KD_PanelCore::invalidate(const QRect &r)
{
    // Empty areas and a missing sink are ignored.
    if (!r.isEmpty() && invalidationSink)
        invalidationSink(r);
}

void KD_PanelCore::Action() { reDraw(false); }

// The flag is ignored; the whole control is always invalidated.
void KD_PanelCore::reDraw(bool)
{
    invalidate(toQRect(0, 0, ctlWidth, ctlHeight));
}

void KD_PanelCore::reDrawRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, bool)
{
    invalidate(toQRect(x, y, w, h));
}

QRect KD_PanelCore::drawImageInBuffer(const QImage &img, std::int64_t x, std::int64_t y)
{
    // Returns the area drawn, in buffer coordinates, or an empty rectangle when nothing was drawn.
    if (img.isNull() || BUFF.isNull())
        return {};
    QPainter p(&BUFF);
    p.drawImage(QPoint(int(x), int(y)), img);
    return QRect(int(x), int(y), img.width(), img.height());
}

void KD_PanelCore::SetLCD(const QString &name, bool redraw)
{
    // The name and the flag are stored before the early return, so a later rescale draws the name
    // even when the pictures are not ready now.
    CName = name;
    lcdShown_ = true;
    if (LCD.isNull() || BUFF.isNull() || ScaleD <= 0)
        return;
    QPainter p(&BUFF);
    p.drawImage(QPoint(int(LCD_Left), int(LCD_top)), LCD);
    // The text is 20 design units; at scale 0.5 it is 10.
    const double size = static_cast<float>(20.0 * static_cast<double>(ScaleD));
    // Text smaller than one unit, or an empty name, is not drawn.
    if (size >= 1.0 && !name.isEmpty()) {
        const QFont f = KdWindowKit::arialPt(size, true);   // the back buffer is at 72 dpi
        p.setFont(f);
        p.setPen(Qt::black);
        // The text starts at 72, 94 in design units and is cut with an ellipsis at 180 units wide.
        const double x = static_cast<float>(72.0 * static_cast<double>(ScaleD));
        const double y = static_cast<float>(94.0 * static_cast<double>(ScaleD));
        const double width = static_cast<float>(180.0 * static_cast<double>(ScaleD));
        const QString shown = QFontMetricsF(f, &BUFF).elidedText(name, Qt::ElideRight, width);
        p.drawText(QPointF(x, y), shown);
    }
    // The painter is ended before the repaint is requested.
    p.end();
    if (redraw)
        reDrawRect(LCD_Left, LCD_top, LCD.width(), LCD.height(), false);
}

QRect KD_PanelCore::drawLabel(std::int64_t id)
{
    // A panel narrower than CaptionMinWidth shows no captions.
    if (ctlWidth < CaptionMinWidth)
        return {};
    const CaptionGroup *g = captionGroup(id);
    const VornCnt *r = ParC(id);
    if (!g || !r || backdropX.isNull() || BUFF.isNull())
        return {};
    const Rect box = captionBox(Rect{r->Left, r->Top, r->Width, r->Height}, *g, LabelSize, ScaleD);
    // A box of non-positive size, or one larger than 32767 on either side, is refused.
    if (box.w < 1 || box.h < 1 || box.w > 32767 || box.h > 32767)
        return {};
    // Starting from a copy of the backdrop under the box erases the previous caption.
    QImage pic = backdropX.copy(int(box.x), int(box.y), int(box.w), int(box.h));
    // 2835 dots per metre is about 72 dpi, the buffer's resolution.
    pic.setDotsPerMeterX(2835);
    pic.setDotsPerMeterY(2835);
    {
        QPainter p(&pic);
        const QFont f = panelFont(double(box.h), false);
        p.setFont(f);
        p.setPen(g->black ? QColor(Qt::black) : LabelColorA1);
        std::int64_t x = 0;
        // Groups with a per-byte width estimate the text position from the UTF-8 byte count; the
        // others measure the text.
        if (g->perByte > 0)
            x = estimatedTextX(box.w, r->Caption.toUtf8().size(), g->perByte, ScaleD);
        else
            x = measuredTextX(box.w, QFontMetricsF(f, &pic).horizontalAdvance(r->Caption));
        // The baseline sits one pixel above the bottom of the box.
        p.drawText(QPointF(double(x), double(box.h - 1)), r->Caption);
    }
    return drawImageInBuffer(pic, box.x, box.y);
}

void KD_PanelCore::Paint_Label(std::int64_t id, bool redraw)
{
    const QRect drawn = drawLabel(id);
    if (redraw)
        invalidate(drawn);
}

void KD_PanelCore::PaintKnob(std::int64_t id, bool redraw)
{
    VornCnt *r = ParC(id);
    if (!r)
        return;
    // The control is marked as shown even when no frame is drawn, so a rescale tries again.
    shown_[std::size_t(id)] = Shown::Knob;
    QRect dirty = recordRect(*r);
    // When knobFrame gives no frame, no knob is drawn, but the caption still is.
    if (const auto frame = knobFrame(r->CntType, r->Value, r->Min)) {
        r->KnobIndex = *frame;
        const QImage &pic = KnobSm[std::size_t(*frame)];
        // A missing frame picture returns before the caption is drawn.
        if (pic.isNull() || BUFF.isNull())
            return;
        drawImageInBuffer(pic, r->Left, r->Top);
        QPainter p(&BUFF);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor::fromRgb(0xFF000000 | KnobRingColor), 1.0));
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset centres the one-pixel pen on pixel edges; the ring's diameter is
        // KnobWidth minus 1.
        p.drawEllipse(QRectF(double(r->Left) + 0.5, double(r->Top) + 0.5, double(KnobWidth) - 1.0,
                             double(KnobWidth) - 1.0));
    }
    if (PaintLabelON)
        dirty |= drawLabel(id);
    if (redraw)
        invalidate(dirty);
}

void KD_PanelCore::PaintSwitch(std::int64_t id, bool redraw)
{
    if (id == P::OctaveTranspose) {
        // The octave pair is drawn on records 900 and 901 from the stored parameter, not from a
        // record's value.
        VornCnt *down = ParC(900), *up = ParC(901);
        if (!down || !up)
            return;
        octaveShown_ = true;
        const auto pics = octavePictures(A_____A::MParV[P::OctaveTranspose]);
        // A negative first index draws nothing, but both areas are still invalidated when asked.
        if (pics[0] >= 0) {
            drawImageInBuffer(SwitchSQ[std::size_t(pics[0])], down->Left, down->Top);
            drawImageInBuffer(SwitchSQ[std::size_t(pics[1])], up->Left, up->Top);
        }
        if (redraw) {
            invalidate(recordRect(*down));
            invalidate(recordRect(*up));
        }
        return;
    }
    VornCnt *r = ParC(id);
    if (!r)
        return;
    shown_[std::size_t(id)] = Shown::Switch;
    QRect dirty = recordRect(*r);
    if (isSelector(id)) {
        // The LED of the previous value, in sTag, is turned off before sTag takes the new value.
        // In the other order the off pass would hide the new LED.
        if (const auto off = ledOffset(id, r->sTag, false)) {
            const Point at = ledPlace(Rect{r->Left, r->Top, r->Width, r->Height}, *off, ScaleD);
            dirty |= drawImageInBuffer(SwitchLEDoff, at.x, at.y);
        }
        r->sTag = r->Value;
        if (const auto on = ledOffset(id, r->Value, true)) {
            const Point at = ledPlace(Rect{r->Left, r->Top, r->Width, r->Height}, *on, ScaleD);
            dirty |= drawImageInBuffer(SwitchLEDon, at.x, at.y);
        }
    } else if (isLightButton(id)) {
        const int pic = lightButtonPicture(id, r->Value);
        if (pic >= 0)
            dirty |= drawImageInBuffer(SwitchSQ[std::size_t(pic)], r->Left, r->Top);
    }
    if (PaintLabelON)
        dirty |= drawLabel(id);
    if (redraw)
        invalidate(dirty);
}

void KD_PanelCore::PaintPopLab(std::int64_t id, bool redraw)
{
    VornCnt *r = ParC(id);
    if (!r)
        return;
    // The field is marked as shown before the readiness check, so a later rescale draws it.
    shown_[std::size_t(id)] = Shown::Field;
    if (BUFF.isNull() || ScaleD <= 0)
        return;
    const std::int64_t th = fieldTextSize(LabelSize, ScaleD);
    const std::int64_t W = r->Width;
    // The field is a black box th + 8 high. A light grey frame, with darker top and left edges,
    // gives it an inset look.
    QImage pic = newPicture(W, th + 8, 0xFF000000);
    if (pic.isNull())
        return;
    {
        QPainter p(&pic);
        p.setPen(QColor(0xAA, 0xAA, 0xAA));
        p.drawRect(0, 0, int(W - 1), int(th + 7));
        p.setPen(QColor(0x58, 0x58, 0x58));
        p.drawLine(0, 0, int(W), 0);
        p.drawLine(0, 0, 0, int(th + 8));
        if (th >= 1) {
            p.setFont(panelFont(double(th), false));
            p.setPen(LabelColorA1);
            // The text position is estimated at 6 per UTF-8 byte.
            const std::int64_t x = estimatedTextX(W, r->Caption.toUtf8().size(), 6, ScaleD);
            p.drawText(QPointF(double(x), double(th + 2)), r->Caption);
        }
    }
    const QRect drawn = drawImageInBuffer(pic, r->Left, r->Top);
    if (redraw)
        invalidate(recordRect(*r) | drawn);
}

void KD_PanelCore::copyGraph(EnvelopSM &graph, bool redraw)
{
    if (graph.Pic.isNull() || BUFF.isNull())
        return;
    QPainter p(&BUFF);
    // The source rectangle limits the copy to the graph's own size.
    p.drawImage(QPoint(int(graph.left), int(graph.top)), graph.Pic,
                QRect(0, 0, int(graph.Width), int(graph.Height)));
    p.end();
    if (redraw)
        reDrawRect(graph.left, graph.top, graph.Width, graph.Height, false);
}

void KD_PanelCore::SetValue(std::int64_t id, std::int64_t value, bool redraw)
{
    if (id == P::OctaveTranspose) {   // the octave pair shows its stored value itself
        PaintSwitch(P::OctaveTranspose, redraw);
        return;
    }
    const ControlDef *c = findControl(id);
    VornCnt *r = ParC(id);
    // The value field and the two octave halves are not set through this path.
    if (!c || !r || id == ValueFieldId || c->kind == Kind::OctaveDown || c->kind == Kind::OctaveUp)
        return;
    // Knobs hold what they show: 65535 minus the stored parameter value.
    const std::int64_t shown = c->kind == Kind::Knob ? 65535 - value : value;
    // A stored 0 shows 65535 on a Knob; ArpRateKnob and every other kind show the value unchanged.
    r->Value = shown;
    r->mValue = shown;
    r->Caption = LabelModule::Get_Label(id, shown);
    switch (c->kind) {
    case Kind::Knob:
    case Kind::ArpRateKnob:
        PaintKnob(id, redraw);
        break;
    case Kind::ValueField:
    case Kind::ArpField:
        PaintPopLab(id, redraw);
        break;
    default:
        PaintSwitch(id, redraw);
        break;
    }
    // The graphs read the stored parameters, not value, so they always follow MParV.
    auto stored = [](std::int64_t n) { return KD_Module::truncToInt(A_____A::MParV[n]); };
    // Relies on each envelope's four ids being contiguous, from Attack to Release.
    if (id >= P::VolumeAttack && id <= P::VolumeRelease) {
        EnvV.SetEnvelope(stored(P::VolumeAttack), stored(P::VolumeDecay), stored(P::VolumeSustain),
                         stored(P::VolumeRelease));
        copyGraph(EnvV, redraw);
    } else if (id >= P::FilterAttack && id <= P::FilterRelease) {
        EnvF.SetEnvelope(stored(P::FilterAttack), stored(P::FilterDecay), stored(P::FilterSustain),
                         stored(P::FilterRelease));
        copyGraph(EnvF, redraw);
    }
}

void KD_PanelCore::DisplayVost()
{
    // Runs to its end whatever one control does, and always clears the busy flag.
    auto guarded = [](auto &&step) {
        try {
            step();
        } catch (const std::exception &e) {
            qWarning("Panel redisplay: %s", e.what());
        }
    };
    // This list passes the truncated stored value; the list below reads it through get_MParV.
    for (std::int64_t n : {P::ModAmount, P::LfoRate, P::Osc1Wave, P::Osc1Level, P::GlideRate, P::Osc2Wave,
                           P::Osc2Level, P::Osc2Freq, P::Cutoff, P::Resonance, P::KbdAmount, P::EgAmount,
                           P::Overload, P::VolumeAttack, P::VolumeDecay, P::VolumeSustain, P::VolumeRelease,
                           P::FilterAttack, P::FilterDecay, P::FilterSustain, P::FilterRelease, P::ModSource,
                           P::ModDestination, P::Osc1Octave, P::Osc2Octave, P::OctaveTranspose})
        guarded([&] { SetValue(n, KD_Module::truncToInt(A_____A::MParV[n]), false); });
    for (std::int64_t n : {P::GlideOnOff, P::OscSync, P::FilterPoles, P::GateTrigger, P::FilterVelSens, P::LfoNoise,
                           P::LfoRandom, P::ReleaseSwitch, P::PitchWheelUp, P::PitchWheelDown, P::Mod2Destination,
                           P::KbdPriority, P::ArpOnOff, P::ArpLatch, P::ArpClockSource, P::ArpClockDivision,
                           P::ArpOctaves, P::ArpPattern, P::ArpMode, P::ArpRate, P::GlideMode, P::LfoKbdTrig,
                           P::VolumeSens, P::TuneScale})
        guarded([&] { SetValue(n, KD_Module::get_MParV(n), false); });
    // The LCD takes the current patch name.
    guarded([&] { SetLCD(A_____A::KD_Name, false); });
    auto stored = [](std::int64_t n) { return KD_Module::truncToInt(A_____A::MParV[n]); };
    guarded([&] {
        EnvV.SetEnvelope(stored(P::VolumeAttack), stored(P::VolumeDecay), stored(P::VolumeSustain),
                         stored(P::VolumeRelease));
        copyGraph(EnvV, false);
    });
    guarded([&] {
        EnvF.SetEnvelope(stored(P::FilterAttack), stored(P::FilterDecay), stored(P::FilterSustain),
                         stored(P::FilterRelease));
        copyGraph(EnvF, false);
    });
    A_____A::GONOT = false;
    // Every step above ran without invalidating, so the whole control is marked once at the end.
    reDraw(false);
}
