/*
 * Stores incoming preset dumps in their bank slots and loads images into the panel. Bank_Receive
 * either advances a running bank receive or redraws the bank and hands the image to Panel_Dump.
 * Panel_Dump unpacks the image, redraws the open panels and serves the pending request flags.
 */
#include "protocol/KD_Protocol.h"
#include "params/WindowViews.h"
#include "protocol/ProtocolViews.h"
#include "protocol/PairPacking.h"

#include "protocol/Mirrane_Module.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"

namespace KD_Module {
void Bank_Receive(const QByteArray &m)
{
    // While Transmit_ON is set, every incoming dump is dropped without a notice.
    if (A_____A::Transmit_ON)
        return;
    // A slot byte above 99 is dropped silently, while a message of five bytes or fewer falls
    // through to the notice below.
    if (m.size() > 5 && KD_Pack::byteAt(m, 5) > 99)
        return;

    // Only a whole image is stored: a damaged dump never replaces a preset.
    const QByteArray image = GetPresetData(m);
    if (m.size() <= 5 || !KD_Pack::isWholeImage(image)) {
        MainWindowView::current().setStatus(NoticeIgnored);
        return;
    }

    const std::int64_t slot = KD_Pack::byteAt(m, 5);
    Vost_Prog received;
    received.Data = image;
    A_____A::VOST_PRG[slot] = received;   // replaced, never changed in place

    if (A_____A::Receive_ON) {
        MainWindowView::current().PrgGrid_SetRow(slot, received.name(), A_____A::CatLabel[received.GetCat()]);
        // The bar gets the count of slots received so far: slot 0 shows 1 and slot 99 shows 100.
        ReceiveWindowView::current().PBar(slot + 1);
        if (A_____A::Receive_TYPE == 1) {
            // Each stored slot asks for the next one; slot 4 shows "Receiving Preset: 05" and the
            // name. Slot 99 ends the receive by closing the window.
            if (slot < 99) {
                ReceiveWindowView::current().Stat(QStringLiteral("Receiving Preset: ")
                                                    + QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0'))
                                                    + QLatin1Char(' ') + received.name());
                ReceiveWindowView::current().Fire_Req(std::int64_t(4), slot + 1, std::int64_t(0));
            } else {
                ReceiveWindowView::current().Close();
            }
        }
        return;
    }

    MainWindowView::current().DisplayBank();
    Panel_Dump(received.Data);
}

void Panel_Dump(const QByteArray &image)
{
    if (!KD_Pack::isWholeImage(image)) {
        // Nothing changes: pending requests are left to the main window's time-out.
        MainWindowView::current().setStatus(NoticeIgnored);
        return;
    }

    // The values are in MParV before either window redraws.
    A_____A::KD_Name = UnPackVost(image);
    if (A_____A::EDIT_KD_ON)
        EditWindowView::current().DisplayVost();
    if (A_____A::EDIT_B_ON)
        MainWindowView::current().DisplayVost();

    // Each pending request is served by this load; its flag is cleared before the target runs.
    if (Mirrane_Module::WRITE_ADD_toWRITE) {
        Mirrane_Module::WRITE_ADD_toWRITE = false;
        WritePresetView::current().Show();
    }
    if (Mirrane_Module::WRITE_ADD_toLIB) {
        Mirrane_Module::WRITE_ADD_toLIB = false;
        InputTargets::current().Libra_AddCurrent();
    }
    if (Mirrane_Module::WRITE_ADD_toMIRR) {
        Mirrane_Module::WRITE_ADD_toMIRR = false;
        Vost_Prog current;
        // The entry is packed from the panel values just loaded, so its name and category are
        // those of the received image.
        current.Data = PackVost();
        (void)InputTargets::current().MrC_EXE_AddCurrentProg(current.trimName(), current.GetCat(), true);
    }
}
} // namespace KD_Module
