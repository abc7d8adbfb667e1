#include "protocol/KD_Protocol.h"
#include "protocol/KD_Routes.h"
#include "protocol/PairPacking.h"

#include "collections/Mirrane_Module.h"
#include "core/GlobalState.h"

namespace {
KD_Routes::Table &R() { return KD_Routes::routes(); }
}

namespace KD_Module {
void Bank_Receive(const QByteArray &m)
{
    if (A_____A::Transmit_ON)
        return;
    if (m.size() > 5 && KD_Pack::byteAt(m, 5) > 99)
        return;

    // Only a whole image is stored: a damaged dump never replaces a preset.
    const QByteArray image = GetPresetData(m);
    if (m.size() <= 5 || !KD_Pack::isWholeImage(image)) {
        KD_Routes::call(R().MBANK_Stat, NoticeIgnored);
        return;
    }

    const std::int64_t slot = KD_Pack::byteAt(m, 5);
    Vost_Prog received;
    received.Data = image;
    A_____A::VOST_PRG[slot] = received;   // replaced, never changed in place

    if (A_____A::Receive_ON) {
        KD_Routes::call(R().MBANK_PrgGrid_SetRow, slot, received.name(), A_____A::CatLabel[received.GetCat()]);
        KD_Routes::call(R().M_REC_PBar, slot + 1);
        if (A_____A::Receive_TYPE == 1) {
            if (slot < 99) {
                KD_Routes::call(R().M_REC_Stat, QStringLiteral("Receiving Preset: ")
                                                    + QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0'))
                                                    + QLatin1Char(' ') + received.name());
                KD_Routes::call(R().M_REC_Fire_Req, std::int64_t(4), slot + 1, std::int64_t(0));
            } else {
                KD_Routes::call(R().M_REC_Close);
            }
        }
        return;
    }

    KD_Routes::call(R().Bank_DisplayAll);
    Panel_Dump(received.Data);
}

void Panel_Dump(const QByteArray &image)
{
    if (!KD_Pack::isWholeImage(image)) {
        // Nothing changes: pending requests are left to the main window's time-out.
        KD_Routes::call(R().MBANK_Stat, NoticeIgnored);
        return;
    }

    A_____A::KD_Name = UnPackVost(image);
    if (A_____A::EDIT_KD_ON)
        KD_Routes::call(R().KDEDIT_KDC_DisplayVost);
    if (A_____A::EDIT_B_ON)
        KD_Routes::call(R().MBANK_KDC_DisplayVost);

    // Each pending request is served by this load; its flag is cleared before the target runs.
    if (Mirrane_Module::WRITE_ADD_toWRITE) {
        Mirrane_Module::WRITE_ADD_toWRITE = false;
        KD_Routes::call(R().writesnd_Show);
    }
    if (Mirrane_Module::WRITE_ADD_toLIB) {
        Mirrane_Module::WRITE_ADD_toLIB = false;
        KD_Routes::call(R().Libra_AddCurrent);
    }
    if (Mirrane_Module::WRITE_ADD_toMIRR) {
        Mirrane_Module::WRITE_ADD_toMIRR = false;
        Vost_Prog current;
        current.Data = PackVost();
        if (R().MrC_EXE_AddCurrentProg)
            (void)R().MrC_EXE_AddCurrentProg(current.trimName(), current.GetCat(), true);
    }
}
} // namespace KD_Module
