/*
 * Exercises KD_PanelCore drawing through RecordingPanel and SolidPictures. Every picture is one
 * flat colour, so reading a single pixel tells which picture, frame or state was drawn, and the
 * recorded rectangles show what would be repainted. Each test builds a panel at some width and
 * then drives it through SetValue, SetLCD, Paint_Label, DisplayVost, Resize or ScaleDown. It
 * checks BUFF, the records returned by ParC and the invalidations.
 */
#include "PanelTestSupport.h"

#include "core/GlobalState.h"
#include "params/LabelModule.h"
#include "params/ParamStore.h"

#include <QRegion>
#include <limits>

using namespace KdPanel;
namespace {
constexpr QRgb kGround = 0xFF001522;
// Colours are compared with alpha forced on, matching what at() returns.
QRgb opaque(QRgb c) { return c | 0xFF000000; }

QPoint centreOf(const VornCnt &r) { return {int(r.Left + r.Width / 2), int(r.Top + r.Height / 2)}; }
// Converts a record's 64-bit geometry into a QRect so it can be compared with the recorded
// invalidations.
QRect rectOf(const VornCnt &r) { return QRect(int(r.Left), int(r.Top), int(r.Width), int(r.Height)); }
}

class PanelDraw : public PanelFixture {
protected:
    RecordingPanel &large(int width = 1016)
    {
        // Replacing panel_ destroys the previous panel, so a reference from an earlier large() or
        // compact() call must not be used afterwards.
        panel_ = std::make_unique<RecordingPanel>(false, 601, 317);
        panel_->Resize(width);
        // Resize's own invalidation is dropped, so tests start with an empty list.
        panel_->rects.clear();
        return *panel_;
    }
    RecordingPanel &compact()
    {
        panel_ = std::make_unique<RecordingPanel>(true, 600, 310);
        panel_->Resize(600);
        panel_->rects.clear();
        return *panel_;
    }
    std::unique_ptr<RecordingPanel> panel_;
};

TEST_F(PanelDraw, OpensWithRecordsAndAnOpaqueGround)
{
    RecordingPanel p(false, 601, 317);
    int records = 0;
    // A scan of ids -5..1004 finds 52 records. Id 20 has none, even though SetValue(20) drives the
    // pair 900/901.
    for (int id = -5; id < 1005; ++id)
        records += p.ParC(id) != nullptr;
    EXPECT_EQ(records, 52);
    EXPECT_EQ(p.ParC(20), nullptr);
    EXPECT_TRUE(p.PaintLabelON);
    EXPECT_FALSE(RecordingPanel(true, 600, 310).PaintLabelON);
    EXPECT_EQ(p.BUFF.size(), QSize(601, 317));
    EXPECT_EQ(p.at(300, 150), kGround);
    EXPECT_EQ(p.ScaleD, 0.0f);

    // Before the first scale: nothing drawn, nothing fails.
    p.SetLCD("Before", true);
    EXPECT_EQ(p.CName, "Before");
    p.SetValue(25, 0, true);
    EXPECT_EQ(p.ParC(25)->KnobIndex, 127);
    p.SetValue(206, 3, true);
    EXPECT_EQ(p.at(300, 150), kGround);
}

TEST_F(PanelDraw, ScaledPictureSizes)
{
    struct Case { bool small; int width; int height; QSize led; int button; int knob; };
    // Sizes come from the width over 1016 and are truncated. At 800 the scale is about 0.787, so
    // the LED is 9×8 → 7×6, the button 32 → 25, the knob 54 → 42 and the height 636 → 500.
    for (const Case &c : {Case{false, 1016, 636, {9, 8}, 32, 54}, Case{true, 600, 310, {5, 4}, 18, 31},
                          Case{false, 800, 500, {7, 6}, 25, 42}, Case{false, 2032, 1272, {18, 16}, 64, 108}}) {
        RecordingPanel p(c.small, c.small ? 600 : 601, c.small ? 310 : 317);
        p.Resize(c.width);
        EXPECT_EQ(p.ctlHeight, c.height) << c.width;
        EXPECT_EQ(p.BUFF.size(), QSize(c.width, c.height));
        EXPECT_EQ(p.SwitchLEDon.size(), c.led) << c.width;
        EXPECT_EQ(p.SwitchLEDoff.size(), c.led);
        EXPECT_EQ(p.SwitchSQ[2].size(), QSize(c.button, c.button)) << c.width;
        EXPECT_EQ(p.KnobSm[0].size(), QSize(c.knob, c.knob)) << c.width;
        EXPECT_EQ(p.KnobWidth, c.knob);
        // The LCD is 200×40 times ScaleD, truncated.
        EXPECT_EQ(p.LCD.size(), QSize(int(200 * p.ScaleD), int(40 * p.ScaleD)));
        if (!c.small)
            EXPECT_EQ(QPoint(int(p.ctlLeft), int(p.ctlTop)), QPoint(0, 20));
    }
}

TEST_F(PanelDraw, SchemeAndEditionChooseThePictures)
{
    struct Case { std::int64_t colour; QRgb led; QRgb button; bool blueFilm; };
    for (const Case &c : {Case{1, qRgb(0, 0, 250), qRgb(20, 120, 250), true},
                          Case{0, qRgb(250, 130, 0), qRgb(250, 230, 20), false},
                          Case{2, qRgb(250, 130, 0), qRgb(250, 230, 20), false}}) {
        // Scheme 1 gives the blue LED, blue button and blue film; schemes 0 and 2 both give
        // orange, yellow and the other film. SwitchSQ[2] is red in every scheme.
        A_____A::KdColor = c.colour;
        RecordingPanel &p = large();
        EXPECT_EQ(opaque(p.SwitchLEDon.pixel(4, 4)), opaque(c.led)) << c.colour;
        EXPECT_EQ(opaque(p.SwitchSQ[1].pixel(16, 16)), opaque(c.button)) << c.colour;
        EXPECT_EQ(opaque(p.KnobSm[64].pixel(27, 27)), opaque(SolidPictures::frameColor(c.blueFilm, 64)));
        EXPECT_EQ(opaque(p.SwitchSQ[2].pixel(16, 16)), opaque(qRgb(240, 10, 10)));
    }

    // The edition patch: ground on the large panel for edition 1 only, never on the compact.
    const QRgb back = opaque(SolidPictures::colorOf("KdBackN.bmp"));
    for (std::int64_t model : {0, 1, 2}) {
        A_____A::KDModel = model;
        RecordingPanel &p = large();
        // (760, 422) lies in the edition patch and (700, 422) lies outside it.
        EXPECT_EQ(p.at(760, 422), model == 1 ? kGround : back) << model;
        EXPECT_EQ(p.at(700, 422), back);
        RecordingPanel &c = compact();
        EXPECT_EQ(c.at(449, 249), opaque(SolidPictures::colorOf("KdBackSmall.bmp")));
    }
}

TEST_F(PanelDraw, KnobsShowTheirFrameAndCaption)
{
    RecordingPanel &p = large();
    struct Case { int id; std::int64_t stored; int frame; };
    // Id 25 runs reversed: 0 gives frame 127 and 65535 gives frame 0. For 609, 1495 gives 64 and
    // 9999 stops at 127. For 43, 70000 gives 0.
    for (const Case &c : {Case{25, 0, 127}, Case{25, 65535, 0}, Case{75, 32768, 64}, Case{609, 1495, 64},
                          Case{609, 9999, 127}, Case{43, 70000, 0}}) {
        p.SetValue(c.id, c.stored, false);
        const VornCnt &r = *p.ParC(c.id);
        EXPECT_EQ(r.KnobIndex, c.frame) << c.id << " " << c.stored;
        // Offset (27, 27) is the centre of a full-size knob, where the film frame's colour shows.
        EXPECT_EQ(p.at(r.Left + 27, r.Top + 27), opaque(SolidPictures::frameColor(false, c.frame))) << c.id;
    }
    EXPECT_EQ(p.ParC(25)->Value, 0);
    EXPECT_EQ(p.ParC(25)->mValue, 0);
    // With redraw off, nothing is invalidated.
    EXPECT_TRUE(p.rects.empty());

    // One knob with redraw: its rectangle and the caption box below, in one rectangle.
    p.SetValue(73, 1000, true);
    const VornCnt &r = *p.ParC(73);
    ASSERT_EQ(p.rects.size(), 1u);
    // At full size the caption box starts 13 pixels left of the knob and 58 below its top, and is
    // 68×10.
    EXPECT_EQ(p.rects[0], rectOf(r).united(QRect(int(r.Left - 13), int(r.Top + 58), 68, 10)));
}

TEST_F(PanelDraw, CaptionsRestoreTheBackgroundAndNeedSevenHundredPixels)
{
    RecordingPanel &p = large();
    const QRgb back = opaque(SolidPictures::colorOf("KdBackN.bmp"));
    p.SetValue(25, 0, false);
    const VornCnt &r = *p.ParC(25);
    // The caption box overlaps the knob's last two rows: they show the background again.
    EXPECT_EQ(p.at(r.Left + 27, r.Top + 59), back);
    // Higher rows still show the knob frame.
    EXPECT_EQ(p.at(r.Left + 27, r.Top + 50), opaque(SolidPictures::frameColor(false, 127)));

    for (int width : {699, 700}) {
        RecordingPanel &q = large(width);
        const VornCnt &k = *q.ParC(25);
        // A pixel two rows into the caption box is painted white. At 700 the caption restores it
        // and invalidates once; at 699 it does neither.
        const QPoint inBox(int(k.Left + k.Width / 2), int(k.Top + std::int64_t(58 * double(q.ScaleD)) + 2));
        q.BUFF.setPixel(inBox, 0xFFFFFFFF);
        q.Paint_Label(25, false);
        EXPECT_EQ(q.at(inBox.x(), inBox.y()) == back, width == 700) << width;
        q.Paint_Label(25, true);
        EXPECT_EQ(q.rects.size(), width == 700 ? 1u : 0u);
    }
}

TEST_F(PanelDraw, SelectorsLightOneLed)
{
    RecordingPanel &p = large();
    const QRgb on = opaque(qRgb(250, 130, 0)), off = opaque(qRgb(60, 60, 60));
    const QRgb back = opaque(SolidPictures::colorOf("KdBackN.bmp"));
    auto ledAt = [&](int id, int dx, int dy) {
        const VornCnt &r = *p.ParC(id);
        return p.at(r.Left + dx + 4, r.Top + dy + 4);
    };
    // The probe adds 4 to each offset to reach the middle of a 9×8 LED. Selector 16 lights (29,
    // 29) for 5 and (0, 29) for 0.
    p.SetValue(16, 5, false);
    EXPECT_EQ(ledAt(16, 0, 29), off);   // the first draw puts out position 0
    EXPECT_EQ(ledAt(16, 29, 29), on);
    p.SetValue(16, 0, false);
    EXPECT_EQ(ledAt(16, 29, 29), off);
    EXPECT_EQ(ledAt(16, 0, 29), on);
    // sTag holds the value drawn last.
    EXPECT_EQ(p.ParC(16)->sTag, 0);

    // 213: 0 lights nothing; a value without a place lights nothing and leaves nothing lit.
    p.SetValue(213, 4, false);
    EXPECT_EQ(ledAt(213, 29, 17), on);
    p.SetValue(213, 0, false);
    EXPECT_EQ(ledAt(213, 29, 17), off);
    EXPECT_EQ(ledAt(213, 0, 17), off);
    p.SetValue(203, 2, false);
    // 7 puts out the LED that 2 lit, yet it is still kept in sTag.
    p.SetValue(203, 7, false);
    EXPECT_EQ(ledAt(203, 29, 5), off);
    EXPECT_EQ(p.ParC(203)->sTag, 7);
    p.SetValue(203, 1, false);   // the old 7 has no place: nothing drawn for it
    EXPECT_EQ(ledAt(203, 0, 5), on);
    int lit = 0;
    for (auto [dx, dy] : {std::pair{0, 17}, {0, 5}, {29, 5}, {29, 17}})
        lit += ledAt(203, dx, dy) == on;
    EXPECT_EQ(lit, 1);
    // Between the LEDs the background shows.
    EXPECT_EQ(ledAt(203, 10, 10), back);

    // With redraw: the control, the LEDs and the caption in one rectangle.
    p.rects.clear();
    p.SetValue(16, 5, true);
    const VornCnt &r = *p.ParC(16);
    ASSERT_EQ(p.rects.size(), 1u);
    // The single rectangle covers the LED at (29, 29) and the 63×10 caption box starting 48 below
    // the top.
    EXPECT_TRUE(p.rects[0].contains(QRect(int(r.Left + 29), int(r.Top + 29), 9, 8)));
    EXPECT_TRUE(p.rects[0].contains(QRect(int(r.Left - 13), int(r.Top + 48), 63, 10)));
}

TEST_F(PanelDraw, LightButtonsAndOctavePair)
{
    // Scheme 1 makes the lit button blue.
    A_____A::KdColor = 1;
    RecordingPanel &p = large();
    const QRgb unlit = opaque(qRgb(90, 90, 90)), lit = opaque(qRgb(20, 120, 250)), red = opaque(qRgb(240, 10, 10));
    const QRgb back = opaque(SolidPictures::colorOf("KdBackN.bmp"));
    auto button = [&](int id) {
        const VornCnt &r = *p.ParC(id);
        return p.at(r.Left + 16, r.Top + 16);
    };
    struct Case { int id; std::int64_t value; QRgb expected; };
    // For 200, 1 is lit, 2 is red and 0 is unlit. Id 204 is the other way round: 0 is lit and 1 is
    // unlit.
    for (const Case &c : {Case{200, 1, lit}, Case{200, 2, red}, Case{201, 0, unlit}, Case{602, 1, red},
                          Case{603, 1, lit}, Case{204, 0, lit}, Case{204, 1, unlit}, Case{207, 1, red}}) {
        p.SetValue(c.id, c.value, false);
        EXPECT_EQ(button(c.id), c.expected) << c.id << " " << c.value;
    }
    // Values without a picture draw nothing over the last one, and still invalidate.
    p.rects.clear();
    // 3 leaves the red from value 2 showing but still adds one rectangle.
    p.SetValue(200, 3, true);
    EXPECT_EQ(button(200), red);
    EXPECT_EQ(p.rects.size(), 1u);
    p.SetValue(209, -1, false);
    // The button area shows the background after -1.
    EXPECT_EQ(button(209), back);

    struct Oct { float v; QRgb down, up; };
    // The pair reads MParV[20], not the 99 passed. 0 makes the down button red, 1 lights it, 2
    // leaves both unlit, 3 lights the up button and 4 makes it red.
    for (const Oct &o : {Oct{0, red, unlit}, Oct{1, lit, unlit}, Oct{2, unlit, unlit}, Oct{3, unlit, lit},
                         Oct{4, unlit, red}}) {
        A_____A::MParV[20] = o.v;
        p.SetValue(20, 99, false);
        EXPECT_EQ(button(900), o.down) << o.v;
        EXPECT_EQ(button(901), o.up) << o.v;
    }
    // 2.5 matches no case, so the red from 4 stays. Both buttons are still invalidated, 900 first.
    A_____A::MParV[20] = 2.5f;
    p.rects.clear();
    p.SetValue(20, 0, true);
    EXPECT_EQ(button(901), red);   // nothing drawn
    ASSERT_EQ(p.rects.size(), 2u);
    EXPECT_EQ(p.rects[0], rectOf(*p.ParC(900)));
    EXPECT_EQ(p.rects[1], rectOf(*p.ParC(901)));
}

TEST_F(PanelDraw, ValueFieldsAreBlackBoxes)
{
    RecordingPanel &p = compact();
    // On the compact panel, 9 gives an empty black box.
    p.SetValue(608, 9, true);   // outside its list: an empty box
    const VornCnt &r = *p.ParC(608);
    // The record is 11 high but the frame is drawn below it, so 13 rows are invalidated. The
    // inside is black, the bottom and right frame light, and the left darker.
    EXPECT_EQ(r.Height, 11);
    EXPECT_EQ(p.at(r.Left + r.Width / 2, r.Top + 6), 0xFF000000u);
    EXPECT_EQ(p.at(r.Left + r.Width / 2, r.Top + 12), 0xFFAAAAAAu);   // the bottom frame, below the record
    EXPECT_EQ(p.at(r.Left + r.Width - 1, r.Top + 6), 0xFFAAAAAAu);
    EXPECT_EQ(p.at(r.Left, r.Top + 6), 0xFF585858u);
    ASSERT_EQ(p.rects.size(), 1u);
    EXPECT_EQ(p.rects[0], QRect(int(r.Left), int(r.Top), int(r.Width), 13));

    RecordingPanel &q = large();
    q.rects.clear();
    q.SetValue(206, 8, true);
    const VornCnt &f = *q.ParC(206);
    ASSERT_EQ(q.rects.size(), 1u);
    // At full size, 206 invalidates 50×18 from its corner.
    EXPECT_EQ(q.rects[0], QRect(int(f.Left), int(f.Top), 50, 18));
}

TEST_F(PanelDraw, DisplayShowsTheNameOnOneLine)
{
    RecordingPanel &p = large();
    const QRgb face = opaque(SolidPictures::colorOf("LCDPic.bmp"));
    // An empty name leaves the face showing and invalidates the LCD rectangle (61, 70, 200, 40).
    p.SetLCD("", true);
    EXPECT_EQ(p.at(p.LCD_Left + 5, p.LCD_top + 5), face);
    ASSERT_EQ(p.rects.size(), 1u);
    EXPECT_EQ(p.rects[0], QRect(61, 70, 200, 40));

    p.SetLCD("A very long preset name that cannot fit", false);
    // The face ends at x 261. Columns 261 and 262 are not counted, and dark pixels from 263 on
    // count as outside.
    int dark = 0, darkOutside = 0;
    for (int y = 70; y < 110; ++y)
        for (int x = 61; x < 400; ++x) {
            const bool isDark = qGray(p.at(x, y)) < 20;
            if (x < 261) dark += isDark;
            else darkOutside += isDark && x > 262;
        }
    EXPECT_GT(dark, 50);
    EXPECT_EQ(darkOutside, 0);   // shortened inside the face
    // Rows 100..109 stay bright across the face's inner width, so only one line is drawn.
    for (int y = 100; y < 110; ++y)   // no second line below the baseline's descent
        for (int x = 72; x < 252; ++x)
            ASSERT_GT(qGray(p.at(x, y)), 20) << x << "," << y;
}

TEST_F(PanelDraw, EnvelopesFollowTheirFourParameters)
{
    RecordingPanel &p = large();
    // Zeroing all four parameters fixes the curve's shape before 45 redraws the graph.
    for (int id : {43, 45, 47, 49})
        A_____A::MParV[id] = 0;
    p.SetValue(45, 0, true);
    // The fill under the curve and the background above the release.
    EXPECT_EQ(p.at(539 + 100, 39 + 30), 0xFF6F580Bu);
    EXPECT_EQ(p.at(539 + 198, 39 + 10), opaque(SolidPictures::colorOf("EnvBkNew.png")));
    ASSERT_EQ(p.rects.size(), 2u);
    // The second rectangle is the whole graph area at full size.
    EXPECT_EQ(p.rects[1], QRect(539, 39, 200, 58));
}

TEST_F(PanelDraw, DisplayVostShowsEverythingAndInvalidatesOnce)
{
    // 2990 shows as frame 127 with caption "320 BPM".
    KD_Module::set_MParV(609, 2990);
    KD_Module::set_MParV(200, 1);
    A_____A::KdColor = 1;
    A_____A::MParV[20] = 4;
    A_____A::KD_Name = "Brass";
    A_____A::GONOT = true;
    RecordingPanel &p = large();
    p.DisplayVost();
    // DisplayVost clears GONOT and invalidates the whole panel once, however many controls it
    // draws.
    EXPECT_FALSE(A_____A::GONOT);
    ASSERT_EQ(p.rects.size(), 1u);
    EXPECT_EQ(p.rects[0], QRect(0, 0, 1016, 636));
    EXPECT_EQ(p.CName, "Brass");
    EXPECT_EQ(p.ParC(609)->KnobIndex, 127);
    EXPECT_EQ(p.ParC(609)->Caption, "320 BPM");
    // 206 shows "-8" and 210 is left with an empty caption.
    EXPECT_EQ(p.ParC(205 + 1)->Caption, "-8");
    EXPECT_EQ(p.ParC(25)->KnobIndex, 127);   // MParV 0 shows fully clockwise
    EXPECT_EQ(p.at(p.ParC(901)->Left + 16, p.ParC(901)->Top + 16), opaque(qRgb(240, 10, 10)));
    EXPECT_EQ(p.at(p.ParC(200)->Left + 16, p.ParC(200)->Top + 16), opaque(qRgb(20, 120, 250)));
    EXPECT_EQ(p.at(539 + 100, 39 + 30), 0xFF6F580Bu);
    EXPECT_EQ(p.at(785 + 100, 39 + 30), 0xFF6F580Bu);
    EXPECT_EQ(p.ParC(210)->Caption, "");

    // Values no control can show stop nothing.
    A_____A::MParV[25] = std::numeric_limits<float>::quiet_NaN();
    A_____A::MParV[20] = 1e30f;
    A_____A::GONOT = true;
    p.rects.clear();
    p.DisplayVost();
    EXPECT_FALSE(A_____A::GONOT);
    EXPECT_EQ(p.rects.size(), 1u);
}

TEST_F(PanelDraw, RescaleRedrawsWhatWasShown)
{
    A_____A::MParV[20] = 0;
    A_____A::MParV[43] = A_____A::MParV[45] = A_____A::MParV[47] = A_____A::MParV[49] = 0;
    RecordingPanel &p = large();
    p.SetValue(25, 0, false);
    p.SetValue(16, 3, false);
    p.SetValue(200, 2, false);
    p.SetValue(20, 0, false);
    p.SetValue(206, 4, false);
    p.SetValue(43, 0, false);
    p.SetLCD("Lead", false);

    auto check = [&](const char *when) {
        const VornCnt &k = *p.ParC(25);
        // The probes use fractions of each control's size, and ledPlace gives the LED position at
        // the current scale, so one check holds at every width.
        EXPECT_EQ(p.at(k.Left + k.Width / 2, k.Top + k.Width / 3), opaque(SolidPictures::frameColor(A_____A::KdColor == 1, 127))) << when;
        const VornCnt &s = *p.ParC(16);
        const QRgb lit = A_____A::KdColor == 1 ? opaque(qRgb(0, 0, 250)) : opaque(qRgb(250, 130, 0));
        const Point led = ledPlace(Rect{s.Left, s.Top, s.Width, s.Height}, Point{29, 5}, p.ScaleD);
        EXPECT_EQ(p.at(led.x + 1, led.y + 1), lit) << when;
        const VornCnt &b = *p.ParC(200);
        EXPECT_EQ(p.at(b.Left + b.Width / 3, b.Top + b.Width / 3), opaque(qRgb(240, 10, 10))) << when;
        const VornCnt &o = *p.ParC(900);
        EXPECT_EQ(p.at(o.Left + o.Width / 3, o.Top + o.Width / 3), opaque(qRgb(240, 10, 10))) << when;
        const VornCnt &f = *p.ParC(206);
        EXPECT_EQ(p.at(f.Left + 3, f.Top + 4), 0xFF000000u) << when;
        EXPECT_EQ(p.at(p.LCD_Left + 2, p.LCD_top + 2), opaque(SolidPictures::colorOf("LCDPic.bmp"))) << when;
        EXPECT_EQ(p.at(p.EnvV.left + p.EnvV.Width / 2, p.EnvV.top + p.EnvV.Height / 2), 0xFF6F580Bu) << when;
        EXPECT_EQ(p.CName, "Lead");
    };
    check("shown");
    A_____A::KdColor = 1;
    p.rects.clear();
    // Rebuilds the pictures for the new scheme at the same size without invalidating.
    p.ScaleDown();
    EXPECT_TRUE(p.rects.empty());   // the caller repaints
    check("after colour change");
    p.Resize(2032);
    // Resize invalidates the whole new panel once.
    ASSERT_EQ(p.rects.size(), 1u);
    EXPECT_EQ(p.rects[0], QRect(0, 0, 2032, 1272));
    check("at 2032");
    // The graph's handles follow the new size at once.
    EXPECT_EQ(p.EnvV.FindPoint(p.EnvV.XX[1], p.EnvV.YY[1]), 1);
    // At 2032, FindPoint finds handle 1 at its own coordinates, and XX[1] is 110.
    EXPECT_EQ(p.EnvV.XX[1], 110);
    p.Resize(700);
    check("at 700");
}

TEST_F(PanelDraw, MissingPictureLeavesThePanelAsItWas)
{
    // Each missing file makes Resize and ScaleDown change nothing. Scale, buffer, control width
    // and graph width stay as they were, and nothing is invalidated.
    for (const char *file : {"knobMask.bmp", "yKnobFilm.bmp", "LCDPic.bmp", "KdBackN.bmp", "LightButRed.bmp"}) {
        RecordingPanel &p = large();
        p.SetValue(25, 0, false);
        const QImage before = p.BUFF;
        const float scale = p.ScaleD;
        pictures.missing = {file};
        p.rects.clear();
        p.Resize(2032);
        EXPECT_EQ(p.ScaleD, scale) << file;
        EXPECT_EQ(p.BUFF, before) << file;
        EXPECT_EQ(p.ctlWidth, 1016) << file;
        EXPECT_EQ(p.EnvV.Width, 200) << file;
        EXPECT_TRUE(p.rects.empty()) << file;
        p.ScaleDown();
        EXPECT_EQ(p.BUFF, before) << file;
        pictures.missing.clear();
    }
    // Without the graph background the graphs still work, on a plain dark ground.
    pictures.missing = {"EnvBkNew.png"};
    RecordingPanel &p = large();
    // The graph picture still gets the full-size 200×58.
    EXPECT_EQ(p.EnvV.Pic.size(), QSize(200, 58));
    p.SetValue(43, 0, false);
    EXPECT_EQ(p.at(539 + 198, 39 + 5), 0xFF0A0D10u);
}

TEST_F(PanelDraw, IgnoresWhatItHasNoControlFor)
{
    RecordingPanel &p = large();
    const QImage before = p.BUFF;
    // None of these ids draws or invalidates anything, whether or not it has a record; 210 has
    // one, while -1 and 1000 do not.
    for (std::int64_t id : {210, 38, 1, 26, 500, -1, 1000, 5000})
        p.SetValue(id, 3, true);
    p.Paint_Label(62, true);
    p.Paint_Label(200, true);
    // Zero and negative widths are ignored, so ctlWidth stays 1016.
    p.Resize(0);
    p.Resize(-5);
    EXPECT_EQ(p.BUFF, before);
    EXPECT_TRUE(p.rects.empty());
    EXPECT_EQ(p.ctlWidth, 1016);
    EXPECT_EQ(p.ParC(-1), nullptr);
    EXPECT_EQ(p.ParC(1000), nullptr);
}
