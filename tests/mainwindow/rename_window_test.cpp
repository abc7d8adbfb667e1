// The rename window: opening per rename type, the name filter, the category pop-up, what
// OK hands on, and its paint.
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/Pictures.h"
#include "mainwindow/RenWin.h"
#include "mainwindow/RenamePanel.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
// Records one call that reached the RenamePanel seam; the defaulted == lets a whole list of calls
// be compared at once.
struct Call {
    QString name;
    std::int64_t mode, number, category;
    bool operator==(const Call &) const = default;
};

// A RenWin that is hidden or already deleted does not count as open; returns null when no visible
// one exists.
RenWin *openRenWin()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<RenWin *>(w); r && r->isVisible())
            return r;
    return nullptr;
}

// Types text into a widget; characters beyond ASCII arrive as key events carrying text.
void typeText(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        // ASCII characters go through QTest::keyClicks; any other character is sent as a single
        // KeyPress with Key_unknown whose text is that character.
        if (ch.unicode() < 128) {
            QTest::keyClicks(w, QString(ch));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
    }
}

// A whole preset image of category cat (all other bytes 0).
Vost_Prog presetOfCategory(std::int64_t cat)
{
    Vost_Prog p;
    // 169 bytes gives a whole image; zero bytes leave every field but the category at 0.
    p.Data = QByteArray(169, '\0');
    p.SetCat(cat);
    return p;
}
} // namespace

class RenWinTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        // Picture caches are cleared here and again in TearDown, so a display picture saved by one
        // test is never seen by another.
        KD_Pictures::resetCachesForTests();
        // Labels "Cat0" to "Cat31" let each expected label be read straight back as a category
        // index.
        for (int k = 0; k < 32; ++k)
            A_____A::CatLabel[k] = QStringLiteral("Cat%1").arg(k);
        // The seam stands in for RenamePanel, so OK only appends to calls and nothing is stored or
        // sent.
        RenamePanelSeam::install([this](const QString &n, std::int64_t m, std::int64_t num, std::int64_t c) {
            calls << Call{n, m, num, c};
        });
    }
    void TearDown() override
    {
        RenamePanelSeam::install({});
        // The seam is cleared before the cancel, so closing a window left open by a test adds no
        // call.
        if (RenWin *w = openRenWin())
            w->PushCancel_Action();
        // Closed windows are destroyed only when deferred deletes are processed, so this flush
        // removes them before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KD_Pictures::resetCachesForTests();
        KdTestEnv::TearDown();
    }
    QList<Call> calls;
    ScriptedDialogs dialogs;
};

TEST_F(RenWinTest, ShowMeFillsTheWindowPerType)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // par38 feeds KDEDIT, slotCat is the category of bank slot 7 used by MBANKB, and curCat the
    // current category used by MBANKL; each case sets all three so every type reads its own
    // source.
    const struct Case {
        const char *type;
        const char *name;
        std::int64_t number;
        float par38;
        std::int64_t slotCat, curCat;
        const char *field;
        std::int64_t renCat;
        const char *label;
        bool enabled;
    } cases[] = {
        {"KDEDIT", "  Bass Lead  ", 5, 5.9f, 0, 0, "Bass Lead    ", 5, "Cat5", true},
        // A whole byte in parameter 38, or nonsense, counts as category 0.
        {"KDEDIT", "Pad", 200, 300.0f, 0, 0, "Pad          ", 0, "Cat0", true},
        {"KDEDIT", "Pad", -3, nan, 0, 0, "Pad          ", 0, "Cat0", true},
        {"KDEDIT", "Far Too Long A Name", 1, 1e30f, 0, 0, "Far Too Long ", 0, "Cat1", true},
        {"MBANKB", " Sync Lead", 7, 0, 9, 0, "Sync Lead    ", 9, "Cat9", true},
        {"MBANKL", "Choir", 12, 0, 0, 4, "Choir        ", 0, "Cat4", false},
        {"OTHER", "Choir", 12, 0, 0, 4, "", 0, "Category", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + c.name);
        A_____A::MParV[38] = c.par38;
        A_____A::VOST_PRG[7] = presetOfCategory(c.slotCat);
        A_____A::Cur_Cat = c.curCat;
        RenWin::ShowMe(c.type, c.name, c.number);
        RenWin *w = openRenWin();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->CurPName()->text(), c.field);
        EXPECT_EQ(w->Ren_Cat, c.renCat);
        EXPECT_EQ(w->CatText()->text(), c.label);
        EXPECT_EQ(w->CatText()->isEnabled(), c.enabled);
        EXPECT_EQ(w->RenType, c.type);
        EXPECT_EQ(w->RenNum, c.number);
        EXPECT_EQ(w->size(), QSize(462, 70));
        EXPECT_EQ(w->PushOK()->pos(), QPoint(382, 42));
        EXPECT_EQ(w->PushCancel()->pos(), QPoint(382, 14));
        EXPECT_FALSE(w->isModal());
        w->PushCancel_Action();
        // The window is destroyed before the next case, so each case opens a fresh one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A slot outside the bank opens nothing.
    for (std::int64_t bad : {-1, 100}) {
        // The bank holds slots 0 to 99, so -1 and 100 both fall outside it.
        RenWin::ShowMe("MBANKB", "X", bad);
        EXPECT_EQ(openRenWin(), nullptr);
    }
    // No case presses OK, so the seam is never called.
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(RenWinTest, NameFilterKeepsThirteenAlphabetCharacters)
{
    // (field text, caret, typed text or backspace) -> (text, caret)
    const struct Case {
        const char *start;
        int caret;
        const char *typed;  // nullptr: Backspace
        const char *text;
        int newCaret;
    } cases[] = {
        {"Bass", 4, ".", "Bass         ", 5},
        {"Bass", 2, "_", "Ba ss        ", 3},
        {"ABCDEFGHIJKLM", 3, "x", "ABCxDEFGHIJKL", 4},       // full: the last one drops
        {"ABCDEFGHIJKLM", 13, nullptr, "ABCDEFGHIJKL ", 12},  // deleting pads at the end
        {"ABCDEFGHIJKLM", 1, "\u00e9", "A  BCDEFGHIJK", 2},  // two bytes: two spaces
        {"", 0, "a!#$%&()*?@-Z", "a!#$%&()*?@-Z", 13},        // these all pass
        {"", 0, "Zz09", "Zz09         ", 4},
    };
    // Opening with an empty name still pads the field to 13 spaces.
    RenWin::ShowMe("MBANKB", "", 0);
    RenWin *w = openRenWin();
    ASSERT_NE(w, nullptr);
    QLineEdit *field = w->CurPName();
    // The field holds 13 characters from the start and has the focus, all selected, so
    // typing replaces the name.
    EXPECT_EQ(field->text(), QString(13, ' '));
    EXPECT_EQ(w->focusWidget(), field);
    EXPECT_EQ(field->selectedText(), field->text());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start + std::string(" + ") + (c.typed ? c.typed : "<backspace>"));
        // Each case sets its own text and caret, so it does not depend on the case before.
        field->setText(c.start);
        field->setCursorPosition(c.caret);
        if (c.typed)
            typeText(field, QString::fromUtf8(c.typed));
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        // For example "Bass" with the caret at 2 and "_" typed: the underscore becomes a space at
        // index 2, the name is padded to 13 and the caret moves to 3.
        EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(field->cursorPosition(), c.newCaret);
    }
    // While the program fills windows, the field takes anything.
    A_____A::GONOT = true;
    // GONOT turns the filter off, so the field grows past 13 and keeps ".", "_" and "é".
    field->setText("Bass");
    field->setCursorPosition(4);
    typeText(field, QString::fromUtf8("._\u00e9 and more than thirteen"));
    EXPECT_EQ(field->text(), QString::fromUtf8("Bass._\u00e9 and more than thirteen"));
    // OK still hands on 13 bytes, every byte outside the alphabet's range a space.
    w->PushOK_Action();
    ASSERT_EQ(calls.size(), 1);
    // Traced: "Bass._" is 6 bytes, "é" is two bytes and gives 2 spaces, and " and " is 5 more,
    // which makes 13; "." and "_" survive because they fall inside the alphabet's range.
    EXPECT_EQ(calls[0].name, "Bass._   and ");
}

TEST_F(RenWinTest, CategoryPopUpOffersTwentyFourAndTakesTheChoice)
{
    // The ampersand and markup check that the label shows the text literally.
    A_____A::CatLabel[2] = "Bass & <b>Lead</b>";
    A_____A::VOST_PRG[3] = presetOfCategory(6);
    RenWin::ShowMe("MBANKB", "Name", 3);
    RenWin *w = openRenWin();
    ASSERT_NE(w, nullptr);

    // The first menu is dismissed (-1) and the second picks index 2.
    dialogs.menuChoices = {-1, 2};
    QTest::mouseClick(w->CatText(), Qt::LeftButton);  // dismissed: nothing changes
    EXPECT_EQ(w->Ren_Cat, 6);
    EXPECT_EQ(w->CatText()->text(), "Cat6");
    ASSERT_EQ(dialogs.shown.size(), 1);
    // mid(6) drops a fixed 6-character prefix of the recorded menu text; the items are separated
    // by '|' and each reads "n - label" with n starting at 1.
    const QStringList items = dialogs.shown[0].mid(6).split('|');
    // Only 24 of the 32 labels are offered.
    ASSERT_EQ(items.size(), 24);
    EXPECT_EQ(items[0], "1 - Cat0");
    EXPECT_EQ(items[2], "3 - Bass & <b>Lead</b>");
    EXPECT_EQ(items[23], "24 - Cat23");

    QTest::mouseClick(w->CatText(), Qt::LeftButton);
    EXPECT_EQ(w->Ren_Cat, 2);
    EXPECT_EQ(w->CatText()->text(), "Bass & <b>Lead</b>");
    EXPECT_EQ(w->CatText()->textFormat(), Qt::PlainText);

    QTest::mouseClick(w->PushOK(), Qt::LeftButton);
    // OK for MBANKB hands on mode 0, the slot number 3, the chosen category 2 and the name padded
    // to 13.
    EXPECT_EQ(calls, (QList<Call>{{"Name         ", 0, 3, 2}}));
    EXPECT_EQ(openRenWin(), nullptr);

    // A library item's category cannot be opened.
    RenWin::ShowMe("MBANKL", "Item", 8);
    w = openRenWin();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->CatText(), Qt::LeftButton);
    // The count stays at the 2 menus from the bank window; clicking the disabled label opens none.
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(RenWinTest, OkMapsTypeToModeAndOtherWaysOutStoreNothing)
{
    // Parameter 38 supplies the KDEDIT category and slot 40's image supplies the MBANKB category;
    // MBANKL hands on 0, and an unknown type makes no call but still closes.
    A_____A::MParV[38] = 11;
    A_____A::VOST_PRG[40] = presetOfCategory(17);
    const struct {
        const char *type;
        std::int64_t number;
        QList<Call> expected;
    } cases[] = {
        {"KDEDIT", 11, {{"Solo         ", 3, 11, 11}}},
        {"MBANKB", 40, {{"Solo         ", 0, 40, 17}}},
        {"MBANKL", 6, {{"Solo         ", 1, 6, 0}}},
        {"ELSE", 6, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        calls.clear();
        RenWin::ShowMe(c.type, "Solo", c.number);
        RenWin *w = openRenWin();
        ASSERT_NE(w, nullptr);
        // Return presses OK, wherever the focus is.
        w->PushCancel()->setFocus();
        // Return pressed on the focused Cancel button still acts as OK.
        QTest::keyClick(w->PushCancel(), Qt::Key_Return);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(openRenWin(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    calls.clear();
    RenWin::ShowMe("KDEDIT", "Solo", 1);
    RenWin *w = openRenWin();
    // Escape leaves the window open.
    QTest::keyClick(w, Qt::Key_Escape);  // ignored
    EXPECT_EQ(openRenWin(), w);
    w->close();                          // a window-manager close is a Cancel
    EXPECT_EQ(openRenWin(), nullptr);
    RenWin::ShowMe("KDEDIT", "Solo", 1);
    // Cancel closes the window just as the window-manager close does, and neither hands anything
    // on.
    QTest::mouseClick(openRenWin()->PushCancel(), Qt::LeftButton);
    EXPECT_EQ(openRenWin(), nullptr);
    EXPECT_TRUE(calls.isEmpty());

    // A window opened after a close starts from the layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the flush, instance() builds a new window showing the layout's defaults, not the last
    // name and category shown.
    RenWin *fresh = RenWin::instance();
    EXPECT_EQ(fresh->CurPName()->text(), "");
    EXPECT_EQ(fresh->CatText()->text(), "Category");
    EXPECT_EQ(fresh->Ren_Cat, 0);
    // The window was never shown, so it is deleted here; TearDown only cancels a window that is
    // visible.
    delete fresh;
}

TEST_F(RenWinTest, PaintsTheDisplayOnTheLeftOnly)
{
    useEmptyResources();
    auto pixelsAt = [](RenWin *w) {
        const QImage img = w->grab().toImage();
        // The samples are the left edge, a point inside the display area, and a point near the
        // right edge where something other than the grey fill is painted.
        return std::array<QRgb, 3>{img.pixel(1, 60), img.pixel(100, 60), img.pixel(458, 35)};
    };
    RenWin::ShowMe("KDEDIT", "Pad", 0);
    RenWin *w = openRenWin();
    ASSERT_NE(w, nullptr);
    // No display picture: the grey fill alone.
    auto px = pixelsAt(w);
    EXPECT_EQ(px[0], qRgb(0x7E, 0x7E, 0x7E));
    EXPECT_EQ(px[1], qRgb(0x7E, 0x7E, 0x7E));
    EXPECT_NE(px[2], qRgb(0x7E, 0x7E, 0x7E));

    // A face whose left 184 x 35 is green and the rest red: only green shows, scaled.
    QImage face(200, 40, QImage::Format_RGB32);
    face.fill(Qt::red);
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 184; ++x)
            face.setPixel(x, y, qRgb(0, 200, 0));
    // The first paint found no picture; the test expects the repaint after saving to load it, so a
    // missing picture must not be kept in the cache.
    ASSERT_TRUE(face.save(resourcesDir() + "LCDPic.bmp"));
    w->update();
    px = pixelsAt(w);
    EXPECT_EQ(px[0], qRgb(0x7E, 0x7E, 0x7E));
    EXPECT_EQ(px[1], qRgb(0, 200, 0));
    EXPECT_EQ(w->grab().toImage().pixel(365, 63), qRgb(0, 200, 0));
    // Green ends between x 365 and 367, which is where the scaled 184-pixel-wide part of the
    // picture stops.
    EXPECT_EQ(w->grab().toImage().pixel(367, 63), qRgb(0x7E, 0x7E, 0x7E));
    EXPECT_NE(px[2], qRgb(0x7E, 0x7E, 0x7E));
}
