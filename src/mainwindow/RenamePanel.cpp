#include "mainwindow/RenamePanel.h"

#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "library/QRN_FileM_Module.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK_Ops.h"
#include "params/NameAlphabet.h"
#include "params/Parameters.h"
#include "protocol/ParamChange.h"
#include "params/ParamStore.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"

void RenamePanel(const QString &name, std::int64_t mode, std::int64_t number, std::int64_t category)
{
    const QByteArray n = QRN_FileM_Module::NameStr(name.toUtf8(), 13);
    if (mode == 0) {
        if (!A_____A::VOST_PRG.inRange(number))
            return;
        Vost_Prog &slot = A_____A::VOST_PRG[number];
        // A slot without a whole image keeps what it holds: writing a name into a damaged
        // image would repack it into one that looks whole. The send then refuses it with
        // a notice.
        if (KD_Pack::isWholeImage(slot.Data)) {
            slot.SetName(name);
            slot.SetCat(category);
        }
        KD_Module::Transmit_Preset(slot, number);
    } else if (mode == 1) {
        // An item of the current category, and only while that is still the category the
        // rename window was opened in: after a change of category the row names another
        // preset.
        const int cat = static_cast<int>(A_____A::Cur_Cat);
        if (MBANK_Ops::renameCategory() != cat || number < 0 || number >= Vost_Lib_Module::LIB_SIZE(cat))
            return;
        Vost_Prog &item = Vost_Lib_Module::LIB_VOST(cat, static_cast<int>(number));
        if (!KD_Pack::isWholeImage(item.Data))
            return;
        item.SetName(name);
        Vost_Lib_Module::setChanged(true);
        Vost_Lib_Module::Libra_DisplayCat(cat);
    } else if (mode == 2) {
        if (number < 0 || number >= Vost_Lib_Module::Categories)
            return;
        A_____A::CatLabel[number] = name;
        MainWindowView::current().setCategoryCaption(static_cast<int>(number), name);
    } else if (mode == 3) {
        for (std::int64_t id = KD_Param::NameFirst; id <= KD_Param::NameLast; ++id)
            A_____A::MParV[id] = static_cast<float>(KD_Module::NameCharIndex(static_cast<std::uint8_t>(n.at(qsizetype(id - KD_Param::NameFirst)))));
        KD_Module::ChangeParam(KD_Param::Category, static_cast<float>(category));
        // A name character sends the whole name.
        KD_Module::ChangeParam(KD_Param::NameFirst, static_cast<float>(KD_Module::get_MParV(KD_Param::NameFirst)));
        if (ParamView *main = MainWindowView::current().panel())
            main->SetLCD(name, true);
        if (A_____A::EDIT_KD_ON)
            if (ParamView *edit = EditWindowView::current().panel())
                edit->SetLCD(name, true);
    }
}

namespace RenamePanelSeam {
namespace {
Target &installed()
{
    static Target t;
    return t;
}
} // namespace

void install(Target target) { installed() = std::move(target); }

void call(const QString &name, std::int64_t mode, std::int64_t number, std::int64_t category)
{
    if (installed())
        installed()(name, mode, number, category);
    else
        RenamePanel(name, mode, number, category);
}
} // namespace RenamePanelSeam
