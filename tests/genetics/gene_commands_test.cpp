/*
 * Tests the genetics window's commands on the fixture's bank. It covers the menu bar layout and
 * shortcuts, clearing and pasting the top-offspring store, replacing the user bank with the kids,
 * refreshing the parent lists, the Change run with one adjusted parameter, the difference between
 * Close and the close box, key routing, and colours in both appearances. State is shared through
 * globals: VOST_PRG is the user bank, MW_Kid the kids, and TopKidsCount the store. Scripted
 * dialogs record each message and answer questions in order, the fake MIDI output records each
 * message sent, and fakes stand in for the main, transmit and editor windows.
 */
#include "GeneWindowFixture.h"

#include "genetics/ExclusionPanel.h"
#include "keyboard/KeyRoute.h"
#include "library/LibraryViews.h"
#include "library/Vost_Lib_Module.h"
#include "params/LabelModule.h"
#include "params/WindowViews.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace KdGenetics;

namespace {
// Counts bank redisplays and keeps every status text in order, so a test can tell whether
// replacing the bank redrew it and reported kept slots.
struct CountingMainWindow : InstalledFake<MainWindowView> {
    int banks = 0;
    QStringList statuses;
    void DisplayBank() override { ++banks; }
    void setStatus(const QString &t) override { statuses << t; }
};

// The brightest pixel of a rectangle (text drawn on a dark fill).
QColor brightest(const QImage &img, const QRect &r)
{
    // Starting from black, a rectangle with no lighter pixel returns black. On equal lightness the
    // first pixel found is kept.
    QColor best(Qt::black);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y).lightness() > best.lightness())
                best = img.pixelColor(x, y);
    return best;
}

bool near(const QColor &a, const QColor &b, int tol = 40)
{
    // Compares red, green and blue channel by channel, each within tol; alpha is ignored.
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol
           && std::abs(a.blue() - b.blue()) <= tol;
}

// Whether some pixel of the rectangle is near the colour (the core of a glyph stroke).
bool hasInk(const QImage &img, const QRect &r, const QColor &c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (near(img.pixelColor(x, y), c, 30))
                return true;
    return false;
}
} // namespace

class GeneCommands : public GeneWindowFixture {};

TEST_F(GeneCommands, MenuBarCaptionsShortcutsAndHandlers)
{
    struct Item {
        const char *name, *caption, *shortcut, *menu;
    };
    // Each entry gives the action's object name, its caption, its shortcut (empty for none) and
    // the object name of its menu.
    const Item items[] = {
        {"mnuST", "Save Top OffSpring As Library File", "Ctrl+S", "FileMenu"},
        {"mnuPasteLib", "Paste Top Offspring To Library", "Ctrl+Alt+V", "FileMenu"},
        {"mnuCT", "Clear Top Offspring", "", "FileMenu"},
        {"FileRefreshParentBanks", "Refresh Parent Banks", "", "FileMenu"},
        {"FileReplaceZephrinBankwithKids", "Replace Kestle Dorran Bank with The Kids Bank", "", "FileMenu"},
        {"FileClose", "Close", "Ctrl+W", "FileMenu"},
        {"FunctionsMix", "Mix", "Ctrl+I", "FunctionsMenu"},
        {"FunctionsMorph", "Morph", "Ctrl+H", "FunctionsMenu"},
        {"FunctionsMutate", "Mutate", "Ctrl+U", "FunctionsMenu"},
        {"FunctionsRandom", "Random", "Ctrl+R", "FunctionsMenu"},
    };
    QMenuBar *bar = w->menuBar();
    EXPECT_EQ(bar->objectName(), QStringLiteral("MenuGen"));
    QStringList titles;
    for (QAction *a : bar->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "Functions"}));
    QStringList fileOrder;
    for (QAction *a : w->menuItem(QStringLiteral("FileMenu"))->menu()->actions())
        fileOrder << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // "-" marks a separator, so both the order of the actions and where the separators fall are
    // checked.
    EXPECT_EQ(fileOrder, QStringList({"mnuST", "mnuPasteLib", "-", "mnuCT", "FileRefreshParentBanks",
                                      "FileReplaceZephrinBankwithKids", "-", "FileClose"}));
    for (const Item &it : items) {
        SCOPED_TRACE(it.name);
        QAction *a = w->menuItem(QString::fromLatin1(it.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(it.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(it.shortcut)));
        EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);
        EXPECT_TRUE(a->isEnabled());
        // Each action's parent is its menu's QMenu, which ties it to the right menu.
        EXPECT_EQ(w->menuItem(QString::fromLatin1(it.menu))->menu(), a->parent());
    }

    // Each command by its action: a run, the store's commands, the refresh, close.
    breedOnce();
    w->AddToTopOf(A_____A::MW_Kid[2]);
    // Clearing empties both the count and the list. The next addition is numbered "01", so
    // numbering starts again.
    w->menuItem(QStringLiteral("mnuCT"))->trigger();
    EXPECT_EQ(A_____A::TopKidsCount, 0);
    EXPECT_EQ(w->TopList()->topLevelItemCount(), 0);
    w->AddToTopOf(A_____A::MW_Kid[3]);
    EXPECT_EQ(w->TopList()->topLevelItem(0)->text(0), QStringLiteral("01"));
    dialogs.shown.clear();
    w->menuItem(QStringLiteral("mnuPasteLib"))->trigger();
    // With no genetics view installed the store's row count is taken as 0, so nothing reaches the
    // library and one message is shown.
    EXPECT_EQ(Vost_Lib_Module::LIB_SIZE(int(A_____A::Cur_Cat)), 0) << "no genetics view installed: nothing to paste";
    EXPECT_EQ(dialogs.shown, QStringList({"ok: Nothing to paste!"}));
    w->menuItem(QStringLiteral("FileClose"))->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(GeneCommands, PasteAddsTheStoreToTheCurrentCategory)
{
    // Reports the live window's store rows, so the paste sees the two presets added below.
    struct Rows : InstalledFake<GeneticsView> {
        int topOffspringRows() const override
        {
            Gene *g = Gene::existing();
            return g ? g->TopList()->topLevelItemCount() : 0;
        }
    } rows;
    A_____A::Cur_Cat = 4;
    for (int s : {3, 9})
        w->AddToTopOf(A_____A::VOST_PRG[s]);
    w->mnuPasteLib_Click();
    // Both presets are appended in order to category 4 and take that category. The store keeps its
    // two entries after pasting.
    ASSERT_EQ(Vost_Lib_Module::LIB_SIZE(4), 2);
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(4, 1).name(), A_____A::VOST_PRG[9].name());
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(4, 1).GetCat(), 4);
    EXPECT_EQ(A_____A::TopKidsCount, 2);
}

TEST_F(GeneCommands, ReplaceAsksAfterARunAndFollowsTheAnswer)
{
    CountingMainWindow main;
    FakeTransmitWindow transmit;
    const auto bankBefore = A_____A::VOST_PRG;
    // Before any run there are no kids, and the command returns without a question.
    w->replaceBankWithKids();                    // nothing bred: nothing asked
    EXPECT_TRUE(dialogs.shown.isEmpty());

    breedOnce(3, 8, Morph);
    w->Kids()->header()->sectionClicked(1);      // sorted: the numbers still decide the slots
    A_____A::GONOT = false;
    // The scripted answers are used one per call: 0 leaves the bank untouched, 2 (No) copies the
    // kids without transmitting, and 1 (OK) copies and then opens the transmit window.
    dialogs.questions = {0, 2, 1};
    w->replaceBankWithKids();
    EXPECT_EQ(dialogs.shown, QStringList({"question: Send Modified Preset Bank A to Kestle Dorran?"}));
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(A_____A::VOST_PRG[s], bankBefore[s]);

    main.banks = 0;
    w->replaceBankWithKids();                    // No
    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(A_____A::VOST_PRG[s].Data, A_____A::MW_Kid[s].Data) << s;
    EXPECT_EQ(main.banks, 1);
    // Both parent lists are redrawn from the new bank.
    EXPECT_EQ(w->PrList(0)->topLevelItem(50)->text(1), A_____A::MW_Kid[50].name());
    EXPECT_EQ(w->PrList(1)->topLevelItem(50)->text(1), A_____A::MW_Kid[50].name());
    EXPECT_EQ(transmit.shown, 0);
    EXPECT_TRUE(main.statuses.isEmpty());

    // OK: the same, then the bank transmit window. A kid without a preset keeps its slot.
    A_____A::MW_Kid[20] = Vost_Prog{};
    // Slot 20 is given a distinct preset, so the test can show that an empty kid leaves it in
    // place. The kept slot is counted in the status.
    A_____A::VOST_PRG[20] = A_____A::VOST_PRG[3];
    w->replaceBankWithKids();
    EXPECT_EQ(transmit.shown, 1);
    EXPECT_EQ(A_____A::VOST_PRG[20], A_____A::VOST_PRG[3]);
    EXPECT_EQ(main.statuses, QStringList({"1 slot(s) kept: their kids hold no preset."}));
    // The two banks are independent afterwards.
    A_____A::VOST_PRG[30].SetName(QStringLiteral("CHANGED"));
    EXPECT_NE(A_____A::MW_Kid[30].name(), A_____A::VOST_PRG[30].name());
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(GeneCommands, RefreshShowsTheUserBankAndKeepsTheParents)
{
    CountingMainWindow main;
    pick(w->PrList(0), 12);
    A_____A::VOST_PRG[12].SetName(QStringLiteral("RENAMED"));
    w->menuItem(QStringLiteral("FileRefreshParentBanks"))->trigger();
    // The refreshed name is padded to 13 characters. The list's selection is cleared, but PRrow
    // keeps the chosen parent row 12.
    EXPECT_EQ(w->PrList(0)->topLevelItem(12)->text(1), QStringLiteral("RENAMED      "));
    EXPECT_TRUE(w->PrList(0)->selectedItems().isEmpty());
    EXPECT_EQ(w->PRrow(0), 12);
    EXPECT_EQ(main.banks, 1);
}

TEST_F(GeneCommands, ChangeFillsTheKidsFromTheUserBankWithOneParameterSet)
{
    w->AutoA()->setChecked(false);
    pick(w->PrList(0), 3);
    pick(w->PrList(1), 8);
    // Index 1 of the combo is LfoRate, which at the current resolution spans 0..65535 and is
    // inverted: slider 1000 stores and labels 65535 - 1000.
    w->AdjBox()->setCurrentIndex(1);
    EXPECT_EQ(w->AdjMinMax()->text(), QStringLiteral("(0 - 65535)"));
    EXPECT_EQ(w->AdjSlid()->maximum(), 65535);
    w->AdjSlid()->setValue(1000);
    EXPECT_EQ(w->AdjField()->text(), LabelModule::Get_Label(KD_Param::LfoRate, 65535 - 1000));
    const auto bank = A_____A::VOST_PRG;
    w->PushButton2()->click();
    // The run fills all 100 kid rows from the user bank, not from the parents. The empty slot
    // stays empty, only row 1 changes, and names are kept.
    ASSERT_EQ(w->Kids()->topLevelItemCount(), 100);
    for (int s = 0; s < 100; ++s) {
        if (s == EmptySlot) {
            EXPECT_TRUE(A_____A::MW_Kid[s].Data.isEmpty());
            continue;
        }
        auto expected = rowsOf(bank[s]);
        expected.first[1] = 65535 - 1000;
        EXPECT_EQ(rowsOf(A_____A::MW_Kid[s]), expected) << s;
        EXPECT_EQ(w->Kids()->topLevelItem(s)->text(1), bank[s].name());
    }
    for (int s = 0; s < 100; ++s)
        EXPECT_EQ(A_____A::VOST_PRG[s], bank[s]);
    EXPECT_TRUE(midi.sent.isEmpty());

    // A resolution changed after the choice: the slider keeps its range and its steps.
    A_____A::BITRES = 256;
    // Index 16 is CutOff, chosen while BITRES is 256, so the range is 0..255. After BITRES drops
    // to 1, slider 255 still stores 65535 - 255 * 256 = 255.
    w->AdjBox()->setCurrentIndex(16);            // CutOff, chosen at resolution 256
    EXPECT_EQ(w->AdjMinMax()->text(), QStringLiteral("(0 - 255)"));
    A_____A::BITRES = 1;
    w->AdjSlid()->setValue(255);
    EXPECT_EQ(w->adjustment().storedValue(), 65535 - 255 * 256);
}

TEST_F(GeneCommands, CloseHidesAndKeepsTheCloseBoxDiscards)
{
    breedOnce();
    w->AddToTopOf(A_____A::MW_Kid[1]);
    w->EXCL(4)->setChecked(true);
    // FileClose only hides the window. showWindow returns the same object, with its kids, store
    // and exclusion box intact.
    w->choose(QStringLiteral("FileClose"));
    EXPECT_FALSE(w->isVisible());
    Gene *again = Gene::showWindow();
    EXPECT_EQ(again, w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Kids()->topLevelItemCount(), 100);
    EXPECT_EQ(w->TopList()->topLevelItemCount(), 1);
    EXPECT_EQ(A_____A::TopKidsCount, 1);
    EXPECT_TRUE(w->EXCL(4)->isChecked());

    // The close box discards the window: the store count drops to 0 and existing() is null at
    // once.
    w->close();
    EXPECT_EQ(A_____A::TopKidsCount, 0);
    EXPECT_EQ(Gene::existing(), nullptr);
    // Runs pending deferred deletions so the old window is gone before instance() builds a new,
    // empty one. The kids bank is cleared as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Gene::instance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->TopList()->topLevelItemCount(), 0);
    EXPECT_EQ(w->Kids()->topLevelItemCount(), 0);
    EXPECT_FALSE(w->EXCL(4)->isChecked());
    EXPECT_TRUE(A_____A::MW_Kid[0].Data.isEmpty());
    EXPECT_EQ(A_____A::Win_GENE, 1);
    dialogs.shown.clear();
    // With an empty store, saving only shows a message.
    w->mnuST_Click();
    EXPECT_EQ(dialogs.shown, QStringList({"ok: Nothing to save!"}));
}

TEST_F(GeneCommands, ComputerKeysPlayFromEveryListAndReturnPressesEdit)
{
    // The key route is installed so that computer keys reach the window's key handler from inside
    // the lists.
    KeyRoute::install();
    breedOnce();
    QTreeWidgetItem *current = w->Kids()->currentItem();
    const qsizetype before = midi.sent.size();
    w->Kids()->setFocus();
    QTest::keyClick(w->Kids(), Qt::Key_Z);
    ASSERT_EQ(midi.sent.size(), before + 1);
    // Z sends exactly one message, a note-on on channel 1 (0x90). The current item stays put, so
    // the list's own type-ahead search never saw the key.
    EXPECT_EQ(quint8(midi.sent.last()[0]), 0x90);
    EXPECT_TRUE(w->Stat2()->text().startsWith(QStringLiteral("Play Chn: ")));
    EXPECT_EQ(w->Kids()->currentItem(), current) << "the list's own search did not see the key";

    const QString status = w->Stat2()->text();
    // q is not handled: Event_KeyDown returns false and the status is left as it was.
    EXPECT_FALSE(w->Event_KeyDown(QStringLiteral("q")));
    EXPECT_EQ(w->Stat2()->text(), status);

    // Return in the grid and PushButton1 both open the editor over this window.
    QTest::keyClick(w->PPGrid(), Qt::Key_Return);
    EXPECT_EQ(editor.shown, 1);
    EXPECT_EQ(editor.over, w);
    w->PushButton1()->click();
    EXPECT_EQ(editor.shown, 2);
    // None of these controls takes focus, so keys typed after clicking them still reach a list.
    for (QWidget *c : std::initializer_list<QWidget *>{w->GenQ(0), w->AutoA(), w->PushButton1(), w->GeneRT(), w->AdjBox(),
                                                      w->AdjSlid(), w->PushButton2(), w->EXCL(16)})
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
}

TEST_F(GeneCommands, ColoursInBothAppearances)
{
    breedOnce();
    pick(w->Kids(), 2);
    // Row 2 is picked and row 5 added to the selection, so selected rows and unselected row 7 can
    // be compared.
    w->Kids()->topLevelItem(5)->setSelected(true);
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        KdWindowKit::setDarkAppearanceOverride(dark);
        const QImage page = w->content()->grab().toImage();
        // The backdrop: ADADAD in the light appearance only; the captions in their colour.
        EXPECT_EQ(page.pixelColor(540, 400) == QColor(0xAD, 0xAD, 0xAD), !dark);
        const QRect caption(570, 66, 60, 12);    // "Name"
        const QColor ink = dark ? QColor(0xE8, 0xE8, 0xE8) : QColor(Qt::black);
        bool found = false;
        for (int y = caption.top(); y <= caption.bottom() && !found; ++y)
            for (int x = caption.left(); x <= caption.right() && !found; ++x)
                found = near(page.pixelColor(x, y), ink, 10);
        EXPECT_TRUE(found);

        GeneList *kids = w->Kids();
        const QImage img = kids->viewport()->grab().toImage();
        auto cell = [&](int row, int column) {
            return kids->visualRect(kids->model()->index(row, column)).adjusted(1, 1, -1, -1);
        };
        // In the light appearance, unselected row 7 has a black fill, light-blue text in the
        // number column and white text in the name column. A parent list's row-1 number is drawn
        // gold.
        if (!dark) {
            EXPECT_EQ(img.pixelColor(cell(7, 1).right() - 2, cell(7, 1).center().y()), QColor(Qt::black));
            EXPECT_TRUE(near(brightest(img, cell(7, 0)), QColor(0x8B, 0xBE, 0xF1))) << brightest(img, cell(7, 0)).name().toStdString();
            EXPECT_TRUE(near(brightest(img, cell(7, 1)), QColor(Qt::white)));
            EXPECT_TRUE(near(brightest(w->PrList(0)->viewport()->grab().toImage(),
                                       w->PrList(0)->visualRect(w->PrList(0)->model()->index(1, 0))),
                             QColor(0xD3, 0xA4, 0x12)));
        } else {
            // In the dark appearance, the amber ink shows in the number column only.
            EXPECT_TRUE(hasInk(img, cell(7, 0), QColor(0xB5, 0x8B, 0x0F)));
            EXPECT_FALSE(hasInk(img, cell(7, 1), QColor(0xB5, 0x8B, 0x0F)));
        }
        // selectedIndex reports 2 in both appearances, with row 5 also selected.
        EXPECT_EQ(kids->selectedIndex(), 2);
    }
}
