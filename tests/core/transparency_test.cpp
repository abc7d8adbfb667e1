// The transparency pop-up.
#include "core/TransWin.h"
#include "params/ParamTables.h"
#include "support/KdTestEnv.h"

#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QWidget>

class TransWinTest : public KdTestEnv {};

TEST_F(TransWinTest, SliderSetsOpacityLabelAndStoreWhileDragged)
{
    QWidget target;
    target.show();
    // One shared pop-up: instance returns the same object after it is hidden.
    TransWin *pop = TransWin::instance();
    EXPECT_EQ(pop->size(), QSize(160, 35));
    EXPECT_EQ(pop->Slider1()->minimum(), 10);
    EXPECT_EQ(pop->Slider1()->maximum(), 100);

    // Zeroed first to show that ShowMe alone stores nothing.
    KD_Module::TransPar[5] = 0;
    TransWin::ShowMe(&target, 5);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->StaticT()->text(), QString::number(pop->Slider1()->value()) + " %");
    EXPECT_EQ(KD_Module::TransPar[5], 0);  // nothing stored until the slider moves

    // Keys move the slider one step at a time; every step takes effect at once.
    pop->Slider1()->setValue(12);
    pop->Slider1()->setFocus();
    QTest::keyClick(pop->Slider1(), Qt::Key_Left);
    QTest::keyClick(pop->Slider1(), Qt::Key_Left);
    // The minimum is 10, so from 12 two steps reach it and the third does nothing.
    QTest::keyClick(pop->Slider1(), Qt::Key_Left);  // stops at 10
    EXPECT_EQ(pop->Slider1()->value(), 10);
    EXPECT_EQ(pop->StaticT()->text(), "10 %");
    EXPECT_EQ(KD_Module::TransPar[5], 10);
    // The opacity follows the slider at once: 10 % gives 0.10.
    EXPECT_NEAR(target.windowOpacity(), 0.10, 1.0 / 255);

    pop->Slider1()->setValue(73);
    EXPECT_EQ(KD_Module::TransPar[5], 73);
    EXPECT_NEAR(target.windowOpacity(), 0.73, 1.0 / 255);

    // A click elsewhere hides it; the value stays in effect and stored.
    pop->Event_Deactivate();
    EXPECT_FALSE(pop->isVisible());
    EXPECT_EQ(TransWin::instance(), pop);
    EXPECT_NEAR(target.windowOpacity(), 0.73, 1.0 / 255);
}

TEST_F(TransWinTest, ReopeningShowsTheStoredValueWithoutApplyingIt)
{
    QWidget a, b;
    TransWin *pop = TransWin::instance();
    KD_Module::TransPar[2] = 40;
    // Opacity 0.9 set first shows that ShowMe does not apply the stored 40.
    a.setWindowOpacity(0.9);
    TransWin::ShowMe(&a, 2);
    EXPECT_EQ(pop->Slider1()->value(), 40);
    EXPECT_EQ(pop->StaticT()->text(), "40 %");
    EXPECT_NEAR(a.windowOpacity(), 0.9, 1.0 / 255);
    EXPECT_EQ(KD_Module::TransPar[2], 40);

    // An index with nothing stored keeps the slider where it was.
    TransWin::ShowMe(&b, 3);
    EXPECT_EQ(pop->Slider1()->value(), 40);
    EXPECT_EQ(KD_Module::TransPar[3], 0);
    pop->Event_Deactivate();
}

TEST_F(TransWinTest, BadIndexOrVanishedTargetDoNoHarm)
{
    TransWin *pop = TransWin::instance();
    auto *gone = new QWidget;
    TransWin::ShowMe(gone, 6);
    pop->Event_Deactivate();
    // Each bad index is ignored: the pop-up stays hidden and keeps index 6.
    for (int bad : {-1, 11, 1000}) {
        TransWin::ShowMe(gone, bad);
        EXPECT_FALSE(pop->isVisible());
        EXPECT_EQ(pop->PIndex, 6);
    }
    delete gone;
    // Alternating between 55 and 56 always changes the value, so the slider signals even after its
    // target is deleted, and the value is still stored.
    pop->Slider1()->setValue(pop->Slider1()->value() == 55 ? 56 : 55);
    EXPECT_EQ(KD_Module::TransPar[6], pop->Slider1()->value());
}
