#include "mainwindow/MBANK_Ops.h"

namespace MBANK_Ops {
std::int64_t Cur_MoveTo = 0;
std::int64_t RenTxTNo = 0;

void Change_BankSelection(std::int64_t row) { (void)row; }
void PrgGrid_Row_Changed(int row) { (void)row; }
void PrgGrid_Send_Edit(int row) { (void)row; }
void TimerReq_Tick() { }
void ChangeCategory(int i) { (void)i; }
bool CatN_MouseDown(int i) { (void)i; return false; }
bool CatNu_MouseDown(int i) { (void)i; return false; }
void LibGrid_Change() { }
void Change_LibSelection(int row) { (void)row; }
void LibGrid_Send_Edit(int row) { (void)row; }
void mnuLDelAction() { }
bool _EditClearCategory_Action() { return false; }
bool _LibrarianSelectAll_Action() { return false; }
bool _LibrarianDefaultCategoryNames_Action() { return false; }
void CatN_DblClick(int i) { (void)i; }
void EditCat_TextChanged(const QString &text) { (void)text; }
void EditCat_LostFocus() { }
DragStart PrgGrid_DragRow(int row) { (void)row; return {}; }
DragStart LibGrid_DragRow(int row) { (void)row; return {}; }
void PrgGrid_DropObject(const QString &tag) { (void)tag; }
void LibGrid_DropObject(const QString &tag) { (void)tag; }
void CatN_DropObject(int index, const QString &tag) { (void)index; (void)tag; }
void RenameB() { }
void RenameL() { }
void PrgGrid_renameProg(int row) { (void)row; }
void LibGrid_renameProg(int row) { (void)row; }
void PrgGrid_ChangeCategory(int row) { (void)row; }
std::int64_t renameCategory() { return -1; }
void ArrowToLib_Action() { }
void ArrowToBank_Action() { }
void SSCommand1_Action(int index) { (void)index; }
bool _mnuLFUB_Action() { return false; }
void CopyFromBank() { }
void mnuLCopyAction() { }
void PasteToBank() { }
bool _mnuIni_Action() { return false; }
bool _BankNewBank_Action() { return false; }
void PrgGrid_Popmenu() { }
void LibGrid_Popmenu() { }
void BankMenu_pop() { }
void LibMenu_pop() { }
bool _VostKDModelVelaris_Action() { return false; }
bool _VostKDModelCorva_Action() { return false; }
void reset() { }
const std::vector<std::pair<QString, std::function<bool()>>> &menuCommands()
{
    static const std::vector<std::pair<QString, std::function<bool()>>> none;
    return none;
}
} // namespace MBANK_Ops
