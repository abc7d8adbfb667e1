#include "library/Vost_Bank.h"

#include "core/AtomicFile.h"
#include "core/DamagedFile.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/Paths.h"
#include "core/TextResources.h"
#include "library/LibraryFiles.h"
#include "library/LibraryViews.h"
#include "params/WindowViews.h"
#include "protocol/ProtocolViews.h"
#include "protocol/KD_Protocol.h"
#include "library/QRN_FileM_Module.h"

#include <QStringList>

namespace Vost_Bank_Module {
std::int64_t Cur_InBank = 0;

void Bank_DisplayAll() { MainWindowView::current().DisplayBank(); }

namespace {
bool refuseImage(const Vost_Prog &preset, std::int64_t slot)
{
    if (KD_Image::isValid(preset.Data))
        return false;
    MainWindowView::current().setStatus(
        QStringLiteral(" Not written: the preset for slot %1 is empty or damaged").arg(slot, 2, 10, QLatin1Char('0')));
    return true;
}
} // namespace

void Bank_PasteWrite(const Vost_Prog &preset, std::int64_t slot)
{
    if (slot < 0)
        slot = 0;
    if (slot > 99 || refuseImage(preset, slot))
        return;
    const QString question = QStringLiteral("Replace: ") + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'))
                             + QLatin1Char(' ') + A_____A::VOST_PRG[slot].trimName() + QStringLiteral(" with ")
                             + preset.trimName() + QLatin1Char('?');
    if (!Dialogs::current().askYesNo(question))
        return;
    Vost_Prog copy;
    copy.Data = preset.Data;
    A_____A::VOST_PRG[slot] = copy;
    Bank_DisplayAll();
    KD_Module::Transmit_Preset(A_____A::VOST_PRG[slot], slot);
}

void Send_Write_Program(const Vost_Prog &preset, std::int64_t, std::int64_t slot)
{
    if (slot < 0 || slot > 99 || refuseImage(preset, slot))
        return;
    Vost_Prog copy;
    copy.Data = preset.Data;
    A_____A::VOST_PRG[slot] = copy;
    KD_Module::Transmit_Preset(A_____A::VOST_PRG[slot], slot);
}

void Bank_DisplayAll_Edit()
{
    const MainWindowView &view = MainWindowView::current();
    QStringList rows;
    rows.reserve(100);
    for (int i = 0; i <= 99; ++i)
        rows << view.bankCell(i, 0) + QStringLiteral("  ") + view.bankCell(i, 1) + QStringLiteral("      ")
                    + view.bankCell(i, 2);
    const int chosen = Dialogs::current().popupChoice(rows);
    if (chosen >= 0)
        MainWindowView::current().setBankSelectedRow(chosen);
}

void reset() { Cur_InBank = 0; }
} // namespace Vost_Bank_Module


namespace Vost_File_Load_Module {
namespace {
// A working bank that could not be opened, or a damaged one whose copy could not be made:
// not to be overwritten.
bool keepDamagedFile = false;
} // namespace

void PreLoad_Vost()
{
    const QString path = Additions_Module::Path_EditorData();
    const QByteArray def = Vost_Functions_Module::Initial_PNL();
    const bool exists = AtomicFile::occupied(path);
    const BankFormat::WorkingBankParse bank = BankFormat::parseWorkingBank(QRN_FileM_Module::Load_File(path, KD_Image::BankBody));
    // A missing file is a first start; an existing one that is not read whole is damaged,
    // unless it could not even be opened (a loop of links, no access, a folder).
    const bool damaged = exists && !bank.error.isEmpty();
    for (int n = 0; n <= 99; ++n) {
        Vost_Prog p;
        p.Data = bank.presets[n].value_or(def);
        A_____A::VOST_PRG[n] = p;
    }
    // With an edition known every slot now holds a preset, read or the default. Without one
    // there is no default for what the file lacked: the bank is this run's once the edition
    // is chosen (DefaultEmptySlots).
    if (!def.isEmpty())
        bankUnread().clear();
    if (!damaged)
        return;
    // Kept before the quit's save can replace it (or left as it is), and the user is told once.
    const KD_DataFiles::UnreadFile unread = KD_DataFiles::keepUnread(
        path, KD_Image::BankBody, QStringLiteral("The saved user bank"),
        QStringLiteral("The saved user bank could not be read whole; the presets it lacked were replaced by the default preset."),
        QStringLiteral("The editor starts with default presets"), QRN_FileM_Module::EOLText());
    keepDamagedFile = unread.leaveAsIs;
    Dialogs::current().messageBox(unread.notice);
}

bool PreSave_Vost()
{
    // Until the working bank is read (or made) the run holds none of it: the file stays.
    if (bankUnread().isMarked())
        return true;
    const QString path = Additions_Module::Path_EditorData();
    if (path.isEmpty() || keepDamagedFile)
        return false;
    return AtomicFile::write(path, KD_Image::bankBody([](int n) { return A_____A::VOST_PRG[n]; }));
}

void DefaultEmptySlots()
{
    for (Vost_Prog &slot : A_____A::VOST_PRG)
        if (slot.Data.isEmpty())
            slot.INITIALIZE();
    bankUnread().clear();
}

UnreadMark &bankUnread()
{
    static UnreadMark mark;
    return mark;
}

void reset()
{
    keepDamagedFile = false;
    bankUnread().clear();
}
} // namespace Vost_File_Load_Module
