#include "app/Wiring.h"

#include "collections/MirraneClass.h"
#include "core/Quit.h"
#include "library/LibraryViews.h"
#include "library/Vost_Lib_Module.h"
#include "midi/MidiViews.h"
#include "params/ControllerInput.h"
#include "protocol/KD_Protocol.h"
#include "protocol/ProtocolViews.h"

// The wiring of the model layers (Qt Core only), shared by the program and the model tests.
namespace AppWiring {
namespace {
struct ProgramInputTargets final : InputTargets {
    void ActiveSensing(std::int64_t controller, std::int64_t value) override { KD_Module::ActiveSensing(controller, value); }
    void Libra_AddCurrent() override { Vost_Lib_Module::Libra_AddCurrent(); }
    bool MrC_EXE_AddCurrentProg(const QString &name, std::int64_t category, bool ask) override
    {
        return FileH::MrC_EXE_AddCurrentProg(name, category, ask);
    }
};

// The bank the collection shows, for the bank-file writer and the transmit window.
struct CollectionShownBank final : MirraneView {
    Vost_Prog MIRR_P(int slot) const override
    {
        if (!FileH::MrC || slot < 0 || slot >= MirraneClass::Slots)
            return {};
        return FileH::MrC->MIRR_P[slot];
    }
};

struct SysexFilterInput final : MidiInputView {
    void received(const QByteArray &block) override { Midi_KD_Module::SysexFilter(block); }
};
} // namespace

void installViews()
{
    static ProgramInputTargets targets;
    InputTargets::install(&targets);
    static CollectionShownBank shownBank;
    MirraneView::install(&shownBank);
    Migration_Module::setQuitQuestion(Vost_Lib_Module::offerSaveAtQuit);
}

void installSynthInput()
{
    static SysexFilterInput input;
    MidiInputView::install(&input);
}
} // namespace AppWiring
