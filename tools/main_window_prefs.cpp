// Prepares a Preferences folder for the screenshot scripts, with the program's own start-up
// and saving code: the edition chosen, the MIDI ports saved by the simulated synthesizer's
// label, a bank of varied named and categorised presets, and the panel colour scheme; with
// --collection also a bank collection of several named banks of named, categorised presets.
//   main_window_prefs <KdColor 0|1> [--collection]     (KD_PREFS_DIR names the folder)

#include "app/App.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "core/Quit.h"
#include "core/SelectKD.h"
#include "midi/Midi_Module_State.h"
#include "protocol/PresetState.h"
#include "support/SimSynth.h"

#include <cstdio>
#include <cstdlib>

namespace {
QByteArray namedBank(const QStringList &names, int seed)
{
    QByteArray bank;
    for (int s = 0; s < MirraneClass::Slots; ++s) {
        Vost_Prog p;
        p.Data = SimSynth::generatedImage(seed + s * 5);
        p.SetName(names[s % names.size()] + QStringLiteral(" %1").arg(s + 1));
        p.SetCat((seed + s) % 24);
        bank += p.Data;
    }
    return bank;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || qEnvironmentVariableIsEmpty("KD_PREFS_DIR")) {
        std::fprintf(stderr, "usage: KD_PREFS_DIR=<folder> main_window_prefs <KdColor 0|1> [--collection]\n");
        return 2;
    }
    App app(argc, argv);
    SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(2); };
    App::Event_Open();
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(s * 7 + 3);
    A_____A::KdColor = std::atoi(argv[1]) != 0 ? 1 : 0;
    Midi_Module::MIDI_IN_STRING = Midi_Module::MIDI_OUT_STRING = QStringLiteral("RT-9:RT-9");
    if (argc > 2 && qstrcmp(argv[2], "--collection") == 0) {
        // The collection starts empty of the initialized bank a first start gives it.
        MirraneClass &m = *FileH::MrC;
        m.uCount = -1;
        const struct {
            QStringList presets;
            const char *name;
        } banks[] = {
            {{"Warm Pad", "Sync Lead", "Acid Bass", "Bells"}, "Studio Favourites"},
            {{"Live Brass", "Solo Saw", "Sub Drone"}, "Live Set 2026"},
            {{"FX Sweep", "Noise Hit"}, "Sound Design"},
            {{"Arp Pluck", "Step Seq"}, "Arpeggios"},
            {{"Glass Keys", "Hollow Pad"}, "Night Session"},
        };
        int seed = 11;
        for (const auto &b : banks) {
            if (m.add_Bank(namedBank(b.presets, seed), b.name) != MirraneClass::AddResult::Added) {
                std::fprintf(stderr, "bank not added: %s\n", b.name);
                return 1;
            }
            seed += 101;
        }
    }
    const QStringList failed = Migration_Module::SaveAll();
    for (const QString &f : failed)
        std::fprintf(stderr, "not saved: %s\n", qPrintable(f));
    return failed.isEmpty() ? 0 : 1;
}
