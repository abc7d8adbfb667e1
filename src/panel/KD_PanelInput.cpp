// The panel's mouse, wheel and menu handling, the one road of its changes into the
// parameter model, and the status line.

#include "panel/KD_PanelCore.h"

#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "params/LabelModule.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"
#include "panel/PanelInteraction.h"
#include "panel/PanelViews.h"
#include "protocol/ParamChange.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

using namespace KdPanel;
namespace P = KD_Param;

namespace {
// The parameters a graph's points move: attack, decay, sustain, release.
constexpr std::int64_t kVolume[4] = {P::VolumeAttack, P::VolumeDecay, P::VolumeSustain, P::VolumeRelease};
// Order matters: pressEnvelope and changeEnvelope move ids[0] with point 1, ids[1] and ids[2] with
// point 2 (horizontal and vertical), and ids[3] with point 10.
constexpr std::int64_t kFilter[4] = {P::FilterAttack, P::FilterDecay, P::FilterSustain, P::FilterRelease};

// Reads the raw stored value truncated to an integer; for knobs and graph parameters this is the
// inverted form, 65535 minus the shown value, as ValueChanged stores it.
std::int64_t storedInt(std::int64_t id) { return KD_Module::truncToInt(A_____A::MParV[id]); }

// Empty for an id the table has no control for, so a comparison such as kindOf(id) == Kind::Knob
// is simply false for it.
std::optional<Kind> kindOf(std::int64_t id)
{
    const ControlDef *c = findControl(id);
    return c ? std::optional<Kind>(c->kind) : std::nullopt;
}

bool isKnobId(std::int64_t id) { return kindOf(id) == Kind::Knob; }

Rect graphRect(const EnvelopSM &g) { return Rect{g.left, g.top, g.Width, g.Height}; }
} // namespace

// ---- hit test -------------------------------------------------------------------------

float KD_PanelCore::FindContIndex(std::int64_t x, std::int64_t y) const
{
    // The first candidate containing the point wins. Ids without a record are skipped because ParC
    // gives null, and the display is tested against the LCD picture's own rectangle.
    for (std::int64_t id : hitOrder()) {
        if (id == DisplayHit) {
            if (inside(Rect{LCD_Left, LCD_top, LCD.width(), LCD.height()}, x, y))
                return float(DisplayHit);
            continue;
        }
        const VornCnt *r = ParC(id);
        if (r && inside(Rect{r->Left, r->Top, r->Width, r->Height}, x, y))
            return float(id);
    }
    // Callers truncate the float result with truncToInt, so -1 reads as "no control".
    return -1.0f;
}

// ---- value change and status line ------------------------------------------------------

void KD_PanelCore::ValueChanged(std::int64_t id, std::int64_t value)
{
    // Knobs are stored inverted: a shown 1000 is stored as 64535. Every other kind is stored as
    // given.
    const std::int64_t stored = isKnobId(id) ? 65535 - value : value;
    KD_Module::ChangeParam(id, static_cast<float>(stored));
    // Status reads the value back from the store rather than using the argument.
    Status(id);
}

// The text comes from the value now stored, so it is right whether or not this panel was
// just redrawn.
void KD_PanelCore::Status(std::int64_t id)
{
    const QString name = LabelModule::Preset_Lab(id);
    const std::int64_t v = KD_Module::get_MParV(id);
    QString text;
    // Knob values are turned back into shown form for the label: stored 64535 gives the label for
    // 1000.
    if (id == P::GateTrigger)
        text = name + QStringLiteral(": Legato ") + LabelModule::Get_Label(id, v);
    else if (isKnobId(id))
        text = name + QStringLiteral(": ") + LabelModule::Get_Label(id, 65535 - v);
    else
        text = name + QStringLiteral(": ") + LabelModule::Get_Label(id, v);
    statusText_ = text;
    // With no statusTarget on the large panel, the text is only kept in statusText_.
    if (Small)
        drawStatus(true);
    else if (statusTarget)
        statusTarget(text);
}

void KD_PanelCore::drawStatus(bool redraw)
{
    // Without a buffer nothing is drawn, but statusText_ is already set, so
    // redrawStatusAfterRescale can draw it later.
    if (BUFF.isNull())
        return;
    const QRect strip = statusStrip();
    {
        QPainter p(&BUFF);
        p.fillRect(strip, QColor::fromRgb(StatusBack));
        QFont f = QApplication::font();
        f.setBold(false);
        f.setPointSizeF(11);   // the back buffer is at 72 dpi: 11 pixels
        p.setFont(f);
        p.setPen(QColor::fromRgb(StatusInk));
        // The baseline at y 305 keeps the text inside the strip, which runs from 295 to 311.
        p.drawText(QPointF(13, 305), statusText_);
    }
    if (redraw)
        reDrawRect(strip.x(), strip.y(), strip.width(), strip.height(), false);
}

void KD_PanelCore::redrawStatusAfterRescale()
{
    // Repaints the kept text without invalidating. An empty text means no status has been written
    // yet, so the strip is left as it is.
    if (Small && !statusText_.isEmpty())
        drawStatus(false);
}

// ---- knob turn -------------------------------------------------------------------------

void KD_PanelCore::SetValueKN(std::int64_t id, std::int64_t value, bool redraw)
{
    VornCnt *r = ParC(id);
    if (!r)
        return;
    // Value is stored before the checks below, so it holds the new value even when nothing is
    // drawn.
    r->Value = value;
    if (r->Value == r->mValue)
        return;
    const auto frame = knobFrameUnclamped(r->CntType, r->Value, 0);
    // With no frame, mValue stays old, so the next call with this value tries again.
    if (!frame)
        return;
    r->mValue = r->Value;
    markKnobShown(id);
    // The comparison uses the unclamped frame, but KnobIndex itself is held to 0..127 so it always
    // indexes one of the 128 KnobSm pictures.
    if (*frame != r->KnobIndex) {
        r->KnobIndex = std::clamp<std::int64_t>(*frame, 0, 127);
        const QImage &pic = KnobSm[std::size_t(r->KnobIndex)];
        if (!pic.isNull() && !BUFF.isNull()) {
            QPainter p(&BUFF);
            p.drawImage(QPoint(int(r->Left), int(r->Top)), pic);
        }
    }
    r->Caption = LabelModule::Get_Label(id, r->Value);
    // The caption is painted whenever labels are on, and always for a control of type 609.
    if (PaintLabelON || r->CntType == 609)
        Paint_Label(id, true);
    if (redraw)
        reDrawRect(r->Left, r->Top, r->Width, r->Height, false);
}

std::optional<std::int64_t> KD_PanelCore::KnobImg_Turn(std::int64_t id, std::int64_t x, std::int64_t y,
                                                       std::int64_t radius) const
{
    const VornCnt *r = ParC(id);
    if (!r)
        return std::nullopt;
    // A missing record gives nothing, just like the centre, and the drag treats both as no turn.
    return knobValueAt(x, y, radius, r->Max);
}

// ---- mouse -----------------------------------------------------------------------------

bool KD_PanelCore::pressEnvelope(EnvelopSM &graph, std::int64_t x, std::int64_t y, const std::int64_t (&ids)[4])
{
    // Outside the graph returns false so the caller tries the next graph or the controls. Inside,
    // the press is claimed even off a point; the drag then changes nothing.
    if (!inside(graphRect(graph), x, y))
        return false;
    // CurX and CurY keep the press point relative to the graph, as the origin of the drag offsets.
    CurX = x - graph.left;
    CurY = y - graph.top;
    EnvInx = graph.FindPoint(CurX, CurY);
    // eValueX and eValueY keep the stored values at press time; changeEnvelope adds the drag
    // distance to their shown form.
    if (EnvInx == 1) {
        eValueX = storedInt(ids[0]);
    } else if (EnvInx == 2) {
        eValueX = storedInt(ids[1]);
        eValueY = storedInt(ids[2]);
    } else if (EnvInx == 10) {
        eValueX = storedInt(ids[3]);
    }
    return true;
}

bool KD_PanelCore::stepOctave(bool up)
{
    // Nothing for a stored value outside 0..4, and then no change is sent and false is returned.
    const auto next = octaveStep(A_____A::MParV[P::OctaveTranspose], up);
    if (next)
        ValueChanged(P::OctaveTranspose, *next);
    return bool(next);
}

bool KD_PanelCore::Event_MouseDown(std::int64_t x, std::int64_t y)
{
    // Both flags are cleared first so that a press elsewhere never leaves an earlier graph drag
    // active.
    EnV_ON = EnF_ON = false;
    // The volume graph is tested before the filter graph, and both before any control.
    if (pressEnvelope(EnvV, x, y, kVolume)) {
        EnV_ON = true;
        return true;
    }
    if (pressEnvelope(EnvF, x, y, kFilter)) {
        EnF_ON = true;
        return true;
    }
    const std::int64_t n = KD_Module::truncToInt(FindContIndex(x, y));
    // A click on the display opens the rename view with the panel's name and the truncated
    // category. It never claims the press.
    if (n == DisplayHit) {
        RenameWindowView::current().ShowMe(QStringLiteral("KDEDIT"), CName,
                                           KD_Module::truncToInt(A_____A::MParV[P::Category]));
        return false;
    }
    if (n == ValueFieldId || n < 0)
        return false;
    const VornCnt *r = ParC(n);
    const auto kind = kindOf(n);
    if (!r || !kind)
        return false;
    // CurPar is set for every control found, and the drag and release handlers act on it.
    CurPar = n;
    switch (*kind) {
    case Kind::ArpField:
        ArpPop(n);
        return false;
    case Kind::ValueField:
        Show_Menu(n);
        return false;
    case Kind::Selector:
    case Kind::ThreeState: {
        const std::int64_t v = KD_Module::get_MParV(n);
        // Cycles 0, 1, ... Max, then wraps to 0. With Max 2 the values run 0→1→2→0, and a stored
        // value outside 0..Max-1 restarts at 0.
        ValueChanged(n, (v >= 0 && v < r->Max) ? v + 1 : 0);
        return false;
    }
    case Kind::Toggle:
        ValueChanged(n, ToggleValue(KD_Module::get_MParV(n)));
        return false;
    case Kind::OctaveDown:
    case Kind::OctaveUp:
        stepOctave(*kind == Kind::OctaveUp);
        return false;
    // Only these two kinds claim the press, so only they receive the drags and the release.
    case Kind::Knob:
    case Kind::ArpRateKnob:
        return true;
    }
    return false;
}

void KD_PanelCore::Event_MouseDrag(std::int64_t x, std::int64_t y)
{
    if (EnV_ON) {
        // Pointer positions are made relative to the graph, the same frame as CurX and CurY.
        if (EnvInx > -1)
            ChangeEnvV(x - EnvV.left, y - EnvV.top);
        return;
    }
    if (EnF_ON) {
        if (EnvInx > -1)
            ChangeEnvF(x - EnvF.left, y - EnvF.top);
        return;
    }
    VornCnt *r = ParC(CurPar);
    const auto kind = kindOf(CurPar);
    if (!r || (kind != Kind::Knob && kind != Kind::ArpRateKnob))
        return;
    // The knob follows the pointer's angle round its centre, wherever the pointer is.
    const auto turned = KnobImg_Turn(CurPar, x - r->Left, y - r->Top, r->Width / 2);
    if (!turned)
        return;   // the centre has no angle: the knob stays as it is
    std::int64_t v = *turned;
    // A knob's computed value is offset by its minimum; the rate knob keeps its raw value.
    if (kind == Kind::Knob)
        v += r->Min;
    else if (v == r->Max - 1)
        v = r->Max;   // a full sweep of the rate computes one short of its top
    if (v > r->Max)
        v = r->Max;
    if (v < r->Min)
        v = r->Min;
    // Equal to the value last drawn: nothing to do.
    if (v == r->mValue)
        return;
    // Never straight from one end to the other across the dead zone.
    if ((v == 0 && r->Value == r->Max) || (v == r->Max && r->Value == 0))
        return;
    // A knob drag only draws, and its value is sent once at release. The rate knob also sends
    // every step.
    SetValueKN(CurPar, v, true);
    if (kind == Kind::ArpRateKnob)
        ValueChanged(CurPar, v);
}

void KD_PanelCore::Event_MouseUp(std::int64_t, std::int64_t)
{
    // Graph points already sent their values during the drag.
    if (EnV_ON || EnF_ON)
        return;
    if (const VornCnt *r = ParC(CurPar))
        ValueChanged(CurPar, r->Value);
}

void KD_PanelCore::Event_MouseMove(std::int64_t x, std::int64_t y)
{
    // Kept because the wheel acts on the last hover position.
    msX = x;
    msY = y;
    std::int64_t i = -1;
    if (inside(graphRect(EnvV), x, y))
        i = EnvV.FindPoint(x - EnvV.left, y - EnvV.top);
    // The filter graph is tested second, so it decides where the two overlap.
    if (inside(graphRect(EnvF), x, y))
        i = EnvF.FindPoint(x - EnvF.left, y - EnvF.top);
    const bool hidden = i > -1;
    // The widget hears only of a change, not of every move.
    if (hidden != pointerHidden_) {
        pointerHidden_ = hidden;
        pointerHiddenChanged(hidden);
    }
}

// ---- envelope points -------------------------------------------------------------------

void KD_PanelCore::setEnvelopeParam(std::int64_t id, std::int64_t value)
{
    // Compares with the shown form of what is stored, so holding a point still sends nothing.
    if (value == 65535 - KD_Module::get_MParV(id))
        return;
    // Draws the parameter's control first (ids without a record are ignored there), then stores
    // and sends the value.
    SetValueKN(id, value, true);
    ValueChanged(id, value);
}

void KD_PanelCore::changeEnvelope(std::int64_t x, std::int64_t y, const std::int64_t (&ids)[4])
{
    // Each pixel of movement is 256 steps from the shown value at press time. A stored 60000
    // (shown 5535) dragged 10 pixels right gives 8095. Moving up raises s because y grows
    // downward.
    const std::int64_t h = std::clamp<std::int64_t>(65535 - eValueX + 256 * (x - CurX), 0, 65535);
    const std::int64_t s = std::clamp<std::int64_t>(65535 - eValueY - 256 * (y - CurY), 0, 65535);
    switch (EnvInx) {
    case 1:
        setEnvelopeParam(ids[0], h);
        break;
    case 2:
        setEnvelopeParam(ids[1], h);
        setEnvelopeParam(ids[2], s);
        break;
    case 10:
        setEnvelopeParam(ids[3], h);
        break;
    default:
        break;
    }
}

void KD_PanelCore::ChangeEnvV(std::int64_t x, std::int64_t y) { changeEnvelope(x, y, kVolume); }
void KD_PanelCore::ChangeEnvF(std::int64_t x, std::int64_t y) { changeEnvelope(x, y, kFilter); }

// ---- wheel -----------------------------------------------------------------------------

void KD_PanelCore::Increment(std::int64_t id, std::int64_t step)
{
    const VornCnt *r = ParC(id);
    if (!r)
        return;
    // Steps from the drawn Value, not the store. A step beyond the range or onto the value already
    // drawn is dropped, so the wheel does nothing at an end.
    const std::int64_t next = r->Value + step;
    if (next < r->Min || next > r->Max || next == r->mValue)
        return;
    ValueChanged(id, next);
}

bool KD_PanelCore::Event_MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t dy)
{
    if (pressClaimed_)
        return false;   // a knob or a point is held: the wheel must not take its place
    // The control under the last hover position, not the event's own.
    const std::int64_t n = KD_Module::truncToInt(FindContIndex(msX, msY));
    // The display and the value field never take the wheel.
    if (n == ValueFieldId || n == DisplayHit || n < 0)
        return false;
    const VornCnt *r = ParC(n);
    const auto kind = kindOf(n);
    if (!r || !kind)
        return false;
    CurPar = n;
    const int d = wheelDirection(dy);
    // They flip even for a horizontal-only event, whose d is 0.
    if (n == P::GlideOnOff || n == P::OscSync) {
        // These two flip at every event, whichever way.
        ValueChanged(n, ToggleValue(KD_Module::get_MParV(n)));
        return true;
    }
    switch (*kind) {
    case Kind::OctaveDown:
    case Kind::OctaveUp:
        stepOctave(*kind == Kind::OctaveUp);
        break;
    // One step at a time, with no wrap, unlike a click.
    case Kind::Selector:
        if (d > 0 && r->Value != r->Max)
            Increment(n, 1);
        else if (d < 0 && r->Value != r->Min)
            Increment(n, -1);
        break;
    case Kind::Knob:
        // A horizontal-only event (d 0) leaves a knob alone. Stepping down from 100 gives -100,
        // landing on 0.
        if (d != 0)
            Increment(n, knobWheelStep(r->Value, r->Max, d));
        break;
    default: {
        // Other kinds step by one in shown terms, up to wheelUpperBound.
        const std::int64_t next = r->Value + d;
        if (next >= r->Min && next <= wheelUpperBound(n, r->Max))
            ValueChanged(n, next);
        break;
    }
    }
    // True whenever a control lay there, even if nothing changed.
    return true;
}

// ---- the gesture rule ------------------------------------------------------------------

bool KD_PanelCore::press(std::int64_t x, std::int64_t y)
{
    // Reset first so that no earlier claim is seen while the press handler runs.
    pressClaimed_ = false;
    pressClaimed_ = Event_MouseDown(x, y);
    return pressClaimed_;
}

void KD_PanelCore::pointerMoved(std::int64_t x, std::int64_t y, bool leftHeld, bool anyHeld)
{
    // A move with a button held but no claimed press does nothing, neither a drag nor a hover.
    if (leftHeld && pressClaimed_)
        Event_MouseDrag(x, y);
    else if (!anyHeld)
        Event_MouseMove(x, y);
}

void KD_PanelCore::release(std::int64_t x, std::int64_t y)
{
    // An unclaimed release is ignored, so a click on a switch or a menu field is not sent a second
    // time.
    if (!pressClaimed_)
        return;
    pressClaimed_ = false;
    Event_MouseUp(x, y);
}

bool KD_PanelCore::wheel(std::int64_t dx, std::int64_t dy)
{
    if (dx == 0 && dy == 0)
        return false;
    // The hover position is passed on; the event's own position plays no part.
    return Event_MouseWheel(msX, msY, dx, dy);
}

// ---- value menus -----------------------------------------------------------------------

void KD_PanelCore::showMenu(std::int64_t id)
{
    const std::vector<MenuEntry> entries = menuEntries(id);
    // A control with no entries shows no menu.
    if (entries.empty())
        return;
    QStringList texts;
    for (const MenuEntry &e : entries)
        texts << e.text;
    // Input may redraw the panel while the menu is open: only the id and the choice count.
    const int chosen = Migration_Module::PopClickMenu(texts, 0, 0);
    // A choice outside the entries, including a negative one, changes nothing.
    if (chosen < 0 || chosen >= int(entries.size()))
        return;
    // The entry's value is sent, not its index; for the arpeggiator octaves the two differ.
    ValueChanged(id, entries[std::size_t(chosen)].value);
}

// The fields of kind 99.
void KD_PanelCore::Show_Menu(std::int64_t id)
{
    // Only fields of type 99 get a menu.
    if (const VornCnt *r = ParC(id); r && r->CntType == 99)
        showMenu(id);
}

// The arpeggiator's fields.
void KD_PanelCore::ArpPop(std::int64_t id)
{
    // Ids from ArpClockSource to ArpMode inclusive; one without entries in menuEntries shows
    // nothing.
    if (id >= P::ArpClockSource && id <= P::ArpMode)
        showMenu(id);
}
