// The about window, the splash and the pictures they show.
#include "core/About.h"
#include "core/IntroCon.h"
#include "core/MessageBoxes.h"
#include "core/Pictures.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// Deleted windows are removed only when deferred deletes are delivered, so this runs before a test
// expects a window to be gone.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
// Reads the pictures produced by the build from the KD_RESOURCES_DIR environment variable, not
// from the per-test resources folder.
QString builtResources() { return QString::fromLocal8Bit(qgetenv("KD_RESOURCES_DIR")) + '/'; }
// On the 0 to 255 grey scale, dark means below 80 and light above 170; grey values in between
// count as neither.
bool isDark(QRgb c) { return qGray(c) < 80; }
bool isLight(QRgb c) { return qGray(c) > 170; }
} // namespace

// ---- The four generated pictures ----

TEST(GeneratedPictures, NamesSizesAndWhereTextsCanStand)
{
    const QString dir = builtResources();
    const QImage pic(dir + "vostvorn.bmp"), mask(dir + "vostvornMask.bmp");
    const QImage round(dir + "RoundT.bmp"), roundMask(dir + "RoundTMask.bmp");
    ASSERT_EQ(pic.size(), QSize(627, 377));
    ASSERT_EQ(mask.size(), QSize(627, 377));
    ASSERT_EQ(round.size(), QSize(17, 18));
    ASSERT_EQ(roundMask.size(), QSize(17, 18));
    EXPECT_FALSE(pic.hasAlphaChannel());
    // The mask is pure grey: 0 marks the inside of the outline, 255 the outside, as the corner
    // checks below show.
    EXPECT_TRUE(mask.allGray());

    // Every text rectangle lies in the black of the mask.
    const QRect whiteLabels[] = {{44, 181, 278, 16}, {365, 181, 220, 16}};
    const QRect blackTexts[] = {{44, 322, 278, 17}, {50, 328, 300, 36}, {420, 348, 120, 16}};
    // Checks the four corners and the centre; QRect corners are inclusive, so {44, 181, 278, 16}
    // gives x 44 and 321 and y 181 and 196.
    auto eachCorner = [](const QRect &r, auto f) {
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
            f(p);
    };
    for (const QRect &r : whiteLabels)
        eachCorner(r, [&](QPoint p) {
            EXPECT_EQ(qGray(mask.pixel(p)), 0) << p.x() << "," << p.y();
            EXPECT_TRUE(isDark(pic.pixel(p))) << p.x() << "," << p.y();
        });
    for (const QRect &r : blackTexts)
        eachCorner(r, [&](QPoint p) {
            EXPECT_EQ(qGray(mask.pixel(p)), 0) << p.x() << "," << p.y();
            EXPECT_TRUE(isLight(pic.pixel(p))) << p.x() << "," << p.y();
        });
    EXPECT_EQ(qGray(mask.pixel(0, 0)), 255);
    EXPECT_EQ(qGray(mask.pixel(626, 376)), 255);
    EXPECT_EQ(qGray(roundMask.pixel(0, 0)), 255);
    EXPECT_EQ(qGray(roundMask.pixel(8, 9)), 0);
}

// ---- About window ----

class AboutTest : public KdTestEnv {
protected:
    // Every test starts without an about window.
    static void closeAll()
    {
        // Deleting any leftover About among the top-level windows makes About::instance() build a
        // new window in the next test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<About *>(w))
                delete w;
        settle();
    }
    void SetUp() override
    {
        KdTestEnv::SetUp();
        // Resetting the caches makes the pictures load again from whatever the test puts in the
        // resources folder.
        KD_Pictures::resetCachesForTests();
        closeAll();
    }
    void TearDown() override
    {
        closeAll();
        KD_Pictures::resetCachesForTests();
        KdTestEnv::TearDown();
    }
    // Rendering onto a transparent image leaves alpha 0 wherever the window paints nothing, so the
    // masked outline can be read from alpha.
    static QImage rendered(About *w)
    {
        QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        w->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return img;
    }
};

TEST_F(AboutTest, ShowsMaskedPictureVersionAndCentres)
{
    About *w = About::instance();
    w->show();
    EXPECT_EQ(w->size(), QSize(627, 377));
    EXPECT_EQ(w->Labver()->text(), "Version 4.0.1");
    EXPECT_EQ(w->Label1()->text(), About::CreditLine);
    EXPECT_EQ(w->Label5()->text(), About::RightsNotice);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centring uses integer division: on a 1920 wide screen at x 0, (1920 - 627) / 2 gives 646.
    EXPECT_EQ(w->x(), screen.x() + (screen.width() - 627) / 2);
    // The credit labels fit their rectangles in their bold font.
    for (QLabel *l : {w->Label1(), w->Label5(), w->Labver()})
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();

    const QImage img = rendered(w);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);        // outside the outline: see-through
    EXPECT_EQ(qAlpha(img.pixel(300, 100)), 255);  // inside: the picture
    EXPECT_TRUE(isLight(img.pixel(600, 340)));    // the light band behind the version
}

// Cut to the outline by the window system: what is at least half opaque stays, the rest
// (the corners among it) is not part of the window, with or without a compositor.
TEST_F(AboutTest, WindowIsCutToThePicturesOutline)
{
    About *w = About::instance();
    w->show();
    const QRegion shape = w->mask();
    ASSERT_FALSE(shape.isEmpty());
    for (const QPoint corner : {QPoint(0, 0), QPoint(626, 0), QPoint(0, 376), QPoint(626, 376)})
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    // Every third pixel in each direction is sampled: a point belongs to the window shape exactly
    // when the alpha of w->cg there is at least 128.
    for (int y = 0; y < w->cg.height(); y += 3)
        for (int x = 0; x < w->cg.width(); x += 3)
            ASSERT_EQ(shape.contains(QPoint(x, y)), qAlpha(w->cg.pixel(x, y)) >= 128) << x << "," << y;
}

TEST_F(AboutTest, ClickClosesAfterATickAndTheNextIsFresh)
{
    About *w = About::instance();
    w->show();
    // A click does not close at once; it starts a single-shot timer of 100 ms, and the window
    // stays visible until that timer's action runs.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_TRUE(w->Timer1()->isActive());
    EXPECT_TRUE(w->Timer1()->isSingleShot());
    EXPECT_EQ(w->Timer1()->interval(), 100);
    EXPECT_TRUE(w->isVisible());
    // Calling the action directly stands in for waiting for the timer.
    w->Timer1_Action();
    EXPECT_FALSE(w->isVisible());
    // Once closed, the window is no longer the one instance() returns, so the next call builds a
    // fresh window.
    EXPECT_NE(About::instance(), w);
    settle();

    About *again = About::instance();
    EXPECT_EQ(again->Labver()->text(), "Label:");  // not opened yet
    // Losing activation also starts the close timer, as a click does.
    again->Event_Deactivate();
    EXPECT_TRUE(again->Timer1()->isActive());
    delete again;
}

TEST_F(AboutTest, MissingPicturesFollowTheFailurePath)
{
    useEmptyResources();
    // No picture at all: design size, black, "Label:".
    About *w = About::instance();
    w->show();
    EXPECT_EQ(w->size(), QSize(627, 377));
    EXPECT_EQ(w->Labver()->text(), "Label:");
    // Without the picture, neither Pic nor cg is loaded, and the window still takes the design
    // size of 627 by 377.
    EXPECT_TRUE(w->Pic.isNull());
    EXPECT_TRUE(w->cg.isNull());
    QImage img = rendered(w);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    delete w;

    // Only the mask missing: the picture unmasked, still "Label:".
    QImage pic(500, 300, QImage::Format_RGB32);
    pic.fill(QColor(200, 30, 30));
    ASSERT_TRUE(pic.save(resourcesDir() + "vostvorn.bmp"));
    w = About::instance();
    w->show();
    EXPECT_EQ(w->size(), QSize(627, 377));
    EXPECT_EQ(w->Labver()->text(), "Label:");
    EXPECT_TRUE(w->cg.isNull());
    img = rendered(w);
    EXPECT_EQ(img.pixel(0, 0), qRgb(200, 30, 30));
    EXPECT_EQ(img.pixel(550, 350), qRgb(0, 0, 0));
    delete w;
}

TEST_F(AboutTest, PictureOfAnotherWidthGivesThatWidthCentred)
{
    useEmptyResources();
    // Picture and mask of 401 by 200: the window takes the picture's size instead of the design
    // size and is centred on it.
    QImage pic(401, 200, QImage::Format_RGB32), mask(401, 200, QImage::Format_RGB32);
    pic.fill(Qt::gray);
    mask.fill(Qt::black);
    ASSERT_TRUE(pic.save(resourcesDir() + "vostvorn.bmp"));
    ASSERT_TRUE(mask.save(resourcesDir() + "vostvornMask.bmp"));
    About *w = About::instance();
    // The top is read before show, so the check proves that showing centres only horizontally.
    const int designTop = w->y();
    w->show();
    EXPECT_EQ(w->size(), QSize(401, 200));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w->x(), screen.x() + (screen.width() - 401) / 2);
    EXPECT_EQ(w->y(), designTop);
    delete w;
}

// ---- Splash ----

class SplashTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Pictures::resetCachesForTests();
        // The host is larger than the 627 by 377 picture, so the picture sits inside it with a
        // margin.
        host.resize(1016, 700);
        splash = new IntroCon(&host);
    }
    void TearDown() override
    {
        KD_Pictures::resetCachesForTests();
        KdTestEnv::TearDown();
    }
    QWidget host;
    IntroCon *splash = nullptr;
};

TEST_F(SplashTest, CentredOnHostsOfEverySize)
{
    // Picleft is (w - 627) / 2 and Pictop (h - 377) / 2, with C++ truncation: for 1016 by 700, 389
    // / 2 gives 194 and 323 / 2 gives 161; for 300 by 200, -327 / 2 gives -163 and -177 / 2 gives
    // -88.
    const struct {
        int w, h, left, top;
    } cases[] = {
        {1016, 700, 194, 161},  // wider and taller
        {627, 377, 0, 0},
        {622, 372, -2, -2},     // a difference of -5 truncates toward zero
        {632, 382, 2, 2},       // and of +5
        {300, 200, -163, -88},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.w);
        IntroCon s(&host);
        s.ShowIntro(c.w, c.h);
        // The host is not shown here, so isVisible can be false; isHidden checks that ShowIntro
        // showed the splash.
        EXPECT_TRUE(s.isVisible() || !host.isVisible());
        EXPECT_FALSE(s.isHidden());
        EXPECT_EQ(s.Picleft, c.left);
        EXPECT_EQ(s.Pictop, c.top);
        // The splash covers the whole host area, while the picture label keeps its 627 by 377 size
        // at the computed offset, even when that is negative.
        EXPECT_EQ(s.geometry(), QRect(0, 0, c.w, c.h));
        EXPECT_EQ(s.SplImg()->geometry(), QRect(c.left, c.top, 627, 377));
    }
}

TEST_F(SplashTest, TicksCloseAndHide)
{
    host.show();
    splash->ShowIntro(1016, 700);
    EXPECT_TRUE(splash->TimerStart()->isActive());
    EXPECT_EQ(splash->TimerStart()->interval(), 400);
    EXPECT_FALSE(splash->TimerStart()->isSingleShot());
    // The repeating 400 ms timer keeps the splash up for five ticks without starting the close
    // timer.
    for (int tick = 1; tick <= 5; ++tick) {
        splash->TimerStart_Action();
        EXPECT_TRUE(splash->TimerStart()->isActive()) << tick;
        EXPECT_FALSE(splash->TimerClose()->isActive()) << tick;
        EXPECT_TRUE(splash->isVisible()) << tick;
    }
    // Hiding the host first shows that the sixth tick shows it again, stops the tick timer and
    // starts a single-shot close of 150 ms.
    host.hide();
    splash->TimerStart_Action();  // the sixth: the host comes to the front
    EXPECT_FALSE(splash->TimerStart()->isActive());
    EXPECT_TRUE(splash->TimerClose()->isActive());
    EXPECT_EQ(splash->TimerClose()->interval(), 150);
    EXPECT_TRUE(splash->TimerClose()->isSingleShot());
    EXPECT_TRUE(host.isVisible());
    EXPECT_TRUE(splash->isVisible());
    splash->TimerClose_Action();
    EXPECT_FALSE(splash->isVisible());
    // Closing hides the splash but leaves its geometry, unlike HideMe below.
    EXPECT_EQ(splash->geometry(), QRect(0, 0, 1016, 700));
}

// The splash hands over to its host by raising it; a notice from the start-up (a damaged
// working bank) must stay in front of it, not end up hidden behind the main window.
TEST_F(SplashTest, HandingOverKeepsANoticeInFront)
{
    host.show();
    splash->ShowIntro(1016, 700);
    // The notice is shown before the ticks, so the raise on the sixth tick is what could cover it.
    MesX::notify("The damaged file was kept as:\n/prefs/vostkd.dat.damaged");
    QCoreApplication::processEvents();
    for (int tick = 1; tick <= 6; ++tick)
        splash->TimerStart_Action();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), MesX::instance());
    // The notice is closed and deleted so it cannot stay active in the tests that follow.
    MesX::instance()->cmdOK_Action();
    delete MesX::instance();
}

TEST_F(SplashTest, ClickIsSwallowedAndHideMeHidesAtOnce)
{
    host.show();
    splash->ShowIntro(1016, 700);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 300), QPointF(500, 300), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The event starts out ignored, so its being accepted afterwards proves that the splash took
    // the press and kept it from its host.
    press.ignore();
    QCoreApplication::sendEvent(splash, &press);
    EXPECT_TRUE(press.isAccepted());
    EXPECT_TRUE(splash->isVisible());

    splash->HideMe();
    EXPECT_FALSE(splash->isVisible());
    // HideMe also moves the splash off-screen to (-100, -1000) and shrinks it to 10 by 10.
    EXPECT_EQ(splash->geometry(), QRect(-100, -1000, 10, 10));
}

TEST_F(SplashTest, TextsAreDrawnInsideTheOutline)
{
    splash->ShowIntro(627, 377);
    // Texts are found as opaque dark pixels in small rectangles of the drawn picture, so they must
    // lie inside the outline, where alpha is 255.
    const QImage pic = splash->Pic.toImage();
    auto darkIn = [&](const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(pic.pixel(x, y)) == 255 && isDark(pic.pixel(x, y)))
                    return true;
        return false;
    };
    EXPECT_TRUE(darkIn(QRect(420, 349, 60, 11)));  // "Version. 4.0.1"
    EXPECT_TRUE(darkIn(QRect(50, 329, 60, 11)));   // the rights notice
    EXPECT_TRUE(darkIn(QRect(50, 349, 60, 11)));   // the credit line
    EXPECT_FALSE(darkIn(QRect(200, 333, 100, 4))); // the band between the lines
    EXPECT_EQ(qAlpha(pic.pixel(0, 0)), 0);
}

TEST_F(SplashTest, MissingPictureShowsNothing)
{
    useEmptyResources();
    splash->ShowIntro(1016, 700);
    // With no picture the splash stays hidden, starts no timer and keeps its 300 by 300 geometry
    // instead of taking the host's size.
    EXPECT_TRUE(splash->isHidden());
    EXPECT_FALSE(splash->TimerStart()->isActive());
    EXPECT_EQ(splash->geometry(), QRect(0, 0, 300, 300));
}
