/*
 * Tests the cached picture loaders and two drawing helpers, using a fixture whose resources folder
 * starts empty. Each test writes its own image files through savePicture before it first asks for
 * a picture. The caches are cleared on the way in and on the way out, so a picture loaded in one
 * test never comes back in the next. A missing picture is looked up again on each call until its
 * file appears, and from then on the loaded one is kept.
 */
#include "core/Migration_Module.h"
#include "core/Pictures.h"
#include "support/KdTestEnv.h"

#include <QDir>
#include <QPainter>

class PicturesTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        useEmptyResources();
        KD_Pictures::resetCachesForTests();
    }
    void TearDown() override
    {
        KD_Pictures::resetCachesForTests();
        KdTestEnv::TearDown();
    }
    // A failed ASSERT here returns only from this helper, so the test goes on after a failed save.
    void savePicture(const QString &name, const QImage &img) { ASSERT_TRUE(img.save(resourcesDir() + name)); }
};

TEST_F(PicturesTest, MissingPictureIsRetriedThenCached)
{
    EXPECT_TRUE(_x_VoLCD_sm::VoLCD_sm().isNull());
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    savePicture("VoLCD_sm.bmp", img);
    const QPixmap &first = _x_VoLCD_sm::VoLCD_sm();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(12, 8));
    EXPECT_EQ(first.toImage().pixelColor(3, 3), QColor(10, 200, 30));
    // Same cached picture on every later call, even when the file goes away.
    QFile::remove(resourcesDir() + "VoLCD_sm.bmp");
    // An equal cacheKey shows the kept pixmap came back, not a new read.
    EXPECT_EQ(_x_VoLCD_sm::VoLCD_sm().cacheKey(), first.cacheKey());
}

TEST_F(PicturesTest, RoundTCarriesItsMask)
{
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(Qt::red);
    QImage mask(4, 4, QImage::Format_RGB32);
    mask.fill(Qt::white);
    mask.setPixel(1, 1, qRgb(0, 0, 0));
    mask.setPixel(2, 2, qRgb(128, 128, 128));
    savePicture("RoundT.bmp", pic);
    savePicture("RoundTMask.bmp", mask);
    const QImage out = _x_RoundT::RoundT().toImage();
    EXPECT_EQ(qAlpha(out.pixel(1, 1)), 255);  // black shows
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);    // white hides
    // The grey mask value of 128 gives an alpha of 255 - 128 = 127.
    EXPECT_EQ(qAlpha(out.pixel(2, 2)), 127);
    EXPECT_EQ(qRed(out.pixel(1, 1)), 255);
    // Two calls return the same cached pixmap.
    EXPECT_EQ(_x_RoundT::RoundT().cacheKey(), _x_RoundT::RoundT().cacheKey());
}

TEST_F(PicturesTest, DrawPictureCoversExactlyItsOwnSize)
{
    QImage canvas(40, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPixmap p(10, 20);
    p.fill(Qt::black);
    {
        QPainter g(&canvas);
        // A 10 by 20 pixmap at (5, 7) covers x 5 to 14 and y 7 to 26, so (14, 26) is its last
        // pixel.
        Migration_Module::draw_picture(&g, p, 5, 7);
        // An empty pixmap is refused with invalid_argument rather than drawn.
        EXPECT_THROW(Migration_Module::draw_picture(&g, QPixmap(), 0, 0), std::invalid_argument);
    }
    EXPECT_EQ(canvas.pixelColor(5, 7), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(14, 26), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(15, 26), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(14, 27), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(4, 7), QColor(Qt::white));
}

TEST_F(PicturesTest, FolderPathEndsWithSeparator)
{
    EXPECT_TRUE(Migration_Module::GetFolderPath(QFileInfo(resourcesDir())).endsWith('/'));
    // An empty QFileInfo throws instead of giving a path.
    EXPECT_THROW(Migration_Module::GetFolderPath(QFileInfo()), std::invalid_argument);
}
