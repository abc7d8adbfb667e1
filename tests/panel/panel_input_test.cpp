// Hit test, clicks, knob and envelope drags, the wheel, the value menus and the status
// line on panels without a window, through the real parameter change down to the bytes
// sent.

#include "PanelInputSupport.h"

#include "panel/PanelInteraction.h"
#include "params/LabelModule.h"
#include "protocol/ParamChange.h"

#include <cmath>

using namespace KdPanel;
using KD_Module::get_MParV;

namespace {
// Sets a stored value without sending it and shows it on both panels.
void store(std::int64_t id, std::int64_t v, KD_PanelCore &a, KD_PanelCore &b)
{
    // Reading back with get_MParV instead of passing v hands both panels whatever form set_MParV
    // actually kept, so the two panels and the store cannot disagree.
    KD_Module::set_MParV(id, v);
    a.SetValue(id, get_MParV(id), false);
    b.SetValue(id, get_MParV(id), false);
}
// The first pixel of a graph (relative to it) where FindPoint gives index, if any.
std::optional<QPoint> pointOf(const EnvelopSM &g, std::int64_t index)
{
    // Scans row by row from (1, 1), so the pixel returned is the topmost, then leftmost, one that
    // FindPoint maps to index; row 0 and column 0 are never tried.
    for (int y = 1; y < g.Height; ++y)
        for (int x = 1; x < g.Width; ++x)
            if (g.FindPoint(x, y) == index)
                return QPoint(x, y);
    // Callers treat nullopt as a point with no pixel of its own: the envelope cases fail their
    // assertion, and the empty-gesture loop skips that index.
    return std::nullopt;
}
} // namespace

TEST_F(BothPanels, HitTestFindsEachControlInsideItsBordersOnBothPanels)
{
    // Every check runs on the compact and the wide panel, since each lays out the same control ids
    // at its own positions.
    for (RecordingPanel *p : {&compact, &wide}) {
        for (const ControlDef &c : controlTable()) {
            const VornCnt &r = *p->ParC(c.id);
            // The value field is placed left of x = 0, and hit testing is never given negative
            // coordinates for it, so it can never be hit.
            if (c.id == ValueFieldId) {
                EXPECT_LT(r.Left + r.Width, 0);   // left of the panel: never found
                continue;
            }
            // FindContIndex answers with a float, hence the float(c.id); the pixels one inside
            // each corner must hit, while the border row and column and the first ones past Left +
            // Width and Top + Height below must miss.
            EXPECT_EQ(p->FindContIndex(r.Left + 1, r.Top + 1), float(c.id)) << c.id;
            EXPECT_EQ(p->FindContIndex(r.Left + r.Width - 1, r.Top + r.Height - 1), float(c.id)) << c.id;
            EXPECT_NE(p->FindContIndex(r.Left, r.Top + 1), float(c.id)) << c.id;
            EXPECT_NE(p->FindContIndex(r.Left + 1, r.Top), float(c.id)) << c.id;
            EXPECT_NE(p->FindContIndex(r.Left + r.Width, r.Top + 1), float(c.id)) << c.id;
            EXPECT_NE(p->FindContIndex(r.Left + 1, r.Top + r.Height), float(c.id)) << c.id;
        }
        // The display answers 500 rather than an id from the table, and the middle of the EnvV
        // graph answers -1, the same as a point off the panel.
        EXPECT_EQ(p->FindContIndex(p->LCD_Left + 5, p->LCD_top + 5), 500.0f);
        EXPECT_EQ(p->FindContIndex(p->EnvV.left + p->EnvV.Width / 2, p->EnvV.top + p->EnvV.Height / 2), -1.0f);
        EXPECT_EQ(p->FindContIndex(-5, -5), -1.0f);
    }
    // Overlaps: the earlier candidate wins; the arpeggiator row never wins over the display.
    VornCnt &arp = *wide.ParC(602), &knob = *wide.ParC(25);
    // Knob 25 and arpeggiator row 602 are both moved onto the display's corner; hitOrder puts
    // controls before the display and the display before 602, so the knob wins, and once the knob
    // is moved away the display still beats 602.
    arp.Left = knob.Left = wide.LCD_Left;
    arp.Top = knob.Top = wide.LCD_top;
    EXPECT_EQ(wide.FindContIndex(wide.LCD_Left + 3, wide.LCD_top + 3), 25.0f);
    knob.Left = -500;
    EXPECT_EQ(wide.FindContIndex(wide.LCD_Left + 3, wide.LCD_top + 3), 500.0f);
}

TEST_F(BothPanels, KnobTurnsWithThePointerAndIsSentOnceOnRelease)
{
    for (RecordingPanel *p : {&compact, &wide}) {
        midi.sent.clear();
        const VornCnt &r = *p->ParC(25);
        // The vertical centre is also taken from Width, the same way the redraw test centres on
        // KnobWidth for both axes.
        const std::int64_t cx = r.Left + r.Width / 2, cy = r.Top + r.Width / 2;
        ASSERT_TRUE(p->press(cx, cy));
        // The angle, not the distance, sets the value: pointing right and level gives 51991, which
        // is 238 of the 300 swept degrees times 65535, however far outside the panel the pointer
        // is.
        p->pointerMoved(cx + 400, cy, true, true);   // right, level, far outside the panel
        EXPECT_EQ(r.Value, 51991);
        p->pointerMoved(cx + 1, cy + 30, true, true);   // just right of straight down
        EXPECT_EQ(r.Value, 65535);
        // Crossing the dead zone from its high side to its low side would give 0 as a fresh angle,
        // but during a drag the value stays at 65535 instead of jumping.
        p->pointerMoved(cx - 1, cy + 30, true, true);   // across the dead zone: no jump to 0
        EXPECT_EQ(r.Value, 65535);
        // The exact centre gives knobValueAt no angle (nullopt), so the value is left as it was.
        p->pointerMoved(cx, cy, true, true);            // the centre has no angle
        EXPECT_EQ(r.Value, 65535);
        // Knob 25 sends nothing while it turns; only the release sends.
        EXPECT_TRUE(midi.sent.isEmpty());
        p->release(cx, cy);
        // The release sends one controller message, 3 with 127 for the shown 65535, and stores 0,
        // because this knob's stored form is 65535 minus the shown value; both panels then show
        // 65535.
        EXPECT_EQ(ccs(), (QList<QPair<int, int>>{{3, 127}}));
        EXPECT_EQ(get_MParV(25), 0);
        EXPECT_EQ(compact.ParC(25)->Value, 65535);
        EXPECT_EQ(wide.ParC(25)->Value, 65535);
        EXPECT_EQ(p->statusText(), "LFO Rate: 65535");
        // The other end, and a press and release without a drag sends the value shown.
        ASSERT_TRUE(p->press(cx, cy));
        // Starting from 65535, the low side of the dead zone is still refused; only after going
        // round through left-level (12670) can the drag reach the low side and give 0.
        p->pointerMoved(cx - 1, cy + 30, true, true);
        EXPECT_EQ(r.Value, 65535);   // still no jump
        p->pointerMoved(cx - 10, cy, true, true);
        p->pointerMoved(cx - 1, cy + 30, true, true);
        EXPECT_EQ(r.Value, 0);
        p->release(cx, cy);
        midi.sent.clear();
        // A press and release with no movement in between sends the value already shown, here
        // controller 3 with 0.
        ASSERT_TRUE(p->press(cx, cy));
        p->release(cx, cy);
        EXPECT_EQ(ccs(), (QList<QPair<int, int>>{{3, 0}}));
    }
    // editStatus keeps the last status text written, here from the second panel's last release.
    EXPECT_EQ(editStatus.last(), "LFO Rate: 0");
}

TEST_F(BothPanels, ArpeggiatorRateIsSentWhileItTurnsAndReachesItsTop)
{
    const VornCnt &r = *wide.ParC(609);
    const std::int64_t cx = r.Left + r.Width / 2, cy = r.Top + r.Width / 2;
    ASSERT_TRUE(wide.press(cx, cy));
    // Unlike knob 25, the arpeggiator rate is stored and sent on every move; straight up gives
    // 1475, which is 148 of 300 degrees times its top of 2990, and here the stored form equals the
    // shown value.
    wide.pointerMoved(cx, cy - 20, true, true);
    EXPECT_EQ(get_MParV(609), 1475);
    wide.pointerMoved(cx + 1, cy + 40, true, true);
    EXPECT_EQ(r.Value, 2990);
    EXPECT_EQ(get_MParV(609), 2990);
    // Each sent value goes out as two controller messages, 4 and then 36, so mid(2) drops the
    // first move's pair and leaves the pair for 2990.
    EXPECT_EQ(ccs().mid(2), (QList<QPair<int, int>>{{4, 106}, {36, 20}}));
    EXPECT_EQ(editStatus.last(), "Arp Rate: 320 BPM");
    midi.sent.clear();
    // The release sends the current value's pair once more, even though it has not changed since
    // the last move.
    wide.release(cx, cy);
    EXPECT_EQ(ccs(), (QList<QPair<int, int>>{{4, 106}, {36, 20}}));
}

TEST_F(BothPanels, EnvelopePointsSendWhileDraggedAndNothingOnRelease)
{
    struct Case {
        bool filter;
        std::int64_t index, xId, yId;
    };
    // Each case lists whether the graph is EnvF, the point's index, the parameter its horizontal
    // drag moves, and the parameter its vertical drag moves, or -1 when it has none.
    const Case cases[] = {{false, 1, 43, -1}, {false, 2, 45, 47}, {false, 10, 49, -1},
                          {true, 1, 51, -1},  {true, 2, 53, 55},  {true, 10, 57, -1}};
    for (RecordingPanel *p : {&compact, &wide}) {
        for (const Case &c : cases) {
            // Defaults are reloaded and redrawn before every case, so clamps and drags from
            // earlier cases do not move the points.
            KD_Module::Load_Dorran();
            p->DisplayVost();
            const EnvelopSM &g = c.filter ? p->EnvF : p->EnvV;
            const auto at = pointOf(g, c.index);
            ASSERT_TRUE(at) << c.index;
            const std::int64_t x = g.left + at->x(), y = g.top + at->y();
            // Hovering over a point hides the pointer; the hover position is set before the press.
            p->Event_MouseMove(x, y);
            EXPECT_TRUE(p->pointerHidden());
            // The graph works in 65535 minus the stored value, so before and sustain are in graph
            // form.
            const std::int64_t before = 65535 - get_MParV(c.xId);
            const std::int64_t sustain = c.yId < 0 ? 0 : 65535 - get_MParV(c.yId);
            midi.sent.clear();
            ASSERT_TRUE(p->press(x, y));
            EXPECT_EQ(p->EnvInx, c.index);
            p->pointerMoved(x + 3, y, true, true);   // sideways: the time only
            // Three pixels sideways add 768, which is 256 per pixel, clamped at 65535, and leave
            // the sustain parameter unchanged.
            EXPECT_EQ(65535 - get_MParV(c.xId), std::clamp<std::int64_t>(before + 768, 0, 65535));
            if (c.yId >= 0)
                EXPECT_EQ(65535 - get_MParV(c.yId), sustain);
            // A message goes out for the move unless the time was already at 65535 and could not
            // grow.
            EXPECT_EQ(ccs().size(), before + 768 > 65535 && before == 65535 ? 0 : 1) << c.index;
            if (c.yId >= 0) {
                midi.sent.clear();
                // Straight up (or down from the top) from there: the sustain only.
                const int up = sustain > 32768 ? -2 : 2;
                p->pointerMoved(x + 3, y - up, true, true);
                EXPECT_EQ(65535 - get_MParV(c.yId), sustain + 256 * up);
                EXPECT_EQ(ccs().size(), 1);
            }
            // A huge drag left and down clamps each moved parameter to a stored 65535, which is
            // graph value 0, rather than letting it wrap or overflow.
            p->pointerMoved(x - 100000, y + 100000, true, true);
            EXPECT_EQ(get_MParV(c.xId), 65535);
            if (c.yId >= 0)
                EXPECT_EQ(get_MParV(c.yId), 65535);
            midi.sent.clear();
            // Envelope values were already sent while dragging, so the release sends nothing.
            p->release(x, y);
            EXPECT_TRUE(midi.sent.isEmpty());
        }
        // An empty part of a graph and its third point: a gesture that changes nothing.
        for (std::int64_t index : {-1, 3}) {
            const auto at = pointOf(p->EnvV, index);
            if (!at)
                continue;
            midi.sent.clear();
            const std::int64_t x = p->EnvV.left + at->x(), y = p->EnvV.top + at->y();
            EXPECT_TRUE(p->press(x, y));
            p->pointerMoved(x + 20, y - 20, true, true);
            p->release(x + 20, y - 20);
            EXPECT_TRUE(midi.sent.isEmpty()) << index;
        }
        // A pixel above the graph shows the pointer again.
        p->Event_MouseMove(p->EnvV.left + 1, p->EnvV.top - 5);
        EXPECT_FALSE(p->pointerHidden());
    }
}

TEST_F(BothPanels, ClicksStepWrapToggleAndMoveTheOctave)
{
    const struct {
        std::int64_t id, before, after;
        const char *status;
    } cases[] = {
        {16, 4, 5, "Mod Source : OSC 2"}, {16, 5, 0, "Mod Source : TRIANGLE"}, {17, 3, 0, nullptr},
        {18, 2, 3, nullptr}, {19, 3, 0, nullptr}, {203, 3, 0, nullptr}, {213, 4, 0, nullptr},
        {204, 1, 2, "Gate Trigger Mode: Legato RESET"}, {204, 2, 0, "Gate Trigger Mode: Legato ON"},
        {200, 0, 1, nullptr}, {200, 3, 0, nullptr}, {201, 1, 0, nullptr},
        {207, 0, 1, "LFO Noise  On/Off: NOISE"}, {208, 1, 0, nullptr}, {209, 0, 1, nullptr},
        {550, 0, 1, nullptr}, {602, 1, 0, nullptr}, {603, 0, 1, nullptr},
    };
    for (RecordingPanel *p : {&compact, &wide}) {
        for (const auto &c : cases) {
            // The before value is stored on both panels, so the click starts from the same value
            // whichever panel is pressed.
            store(c.id, c.before, compact, wide);
            midi.sent.clear();
            const QPoint at = centre(*p, c.id);
            // A click reports false, so nothing follows the pointer afterwards; it still changes
            // the value once, sends exactly one message and makes the clicked id the current
            // parameter.
            EXPECT_FALSE(p->press(at.x(), at.y())) << c.id;
            EXPECT_EQ(get_MParV(c.id), c.after) << c.id;
            EXPECT_EQ(ccs().size(), 1) << c.id;
            EXPECT_EQ(p->CurPar, c.id);
            if (c.status)
                EXPECT_EQ(p->statusText(), c.status);
        }
        // The octave buttons act on parameter 20.
        const struct {
            std::int64_t button;
            float before;
            std::int64_t after;
        } octave[] = {{900, 2, 1}, {900, 1, 0}, {900, 0, 2}, {900, 4, 2}, {901, 2, 3}, {901, 4, 2}, {901, 0, 2}};
        for (const auto &o : octave) {
            A_____A::MParV[20] = o.before;
            const QPoint at = centre(*p, o.button);
            EXPECT_FALSE(p->press(at.x(), at.y()));
            EXPECT_EQ(A_____A::MParV[20], float(o.after)) << o.button << " " << o.before;
            // The octave status is built from LabelModule's label for the new value rather than
            // from fixed text.
            EXPECT_EQ(p->statusText(), "Octave Transpose: " + LabelModule::Get_Label(20, o.after));
        }
        // 7 is outside 0 to 4, so octaveStep gives nullopt, and the press neither changes the
        // value nor sends anything.
        A_____A::MParV[20] = 7;
        midi.sent.clear();
        const QPoint up = centre(*p, 901);
        p->press(up.x(), up.y());
        EXPECT_TRUE(midi.sent.isEmpty());
        EXPECT_EQ(A_____A::MParV[20], 7.0f);
    }
}

TEST_F(BothPanels, DisplayPressOpensTheRenameWindowAndItsReleaseSendsNothing)
{
    wide.CurPar = 25;
    wide.ParC(25)->Value = 1234;
    A_____A::MParV[38] = 17.9f;
    // Pressing the display opens the rename window and returns false, so the release after it
    // sends nothing and the current parameter stays 25.
    EXPECT_FALSE(wide.press(wide.LCD_Left + 5, wide.LCD_top + 5));
    wide.release(wide.LCD_Left + 5, wide.LCD_top + 5);
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(wide.CurPar, 25);
    A_____A::MParV[38] = std::nanf("");
    compact.press(compact.LCD_Left + 5, compact.LCD_top + 5);
    // MParV[38] goes into the rename call as an integer: 17.9 becomes 17 and NaN becomes 0.
    EXPECT_EQ(rename.calls, (QStringList{"KDEDIT Default 17", "KDEDIT Default 0"}));
    // Nothing, 210 and other presses that claim nothing are not followed either.
    for (QPoint at : {QPoint(-50, -50), centre(wide, 16)}) {
        midi.sent.clear();
        EXPECT_FALSE(wide.press(at.x(), at.y()));
        wide.pointerMoved(at.x() + 30, at.y(), true, true);
        wide.release(at.x(), at.y());
        EXPECT_LE(ccs().size(), 1);
    }
}

TEST_F(BothPanels, WheelStepsTheControlUnderTheHoverPosition)
{
    const struct {
        std::int64_t id, before;   // stored form
        int dx, dy;
        std::int64_t after;
        bool sends, result;
    } cases[] = {
        {25, 65535 - 100, 0, -120, 65535 - 0, true, true},
        {25, 65535 - 65400, 0, 120, 0, true, true},
        {25, 65535 - 300, 0, -1, 65535 - 44, true, true},
        {25, 65535 - 1000, 0, 15, 65535 - 1256, true, true},
        {25, 65535, 0, -120, 65535, false, true},
        {25, 0, 0, 120, 0, false, true},
        {25, 5000, 120, 0, 5000, false, true},        // horizontal only: a knob stays
        {16, 5, 0, 120, 5, false, true},              // no wrap at the top
        {16, 0, 0, -120, 0, false, true},
        {16, 2, 0, 120, 3, true, true},
        {203, 1, 0, -120, 0, true, true},
        {200, 0, 0, -120, 1, true, true},             // flips either way
        {200, 1, 120, 0, 0, true, true},
        {207, 0, 0, 120, 1, true, true},
        {207, 0, 0, -120, 0, false, true},
        {204, 2, 0, 120, 2, false, true},             // 204 steps without wrapping
        {204, 1, 0, -120, 0, true, true},
        {211, 6, 0, 120, 6, false, true},             // the menus' bound, not 65535
        {211, 5, 0, 120, 6, true, true},
        {553, 32, 0, 120, 32, false, true},
        {553, 0, 0, -120, 0, false, true},
        {605, 3, 120, 0, 3, true, true},              // horizontal only: sent again
        {609, 2989, 0, 120, 2990, true, true},
    };
    for (const auto &c : cases) {
        store(c.id, c.before, compact, wide);
        midi.sent.clear();
        const QPoint at = centre(wide, c.id);
        // The wheel acts on the control under the hover position set by Event_MouseMove; the -1,
        // -1 given to Event_MouseWheel does not choose the control.
        wide.Event_MouseMove(at.x(), at.y());
        // For any control the wheel handles, the result is true even when the value is already at
        // its end and nothing is sent.
        EXPECT_EQ(wide.Event_MouseWheel(-1, -1, c.dx, c.dy), c.result) << c.id << " " << c.before;
        EXPECT_EQ(get_MParV(c.id), c.after) << c.id << " " << c.before;
        EXPECT_EQ(!midi.sent.isEmpty(), c.sends) << c.id << " " << c.before;
        EXPECT_EQ(wide.CurPar, c.id);
    }
    // The octave buttons ignore the direction.
    A_____A::MParV[20] = 2;
    const QPoint up = centre(compact, 901);
    compact.Event_MouseMove(up.x(), up.y());
    // Button 901 steps up whatever the wheel's sign: 2, 3, 4, then back to 2, as octaveStep does
    // for up.
    for (float expected : {3.0f, 4.0f, 2.0f}) {
        EXPECT_TRUE(compact.wheel(0, -120));
        EXPECT_EQ(A_____A::MParV[20], expected);
    }
    // The display and nothing are not handled.
    midi.sent.clear();
    // Hovering the display or empty space makes the wheel report false, and nothing is sent.
    compact.Event_MouseMove(compact.LCD_Left + 4, compact.LCD_top + 4);
    EXPECT_FALSE(compact.wheel(0, 120));
    compact.Event_MouseMove(-9, -9);
    EXPECT_FALSE(compact.wheel(0, 120));
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(BothPanels, WheelWithoutMotionOrDuringAGestureDoesNothing)
{
    const QPoint glide = centre(wide, 200);
    wide.Event_MouseMove(glide.x(), glide.y());
    // A wheel event with no motion on either axis reports false, even over a control that takes
    // the wheel.
    EXPECT_FALSE(wide.wheel(0, 0));
    EXPECT_TRUE(midi.sent.isEmpty());

    const QPoint knob = centre(wide, 25);
    ASSERT_TRUE(wide.press(knob.x(), knob.y()));
    wide.pointerMoved(knob.x() + 30, knob.y(), true, true);
    const std::int64_t turned = wide.ParC(25)->Value;
    // Press and pointerMoved do not move the hover position, so it is still over 200; during a
    // gesture the wheel is refused and the current parameter stays 25.
    EXPECT_FALSE(wide.wheel(0, 120));   // hover position still over 200
    EXPECT_EQ(wide.CurPar, 25);
    EXPECT_TRUE(midi.sent.isEmpty());
    wide.release(knob.x(), knob.y());
    // The release stores the turned value in this knob's inverted form.
    EXPECT_EQ(get_MParV(25), 65535 - turned);
}

TEST_F(BothPanels, EachFieldsMenuStoresTheChosenEntryAndDismissingChangesNothing)
{
    const struct {
        std::int64_t id;
        int choice;
        std::int64_t stored;
        const char *status;
    } cases[] = {
        {206, 8, 8, "Filter Vel. Sens: 0"}, {206, 0, 0, nullptr}, {206, 16, 16, nullptr},
        {211, 6, 6, nullptr}, {212, 6, 6, nullptr}, {214, 3, 3, nullptr}, {551, 2, 2, nullptr},
        {552, 15, 15, nullptr}, {553, 32, 32, "Tune Scale: GLOBAL"}, {604, 2, 2, nullptr},
        {605, 22, 22, "Arp Clock Division: GLOBAL"}, {606, 4, 0, "Arp octaves: +1"}, {606, 6, 2, nullptr},
        {606, 0, 3, nullptr}, {606, 3, 6, nullptr}, {607, 1, 1, nullptr}, {608, 2, 2, "Arp Mode: ONCE"},
    };
    for (RecordingPanel *p : {&compact, &wide}) {
        for (const auto &c : cases) {
            dialogs.shown.clear();
            // menuChoices feeds the answer to the next menu, so each press opens exactly one menu
            // and picks that position.
            dialogs.menuChoices = {c.choice};
            midi.sent.clear();
            const QPoint at = centre(*p, c.id);
            EXPECT_FALSE(p->press(at.x(), at.y()));
            ASSERT_EQ(dialogs.shown.size(), 1);
            QStringList texts;
            for (const MenuEntry &e : menuEntries(c.id))
                texts << e.text;
            // The menu shown lists the entry texts in menuEntries order, joined with '|' after
            // "menu: ".
            EXPECT_EQ(dialogs.shown[0], "menu: " + texts.join('|'));
            EXPECT_EQ(get_MParV(c.id), c.stored) << c.id;
            EXPECT_FALSE(midi.sent.isEmpty());
            if (c.status)
                EXPECT_EQ(p->statusText(), c.status);
        }
        // Dismissed: nothing stored, sent or written.
        const QString status = p->statusText();
        midi.sent.clear();
        // An empty choice list stands for a dismissed menu: nothing is stored or sent and the
        // status line keeps its text.
        dialogs.menuChoices.clear();
        const QPoint at = centre(*p, 552);
        p->press(at.x(), at.y());
        EXPECT_TRUE(midi.sent.isEmpty());
        EXPECT_EQ(p->statusText(), status);
    }
    // 210 and 550 open no menu.
    dialogs.shown.clear();
    // Control 550 is a click control with no menu, so pressing it must not open a dialog.
    const QPoint glide = centre(wide, 550);
    wide.press(glide.x(), glide.y());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BothPanels, StatusLineNamesTheStoredValueWhereverItGoes)
{
    // Compact: the strip is filled and invalidated; the large panel draws nothing in itself.
    compact.ValueChanged(25, 1000);
    EXPECT_EQ(compact.statusText(), "LFO Rate: 1000");
    // On the compact panel the status strip at (12, 295, 250, 16) is filled and invalidated; the
    // pixel at (255, 300) inside it has the status background.
    EXPECT_EQ(compact.rects.back(), QRect(12, 295, 250, 16));
    EXPECT_EQ(compact.at(255, 300), KD_PanelCore::StatusBack);
    wide.rects.clear();
    const QImage before = wide.BUFF.copy(12, 295, 250, 16);
    // On the wide panel the text goes to the edit window's status instead, and the same strip of
    // its buffer stays untouched.
    wide.ValueChanged(204, 1);
    EXPECT_EQ(editStatus.last(), "Gate Trigger Mode: Legato OFF");
    EXPECT_EQ(wide.BUFF.copy(12, 295, 250, 16), before);

    // With the gates off no panel is redrawn; the text still names the stored value.
    A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = false;
    // With both gates off, the status still scales by BITRES with whole-number division: 65535 /
    // 256 gives 255 and 65535 / 512 gives 127.
    for (const auto &[bitres, text] : {std::pair{1, "LFO Rate: 65535"}, {256, "LFO Rate: 255"}, {512, "LFO Rate: 127"}}) {
        A_____A::BITRES = bitres;
        compact.ValueChanged(25, 65535);
        EXPECT_EQ(compact.statusText(), text);
    }
    EXPECT_EQ(compact.ParC(25)->Value, 1000);   // not redrawn
    compact.ValueChanged(609, 5);
    // 609 is named in BPM, so a stored 5 reads as 21.5 BPM rather than as the raw number.
    EXPECT_EQ(compact.statusText(), "Arp Rate: 21.5 BPM");
    compact.ValueChanged(20, 4);
    EXPECT_EQ(compact.statusText(), "Octave Transpose: " + LabelModule::Get_Label(20, 4));

    // A rescale keeps the compact line, drawn again without a new invalidation of its own.
    compact.rects.clear();
    // ScaleDown redraws the compact status strip with its text kept, but does not invalidate that
    // strip's rect as ValueChanged does.
    compact.ScaleDown();
    EXPECT_EQ(compact.at(255, 300), KD_PanelCore::StatusBack);
    EXPECT_TRUE(std::find(compact.rects.begin(), compact.rects.end(), QRect(12, 295, 250, 16)) == compact.rects.end());
}

TEST_F(BothPanels, TurningRedrawsTheFrameOnlyWhenItChangesAndWritesTheCaption)
{
    VornCnt &r = *wide.ParC(25);
    const QRect knob(int(r.Left), int(r.Top), int(r.Width), int(r.Height));
    auto centrePixel = [&] { return wide.at(r.Left + wide.KnobWidth / 2, r.Top + wide.KnobWidth / 2); };
    // 32767 and 32768 both fall on frame 64, so the frame does not change between the two calls.
    wide.SetValueKN(25, 32767, true);
    EXPECT_EQ(r.KnobIndex, 64);
    EXPECT_EQ(centrePixel(), SolidPictures::frameColor(false, 64) | 0xFF000000);
    wide.rects.clear();
    wide.SetValueKN(25, 32768, true);
    EXPECT_EQ(r.KnobIndex, 64);
    EXPECT_EQ(r.Caption, "32768");
    // A changed value invalidates the caption and then the whole knob rect; calling again with the
    // same value invalidates nothing.
    ASSERT_EQ(wide.rects.size(), 2u);   // caption, then the knob
    EXPECT_EQ(wide.rects.back(), knob);
    wide.rects.clear();
    wide.SetValueKN(25, 32768, true);   // unchanged: nothing
    EXPECT_TRUE(wide.rects.empty());

    const struct {
        std::int64_t id, value, frame;
        const char *caption;
    } cases[] = {{25, 0, 0, "0"}, {25, 511, 0, "511"}, {25, 512, 1, "512"}, {25, 65003, 127, "65003"},
                 {25, 65535, 127, "65535"}, {609, 0, 0, "21 BPM"}, {609, 5, 0, "21.5 BPM"},
                 {609, 24, 1, "23.4 BPM"}, {609, 1495, 64, "170.5 BPM"}, {609, 2990, 127, "320 BPM"}};
    for (const auto &c : cases) {
        wide.SetValueKN(c.id, c.value, true);
        EXPECT_EQ(wide.ParC(c.id)->KnobIndex, c.frame) << c.id << " " << c.value;
        EXPECT_EQ(wide.ParC(c.id)->Caption, c.caption);
    }
    // On the compact panel the caption is kept but not drawn: only the knob is invalidated.
    compact.SetValueKN(43, 100, true);
    EXPECT_EQ(compact.rects, (std::vector<QRect>{QRect(int(compact.ParC(43)->Left), int(compact.ParC(43)->Top),
                                                       int(compact.ParC(43)->Width), int(compact.ParC(43)->Height))}));
    // Never scaled, or an id without a control: fields only, nothing drawn.
    RecordingPanel fresh(false, 601, 317);
    fresh.SetValueKN(25, 40000, true);
    EXPECT_EQ(fresh.ParC(25)->Value, 40000);
    EXPECT_TRUE(fresh.rects.size() <= 1);
    // Id 20 has no knob and 1000 matches no control; these calls must simply return.
    fresh.SetValueKN(20, 1, true);
    fresh.SetValueKN(1000, 1, true);
}

TEST_F(BothPanels, OutOfRangeStoredValuesNeverSendABadByte)
{
    // Huge, negative, above-range and NaN stored floats are loaded into knob 25 and the octave
    // parameter on both panels before each round.
    for (float bad : {1e9f, -5.0f, 70000.0f, std::nanf("")}) {
        A_____A::MParV[25] = bad;
        A_____A::MParV[20] = bad;
        wide.DisplayVost();
        compact.DisplayVost();
        midi.sent.clear();
        const QPoint knob = centre(wide, 25);
        wide.press(knob.x(), knob.y());
        wide.release(knob.x(), knob.y());
        wide.Event_MouseMove(knob.x(), knob.y());
        wide.wheel(0, 120);
        wide.wheel(0, -120);
        const QPoint up = centre(compact, 901);
        compact.press(up.x(), up.y());
        // ccs() checks every byte, so any value outside the MIDI range fails here; something must
        // still have been sent.
        ccs();   // checks every byte
        EXPECT_FALSE(midi.sent.isEmpty());
    }
}
