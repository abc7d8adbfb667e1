/*
 * Carries out the panel commands: copying the panel's packed image into the first copy slot,
 * sending that copy or the initial image to the panel, and opening the windows that receive or
 * transmit the whole user bank. Paste needs an earlier copy, since it does nothing while
 * COPY_COUNT is 0.
 */
#include "library/Vost_Functions_Module.h"

#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "core/TextResources.h"
#include "library/LibraryFiles.h"
#include "library/LibraryViews.h"
#include "params/WindowViews.h"
#include "protocol/ProtocolViews.h"
#include "protocol/KD_Protocol.h"

namespace Vost_Functions_Module {
void COPYPANELFUN()
{
    Vost_Prog p;
    p.Data = KD_Module::PackVost();
    p.SetName(A_____A::KD_Name);
    ZZZZA::COPX[0] = p;
    ZZZZA::COPY_COUNT = 1;
    MainWindowView::current().setBankPasteEnabled(true);
    MainWindowView::current().setLibraryPasteEnabled(true);
}

void PASTEPANELFUN()
{
    if (ZZZZA::COPY_COUNT == 0)
        return;
    const QByteArray image = ZZZZA::COPX[0].Data;
    if (!KD_Image::isValid(image))
        return;
    KD_Module::Transmit_Panel(image);
}

void INITIALPANELFUN()
{
    Vost_Prog p;
    p.Data = Initial_PNL();
    // Only an image of exactly KD_Image::Size bytes is sent; any other length leaves the panel as
    // it is.
    if (p.Data.size() != KD_Image::Size)
        return;
    KD_Module::Transmit_Panel(p.Data);
}

void RECEIVEALLFUN(std::int64_t mode)
{
    if (mode != 0)
        return;
    A_____A::Receive_TYPE = 1;
    ReceiveWindowView::current().Show();
}

void TRANSMITALLFUN() { TransmitWindowView::current().ShowTransBank(); }
} // namespace Vost_Functions_Module
