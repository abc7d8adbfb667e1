// The small drawn controls: the end-cap button, the MIDI channel chooser and the LED check box.
#include "controls/DrawnControls.h"
#include "support/ScriptedDialogs.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(DrawnControls, ButtonChannelChooserAndCheckBox)
{
    MSButton b;
    b.setGeometry(0, 0, 198, 16);
    b.Caption = "MIDI PORTS";
    b.Style = 16;
    // After Event_Open the button takes the 198 by 16 geometry set above.
    b.Event_Open();
    int changed = 0;
    QObject::connect(&b, &MSButton::Changed, [&] { ++changed; });
    b.show();
    // The three clicks check the hit area: x = 0 is refused while the far corner (198, 16) counts,
    // so two of the three raise Changed.
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 8));
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(0, 8));     // x = 0 is outside
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(198, 16));  // right and bottom edges are inside
    EXPECT_EQ(changed, 2);
    // Down is only set while pressed and is cleared again on release.
    EXPECT_FALSE(b.Down);
    const QColor up = b.grab().toImage().pixelColor(100, 13);
    b.Down = true;
    const QColor down = b.grab().toImage().pixelColor(100, 13);
    // The pressed face is drawn about 30 steps darker in red at (100, 13).
    EXPECT_NEAR(up.red() - down.red(), 30, 1);
    b.Down = false;
    b.Style = 0;   // draws nothing, still clicks
    const QImage blank = b.grab().toImage();
    EXPECT_NE(blank.pixelColor(100, 8), up);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 8));
    EXPECT_EQ(changed, 3);

    MChannelClass ch;
    ch.setGeometry(0, 0, 100, 16);
    ch.Event_Open();
    // Event_Open sets its own size of 110 by 18 in place of the 100 by 16 given above.
    EXPECT_EQ(ch.size(), QSize(110, 18));
    // SetChannel takes a zero-based number while the caption counts from one: 0 gives "Channel 1"
    // and 15 gives "Channel 16".
    ch.SetChannel(0);
    EXPECT_EQ(ch.Cap, "Channel 1");
    ch.SetChannel(15);
    EXPECT_EQ(ch.Cap, "Channel 16");
    ScriptedDialogs d;
    // Choice -1 dismisses the menu, so Changed is not raised and the caption stays as it was.
    d.menuChoices = {-1};
    QList<std::int64_t> picked;
    QObject::connect(&ch, &MChannelClass::Changed, [&](std::int64_t n) { picked << n; });
    QTest::mouseClick(&ch, Qt::LeftButton);
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_EQ(ch.Cap, "Channel 16");
    ASSERT_EQ(d.shown.size(), 1);
    // The menu lists all sixteen channels in order, joined with "|".
    EXPECT_TRUE(d.shown[0].startsWith("menu: Channel 1|Channel 2|"));
    EXPECT_TRUE(d.shown[0].endsWith("|Channel 16"));

    msCheckClass c;
    c.setGeometry(0, 0, 22, 16);
    c.Event_Open();
    // Event_Open sets a size of 20 by 20, whatever geometry was set before.
    EXPECT_EQ(c.size(), QSize(20, 20));
    int clicks = 0;
    QObject::connect(&c, &msCheckClass::Clicked, [&] {
        ++clicks;
        EXPECT_FALSE(c.mValue);   // already toggled when Clicked is raised
    });
    c.SetValue(true);
    // SetValue changes the state without raising Clicked; only the mouse does.
    EXPECT_EQ(clicks, 0);
    const QColor lit = c.grab().toImage().pixelColor(10, 10);
    QTest::mouseClick(&c, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // The click both raises Clicked once and changes the colour drawn at the LED centre.
    EXPECT_NE(c.grab().toImage().pixelColor(10, 10), lit);
}
