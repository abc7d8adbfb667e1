#include "app/Wiring.h"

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
};

struct SysexFilterInput final : MidiInputView {
    void received(const QByteArray &block) override { Midi_KD_Module::SysexFilter(block); }
};
} // namespace

void installViews()
{
    static ProgramInputTargets targets;
    InputTargets::install(&targets);
}

void installSynthInput()
{
    static SysexFilterInput input;
    MidiInputView::install(&input);
}
} // namespace AppWiring
