// The on-screen piano's mouse steps and drawing.
#include "core/Pictures.h"
#include "keyboard/GrandPiano_Class.h"
#include "support/KdTestEnv.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Drives the on-screen piano through its mouse steps (pressAt, dragTo, releaseAll) and through
// real Qt mouse events, and checks the Key_ON, Key_OFF and LeftClick signals it emits and the
// pixels of its buffer. SetUp builds a fresh piano and records each signal as a text line in log,
// in arrival order, so a whole sequence is compared with one list. The table-driven test rebuilds
// the piano for each case, so no held key or last key carries over.
class PianoTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        piano = new GrandPiano_Class;
        connectLog();
    }
    void connectLog()
    {
        // The lambdas capture this, and the connections end with the piano they belong to, so
        // connectLog has to run again after every new piano.
        QObject::connect(piano, &GrandPiano_Class::Key_ON, [this](int k) { log << QStringLiteral("on %1").arg(k); });
        QObject::connect(piano, &GrandPiano_Class::Key_OFF, [this](int k) { log << QStringLiteral("off %1").arg(k); });
        QObject::connect(piano, &GrandPiano_Class::LeftClick, [this](int k) { log << QStringLiteral("click %1").arg(k); });
    }
    void TearDown() override
    {
        delete piano;
        KdTestEnv::TearDown();
    }
    GrandPiano_Class *piano = nullptr;
    QStringList log;
};

TEST_F(PianoTest, TakesItsPictureSizePlusTheStrip)
{
    EXPECT_EQ(piano->size(), QSize(460, 96));
    EXPECT_EQ(piano->BUFF().size(), QSize(460, 96));
    EXPECT_EQ(piano->BUFF().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(piano->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PianoTest, MouseSequences)
{
    struct Step {
        char kind;   // p press, c contextual press, d drag, r release
        int x, y;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
        QStringList log;
    } cases[] = {
        {"click without moving", {{'p', 5, 70}, {'r', 0, 0}}, {"on 0", "off 0"}},
        {"drag across and back to an earlier key",
         {{'p', 5, 70}, {'d', 6, 70}, {'d', 25, 70}, {'d', 15, 30}, {'d', 5, 70}, {'r', 0, 0}},
         {"on 0", "on 2", "on 1", "on 0", "off 0", "off 1", "off 2"}},
        {"straight up keeps the key", {{'p', 25, 70}, {'d', 25, 10}, {'r', 0, 0}}, {"on 2", "off 2"}},
        {"outside and bottom rows ignored",
         {{'p', 5, 70}, {'d', -3, 70}, {'d', 460, 70}, {'d', 200, 82}, {'d', 200, -1}, {'d', 200, 81}, {'r', 0, 0}},
         {"on 0", "on 19", "off 0", "off 19"}},
        {"press in the bottom rows sounds nothing until a drag", {{'p', 5, 90}, {'d', 6, 40}, {'r', 0, 0}}, {"on 0", "off 0"}},
        {"last columns at the top", {{'p', 457, 10}, {'r', 0, 0}}, {"on 44", "off 44"}},
        {"contextual click", {{'c', 200, 40}, {'d', 250, 40}, {'r', 0, 0}}, {"click 0"}},
        {"contextual click names the last key",
         {{'p', 25, 70}, {'r', 0, 0}, {'c', 200, 40}}, {"on 2", "off 2", "click 2"}},
        {"release after release does nothing", {{'p', 5, 70}, {'r', 0, 0}, {'r', 0, 0}, {'d', 40, 70}}, {"on 0", "off 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new piano for each case: the contextual cases depend on the last key played, which
        // would otherwise come from the previous case.
        delete piano;
        log.clear();
        piano = new GrandPiano_Class;
        connectLog();
        for (const Step &s : c.steps) {
            // A contextual press goes through pressAt with its flag set; any kind other than p, c
            // or d counts as a release.
            if (s.kind == 'p' || s.kind == 'c')
                piano->pressAt(s.x, s.y, s.kind == 'c');
            else if (s.kind == 'd')
                piano->dragTo(s.x, s.y);
            else
                piano->releaseAll();
        }
        EXPECT_EQ(log, c.log);
        // When a case ends on a release, KEYON must be back at -1; for any other last step the
        // expected value is KEYON itself, so nothing is checked.
        EXPECT_EQ(piano->KEYON, c.steps.back().kind == 'r' ? -1 : piano->KEYON);
    }
}

TEST_F(PianoTest, RealMouseEventsAndPressedPixels)
{
    const QImage up = piano->BUFF().copy();
    QTest::mousePress(piano, Qt::LeftButton, {}, QPoint(151, 75));   // G of octave 1
    EXPECT_EQ(log, QStringList{"on 14"});
    EXPECT_NE(piano->BUFF().pixel(151, 75), up.pixel(151, 75));
    EXPECT_EQ(piano->BUFF().pixel(175, 75), up.pixel(175, 75));   // its neighbour untouched
    // G#, with the button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(159, 30), QPointF(159, 30), Qt::NoButton, Qt::LeftButton, {});
    // A move whose buttons include LeftButton acts as a drag; (159, 30) lies in the black-key
    // rows, on key 15.
    QApplication::sendEvent(piano, &move);
    EXPECT_EQ(log, (QStringList{"on 14", "on 15"}));
    QTest::mouseRelease(piano, Qt::LeftButton, {}, QPoint(159, 30));
    // Release lets go of every held key, in ascending key order.
    EXPECT_EQ(log, (QStringList{"on 14", "on 15", "off 14", "off 15"}));
    EXPECT_EQ(piano->BUFF().pixel(151, 75), up.pixel(151, 75));
    QTest::mouseClick(piano, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(piano, Qt::LeftButton, Qt::MetaModifier, QPoint(10, 10));
    // The right button and Meta with the left button both count as contextual clicks: each names
    // the last key, 15, and neither sounds a note. mid(4) skips the four note lines.
    EXPECT_EQ(log.mid(4), (QStringList{"click 15", "click 15"}));
}

TEST_F(PianoTest, StatusLineLiesInTheStripAndKeepsThroughARelease)
{
    piano->SetParamerStat(QStringLiteral("Pitch: 64"));
    const QImage withText = piano->BUFF().copy();
    bool orange = false;
    // Rows 86 to 95 form the status strip; some pixel in its first columns must turn strongly red
    // once the text is written.
    for (int x = 10; x < 80; ++x)
        for (int y = 86; y < 96; ++y)
            orange = orange || QColor(withText.pixel(x, y)).red() > 150;
    EXPECT_TRUE(orange);
    piano->pressAt(5, 70, false);
    piano->releaseAll();
    EXPECT_EQ(piano->BUFF().copy(0, 86, 460, 10), withText.copy(0, 86, 460, 10));
}

TEST_F(PianoTest, WithoutItsPicturesItKeepsItsSizeAndItsKeys)
{
    delete piano;
    const QByteArray saved = qgetenv("KD_RESOURCES_DIR");
    // Points the resources at a folder that does not exist and clears the picture caches, so the
    // new piano cannot find or reuse its pictures.
    qputenv("KD_RESOURCES_DIR", "/nonexistent");
    KD_Pictures::resetCachesForTests();
    piano = new GrandPiano_Class;
    connectLog();
    qputenv("KD_RESOURCES_DIR", saved);
    EXPECT_EQ(piano->size(), QSize(460, 96));
    piano->pressAt(5, 70, false);
    piano->releaseAll();
    EXPECT_EQ(log, (QStringList{"on 0", "off 0"}));
    // Cleared again, so pictures are loaded afresh from the real folder for later tests.
    KD_Pictures::resetCachesForTests();
}
} // namespace
