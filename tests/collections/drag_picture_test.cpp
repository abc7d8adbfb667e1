// The drag image and the drag item every preset drag carries.
#include "collections/DragPicture.h"
#include "collections/MirraneClass.h"
#include "core/Pictures.h"
#include "library/LibraryFixtures.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QMimeData>

#include <memory>

// Each test starts from an empty resources folder, fresh picture caches and a new MirraneClass in
// FileH::MrC, so presets and drag counts from one test never reach the next.
class DragPictureTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        useEmptyResources();
        KD_Pictures::resetCachesForTests();
        FileH::MrC = std::make_unique<MirraneClass>();
    }
    // Zeroing DRAG_COUNT first makes each call count only its own presets: fill(3) after fill(1)
    // leaves three, not four.
    void fill(int n)
    {
        FileH::MrC->DRAG_COUNT = 0;
        for (int i = 0; i < n; ++i)
            FileH::MrC->drag_Add_Program(fixtures::preset(QString("Drag %1").arg(i)), false);
    }
    // Scans the rectangle with inclusive bounds, so QRect(6, 4, 120, 12) covers x 6 to 125 and y 4
    // to 15, and reports whether any pixel has the orange-like mix the test takes for drawn text.
    static bool hasTextColour(const QImage &img, const QRect &area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 140 && c.green() < 210 && c.blue() < 80)
                    return true;
            }
        return false;
    }
    // Records the messages the code under test shows, so the overflow test can read them back.
    ScriptedDialogs dialogs;
};

TEST_F(DragPictureTest, PictureScaledIntoTheImageAndLinesByCount)
{
    // A ground picture whose left half is black and right half blue, saved as VoLCD.bmp, so the
    // scaling can be read from where the colour changes.
    QImage lcd(240, 48, QImage::Format_RGB32);
    lcd.fill(Qt::black);
    for (int y = 0; y < 48; ++y)
        for (int x = 120; x < 240; ++x)
            lcd.setPixelColor(x, y, QColor(0, 0, 255));
    ASSERT_TRUE(lcd.save(resourcesDir() + "VoLCD.bmp", "BMP"));

    fill(1);
    const QImage one = MirraneDrag::get_DragPicture(6, 300, 22);
    // The height of 48 is kept while the width of 240 becomes 200.
    ASSERT_EQ(one.size(), QSize(200, 48));
    EXPECT_EQ(one.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(one.pixelColor(10, 44), QColor(Qt::black));
    EXPECT_EQ(one.pixelColor(195, 44), QColor(0, 0, 255));
    // 240 wide squeezed to 200: the colour change at 120 lands at 100.
    EXPECT_EQ(one.pixelColor(98, 44), QColor(Qt::black));
    EXPECT_EQ(one.pixelColor(102, 44), QColor(0, 0, 255));
    // With one preset only the first text line, y 4 to 15, carries text; the second, y 19 to 30,
    // stays empty until there are three presets.
    EXPECT_TRUE(hasTextColour(one, QRect(6, 4, 120, 12)));
    EXPECT_FALSE(hasTextColour(one, QRect(6, 19, 120, 12)));

    fill(3);
    const QImage three = MirraneDrag::get_DragPicture(6, 300, 22);
    EXPECT_TRUE(hasTextColour(three, QRect(6, 19, 120, 12)));
    // Kept in the build folder for a person to look at.
    three.save(QStringLiteral(KD_TEST_PICTURES_DIR "/kd_drag_picture.png"));
}

TEST_F(DragPictureTest, WithoutThePictureTheGroundIsPlain)
{
    fill(2);
    // Without VoLCD.bmp in the empty resources folder, both corners of the 200 by 48 picture are
    // white.
    const QImage img = MirraneDrag::get_DragPicture(0, 0, 0);
    EXPECT_EQ(img.pixelColor(199, 47), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(DragPictureTest, DragItemsCarryThisRunsTokenAndOverflowStartsNoDrag)
{
    fill(2);
    // The caller owns the returned item, so unique_ptr deletes it.
    std::unique_ptr<QMimeData> item(MirraneDrag::makeDragItem("drag mirr", false));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "drag mirr");
    EXPECT_EQ(MirraneDrag::ownTag(item.get()), "drag mirr");

    // ownTag answers only for items made by makeDragItem: the same text in a plain QMimeData, or a
    // null pointer, gives an empty string.
    QMimeData outside;
    outside.setText("drag mirr");
    EXPECT_EQ(MirraneDrag::ownTag(&outside), QString());
    EXPECT_EQ(MirraneDrag::ownTag(nullptr), QString());

    // The refused call returns no item, sets DRAG_COUNT back to 0 and shows one message naming the
    // limit.
    EXPECT_EQ(MirraneDrag::makeDragItem("top kid", true), nullptr);
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 0);
    EXPECT_EQ(dialogs.messages(), QStringList{"Too many presets to drag (at most 10001)."});
}
