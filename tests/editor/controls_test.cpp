// The drawn controls: the top bar's pixels and events, and the value control's kinds,
// drag, drawing rule and degenerate settings.

#include "EditorFixture.h"

#include "editor/Parameter.h"
#include "editor/VostBarClass.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {
QColor at(const QImage &img, int x, int y) { return img.pixelColor(x, y); }

TEST_F(EditorTest, BarColoursAndHighlight)
{
    VostBarClass bar;
    const QImage normal = bar.buffer();
    EXPECT_EQ(at(normal, 900, 10), QColor(0x1D1D1D));   // ground
    EXPECT_EQ(at(normal, 725, 10), QColor(Qt::black));   // button face right of its caption
    EXPECT_EQ(at(normal, 270, 10), QColor(0x1D1D1D));   // preset box right of its text

    QSignalSpy over(&bar, &VostBarClass::MouseOver), menu(&bar, &VostBarClass::ShowMenu);
    bar.show();
    QTest::mouseMove(&bar, QPoint(620, 10));
    ASSERT_EQ(over.size(), 1);
    EXPECT_EQ(over[0][0].toInt(), 10);
    EXPECT_NE(bar.buffer(), normal);
    EXPECT_EQ(at(bar.buffer(), 725, 10), QColor(Qt::black));
    // Leaving restores the normal look exactly.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(bar.CurM(), 0);
    EXPECT_EQ(bar.buffer(), normal);

    // Presses: on a label, on an edge and on the status field.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(740, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(610, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(400, 10));
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 11);

    // The preset text survives a hover over its box.
    bar.SetPatchName(QStringLiteral("P-03  Pad"));
    QTest::mouseMove(&bar, QPoint(100, 10));
    QApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(bar.labels()[1]->Caption, QStringLiteral("P-03  Pad"));
}

// A solid track and thumb, so that the thumb's place can be read off the picture.
class ValueControlTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        solidResources({{"SliderVBlue.bmp", {18, 90}, 0x202020}, {"ThumbBlue.bmp", {10, 14}, 0x3080F0}});
    }
    static QImage grab(Parameter &p)
    {
        QImage img(p.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter g(&img);
        p.PaintVertic(g);
        return img;
    }
};

TEST_F(ValueControlTest, WheelsOpenAndDrawTheirThumb)
{
    Parameter mod(30, 0, 127), pitch(31, 0, 127);
    EXPECT_EQ(mod.size(), QSize(18, 90));
    EXPECT_EQ(mod.Value(), 0);
    EXPECT_EQ(mod.mValue(), -99);
    EXPECT_EQ(pitch.Value(), 64);
    EXPECT_EQ(pitch.mValue(), 64);
    // Modulation at Min: thumb at the bottom; at Max: at the top.
    const QColor thumb(0x3080F0), track(0x202020);
    EXPECT_EQ(grab(mod).pixelColor(9, 83), thumb);
    EXPECT_EQ(grab(mod).pixelColor(9, 7), track);
    mod.SetValue(127);
    EXPECT_EQ(grab(mod).pixelColor(9, 7), thumb);
    EXPECT_EQ(grab(mod).pixelColor(9, 83), track);
    // Nothing drawn while BlockPar is set.
    A_____A::BlockPar = true;
    EXPECT_EQ(grab(mod).pixelColor(9, 7), QColor(Qt::transparent));
}

TEST_F(ValueControlTest, DragRepaintsThenReports)
{
    Parameter mod(30, 0, 127);
    mod.show();
    QSignalSpy changed(&mod, &Parameter::ValueChanged), up(&mod, &Parameter::MouseUp);
    QTest::mousePress(&mod, Qt::LeftButton, {}, QPoint(9, 5));
    QTest::mouseMove(&mod, QPoint(9, 5));
    // QTest::mouseMove carries no button; send a drag with the left button held.
    auto drag = [&](int y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(9, y), QPointF(9, y), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&mod, &e);
    };
    drag(5);
    EXPECT_EQ(mod.Value(), 127);
    EXPECT_EQ(changed.size(), 1);
    drag(0);   // same value drawn last: no event
    EXPECT_EQ(changed.size(), 1);
    drag(1000);
    EXPECT_EQ(mod.Value(), 0);
    EXPECT_EQ(changed.size(), 2);
    QTest::mouseRelease(&mod, Qt::LeftButton, {}, QPoint(9, 1000));
    EXPECT_EQ(up.size(), 1);
    // Keys and the wheel leave a wheel alone and pass the key on.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, {});
    QApplication::sendEvent(&mod, &key);
    EXPECT_FALSE(key.isAccepted());
    EXPECT_EQ(mod.Value(), 0);
}

TEST_F(ValueControlTest, KindsByPressKeysAndWheel)
{
    struct Case {
        std::int64_t kind;
        int afterPress;   // value after a press at y 20 from 0
        int afterDown;    // after the down key from there
        int afterWheel;   // after a wheel step up from there
        int menus;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1},   // press below y 17 shows the menu; keys ignored
        {1, 1, 1, 0, 0},   // toggles; down from Max is dropped; wheel... see below
        {2, 0, 1, 2, 0},
        {12, 0, 1, 2, 0},
        {22, 1, 1, 0, 0},
        {40, 0, 0, 1, 0},
    };
    for (const Case &c : cases) {
        Parameter p(c.kind, 0, 1 + (c.kind == 2 || c.kind == 12));
        p.resize(30, 30);
        p.show();
        QSignalSpy menu(&p, &Parameter::ShowMenu);
        QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(5, 20));
        EXPECT_EQ(p.Value(), c.afterPress) << c.kind;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, {});
        QApplication::sendEvent(&p, &key);
        EXPECT_FALSE(key.isAccepted()) << c.kind;
        EXPECT_EQ(p.Value(), c.afterDown) << c.kind;
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, c.afterWheel < c.afterDown ? -120 : 120), Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&p, &wheel);
        EXPECT_EQ(p.Value(), c.afterWheel) << c.kind;
        EXPECT_EQ(menu.size(), c.menus) << c.kind;
    }
}

TEST_F(ValueControlTest, StepsAreDroppedNotClampedAndMayReturn)
{
    // Kind 40 is not repainted, so the value drawn last lags behind; a step back to it
    // must still count.
    Parameter p(40, 0, 10);
    p.SetValue(5);
    QSignalSpy changed(&p, &Parameter::ValueChanged);
    p.Increment(1);
    p.Increment(-1);
    EXPECT_EQ(p.Value(), 5);
    EXPECT_EQ(changed.size(), 2);
    p.SetValue(10);
    p.Increment(1);
    EXPECT_EQ(p.Value(), 10);
    EXPECT_EQ(changed.size(), 2);
    // A negative value is stored, not drawn.
    p.SetValue(-1);
    EXPECT_EQ(p.Value(), -1);
    EXPECT_EQ(p.mValue(), 10);
}

TEST_F(EditorTest, DegenerateWheelSettingsDrawAtTheTop)
{
    // No pictures at all: no scale, the control keeps its size, nothing divides by zero.
    solidResources({});
    Parameter p(31, 0, 127);
    EXPECT_EQ(p.Range(), 0.0f);
    EXPECT_EQ(p.Value(), 64);
    // A thumb as tall as the track.
    solidResources({{"SliderVBlue.bmp", {18, 14}, 0x202020}, {"ThumbBlue.bmp", {10, 14}, 0x3080F0}});
    Parameter q(30, 0, 127);
    EXPECT_EQ(q.Range(), 0.0f);
    QImage img(q.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter g(&img);
    q.PaintVertic(g);
    EXPECT_EQ(img.pixelColor(9, 7), QColor(0x3080F0));
}
} // namespace
