// The generated piano pictures against the hit test: every pressed picture, laid at the
// origin PianoZone gives, covers its own key's centre and no other key's.

#include "keyboard/PianoZone.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
QImage load(const char *name)
{
    return QImage(qEnvironmentVariable("KD_RESOURCES_DIR") + QLatin1Char('/') + QLatin1String(name));
}

constexpr const char *PictureFile[13] = {"keyCM.png", "keySH.bmp", "keyDM.png", "keySH.bmp", "keyAM.png",
                                         "keySH.bmp", "keyBM.png", "keyCM.png", "keySH.bmp", "keyDM.png",
                                         "keySH.bmp", "keyBM.png", "keyCW.bmp"};
// Key centres within an octave, by semitone from F (white ones below the black keys).
constexpr int CentreX[12] = {9, 15, 27, 35, 45, 55, 63, 40 + 35 + 6, 87, 98, 107, 115};

QPoint centre(int key)
{
    const int s = key % 12;
    return {key / 12 * PianoKeys::OctaveWidth + CentreX[s], PianoKeys::IsBlack[s] ? 30 : 75};
}

constexpr int LastKey = 43;   // the closing C of the 460-pixel keyboard

TEST(KeyboardArt, SizesAndKinds)
{
    struct Case {
        const char *file;
        QSize size;
        bool alpha;
    } cases[] = {
        {"PianoBitmap.bmp", {460, 86}, false}, {"keySH.bmp", {11, 63}, false}, {"keyCW.bmp", {17, 86}, false},
        {"keyCM.png", {18, 86}, true},         {"keyDM.png", {17, 86}, true},  {"keyAM.png", {19, 86}, true},
        {"keyBM.png", {17, 86}, true},         {"PianoarrL.bmp", {12, 90}, false}, {"PianoarrS.bmp", {8, 90}, false},
        {"PianoVost.bmp", {44, 14}, false},
    };
    for (const Case &c : cases) {
        const QImage img = load(c.file);
        ASSERT_FALSE(img.isNull()) << c.file;
        EXPECT_EQ(img.size(), c.size) << c.file;
        EXPECT_EQ(img.hasAlphaChannel(), c.alpha) << c.file;
    }
    EXPECT_EQ(load("PianoarrL.bmp").pixelColor(0, 89), QColor(0x29, 0x29, 0x29));
}

TEST(KeyboardArt, KeysUpPictureMatchesTheHitTest)
{
    const QImage keys = load("PianoBitmap.bmp");
    ASSERT_FALSE(keys.isNull());
    for (int k = 0; k <= LastKey; ++k) {
        const QPoint c = centre(k);
        ASSERT_EQ(PianoKeys::PianoZone(c.x(), c.y()).key, k);
        const int light = keys.pixelColor(c).lightness();
        if (PianoKeys::IsBlack[k % 12])
            EXPECT_LT(light, 90) << "black key " << k;
        else
            EXPECT_GT(light, 180) << "white key " << k;
    }
    // No C# beside the closing C.
    EXPECT_GT(keys.pixelColor(456, 30).lightness(), 180);
}

TEST(KeyboardArt, EachPressedPictureCoversItsKeyAndNoOther)
{
    const QImage keys = load("PianoBitmap.bmp");
    for (int k = 0; k <= LastKey; ++k) {
        const QPoint c = centre(k);
        const auto z = PianoKeys::PianoZone(c.x(), c.y());
        const QImage pic = load(PictureFile[z.CurK]);
        ASSERT_FALSE(pic.isNull()) << PictureFile[z.CurK];
        auto covers = [&](QPoint p) {
            const QPoint q = p - QPoint(z.CurX, 0);
            return pic.rect().contains(q) && qAlpha(pic.pixel(q)) > 0;
        };
        SCOPED_TRACE(testing::Message() << "key " << k << " picture " << PictureFile[z.CurK]);
        ASSERT_TRUE(covers(c));
        // The pressed look differs plainly from the key at rest.
        const QColor up = keys.pixelColor(c), down = pic.pixelColor(c - QPoint(z.CurX, 0));
        EXPECT_GT(std::abs(up.red() - down.red()) + std::abs(up.blue() - down.blue()), 60);
        for (int other = 0; other <= LastKey; ++other)
            if (other != k)
                EXPECT_FALSE(covers(centre(other))) << "covers key " << other;
    }
}

TEST(KeyboardArt, APressedWhiteKeyLeavesNoneOfItsFaceAtRest)
{
    const QImage keys = load("PianoBitmap.bmp");
    constexpr int Row = 75;   // below the black keys, above the lip
    for (int k = 0; k <= LastKey; ++k) {
        if (PianoKeys::IsBlack[k % 12])
            continue;
        const QPoint c = centre(k);
        const auto z = PianoKeys::PianoZone(c.x(), c.y());
        const QImage pic = load(PictureFile[z.CurK]);
        SCOPED_TRACE(testing::Message() << "key " << k << " picture " << PictureFile[z.CurK]);
        // The key's face at rest: the light columns on both sides of its centre.
        int first = c.x(), last = c.x();
        while (first > 0 && keys.pixelColor(first - 1, Row).lightness() > 180)
            --first;
        while (last < keys.width() - 1 && keys.pixelColor(last + 1, Row).lightness() > 180)
            ++last;
        for (int x = first; x <= last; ++x) {
            const QPoint q(x - z.CurX, Row);
            EXPECT_TRUE(pic.rect().contains(q) && qAlpha(pic.pixel(q)) > 0) << "column " << x << " left at rest";
        }
    }
}
} // namespace
