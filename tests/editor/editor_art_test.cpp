// The generated pictures of the keyboard's wheels: names, sizes, opaque.

#include <QImage>
#include <gtest/gtest.h>

TEST(EditorArt, WheelPictures)
{
    const std::tuple<const char *, QSize> pictures[] = {{"SliderVBlue.bmp", {18, 90}}, {"ThumbBlue.bmp", {10, 14}}};
    for (auto [name, size] : pictures) {
        const QImage img(qEnvironmentVariable("KD_RESOURCES_DIR") + QLatin1Char('/') + QLatin1String(name));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.size(), size) << name;
        EXPECT_FALSE(img.hasAlphaChannel()) << name;
    }
    // The slot's ground is the keyboard's.
    const QImage slot(qEnvironmentVariable("KD_RESOURCES_DIR") + QStringLiteral("/SliderVBlue.bmp"));
    EXPECT_EQ(slot.pixelColor(0, 45), QColor(0x292929));
}
