#include "PanelTestSupport.h"

#include "core/GlobalState.h"
#include "panel/KD_Class.h"
#include "params/ParamStore.h"

#include <QApplication>

class PanelWidget : public PanelFixture {};

TEST_F(PanelWidget, ScaledBeforeShownAndPaintsItsBackBuffer)
{
    QWidget window;
    window.resize(1100, 700);
    KD_Class panel(false, 10, QRect(0, 19, 601, 317), &window);
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(panel.ScaleD, 0.0f);
    window.show();
    EXPECT_EQ(panel.ScaleD, 601.0f / 1016.0f);
    panel.Resize(1016);
    EXPECT_EQ(panel.geometry(), QRect(0, 20, 1016, 636));
    A_____A::KdColor = 1;
    panel.SetValue(200, 1, true);
    const QImage shot = panel.grab().toImage();
    const VornCnt &b = *panel.ParC(200);
    EXPECT_EQ(shot.pixel(int(b.Left + 16), int(b.Top + 16)) | 0xFF000000, panel.BUFF.pixel(int(b.Left + 16), int(b.Top + 16)) | 0xFF000000);

    // A rescale that cannot load its pictures leaves the control where and as big as it was.
    pictures.missing = {"LightButOff.bmp"};
    panel.Resize(2032);
    EXPECT_EQ(panel.geometry(), QRect(0, 20, 1016, 636));
    panel.ScaleDown();
    EXPECT_EQ(panel.geometry(), QRect(0, 20, 1016, 636));
    pictures.missing.clear();

    // The window may move the compact panel; a rescale keeps it there.
    KD_Class small(true, 10, QRect(663, 2, 600, 310), &window);
    small.Resize(600);
    small.move(664, 2);
    small.ScaleDown();
    EXPECT_EQ(small.geometry(), QRect(664, 2, 600, 310));
}

// The editing window's edit button shows the sound on a panel that has never been
// scaled, then opens the window: the first scale brings everything up at once.
TEST_F(PanelWidget, SoundShownBeforeTheFirstScaleAppearsWhenTheWindowOpens)
{
    A_____A::KdColor = 1;
    A_____A::MParV[20] = 4;
    KD_Module::set_MParV(200, 1);
    A_____A::KD_Name = QStringLiteral("Pad");
    QWidget window;
    window.resize(1016, 660);
    KD_Class panel(false, 10, QRect(0, 19, 601, 317), &window);
    panel.DisplayVost();
    EXPECT_EQ(panel.CName, "Pad");
    EXPECT_EQ(panel.BUFF.pixel(300, 150) | 0xFF000000, 0xFF001522u);   // nothing drawn yet

    window.show();
    ASSERT_GT(panel.ScaleD, 0.0f);
    const QImage shot = panel.grab().toImage();
    auto at = [&](std::int64_t x, std::int64_t y) { return shot.pixel(int(x), int(y)) | 0xFF000000; };
    const VornCnt &glide = *panel.ParC(200), &up = *panel.ParC(901), &knob = *panel.ParC(25);
    const int button = int(32 * panel.ScaleD) / 2;
    EXPECT_EQ(at(glide.Left + button, glide.Top + button), SolidPictures::colorOf("LightButBlue.bmp") | 0xFF000000);
    EXPECT_EQ(at(up.Left + button, up.Top + button), SolidPictures::colorOf("LightButRed.bmp") | 0xFF000000);
    EXPECT_EQ(at(knob.Left + panel.KnobWidth / 2, knob.Top + panel.KnobWidth / 2),
              SolidPictures::frameColor(true, 127) | 0xFF000000);
    EXPECT_EQ(at(panel.LCD_Left + 2, panel.LCD_top + 2), SolidPictures::colorOf("LCDPic.bmp") | 0xFF000000);
    EXPECT_EQ(at(panel.EnvV.left + panel.EnvV.Width / 2, panel.EnvV.top + panel.EnvV.Height - 5), EnvelopSM::FillColor);
}
