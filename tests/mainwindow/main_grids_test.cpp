// The main window's grid control on its own: click routing and signal order, the name
// editor (double-click, next click, keystrokes, never rewritten while open), painting of
// whole cells and filler rows, keys left to the window, context presses and drops.

#include "collections/DragPicture.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Pictures.h"
#include "mainwindow/MainGrids.h"
#include "support/KdTestEnv.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
class GridTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        // The host becomes the grid's Qt parent, so resetting host in TearDown also deletes the
        // grid; the grid pointer is never deleted on its own.
        grid = new ProgListClass(host.get());
        grid->setGeometry(10, 20, 334, 200);
        grid->setRowCount(5);
        // Row 2 gets an empty name so the click tests can check that a nameless row swallows
        // clicks.
        const char *names[] = {"ALPHA", "BRAVO", "", "DELTA", "ECHO"};
        for (int r = 0; r < 5; ++r) {
            grid->setCell(r, 0, QString::number(r));
            grid->setCell(r, 1, QString::fromLatin1(names[r]));
            grid->setCell(r, 2, QStringLiteral("Bass"));
        }
        host->show();
        // Waiting for exposure means visualRect, grab and QTest clicks act on laid-out, painted
        // cells. The ASSERT stops SetUp if the window never shows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    void TearDown() override
    {
        // Destroys the host, and with it the grid, before KdTestEnv::TearDown runs. This is the
        // reverse of SetUp's order.
        host.reset();
        KdTestEnv::TearDown();
    }
    // Returns the cell centre in viewport coordinates, which are the coordinates the QTest mouse
    // calls on viewport() expect.
    QPoint cell(int row, int column) const { return grid->visualRect(grid->model()->index(row, column)).center(); }
    void click(int row, int column, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(grid->viewport(), b, Qt::NoModifier, cell(row, column));
    }
    // Opens the name editor of row as a musician does: click, double-click, next click.
    QLineEdit *openEditor(int row)
    {
        click(row, 0);
        // The double-click lands on column 0 of the row that the previous click made current. The
        // later click on column 1 is the one that opens the editor.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell(row, 1));
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in void
        // functions. Callers check the returned pointer themselves.
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid->nameEditor() != nullptr; }, 3000))
            << "the name editor did not open on row " << row;
        return grid->nameEditor();
    }
    // Grabs the whole viewport on every call. The default offset of (1,1) samples just inside the
    // cell's top-left corner, where the fill shows rather than the centred text.
    QColor pixel(int row, int column, QPoint offset = {1, 1})
    {
        const QImage img = grid->viewport()->grab().toImage();
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        return img.pixelColor(r.topLeft() + offset);
    }
    std::unique_ptr<QWidget> host;
    ProgListClass *grid = nullptr;
};

TEST_F(GridTest, ClicksRaiseTheColumnsEventsBeforeTheSelectionMoves)
{
    click(0, 0);
    // The sentinel -2 is neither -1 nor any row, so if the value is unchanged the slot never ran.
    int indexAtSignal = -2;
    // The lambda reads ListIndex at the moment the signal is emitted. That captures the selection
    // as it was before the base class handled the click.
    QObject::connect(grid, &KdGrid::Row_Changed, grid, [&](int) { indexAtSignal = grid->ListIndex(); });
    QSignalSpy rowChanged(grid, &KdGrid::Row_Changed), send(grid, &KdGrid::Send_Edit),
        category(grid, &KdGrid::ChangeCategory);

    click(3, 1);
    ASSERT_EQ(rowChanged.size(), 1);
    EXPECT_EQ(rowChanged[0][0].toInt(), 3);
    EXPECT_EQ(indexAtSignal, 0) << "Row_Changed goes out before the base class moves the selection";
    EXPECT_EQ(grid->ListIndex(), 3);
    // Clicking the name of the row that is already current raises Row_Changed a second time.
    click(3, 1);
    EXPECT_EQ(rowChanged.size(), 2) << "the current row's name raises it again";

    // Columns 2 and 3 make the row current before their event; column 0 raises nothing.
    int currentAtSend = -2;
    QObject::connect(grid, &KdGrid::Send_Edit, grid, [&](int) { currentAtSend = grid->ListIndex(); });
    click(4, 3);
    ASSERT_EQ(send.size(), 1);
    EXPECT_EQ(send[0][0].toInt(), 4);
    EXPECT_EQ(currentAtSend, 4);
    click(1, 2);
    ASSERT_EQ(category.size(), 1);
    EXPECT_EQ(category[0][0].toInt(), 1);
    click(0, 0);
    // The count of 4 is two Row_Changed, one Send_Edit and one ChangeCategory. The column 0 click
    // added nothing, yet it still moved the selection to row 0.
    EXPECT_EQ(rowChanged.size() + send.size() + category.size(), 4);
    EXPECT_EQ(grid->ListIndex(), 0);

    // A row without a name swallows the click: nothing selected, nothing raised.
    click(2, 1);
    // Column 3 is also swallowed on the nameless row, so Send_Edit stays at one.
    click(2, 3);
    EXPECT_EQ(grid->ListIndex(), 0);
    EXPECT_EQ(rowChanged.size() + send.size(), 3);

    // While busy the base class alone handles the click.
    A_____A::GONOT = true;
    // The busy path emits nothing: Row_Changed stays at 2, but the base class still moves the
    // current row to 4.
    click(4, 1);
    EXPECT_EQ(rowChanged.size(), 2);
    EXPECT_EQ(grid->ListIndex(), 4);
}

TEST_F(GridTest, ContextPressOffersTheMenuAtTheParentsPosition)
{
    QSignalSpy pop(grid, &KdGrid::Popmenu);
    // A right press before any left click finds no current row, so Popmenu is not raised.
    click(1, 1, Qt::RightButton);
    EXPECT_EQ(pop.size(), 0) << "no current row yet";
    click(1, 0);
    const QPoint p = cell(3, 1);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, p);
    ASSERT_EQ(pop.size(), 1);
    // The position is the grid's x inside the host plus the viewport point's x. For example, with
    // the grid at (10,20) the x is 10 + p.x().
    EXPECT_EQ(pop[0][0].toInt(), grid->x() + p.x());
    EXPECT_EQ(pop[0][1].toInt(), grid->y() + p.y());
    // PreventContextMenu stops Qt from turning the press into a QContextMenuEvent, and it does not
    // hand that event on to the parent either.
    EXPECT_EQ(grid->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(GridTest, DoubleClickThenNextClickEditsAndEveryKeystrokeRenames)
{
    QSignalSpy rename(grid, &KdGrid::renameProg), ended(grid, &KdGrid::editEnded);
    click(3, 0);
    // The double-click only records Lastrow, which the following assertions check.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell(3, 1));
    EXPECT_EQ(grid->nameEditor(), nullptr) << "the double-click itself opens no editor";
    EXPECT_EQ(grid->Lastrow, 3);
    QLineEdit *e = openEditor(3);
    ASSERT_TRUE(e);
    EXPECT_EQ(grid->editingRow(), 3);
    e->selectAll();
    // Three key clicks emit renameProg three times, each time with row 3.
    QTest::keyClicks(e, QStringLiteral("PAD"));
    ASSERT_EQ(rename.size(), 3);
    for (const auto &args : rename)
        EXPECT_EQ(args[0].toInt(), 3);

    // A rewrite of the row under edit leaves its editor's text and caret alone.
    e->setCursorPosition(1);
    // The rewrite carries trailing spaces, so the final check can tell the stored text apart from
    // the editor's "PAD".
    grid->setCell(3, 1, QStringLiteral("STORED NAME  "));
    EXPECT_EQ(e->text(), QStringLiteral("PAD"));
    EXPECT_EQ(e->cursorPosition(), 1);

    // Ctrl+A and Ctrl+C act on the text while it is edited.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    // An accepted ShortcutOverride makes Qt deliver Ctrl+C to the editor as a key press instead of
    // firing a matching window shortcut.
    QApplication::sendEvent(e, &override);
    EXPECT_TRUE(override.isAccepted());

    // Leaving the editor ends editing; the cell goes back to not editable.
    grid->setFocus();
    // The click moves focus away from the editor. Ending the edit can happen after the click
    // returns, hence the wait.
    click(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() >= 1; }, 3000)) << "editing did not end";
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].toInt(), 3);
    EXPECT_EQ(grid->editingRow(), -1);
    EXPECT_FALSE(grid->item(3, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid->Cell(3, 1), QStringLiteral("STORED NAME  ")) << "the editor never writes the cell";
}

TEST_F(GridTest, LibraryDoubleClickAlsoAsksForTheRenameWindow)
{
    // The host owns the library list too, so TearDown deletes it.
    auto *lib = new LibListClass(host.get());
    lib->setRowCount(2);
    lib->setCell(0, 1, QStringLiteral("ONE"));
    lib->setCell(1, 1, QStringLiteral("TWO"));
    lib->show();
    QSignalSpy wanted(lib, &LibListClass::renameWanted);
    const QPoint p = lib->visualRect(lib->model()->index(1, 0)).center();
    QTest::mouseDClick(lib->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(wanted.size(), 0) << "no current row, nothing";
    // The single click makes row 1 current. Only then does the double-click emit renameWanted once
    // and set Lastrow to 1.
    QTest::mouseClick(lib->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(lib->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(wanted.size(), 1);
    EXPECT_EQ(lib->Lastrow, 1);
}

TEST_F(GridTest, PaintsWholeCellsSelectionsFillerRowsAndSendIcons)
{
    // Selecting whole rows 1 and 3 does not make either current, so any blue there comes from the
    // selection alone.
    grid->selectionModel()->select(grid->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QColor blue(0x0093D9), odd(0x242424), even(0x353535);
    // Every selected row is blue in columns 0 and 1, the rest alternate.
    EXPECT_EQ(pixel(1, 0), blue);
    EXPECT_EQ(pixel(3, 1), blue);
    EXPECT_EQ(pixel(3, 2), odd);
    EXPECT_EQ(pixel(0, 1), even);
    EXPECT_EQ(pixel(2, 0), even);
    EXPECT_EQ(pixel(4, 1), even);
    // Filler rows below the last row alternate on; the send icon stands in real rows only.
    const QImage img = grid->viewport()->grab().toImage();
    const QRect last = grid->visualRect(grid->model()->index(4, 3));
    // Two pixels below row 4's bottom lies the first filler row, row 5. Rows alternate, so that
    // odd row takes the darker fill.
    EXPECT_EQ(img.pixelColor(last.left() + 1, last.bottom() + 2), odd);
    // A further 22 pixels down reaches filler row 6, which is even and so lighter. x = 40 falls in
    // the leftmost columns.
    EXPECT_EQ(img.pixelColor(40, last.bottom() + 22 + 2), even);
    // Counts the pixels in a 16x14 box, inset 4 from the cell corner, that differ from the corner
    // pixel. More than 10 means a picture was drawn.
    auto iconPixels = [&](const QRect &c) {
        int n = 0;
        for (int y = c.top() + 4; y < c.top() + 18; ++y)
            for (int x = c.left() + 4; x < c.left() + 20; ++x)
                n += img.pixelColor(x, y) != img.pixelColor(c.left() + 1, c.top() + 1);
        return n;
    };
    EXPECT_GT(iconPixels(last), 10);
    EXPECT_EQ(iconPixels(last.translated(0, 22)), 0);
}

TEST_F(GridTest, MissingSendPictureLeavesThePlainCell)
{
    useEmptyResources();
    // Clearing the caches makes the send picture be looked up again against the empty resources.
    KD_Pictures::resetCachesForTests();
    const QImage img = grid->viewport()->grab().toImage();
    const QRect c = grid->visualRect(grid->model()->index(0, 3));
    // Every pixel up to two short of the right edge must show row 0's even-row fill, so nothing
    // stands in for the missing picture.
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x < c.right() - 1; ++x)
            ASSERT_EQ(img.pixelColor(x, y), QColor(0x353535)) << x << "," << y;
}

TEST_F(GridTest, NoteKeysAndSpaceAreLeftForTheWindow)
{
    click(1, 0);
    // Z, Space and Shift+D are sent straight to the grid. If they come back unaccepted, the window
    // can use them as note keys.
    for (const auto &[key, text] : {std::pair{Qt::Key_Z, "z"}, {Qt::Key_Space, " "}, {Qt::Key_D, "D"}}) {
        QKeyEvent press(QEvent::KeyPress, key, text == std::string("D") ? Qt::ShiftModifier : Qt::NoModifier,
                        QString::fromLatin1(text));
        QApplication::sendEvent(grid, &press);
        EXPECT_FALSE(press.isAccepted()) << text;
    }
    EXPECT_EQ(grid->ListIndex(), 1) << "no keyboard search moved the selection";
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    // Arrow keys are still handled by the view.
    EXPECT_TRUE(down.isAccepted());
}

TEST_F(GridTest, DropsOnlyThisRunsDrags)
{
    QSignalSpy dropped(grid, &KdGrid::DropObject);
    // Sends an enter and then a drop to the viewport, and reports whether the enter was accepted.
    auto drop = [&](QMimeData *data) {
        const QPoint p = cell(1, 1);
        QDragEnterEvent enter(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &enter);
        QDropEvent d(QPointF(p), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &d);
        return enter.isAccepted();
    };
    // Plain text with the same string is refused, so acceptance depends on more than the text that
    // makeDragItem produces.
    QMimeData outside;
    outside.setText(QStringLiteral("top main lib"));
    EXPECT_FALSE(drop(&outside));
    EXPECT_EQ(dropped.size(), 0);

    // No QDrag takes the mime data, so the test owns it through unique_ptr.
    std::unique_ptr<QMimeData> own(MirraneDrag::makeDragItem(QStringLiteral("top main lib"), false));
    EXPECT_TRUE(drop(own.get()));
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0][0].toString(), QStringLiteral("top main lib"));
    EXPECT_EQ(grid->rowCount(), 5) << "the view's own drop never moves rows";
    EXPECT_EQ(grid->Cell(1, 1), QStringLiteral("BRAVO"));
}

// A cell keeps the text it shows between paints: after a change of its text, its width or
// the font, a grid painted before shows the same pixels as a grid painted only after.
TEST_F(GridTest, ShownTextFollowsChangesOfTextWidthAndFont)
{
    // Both strings are far wider than any column width used here, so what the cell shows depends
    // on the width and the font.
    const QString first = QString(400, QLatin1Char('W')), second = QStringLiteral("Lead ") + QString(400, QLatin1Char('i'));
    grid->setCell(0, 2, first);
    struct Change {
        const char *what;
        QRect geometry;
        int fontPx;
        QString text;
    } changes[] = {
        {"text", {10, 20, 334, 200}, 11, second},
        {"width", {10, 20, 290, 200}, 11, second},
        {"font", {10, 20, 290, 200}, 14, second},
    };
    const auto shown = [](KdGrid *g) {
        return g->viewport()->grab().toImage().copy(g->visualRect(g->model()->index(0, 2)));
    };
    for (const Change &c : changes) {
        (void)shown(grid);
        grid->setGeometry(c.geometry);
        grid->setFont(KdWindowKit::arialPx(c.fontPx));
        grid->setCell(0, 2, c.text);
        // The fresh grid is built directly in the final state and painted only once, giving the
        // expected pixels.
        ProgListClass fresh(host.get());
        fresh.setGeometry(c.geometry);
        fresh.setFont(KdWindowKit::arialPx(c.fontPx));
        fresh.setRowCount(5);
        fresh.setCell(0, 2, c.text);
        fresh.show();
        EXPECT_EQ(shown(grid), shown(&fresh)) << c.what;
    }
}
} // namespace
