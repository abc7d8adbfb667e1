// The single-parameter adjustment window: its working set from the bank grid's selection,
// "Change", "Send To KD" through the transmit window, "OK", closing and its drawing.
#include "MorphFixture.h"

#include "core/CoreWindowKit.h"
#include "morph/SPA.h"
#include "params/WindowViews.h"
#include "support/ScriptedDialogs.h"
#include "transfer/M_TRN.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using MorphFixture::valueIn;

namespace {
// Stands in for the main window's bank grid: it returns a set selection and counts DisplayBank
// calls.
struct Grid final : MainWindowView {
    std::vector<int> selection;
    int redraws = 0;
    std::vector<int> selectedBankSlots() const override { return selection; }
    void DisplayBank() override { ++redraws; }
};

class SpaTest : public MorphTest {
protected:
    void SetUp() override
    {
        MorphTest::SetUp();
        MainWindowView::install(&grid);
        // Each slot gets its own Cutoff of 100·i, Glide on for odd slots and the name "Slot i". A
        // write-back to the wrong slot therefore changes bytes.
        for (int i = 0; i < 100; ++i)
            A_____A::VOST_PRG[i].Data = MorphFixture::image({{KD_Param::Cutoff, 100 * i}, {KD_Param::GlideOnOff, i % 2}},
                                                            QStringLiteral("Slot %1").arg(i).toLatin1().constData());
    }
    void TearDown() override
    {
        // Both windows are single instances; deleting them makes each test build new ones.
        delete SingleWindow<SPA>::existing();
        delete SingleWindow<M_TRN>::existing();
        MainWindowView::uninstall(&grid);
        MorphTest::TearDown();
    }
    SPA *showWith(std::vector<int> selection)
    {
        grid.selection = std::move(selection);
        SPA *w = SPA::instance();
        // ShowMe reads the grid's selection and builds the working set from it.
        w->ShowMe();
        return w;
    }
    // The slots whose preset dumps the transmit window sends once started.
    QList<int> transmitted()
    {
        // Starts the transmit window and drives its timer 200 times by hand. Each sent message is
        // then matched against the dump of every slot's current bank data, so only data that
        // reached the bank counts.
        midi.sent.clear();
        M_TRN *t = M_TRN::instance();
        t->StartCom_Action();
        for (int tick = 0; tick < 200; ++tick)
            t->Timer1_Action();
        QList<int> out;
        for (const QByteArray &m : midi.sent)
            for (int slot = 0; slot < 100; ++slot)
                if (m == KD_Module::PresetDumpMessage(slot, A_____A::VOST_PRG[slot].Data))
                    out << slot;
        return out;
    }
    ScriptedDialogs dialogs;
    Grid grid;
};
} // namespace

TEST_F(SpaTest, TheSelectionBecomesNumberedWorkingCopiesInSlotOrder)
{
    SPA *w = showWith({3, 10, 42});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Single Parameter Adjustment:");
    // PatchCount is the last index of the working set, one less than the number of chosen slots.
    ASSERT_EQ(w->PatchCount(), 2);
    QTreeWidget *k = w->Kids();
    ASSERT_EQ(k->topLevelItemCount(), 3);
    const char *numbers[] = {"04", "11", "43"};
    const int pno[] = {3, 10, 42};
    for (int i = 0; i < 3; ++i) {
        // Each number is the slot plus 1, written with at least two digits.
        EXPECT_EQ(k->topLevelItem(i)->text(0), numbers[i]);
        EXPECT_EQ(k->topLevelItem(i)->text(1), A_____A::VOST_PRG[pno[i]].name());
        EXPECT_EQ(w->PNO(i), pno[i]);
        // BpM holds a copy of each chosen slot's image.
        EXPECT_EQ(w->BpM(i).Data, A_____A::VOST_PRG[pno[i]].Data);
    }
    EXPECT_EQ(k->headerItem()->text(0), "No.");
    EXPECT_EQ(k->columnWidth(0), 45);
    EXPECT_EQ(k->columnWidth(1), 170);

    // Again while open: the new selection replaces the working set.
    std::vector<int> all(100);
    for (int i = 0; i < 100; ++i)
        all[std::size_t(i)] = i;
    // Showing again while open replaces the set. With 100 slots the last index is 99 and the label
    // grows to three digits.
    w = showWith(all);
    EXPECT_EQ(w->PatchCount(), 99);
    EXPECT_EQ(k->topLevelItem(99)->text(0), "100");
}

TEST_F(SpaTest, NothingSelectedSaysSoAndLeavesNoWindow)
{
    SPA *w = showWith({});
    // The message is the only dialog. Because no window was kept, instance() then builds a new
    // one.
    EXPECT_EQ(dialogs.shown, QStringList{"ok: No Presets selected!"});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(SPA::existing(), nullptr);
    EXPECT_NE(SPA::instance(), w);
}

TEST_F(SpaTest, SendToKdWritesBackAndSendsExactlyTheAdjustedSlots)
{
    const auto bank = A_____A::VOST_PRG;
    SPA *w = showWith({3, 10, 42});
    w->SendTKD_Action();   // unchanged copies still go back and out
    M_TRN *t = M_TRN::existing();
    ASSERT_TRUE(t);
    // The transmit range spans 3..42, yet only the three chosen slots are sent, not 4..41.
    EXPECT_EQ(t->TFrom(), 3);
    EXPECT_EQ(t->TTo(), 42);
    EXPECT_EQ(transmitted(), (QList<int>{3, 10, 42}));
    // Sending leaves the adjustment window open.
    EXPECT_TRUE(w->isVisible());
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(A_____A::VOST_PRG[i].Data, bank[std::size_t(i)].Data);
}

TEST_F(SpaTest, OkRedrawsTheBankGridAndCloseBuildsAFreshWindowNextTime)
{
    SPA *w = showWith({1});
    QPointer<SPA> first = w;
    // PushButton3 is "OK": it redraws the bank grid once, then closes and deletes the window.
    w->PushButton3()->click();
    EXPECT_EQ(grid.redraws, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(SPA::existing(), nullptr);

    SPA *second = showWith({2});
    EXPECT_NE(second, first.data());
    // The close box is accepted and also deletes the window, without a redraw.
    EXPECT_TRUE(second->close());
    EXPECT_EQ(grid.redraws, 1);   // the close box does not redraw
    EXPECT_EQ(SPA::existing(), nullptr);
}

TEST_F(SpaTest, TheListFollowsTheWindowHeightAndAHeaderPressSwallowsOneSelection)
{
    SPA *w = showWith({3, 4});
    EXPECT_EQ(w->size(), QSize(695, 222));
    // The list stays 23 pixels shorter than the window: 222 → 199 and 300 → 277.
    EXPECT_EQ(w->Kids()->height(), 199);
    w->resize(695, 300);
    EXPECT_EQ(w->Kids()->height(), 277);
    EXPECT_EQ(w->minimumSize(), QSize(64, 64));

    // A header press sets GONOT, and the next selection change consumes it.
    w->Kids_HeaderPressed(0);
    EXPECT_TRUE(A_____A::GONOT);
    w->Kids()->setCurrentItem(w->Kids()->topLevelItem(1));
    EXPECT_FALSE(A_____A::GONOT);
}

TEST_F(SpaTest, GroundAndListColoursHoldInBothAppearances)
{
    for (const bool dark : {false, true}) {
        KdWindowKit::setDarkAppearanceOverride(dark);
        SPA *w = showWith({3, 4});
        w->Kids()->setCurrentItem(w->Kids()->topLevelItem(0));
        const QImage img = w->grab().toImage();
        EXPECT_EQ(img.pixelColor(300, 210), QColor(0xE6, 0xE6, 0xE6));
        EXPECT_EQ(img.pixelColor(660, 20), QColor(0xE6, 0xE6, 0xE6));
        // Unselected row 1: black cells with 0AD2F5 numbers and EEC035 names somewhere in them.
        const QRect r0 = w->Kids()->visualItemRect(w->Kids()->topLevelItem(1));
        const QPoint off = w->Kids()->viewport()->mapTo(w, QPoint(0, 0));
        bool blue = false, amber = false;
        // Scans row 1 up to x 215 for any pixel in the number colour and any in the name colour,
        // since not every glyph pixel can be expected to match.
        for (int x = off.x() + r0.left(); x < off.x() + 215; ++x)
            for (int y = off.y() + r0.top(); y <= off.y() + r0.bottom(); ++y) {
                blue |= img.pixelColor(x, y) == QColor(0x0A, 0xD2, 0xF5);
                amber |= img.pixelColor(x, y) == QColor(0xEE, 0xC0, 0x35);
            }
        EXPECT_TRUE(blue) << dark;
        EXPECT_TRUE(amber) << dark;
        // At x 200, row 1 is expected to show the black cell ground.
        EXPECT_EQ(img.pixelColor(off.x() + 200, off.y() + r0.top() + 1), QColor(Qt::black)) << dark;
        EXPECT_EQ(w->AdjField()->palette().color(QPalette::WindowText), QColor(Qt::black));
        delete w;
    }
    KdWindowKit::setDarkAppearanceOverride(std::nullopt);
}

TEST_F(SpaTest, ChangeSetsTheValueInEveryWorkingCopyAndSendToKdStoresExactlyThose)
{
    const auto bank = A_____A::VOST_PRG;
    SPA *w = showWith({3, 10, 42});
    // AdjBox lists the 61 parameter rows numbered from 0, and row 0's range is shown at opening.
    EXPECT_EQ(w->AdjBox()->count(), 61);
    EXPECT_EQ(w->AdjBox()->itemText(16), "16 CutOff");
    EXPECT_EQ(w->AdjMinMax()->text(), "(0 - 4)");   // row 0 chosen at opening

    // A knob at resolution 256, then the resolution changed before the slider moves: the
    // stored value still lies in 0..65535 (the slider's resolution is kept).
    A_____A::BITRES = 256;
    // At BITRES 256, CutOff shows a range of 0..255 and the slider stops at 255.
    w->AdjBox()->setCurrentIndex(16);
    EXPECT_EQ(w->AdjMinMax()->text(), "(0 - 255)");
    EXPECT_EQ(w->AdjSlid()->maximum(), 255);
    A_____A::BITRES = 1;
    // Although BITRES is now 1, the slider value 10 is scaled by the 256 it was built with: 10·256
    // = 2560.
    w->AdjSlid()->setValue(10);
    EXPECT_EQ(w->AI(), KD_Param::Cutoff);
    EXPECT_EQ(w->AIV(), 2560);
    const auto before = panel();
    // PushButton2 is "Change": it writes into the working copies only and leaves the panel and the
    // bank alone.
    w->PushButton2()->click();
    EXPECT_EQ(panel(), before);
    for (int k = 0; k <= 2; ++k)
        EXPECT_EQ(valueIn(w->BpM(k).Data, KD_Param::Cutoff), 65535 - 2560) << k;
    EXPECT_EQ(valueIn(w->BpM(1).Data, KD_Param::GlideOnOff), 0);   // nothing else changes
    EXPECT_EQ(A_____A::VOST_PRG[10].Data, bank[10].Data);             // the bank waits for Send

    // Send copies the three adjusted images back to their slots and leaves every other slot byte
    // for byte as it was.
    w->SendTKD_Action();
    for (int i = 0; i < 100; ++i) {
        if (i == 3 || i == 10 || i == 42)
            EXPECT_EQ(valueIn(A_____A::VOST_PRG[i].Data, KD_Param::Cutoff), 62975) << i;
        else
            EXPECT_EQ(A_____A::VOST_PRG[i].Data, bank[std::size_t(i)].Data) << i;
    }
    EXPECT_EQ(transmitted(), (QList<int>{3, 10, 42}));
}

TEST_F(SpaTest, AnEmptyOrDamagedSlotIsLeftAsItIsAndNotWrittenBack)
{
    A_____A::VOST_PRG[7].Data.clear();
    // Slot 7 is empty and slot 8 holds 120 bytes that are not a valid image.
    A_____A::VOST_PRG[8].Data = QByteArray(120, '\x05');
    SPA *w = showWith({7, 8, 9});
    w->AdjBox()->setCurrentIndex(26);   // Glide On/Off
    w->AdjSlid()->setValue(1);
    // Value 1 on Glide On/Off shows as "ON".
    EXPECT_EQ(w->AdjField()->text(), "ON");
    // Adjust_Click changes only the copies it can unpack; the empty and damaged ones stay as they
    // were.
    w->Adjust_Click();
    EXPECT_TRUE(w->BpM(0).Data.isEmpty());
    EXPECT_EQ(w->BpM(1).Data, QByteArray(120, '\x05'));
    EXPECT_EQ(valueIn(w->BpM(2).Data, KD_Param::GlideOnOff), 1);
    // Write-back leaves slots 7 and 8 untouched and stores Glide 1 in slot 9.
    w->SendTKD_Action();
    EXPECT_TRUE(A_____A::VOST_PRG[7].Data.isEmpty());
    EXPECT_EQ(A_____A::VOST_PRG[8].Data, QByteArray(120, '\x05'));
    EXPECT_EQ(valueIn(A_____A::VOST_PRG[9].Data, KD_Param::GlideOnOff), 1);
}
