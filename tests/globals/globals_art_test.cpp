// The generated pictures of the pot map: exact names and sizes; lit and unlit told apart.


#include <QImage>
#include <gtest/gtest.h>

namespace {
QImage load(const char *name)
{
    return QImage(qEnvironmentVariable("KD_RESOURCES_DIR") + QLatin1Char('/') + QLatin1String(name));
}

TEST(GlobalsArt, ArrowFillsTheFieldsRoom)
{
    const QImage arrow = load("comboArrow.bmp");
    ASSERT_FALSE(arrow.isNull());
    EXPECT_EQ(arrow.size(), QSize(21, 13));
    EXPECT_FALSE(arrow.hasAlphaChannel());
}

TEST(GlobalsArt, ModeButtonsLitAndUnlitDiffer)
{
    const std::pair<const char *, const char *> pairs[] = {
        {"INT_but_Off.png", "INT_but_On.png"}, {"Ext_but_Off.png", "Ext_but_On.png"}, {"Bth_but_Off.png", "Bth_but_On.png"}};
    for (const auto &[off, on] : pairs) {
        const QImage a = load(off), b = load(on);
        ASSERT_FALSE(a.isNull()) << off;
        ASSERT_FALSE(b.isNull()) << on;
        EXPECT_EQ(a.size(), QSize(60, 20)) << off;
        EXPECT_EQ(b.size(), QSize(60, 20)) << on;
        // The faces' middles differ plainly in brightness.
        const QColor dim = a.pixelColor(6, 10), bright = b.pixelColor(6, 10);
        EXPECT_GT(bright.lightness() - dim.lightness(), 60) << on;
    }
}
} // namespace
