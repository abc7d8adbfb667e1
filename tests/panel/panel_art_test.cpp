// The generated panel pictures, as the build writes them into the Resources folder.
#include "core/GlobalState.h"
#include "panel/KD_PanelCore.h"
#include "panel/PanelPictures.h"
#include "support/KdTestEnv.h"

#include <QImage>
#include <cmath>

using namespace KdPanel;

namespace {
// Compared only against pixels whose alpha has been forced on.
constexpr QRgb kGround = 0xFF001522;

QImage art(const char *file)
{
    // Converting to RGB32 gives every picture, bmp or png, one pixel format for the checks below.
    return loadPicture(QString::fromLatin1(file)).convertToFormat(QImage::Format_RGB32);
}

// Every pixel of the rectangle, shrunk by `inset`, has the colour c.
bool uniform(const QImage &img, QRect r, QRgb c, int inset = 1)
{
    // Each side moves in by `inset` and the result is clipped to the image. QRect(0,0,10,10) with
    // inset 1 checks 1..8 on both axes, and an empty rectangle passes.
    r = r.adjusted(inset, inset, -inset, -inset).intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) | 0xFF000000) != c)
                return false;
    return true;
}
}

class PanelArt : public KdTestEnv {};

TEST_F(PanelArt, SizesAndOpaquePictures)
{
    struct Case { const char *file; QSize size; };
    for (const Case &c : {Case{"KdBackN.bmp", {1016, 636}}, Case{"KdBackSmall.bmp", {600, 310}},
                          Case{"LCDPic.bmp", {200, 40}}, Case{"SqLedBlue.bmp", {9, 8}}, Case{"SqLedOrange.bmp", {9, 8}},
                          Case{"SqLedOff.bmp", {9, 8}}, Case{"LightButOff.bmp", {32, 32}},
                          Case{"LightButBlue.bmp", {32, 32}}, Case{"LightButYe.bmp", {32, 32}},
                          Case{"LightButRed.bmp", {32, 32}}, Case{"bKnobFilm.bmp", {6912, 54}},
                          Case{"yKnobFilm.bmp", {6912, 54}}, Case{"knobMask.bmp", {54, 54}},
                          Case{"EnvBkNew.png", {400, 116}}}) {
        const QImage img = art(c.file);
        // Stops at the first picture that fails to load, since its size would mean nothing.
        ASSERT_FALSE(img.isNull()) << c.file;
        EXPECT_EQ(img.size(), c.size) << c.file;
    }
    // LEDs and buttons carry the panel ground round their shape; lit ones are brighter.
    auto nearGround = [](QRgb c) {
        // The sum of channel distances from kGround's components must be under 24.
        return std::abs(qRed(c) - 0x00) + std::abs(qGreen(c) - 0x15) + std::abs(qBlue(c) - 0x22) < 24;
    };
    for (const char *file : {"SqLedBlue.bmp", "SqLedOff.bmp", "LightButRed.bmp", "LightButOff.bmp"}) {
        const QImage img = art(file);
        EXPECT_TRUE(nearGround(img.pixel(0, 0))) << file;
        EXPECT_TRUE(nearGround(img.pixel(img.width() - 1, img.height() - 1))) << file;
    }
    EXPECT_GT(qGray(art("SqLedBlue.bmp").pixel(4, 4)), qGray(art("SqLedOff.bmp").pixel(4, 4)) + 40);
    EXPECT_GT(qGray(art("LightButYe.bmp").pixel(16, 10)), qGray(art("LightButOff.bmp").pixel(16, 10)) + 60);
    const QRgb blue = art("SqLedBlue.bmp").pixel(4, 4), orange = art("SqLedOrange.bmp").pixel(4, 4);
    EXPECT_GT(qBlue(blue), qRed(blue));
    EXPECT_GT(qRed(orange), qBlue(orange));
    const QRgb red = art("LightButRed.bmp").pixel(16, 10);
    EXPECT_GT(qRed(red), qGreen(red) + 60);
}

TEST_F(PanelArt, KnobFilmTurnsThroughThreeHundredDegrees)
{
    for (const char *file : {"bKnobFilm.bmp", "yKnobFilm.bmp"}) {
        const QImage film = art(file);
        const bool blue = file[0] == 'b';
        // Samples the point 12 pixels from the frame centre (27, 27), with angles measured
        // clockwise from straight up. Frame 0 at -150° reads x = 27 - 6 = 21 and y = 27 + 10.4,
        // which truncates to 37.
        auto pointerAt = [&](int frame, double degrees) {
            const double a = degrees * M_PI / 180.0;
            const QRgb c = film.pixel(int(54 * frame + 27 + 12 * std::sin(a)), int(27 - 12 * std::cos(a)));
            return blue ? qBlue(c) > qRed(c) + 60 : qRed(c) > qBlue(c) + 60;
        };
        for (int frame : {0, 32, 64, 96, 127}) {
            // Angles run evenly from -150° at frame 0 to +150° at frame 127; frame 64 gives about
            // 1.2°.
            const double angle = -150.0 + frame * 300.0 / 127.0;
            EXPECT_TRUE(pointerAt(frame, angle)) << file << " frame " << frame;
            // The opposite point must not have the pointer colour, so a film of one flat colour
            // cannot pass.
            EXPECT_FALSE(pointerAt(frame, angle + 180)) << file << " frame " << frame;
        }
    }
}

TEST_F(PanelArt, MaskShowsTheDiscOnly)
{
    const QImage mask = art("knobMask.bmp");
    EXPECT_EQ(qGray(mask.pixel(27, 27)), 0);        // black: shown
    EXPECT_EQ(qGray(mask.pixel(0, 0)), 255);        // white: hidden
    EXPECT_EQ(qGray(mask.pixel(53, 27)), 255);
    // Somewhere along the right half of the middle row the grey must lie strictly between black
    // and white.
    bool softEdge = false;
    for (int x = 27; x < 54; ++x) {
        const int g = qGray(mask.pixel(x, 27));
        softEdge |= g > 0 && g < 255;
    }
    EXPECT_TRUE(softEdge);
}

TEST_F(PanelArt, DisplayGlassReachesTheRenameRegion)
{
    const QImage lcd = art("LCDPic.bmp");
    // Points near the glass's corners and centre must read bright; only the outer corner is dark.
    for (QPoint p : {QPoint(10, 10), QPoint(183, 34), QPoint(100, 20), QPoint(5, 34)})
        EXPECT_GT(qGray(lcd.pixel(p)), 150) << p.x() << "," << p.y();
    EXPECT_LT(qGray(lcd.pixel(0, 0)), 60);   // the bezel
}

// Captions restore the background and write over it: wherever a caption box falls, at
// any width from 700 pixels, the background is plain ground, or the light plate under
// cutoff and resonance.
TEST_F(PanelArt, CaptionBoxesStayPlain)
{
    for (int width : {700, 823, 1016, 1500, 2032}) {
        KD_PanelCore panel(false, 10, 601, 317);
        panel.Resize(width);
        // A null backdrop would make every pixel read below meaningless.
        ASSERT_FALSE(panel.backdropX.isNull());
        for (const ControlDef &c : controlTable()) {
            const CaptionGroup *g = captionGroup(c.id);
            if (!g)
                continue;
            const VornCnt &r = *panel.ParC(c.id);
            // The box is computed the same way for every width, through ScaleD, so the loop
            // follows the captions as they move.
            const Rect box = captionBox(Rect{r.Left, r.Top, r.Width, r.Height}, *g, 10, panel.ScaleD);
            const QRect q(int(box.x), int(box.y), int(box.w), int(box.h));
            if (g->black) {
                bool light = true;
                // The one-pixel border of the box is left out, and every inner pixel must be
                // lighter than grey 140.
                for (int y = q.top() + 1; y < q.bottom(); ++y)
                    for (int x = q.left() + 1; x < q.right(); ++x)
                        light &= qGray(panel.backdropX.pixel(x, y)) > 140;
                EXPECT_TRUE(light) << c.id << " at " << width;
            } else {
                EXPECT_TRUE(uniform(panel.backdropX, q, kGround)) << c.id << " at " << width;
            }
        }
    }
}

TEST_F(PanelArt, StatusStripAndEditionPatch)
{
    // An inset of 0 checks every pixel of the strip, edges included.
    EXPECT_TRUE(uniform(art("KdBackSmall.bmp"), QRect(12, 295, 250, 16), kGround, 0));

    const QImage back = art("KdBackN.bmp");
    const QRect patch(742, 416, 50, 12);
    bool legend = false;
    // The legend must differ from the ground somewhere in columns 742..779 and rows 416..427.
    for (int y = 416; y < 428; ++y)
        for (int x = 742; x < 780; ++x)
            legend |= (back.pixel(x, y) | 0xFF000000) != kGround;
    EXPECT_TRUE(legend);
    // Ground round the patch, so filling it with ground leaves no trace.
    EXPECT_TRUE(uniform(back, QRect(736, 411, 44, 4), kGround, 0));
    EXPECT_TRUE(uniform(back, QRect(736, 429, 44, 3), kGround, 0));
    EXPECT_TRUE(uniform(back, QRect(736, 411, 5, 21), kGround, 0));

    A_____A::KDModel = 1;
    KD_PanelCore panel(false, 10, 601, 317);
    panel.Resize(1016);
    // With KDModel 1, the scaled backdrop shows ground over the patch and its surroundings.
    EXPECT_TRUE(uniform(panel.backdropX, QRect(736, 411, 44, 21), kGround, 0));
}
