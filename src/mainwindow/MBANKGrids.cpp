// The main window's side of its grids and category column: the grids' signals forwarded to
// the operations, the grids and labels as the operations' view sees them, the presses and
// drops on the category labels, the press on the window's surface, and the in-place
// category editor.

#include "mainwindow/MBANK.h"

#include "collections/DragPicture.h"
#include "controls/DrawnControls.h"
#include "core/GlobalState.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/ListRules.h"
#include "mainwindow/MBANK_Ops.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/ModeTimer.h"
#include "mainwindow/RenamePanel.h"
#include "protocol/PresetState.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {
// Turns what the operations decided about a drag into its payload. When they decline (start false)
// it returns nullptr. Otherwise MirraneDrag builds the item from the tag and the overflowed flag.
QMimeData *dragItem(const MBANK_Ops::DragStart &d)
{
    return d.start ? MirraneDrag::makeDragItem(d.tag, d.overflowed) : nullptr;
}
} // namespace

// Routes each grid signal to its static handler in MBANK_Ops. The library grid has no Row_Changed
// or ChangeCategory hookup and reports selection changes through itemSelectionChanged. It also
// installs this window as event filter on the category labels and the category editor, so presses,
// drops and keys arrive in eventFilter.
void MBANK::wireGrids()
{
    ProgListClass *bank = PrgGrid();
    LibListClass *lib = LibGrid();
    connect(bank, &KdGrid::Row_Changed, this, [](int r) { MBANK_Ops::PrgGrid_Row_Changed(r); });
    connect(bank, &KdGrid::Send_Edit, this, [](int r) { MBANK_Ops::PrgGrid_Send_Edit(r); });
    connect(bank, &KdGrid::ChangeCategory, this, [](int r) { MBANK_Ops::PrgGrid_ChangeCategory(r); });
    connect(bank, &KdGrid::Popmenu, this, [] { MBANK_Ops::PrgGrid_Popmenu(); });
    connect(bank, &KdGrid::renameProg, this, [](int r) { MBANK_Ops::PrgGrid_renameProg(r); });
    connect(bank, &KdGrid::DropObject, this, [](const QString &tag) { MBANK_Ops::PrgGrid_DropObject(tag); });
    // When an in-place edit ends, the row is redrawn from the stored data, so the grid never keeps
    // text that was typed but not stored.
    connect(bank, &KdGrid::editEnded, this, [this](int r) { showStoredName(Grid::Bank, r); });
    // The grid calls this with the dragged row; a null result means no drag item.
    bank->dragSource = [](int row) { return dragItem(MBANK_Ops::PrgGrid_DragRow(row)); };

    connect(lib, &KdGrid::Send_Edit, this, [](int r) { MBANK_Ops::LibGrid_Send_Edit(r); });
    connect(lib, &KdGrid::Popmenu, this, [] { MBANK_Ops::LibGrid_Popmenu(); });
    connect(lib, &KdGrid::renameProg, this, [](int r) { MBANK_Ops::LibGrid_renameProg(r); });
    connect(lib, &KdGrid::DropObject, this, [](const QString &tag) { MBANK_Ops::LibGrid_DropObject(tag); });
    connect(lib, &KdGrid::editEnded, this, [this](int r) { showStoredName(Grid::Library, r); });
    connect(lib, &LibListClass::renameWanted, this, [] { MBANK_Ops::RenameL(); });
    connect(lib, &QTableWidget::itemSelectionChanged, this, [] { MBANK_Ops::LibGrid_Change(); });
    lib->dragSource = [](int row) { return dragItem(MBANK_Ops::LibGrid_DragRow(row)); };

    connect(ArrowToLib(), &ArrowButton::Action, this, &MBANK::ArrowToLib_Action);
    connect(ArrowToBank(), &ArrowButton::Action, this, &MBANK::ArrowToBank_Action);
    // The layout creates only index 2 of this array, which serves as the move button.
    connect(SSCommand1(2), &QToolButton::clicked, this, [] { SSCommand1_Action(2); });

    // Categories 0 to 31 each have a name label and a count label. Only the name labels accept
    // drops.
    for (int i = 0; i < 32; ++i) {
        CatN(i)->installEventFilter(this);
        CatN(i)->setAcceptDrops(true);
        CatNu(i)->installEventFilter(this);
    }
    EditCat()->installEventFilter(this);
    // Any edit of the field, a mouse paste included, stores its text at once.
    connect(EditCat(), &QLineEdit::textEdited, this, [](const QString &t) { MBANK_Ops::EditCat_TextChanged(t); });
}

KdGrid *MBANK::grid(Grid g) const
{
    // Grid::Bank gives the program grid; every other value gives the library grid.
    return g == Grid::Bank ? static_cast<KdGrid *>(PrgGrid()) : static_cast<KdGrid *>(LibGrid());
}

// ---- Label presses and drops ----
bool MBANK::eventFilter(QObject *watched, QEvent *e)
{
    // The field gets the key itself before its text is read, so the reported name already includes
    // that key. Returning true stops the field from handling the same key a second time. Focus-out
    // returns false so the field still handles losing focus.
    if (watched == EditCat()) {
        if (e->type() == QEvent::KeyPress) {
            // The key reaches the field first; then the field's text is the name.
            EditCat()->event(e);
            if (!EditCat()->isHidden())
                MBANK_Ops::EditCat_TextChanged(EditCat()->text());
            return true;
        }
        if (e->type() == QEvent::FocusOut && !EditCat()->isHidden())
            MBANK_Ops::EditCat_LostFocus();
        return false;
    }
    // Name labels consume all presses, double clicks and releases; only a left press reaches the
    // operations. For drags, acceptOwn yields a tag, and only a Drop with a non-empty tag is
    // passed on. Enter and move are consumed either way.
    if (auto *n = qobject_cast<MBANK_CatN *>(watched)) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                MBANK_Ops::CatN_MouseDown(n->Index);
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            const QString tag = MirraneDrag::acceptOwn(static_cast<QDropEvent *>(e));
            if (e->type() == QEvent::Drop && !tag.isEmpty())
                MBANK_Ops::CatN_DropObject(n->Index, tag);
            return true;
        }
        default:
            return false;
        }
    }
    // Count labels pass a left press on and swallow releases and double clicks. Any other event
    // goes on to the label.
    if (auto *nu = qobject_cast<MBANK_CatNu *>(watched)) {
        if (e->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                MBANK_Ops::CatNu_MouseDown(nu->Index);
            return true;
        }
        return e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick;
    }
    return QMainWindow::eventFilter(watched, e);
}

// Hit-tests a press on the window's surface against the upper column only. It uses the tops of
// count labels 0 to 23 and the move button's x and width. Any index targetCategory returns that is
// not negative acts exactly like a left press on that count label.
void MBANK::Event_MouseDown(int x, int y)
{
    int tops[24];
    for (int i = 0; i < 24; ++i)
        tops[i] = CatNu(i)->y();
    const QWidget *b = SSCommand1(2);
    const int i = SurfaceHit::targetCategory(x, y, b->x(), b->width(), tops);
    if (i >= 0)
        MBANK_Ops::CatNu_MouseDown(i);
}

// Plain forwarders that let callers use the window's names for the MBANK_Ops operations.
void MBANK::Change_BankSelection(std::int64_t row) { MBANK_Ops::Change_BankSelection(row); }
void MBANK::ChangeCategory(int category) { MBANK_Ops::ChangeCategory(category); }
void MBANK::RenameB() { MBANK_Ops::RenameB(); }
void MBANK::RenameL() { MBANK_Ops::RenameL(); }
void MBANK::CopyFromBank() { MBANK_Ops::CopyFromBank(); }
void MBANK::PasteToBank() { MBANK_Ops::PasteToBank(); }
void MBANK::mnuLCopyAction() { MBANK_Ops::mnuLCopyAction(); }
void MBANK::mnuLDelAction() { MBANK_Ops::mnuLDelAction(); }
void MBANK::CatN_DblClick(int category) { MBANK_Ops::CatN_DblClick(category); }
void MBANK::ArrowToLib_Action() { MBANK_Ops::ArrowToLib_Action(); }
void MBANK::ArrowToBank_Action() { MBANK_Ops::ArrowToBank_Action(); }
void MBANK::SSCommand1_Action(int index) { MBANK_Ops::SSCommand1_Action(index); }

// The qualified call reaches the free RenamePanel function, not this static member of the same
// name.
void MBANK::RenamePanel(const QString &name, std::int64_t mode, std::int64_t number, std::int64_t category)
{
    ::RenamePanel(name, mode, number, category);
}

// ---- The grids as the operations see them ----
int MBANK::ListIndex(Grid g) const { return grid(g)->ListIndex(); }
int MBANK::ListCount(Grid g) const { return grid(g)->ListCount(); }
int MBANK::SelCount(Grid g) const { return grid(g)->SelCount(); }
bool MBANK::Selected(Grid g, int row) const { return grid(g)->Selected(row); }

// Selection ranges can cover the same row more than once, so rows are clipped to rowCount, sorted
// and deduplicated. For example, ranges over rows 2 to 4 and 3 to 5 give 2,3,3,4,4,5, which
// becomes 2,3,4,5.
QList<int> MBANK::selectedRows(Grid g) const
{
    QList<int> rows;
    const int n = grid(g)->rowCount();
    for (const QItemSelectionRange &r : grid(g)->selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom() && row < n; ++row)
            rows.append(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void MBANK::selectAll(Grid g) { grid(g)->selectAll(); }
void MBANK::setCurrentRow(Grid g, int row) { grid(g)->selectOnly(row); }

// Row 0, a negative row, or a row past the end all scroll to the top. For example, row 150 in a
// 100-row grid does this. Any other row is scrolled to the top of the view.
void MBANK::scrollToRow(Grid g, int row)
{
    KdGrid *v = grid(g);
    if (row <= 0 || row >= v->rowCount())
        v->scrollToTop();
    else
        v->scrollTo(v->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

void MBANK::setGridVisible(Grid g, bool visible) { grid(g)->setVisible(visible); }
int MBANK::editedRow(Grid g) const { return grid(g)->editingRow(); }

// While that row is being edited, this returns the editor's uncommitted text. Otherwise it returns
// the name cell in column 1.
QString MBANK::nameText(Grid g, int row) const
{
    const KdGrid *v = grid(g);
    return row >= 0 && row == v->editingRow() ? v->editorText() : v->Cell(row, 1);
}

// AutoA and AutoL are the check boxes the layout places beside the "Use loaded data" and " Auto
// Dump" captions.
bool MBANK::useLoadedData() const { return AutoA()->isChecked(); }
bool MBANK::autoDump() const { return AutoL()->isChecked(); }
void MBANK::startDumpRequestTimer() { TimerReq()->setRunMode(2); }

// A category without a label yields an empty caption.
QString MBANK::categoryCaption(int category) const
{
    const MBANK_CatN *l = CatN(category);
    return l ? l->text() : QString();
}

void MBANK::setCategoryCaption(int category, const QString &text)
{
    if (MBANK_CatN *l = CatN(category))
        l->setCaption(text);
}

// Lays the editor over the label, taking the label's position and width but keeping its own
// height. It then raises and focuses the editor, so keys and focus loss go through eventFilter.
void MBANK::showCategoryEditor(int category, const QString &text)
{
    const MBANK_CatN *l = CatN(category);
    if (!l)
        return;
    QLineEdit *e = EditCat();
    e->setGeometry(l->x(), l->y(), l->width(), e->height());
    e->setText(text);
    e->show();
    e->raise();
    e->setFocus(Qt::OtherFocusReason);
}

void MBANK::hideCategoryEditor() { EditCat()->hide(); }

// Moves the button vertically only; its x stays where the layout put it.
void MBANK::setMoveButtonTop(int top) { SSCommand1(2)->move(SSCommand1(2)->x(), top); }

void MBANK::setModelTicks(bool velaris, bool corva)
{
    VostKDModelVelaris()->setChecked(velaris);
    VostKDModelCorva()->setChecked(corva);
}

// The row an editor left shows the stored name again.
void MBANK::showStoredName(Grid g, int row)
{
    if (g == Grid::Bank) {
        if (row >= 0 && row < 100)
            PrgGrid_SetRow(row, A_____A::VOST_PRG[row].name(), A_____A::VOST_PRG[row].Category());
        return;
    }
    const int cat = int(A_____A::Cur_Cat);
    if (cat >= 0 && cat < Vost_Lib_Module::Categories && row >= 0 && row < Vost_Lib_Module::LIB_SIZE(cat)
        && row < LibGrid()->rowCount())
        LibGrid()->setCell(row, 1, Vost_Lib_Module::LIB_VOST(cat, row).name());
}
