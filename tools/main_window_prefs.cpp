// Prepares a Preferences folder for the main window's screenshots, with the program's own
// start-up and saving code: the edition chosen, the MIDI ports saved by the simulated
// synthesizer's label, a bank of varied named and categorised presets, and the panel
// colour scheme.
//   main_window_prefs <KdColor 0|1>     (KD_PREFS_DIR names the folder)

#include "app/App.h"
#include "core/GlobalState.h"
#include "core/Quit.h"
#include "core/SelectKD.h"
#include "midi/Midi_Module_State.h"
#include "protocol/PresetState.h"
#include "support/SimSynth.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 2 || qEnvironmentVariableIsEmpty("KD_PREFS_DIR")) {
        std::fprintf(stderr, "usage: KD_PREFS_DIR=<folder> main_window_prefs <KdColor 0|1>\n");
        return 2;
    }
    App app(argc, argv);
    SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(2); };
    App::Event_Open();
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(s * 7 + 3);
    A_____A::KdColor = std::atoi(argv[1]) != 0 ? 1 : 0;
    Midi_Module::MIDI_IN_STRING = Midi_Module::MIDI_OUT_STRING = QStringLiteral("RT-9:RT-9");
    const QStringList failed = Migration_Module::SaveAll();
    for (const QString &f : failed)
        std::fprintf(stderr, "not saved: %s\n", qPrintable(f));
    return failed.isEmpty() ? 0 : 1;
}
