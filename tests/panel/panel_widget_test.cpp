#include "PanelTestSupport.h"

#include "core/GlobalState.h"
#include "panel/KD_Class.h"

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

    // The window may move the compact panel; a rescale keeps it there.
    KD_Class small(true, 10, QRect(663, 2, 600, 310), &window);
    small.Resize(600);
    small.move(664, 2);
    small.ScaleDown();
    EXPECT_EQ(small.geometry(), QRect(664, 2, 600, 310));
}
