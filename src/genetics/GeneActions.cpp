// The genetics window's commands: breeding and adjustment runs, the lists' choices and
// drags, the top offspring, and the replacement of the user bank.

#include "genetics/Gene.h"

#include "collections/DragPicture.h"
#include "collections/MirraneClass.h"
#include "controls/DrawnControls.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "genetics/ExclusionPanel.h"
#include "genetics/TopStore.h"
#include "library/LibraryFiles.h"
#include "library/QRN_FileM_Module.h"
#include "library/QRN_Initial_Module.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Functions_Module.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetState.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollBar>

namespace {
// TopList_DropObject passes TopTag, together with the dropped item's own tag, to DRAG_CANCEL, and
// a true result adds nothing.
const QString KidsTag = QStringLiteral("drag kids");
const QString TopTag = QStringLiteral("top kid");

// Pads to at least two digits: 7 gives "07", 42 gives "42" and 100 gives "100".
QString number(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The whole of a column-0 text as a number in lo..hi; -1 for anything else.
std::int64_t parsedIndex(const QString &text, std::int64_t lo, std::int64_t hi)
{
    // Blanks at either end are trimmed; any other non-digit, or a value outside lo..hi, gives -1.
    // For example, "07" with 1..100 gives 7, and "0" gives -1.
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok && n >= lo && n <= hi ? n : -1;
}

std::int64_t kidIndex(const QTreeWidgetItem *item)
{
    // Kid rows are numbered from 1, so "01" is MW_Kid index 0. The index is read back from the
    // row's text, not taken from its position, because a header press sorts the list and moves
    // rows.
    const std::int64_t n = parsedIndex(item->text(0), 1, KdGenetics::KidCount);
    return n < 0 ? -1 : n - 1;
}

std::int64_t topIndex(const QTreeWidgetItem *item)
{
    // The bound is the current TopKidsCount, so a row numbered past the stored count gives -1.
    const std::int64_t n = parsedIndex(item->text(0), 1, A_____A::TopKidsCount);
    return n < 0 ? -1 : n - 1;
}
} // namespace

// ---- Runs ----

std::function<void(int)> Gene::progress()
{
    // Calls pbar_ on every step, so it needs the progress bar the window built. repaint paints at
    // once, because the run goes on inside the click handler before control returns to the event
    // loop.
    return [this](int k) {
        pbar_->setValue(k);
        pbar_->repaint();
    };
}

void Gene::takeKids(const KdGenetics::RunResult &run)
{
    // A run without kids leaves the previous kids, their list and BevMove as they were.
    if (!run.kids)
        return;
    QList<QPair<QString, QString>> rows;
    // All KidCount kids are copied into MW_Kid before the list is replaced in one setRows call,
    // which raises no selection change, so kdRow_ keeps its old value until the next pick.
    for (int k = 0; k < KdGenetics::KidCount; ++k) {
        A_____A::MW_Kid[k] = (*run.kids)[static_cast<std::size_t>(k)];
        rows.append({number(k + 1), A_____A::MW_Kid[k].name()});
    }
    kids_->setRows(rows);
    bevMove_->setVisible(true);
    kids_->setFocus();
}

void Gene::GenR_Click(int type, const KdGenetics::Draw &draw)
{
    // Both parent slots must hold presets; otherwise a message is shown and nothing runs. The
    // scope guard hides the progress bar on every way out of the function.
    if (!KdGenetics::parentsHoldPresets(prRow_[0], prRow_[1])) {
        Dialogs::current().okBox(KdGenetics::NoParentData);
        return;
    }
    pbar_->show();
    const auto hide = qScopeGuard([this] { pbar_->hide(); });
    // excl_->flags() picks the rows left out. parents_ is the value table that Get_Parent fills.
    takeKids(KdGenetics::breed(type, prRow_[0], prRow_[1], excl_->flags(), parents_, draw, progress()));
}

void Gene::Adjust_Click()
{
    if (!KdGenetics::parentsHoldPresets(prRow_[0], prRow_[1])) {
        Dialogs::current().okBox(KdGenetics::NoParentData);
        return;
    }
    pbar_->show();
    const auto hide = qScopeGuard([this] { pbar_->hide(); });
    // adjust_ carries the row and value that AdjBox_Change and ChangeOnePar set.
    takeKids(KdGenetics::adjustBank(adjust_, prRow_[0], prRow_[1], progress()));
}

// ---- Lists ----

void Gene::fillParentLists()
{
    QList<QPair<QString, QString>> rows;
    // Both parent lists show the same 100 user bank slots, numbered 00..99; PrList_Change reads
    // the slot back from that number.
    for (int slot = 0; slot < 100; ++slot)
        rows.append({number(slot), A_____A::VOST_PRG[slot].name()});
    pr0_->setRows(rows);
    pr1_->setRows(rows);
}

void Gene::showChoice(GeneList *list, int row)
{
    stat_->setText(list->topLevelItem(row)->text(1));
    // stat_ takes the name column. Both status labels are visible only while auto audition is
    // checked.
    const bool on = autoA_->isChecked();
    statA_->setVisible(on);
    stat_->setVisible(on);
}

void Gene::PrList_Change(int n)
{
    // HeaderPressed sets GONOT for all four lists at once. The next change in any of them only
    // clears it, so the change that follows a header press is not taken as a choice.
    if (A_____A::GONOT) {
        A_____A::GONOT = false;
        return;
    }
    GeneList *list = PrList(n);
    const int row = list ? list->selectedIndex() : -1;
    if (row < 0)
        return;
    // Takes the last two characters of the number: "07" gives slot 7.
    const std::int64_t slot = parsedIndex(list->topLevelItem(row)->text(0).right(2), 0, 99);
    if (slot < 0)
        return;
    // The slot is stored, and showChoice runs, even when the image is not whole; only the transmit
    // depends on it.
    prRow_[static_cast<std::size_t>(n)] = slot;
    const QByteArray &image = A_____A::VOST_PRG[slot].Data;
    if (autoA_->isChecked() && KD_Pack::isWholeImage(image))
        KD_Module::Transmit_Panel(image);
    showChoice(list, row);
}

void Gene::Kids_Change()
{
    if (A_____A::GONOT) {
        A_____A::GONOT = false;
        return;
    }
    const int row = kids_->selectedIndex();
    if (kids_->topLevelItemCount() == 0 || row < 0)
        return;
    const std::int64_t k = kidIndex(kids_->topLevelItem(row));
    if (k < 0)
        return;
    kdRow_ = k;
    const QByteArray &image = A_____A::MW_Kid[k].Data;
    // Unlike the parent lists, a kid without a whole image updates kdRow_ but neither transmits
    // nor updates the status labels.
    if (!KD_Pack::isWholeImage(image))
        return;
    if (autoA_->isChecked())
        KD_Module::Transmit_Panel(image);
    showChoice(kids_, row);
}

void Gene::TopList_Change()
{
    if (A_____A::GONOT) {
        A_____A::GONOT = false;
        return;
    }
    const int row = top_->selectedIndex();
    if (top_->topLevelItemCount() == 0 || row < 0)
        return;
    const std::int64_t t = topIndex(top_->topLevelItem(row));
    if (t < 0)
        return;
    toRow_ = t;
    const QByteArray &image = A_____A::TopKids[t].Data;
    if (!KD_Pack::isWholeImage(image))
        return;
    if (autoA_->isChecked())
        KD_Module::Transmit_Panel(image);
    showChoice(top_, row);
}

// Connected for each of the four lists.
void Gene::HeaderPressed() { A_____A::GONOT = true; }

namespace {
// Fills the drag buffer with the presets of the selected rows, in view order, and makes
// the drag item. Rows outside the store and records that hold no preset are left out.
GeneList::DragItem dragRows(GeneList *list, int row, const QString &tag, int width,
                            const std::function<const Vost_Prog *(const QTreeWidgetItem *)> &presetOf)
{
    // With no MirraneClass there is no drag. DRAG_COUNT is reset so that the buffer holds only
    // this drag's presets.
    MirraneClass *mrc = FileH::MrC.get();
    if (!mrc)
        return {};
    mrc->DRAG_COUNT = 0;
    bool overflowed = false;
    for (QTreeWidgetItem *item : list->selectedInViewOrder()) {
        const Vost_Prog *p = presetOf(item);
        if (!p || !KD_Pack::isWholeImage(p->Data))
            continue;
        // The first preset the buffer refuses ends the loop and marks the drag overflowed, so
        // later selected rows are left out.
        if (!mrc->drag_Add_Program(*p, false)) {
            overflowed = true;
            break;
        }
    }
    // There is no drag when nothing was added and nothing overflowed; an overflow with an empty
    // buffer still makes one.
    if (mrc->DRAG_COUNT == 0 && !overflowed)
        return {};
    QMimeData *data = MirraneDrag::makeDragItem(tag, overflowed);
    if (!data)
        return {};
    // The picture is drawn for the starting row, at the window's width and 20 high.
    return {data, MirraneDrag::get_DragPicture(row, width, 20)};
}
} // namespace

GeneList::DragItem Gene::Kids_DragRow(int row)
{
    return dragRows(kids_, row, KidsTag, width(), [](const QTreeWidgetItem *item) -> const Vost_Prog * {
        const std::int64_t k = kidIndex(item);
        return k < 0 ? nullptr : &A_____A::MW_Kid[k];
    });
}

GeneList::DragItem Gene::TopList_DragRow(int row)
{
    return dragRows(top_, row, TopTag, width(), [](const QTreeWidgetItem *item) -> const Vost_Prog * {
        const std::int64_t t = topIndex(item);
        return t < 0 ? nullptr : &A_____A::TopKids[t];
    });
}

void Gene::TopList_DropObject(const QMimeData *item)
{
    MirraneClass *mrc = FileH::MrC.get();
    if (!mrc)
        return;
    // An empty tag, or a true DRAG_CANCEL for it against TopTag, ends the drop with nothing added
    // and the buffer untouched.
    const QString tag = MirraneDrag::ownTag(item);
    if (tag.isEmpty() || mrc->DRAG_CANCEL(tag, TopTag))
        return;
    // At most DragMax presets are taken, and adding stops once KdTop::full. Either way the buffer
    // is emptied afterwards.
    const int n = std::min(mrc->DRAG_COUNT, MirraneClass::DragMax);
    for (int i = 0; i < n && !KdTop::full(); ++i)
        AddToTopOf(mrc->DRAG[static_cast<std::size_t>(i)]);
    mrc->DRAG_COUNT = 0;
}

// ---- Top offspring ----

bool Gene::AddToTopOf(const Vost_Prog &preset)
{
    // When KdTop::add refuses, no row is added. Otherwise the new row is numbered one past the
    // list's row count and named after the last stored top kid.
    if (!KdTop::add(preset))
        return false;
    top_->appendRow(number(top_->topLevelItemCount() + 1), A_____A::TopKids[A_____A::TopKidsCount - 1].name());
    return false;
}

void Gene::BevMove_Action()
{
    // kdRow_ starts at 0, so before any pick the button acts on kid 0, and only if that kid holds
    // a whole image.
    if (kdRow_ < 0 || kdRow_ >= KdGenetics::KidCount)
        return;
    if (KD_Pack::isWholeImage(A_____A::MW_Kid[kdRow_].Data))
        AddToTopOf(A_____A::MW_Kid[kdRow_]);
}

void Gene::mnuCT_Click()
{
    // Blocking signals keeps the clearing from raising a selection change.
    const QSignalBlocker block(top_);
    top_->clear();
    KdTop::clear();
}

void Gene::mnuPasteLib_Click() { ZZZZA::CopyFromTopToLib(); }

void Gene::mnuST_Click()
{
    // The check uses the list's rows, not the store. An empty list shows a message and opens no
    // dialog.
    if (top_->topLevelItemCount() == 0) {
        Dialogs::current().okBox(QStringLiteral("Nothing to save!"));
        return;
    }
    QRN_FileM_Module::Save_File_As(QRN_FileM_Module::FileDialogKind::TopOffspringSave, QString());
}

// ---- Adjustment ----

void Gene::AdjBox_Change()
{
    // choose gives nothing for a pop-up index without a range, and the controls are then left as
    // they were.
    const auto range = adjust_.choose(adjBox_->currentIndex());
    if (!range)
        return;
    {
        // The range is set with signals blocked, so the clamp it may cause raises no value change.
        const QSignalBlocker block(adjSlid_);
        adjSlid_->setRange(static_cast<int>(range->min), static_cast<int>(range->max));
    }
    adjMinMax_->setText(range->text);
    adjField_->clear();
    // Moving to min unblocked lets the slider raise its value change as a move would. When it
    // already sits at min, nothing is raised and the field stays empty.
    if (adjSlid_->value() != range->min)
        adjSlid_->setValue(static_cast<int>(range->min));
}

void Gene::ChangeOnePar(int a)
{
    // When move gives no text, the field keeps its old text.
    if (const auto text = adjust_.move(a))
        adjField_->setText(*text);
}

// ---- Bank ----

void Gene::refreshParentBanks()
{
    fillParentLists();
    MainWindowView::current().DisplayBank();
}

void Gene::replaceBankWithKids()
{
    // Works only with a full kids list, that is, after a run. The bank letter is 65 + GemBankM, so
    // 0 gives "A".
    if (kids_->topLevelItemCount() < KdGenetics::KidCount)
        return;
    QRN_Initial_Module::MqBOX(QStringLiteral("Send Modified Preset Bank ") + QChar(char16_t(65 + GemBankM))
                              + QStringLiteral(" to Kestle Dorran?"));
    const std::int64_t answer = A_____A::OKselect;
    // OKselect holds the answer to MqBOX: 1 and 2 both replace the bank, only 1 also transmits the
    // whole bank, and any other answer cancels.
    if (answer != 1 && answer != 2)
        return;
    // The status line is set only when the replace reports a nonzero count of kept slots.
    if (const int kept = KdTop::replaceUserBankWithKids())
        MainWindowView::current().setStatus(KdTop::NoticeSlotsKept.arg(kept));
    Vost_Bank_Module::Bank_DisplayAll();
    fillParentLists();
    if (answer == 1)
        Vost_Functions_Module::TRANSMITALLFUN();
}
