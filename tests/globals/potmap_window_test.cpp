// The Pot Map window and its panel: reading the sound's assignment, the controller list,
// the mode buttons, dragging, and the panel's picture.

#include "GlobalsFixture.h"

#include "core/Pictures.h"
#include "globals/ButClass.h"
#include "globals/PotMapClass.h"
#include "params/Parameters.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>

namespace {
// MParV 27, 29, 31 and 33 hold the pots' list rows (0, 1, 2, 128). 28, 30 and 32 hold the values
// shown under pots 0–2 (5, 64, 127), 34 holds 0 and 35 holds the mode byte, 146 = {2, 0, 1, 2}.
class PotMapWindow : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        const std::pair<int, float> values[] = {{27, 0}, {28, 5}, {29, 1}, {30, 64}, {31, 2}, {32, 127}, {33, 128}, {34, 0}, {35, 146}};
        for (auto [id, v] : values)
            A_____A::MParV[id] = v;
    }
    PotMap *open()
    {
        PotMap *w = PotMap::instance();
        w->ShowMe();
        return w;
    }
    static QString caption(PotMap *w, int pot) { return w->POTMAPC()->ParC[std::size_t(pot)].Caption; }
    static std::array<int, 4> lit(PotMap *w)
    {
        // -1 means no button lit for that pot, and 9 means more than one lit.
        std::array<int, 4> rows{-1, -1, -1, -1};
        for (int pot = 0; pot < 4; ++pot)
            for (int i = 0; i < 3; ++i)
                if (w->modeButton(pot, i)->Value == 1)
                    rows[pot] = rows[pot] == -1 ? i : 9;   // 9: more than one lit
        return rows;
    }
    // Edit-buffer dumps sent, and the image they carry.
    int dumps() const
    {
        int n = 0;
        for (const QByteArray &m : midi.sent)
            n += m.size() == 387 && quint8(m[3]) == 0x04;
        return n;
    }
};

TEST_F(PotMapWindow, ShowMeReadsTheSoundsAssignment)
{
    PotMap *w = open();
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->windowTitle(), "Pot Map");
    EXPECT_EQ((std::array<QString, 4>{caption(w, 0), caption(w, 1), caption(w, 2), caption(w, 3)}),
              (std::array<QString, 4>{"OFF", "0", "1 MOD WHEEL", "127 POLY ON"}));
    EXPECT_EQ(lit(w), (std::array<int, 4>{2, 0, 1, 2}));
    EXPECT_EQ(w->mode(0), 2);
    EXPECT_EQ(w->valueLabel(0)->text(), "5");
    EXPECT_EQ(w->valueLabel(1)->text(), "64");
    EXPECT_EQ(w->valueLabel(2)->text(), "127");
    EXPECT_TRUE(w->ComboBox1()->isHidden());
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(PotMapWindow, ValuesWithoutARowOrButtonShowBlankAndUnlit)
{
    // 0x3F = 00 11 11 11, so pots 0–2 hold 3, which has no button, and pot 3 holds 0. Rows 129 and
    // -4 fall outside the 129-row list and show blank.
    A_____A::MParV[35] = 0x3F;      // MOD, OSC, FLT raw 3; EGR INT
    A_____A::MParV[29] = 129;
    A_____A::MParV[31] = -4;
    PotMap *w = open();
    EXPECT_EQ(lit(w), (std::array<int, 4>{-1, -1, -1, 0}));
    EXPECT_EQ(w->mode(1), 3);
    EXPECT_EQ(caption(w, 1), "");
    EXPECT_EQ(caption(w, 2), "");
    EXPECT_EQ(caption(w, 3), "127 POLY ON");
    w->POTMAPC_ShowMenu(1);
    EXPECT_EQ(w->ComboBox1()->currentIndex(), -1);

    // A click on EGR's BOTH keeps the raw 3s of the other rows.
    w->ModeButton_Click(3, 2);
    // Writing 2 into pot 3's bits gives 0x3F | 0x80 = 0xBF, and the raw 3s stay.
    EXPECT_EQ(A_____A::MParV[35], 0xBF);
    EXPECT_EQ(lit(w), (std::array<int, 4>{-1, -1, -1, 2}));
}

TEST_F(PotMapWindow, FieldPressOpensTheListUnderItWithTheStoredRow)
{
    PotMap *w = open();
    QTest::mousePress(w->POTMAPC(), Qt::LeftButton, {}, QPoint(20, 120));   // FLT's field
    QComboBox *list = w->ComboBox1();
    EXPECT_FALSE(list->isHidden());
    // The list opens at the field's left edge and bottom: FLT's field is at (8, 116) and 15 high,
    // so 116 + 15 = 131.
    EXPECT_EQ(list->pos(), QPoint(8, 131));
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->count(), 129);
    EXPECT_EQ(w->ComX(), 2);
    EXPECT_TRUE(midi.sent.isEmpty());

    // Presses that are not in a field open nothing.
    list->hide();
    // Points above, on the edges, between or below the fields all miss the hit test.
    for (QPoint at : {QPoint(20, 30), QPoint(8, 40), QPoint(168, 40), QPoint(20, 60), QPoint(20, 190)}) {
        QTest::mousePress(w->POTMAPC(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(list->isHidden()) << at.x() << "," << at.y();
        QTest::mouseRelease(w->POTMAPC(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(w->POTMAPC()->pos(), QPoint(0, 0));
}

TEST_F(PotMapWindow, ChoosingARowStoresAndSendsOneDumpEvenForTheSameRow)
{
    PotMap *w = open();
    w->POTMAPC_ShowMenu(2);
    // Choosing the current row still stores it, sends one dump and hides the list.
    emit w->ComboBox1()->activated(2);   // FLT's current row again
    EXPECT_EQ(dumps(), 1);
    EXPECT_TRUE(w->ComboBox1()->isHidden());

    w->POTMAPC_ShowMenu(3);
    emit w->ComboBox1()->activated(75);
    EXPECT_EQ(dumps(), 2);
    EXPECT_EQ(A_____A::MParV[KD_Param::PotChoice4], 75.0f);
    EXPECT_EQ(caption(w, 3), "74 BRIGHTNESS");
    EXPECT_EQ(lit(w), (std::array<int, 4>{2, 0, 1, 2})) << "the buttons stay";
    // "0" is the value held in MParV[34], shown unchanged by the row choice.
    EXPECT_EQ(w->valueLabel(3)->text(), "0");

    // A choice while the list is hidden is ignored.
    emit w->ComboBox1()->activated(5);
    EXPECT_EQ(dumps(), 2);
}

TEST_F(PotMapWindow, ModeClickReleasedOutsideLightsItsButtonAndChangesOnlyItsRow)
{
    PotMap *w = open();
    // 0x24 = 00 10 01 00. The click works from this byte, not the 146 read at ShowMe, which is why
    // pots 1 and 2 come out as 1 and 2.
    A_____A::MParV[35] = 0x24;   // another sound loaded meanwhile: OSC EXT, FLT BOTH
    ButClass *intMod = w->Mod_B(0);
    QTest::mousePress(intMod, Qt::LeftButton, {}, QPoint(10, 10));
    // The release lands far outside the button but still counts as a click.
    QTest::mouseRelease(intMod, Qt::LeftButton, {}, QPoint(200, 90));
    EXPECT_EQ(A_____A::MParV[35], 36.0f);
    EXPECT_EQ(dumps(), 1);
    EXPECT_EQ(lit(w), (std::array<int, 4>{0, 1, 2, 0}));

    // The lit button again: still lit, the byte sent again.
    QTest::mouseClick(intMod, Qt::LeftButton);
    EXPECT_EQ(dumps(), 2);
    EXPECT_EQ(A_____A::MParV[35], 36.0f);
    EXPECT_EQ(lit(w), (std::array<int, 4>{0, 1, 2, 0}));
    EXPECT_FALSE(intMod->backdrop().isNull());
}

TEST_F(PotMapWindow, DraggingTheTopStripMovesThePanelAndTheListFollows)
{
    PotMap *w = open();
    PotMapClass *panel = w->POTMAPC();
    // A press in the top strip starts a drag. A move of (30, 20) while the button is held shifts
    // the panel by the same amount, and moves after the release do not.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(50, 14));
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 34), panel->mapToGlobal(QPointF(80, 34)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(panel, &move);
    EXPECT_EQ(panel->pos(), QPoint(30, 20));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(50, 14));
    QMouseEvent after(QEvent::MouseMove, QPointF(90, 40), panel->mapToGlobal(QPointF(90, 40)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(panel, &after);
    EXPECT_EQ(panel->pos(), QPoint(30, 20));
    EXPECT_TRUE(w->ComboBox1()->isHidden()) << "a drag opens no list";

    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(20, 80));   // OSC's field, moved
    // Field 1's lower-left corner (8, 91) plus the panel's new offset (30, 20) gives (38, 111).
    EXPECT_EQ(w->ComboBox1()->pos(), QPoint(38, 111));
    EXPECT_EQ(w->ComX(), 1);
}

TEST_F(PotMapWindow, TheListHidesOnlyWhenFocusLeavesBoxAndList)
{
    PotMap *w = open();
    w->POTMAPC_ShowMenu(0);
    QComboBox *list = w->ComboBox1();
    list->hidePopup();
    // Focus leaving for the box's own popup keeps the list shown; any other focus loss hides it.
    QFocusEvent toList(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(list, &toList);
    EXPECT_FALSE(list->isHidden());
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(list, &away);
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(PotMapWindow, PanelPictureAndRepaints)
{
    useEmptyResources();
    // A plain red arrow makes the arrow's pixels easy to tell apart from the field and outline
    // colours.
    QImage red(21, 13, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(resourcesDir() + "comboArrow.bmp"));
    KD_Pictures::resetCachesForTests();

    PotMap *w = PotMap::instance();
    PotMapClass *panel = w->POTMAPC();
    const QImage &pic = panel->BUFF();
    // The panel's picture is 180 by 253 and starts filled with 0x292929.
    EXPECT_EQ(pic.size(), QSize(180, 253));
    EXPECT_EQ(pic.pixel(90, 200), 0xFF292929u);
    EXPECT_EQ(pic.pixel(20, 40), 0xFF292929u) << "fields are blank until drawn";

    struct Paints : QObject {
        QList<QRect> rects;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                rects << static_cast<QPaintEvent *>(e)->rect();
            return false;
        }
    } paints;
    QApplication::processEvents();
    panel->installEventFilter(&paints);

    // Drawing a long text and then a short one checks that the redraw clears the field fully. Only
    // field 2's rectangle (8, 116, 160, 15) is repainted.
    panel->DrawControl(2, QStringLiteral("19 FILTER CUTOFF AND MORE"), false);
    panel->DrawControl(2, QStringLiteral("OFF"), true);
    QApplication::processEvents();
    ASSERT_FALSE(paints.rects.isEmpty());
    EXPECT_EQ(paints.rects.last(), QRect(8, 116, 160, 15));
    EXPECT_EQ(pic.pixel(8, 120) & 0xFFFFFF, 0x606060u);      // outline
    EXPECT_EQ(pic.pixel(167, 120) & 0xFFFFFF, 0x606060u);
    EXPECT_EQ(pic.pixel(20, 130) & 0xFFFFFF, 0x606060u);
    for (int x = 40; x < 146; ++x)                              // nothing left of the long text
        for (int y = 117; y < 130; ++y)
            ASSERT_EQ(pic.pixel(x, y) & 0xFFFFFF, 0x00002Bu) << x << "," << y;
    // The 21 by 13 arrow sits at x 146..166 and y 117..129, flush with the field's right edge.
    EXPECT_EQ(pic.pixel(146, 117) & 0xFFFFFF, 0xFF0000u);    // the arrow's corners
    EXPECT_EQ(pic.pixel(166, 129) & 0xFFFFFF, 0xFF0000u);

    // Nothing breaks on an index without a field or without the arrow picture.
    panel->DrawControl(4, QStringLiteral("X"), true);
    panel->DrawControl(-1, QStringLiteral("X"), true);
    QFile::remove(resourcesDir() + "comboArrow.bmp");
    KD_Pictures::resetCachesForTests();
    paints.rects.clear();
    panel->DrawControl(0, QStringLiteral("7 VOLUME"), true);
    QApplication::processEvents();
    EXPECT_EQ(caption(w, 0), "7 VOLUME");
    ASSERT_FALSE(paints.rects.isEmpty());
    EXPECT_EQ(paints.rects.last(), QRect(8, 36, 160, 15));
    // Without the picture, the arrow's area keeps the panel's grey.
    EXPECT_EQ(pic.pixel(160, 40) & 0xFFFFFF, 0x292929u) << "no arrow drawn";
    panel->removeEventFilter(&paints);
}
} // namespace
