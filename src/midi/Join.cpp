/*
 * Registers with KD_Reset a state reset for Midi_Module and two wiring resets that uninstall the
 * MIDI setup and input views.
 */
#include "midi/Join.h"

#include "core/Reset.h"
#include "midi/MidiViews.h"
#include "midi/Midi_Module_State.h"

void joinMidi()
{
    KD_Reset::add(QStringLiteral("Midi_Module"), [] { Midi_Module::reset(); });
    KD_Reset::addWiring(QStringLiteral("MidiSetupView"), [] { MidiSetupView::install(nullptr); });
    KD_Reset::addWiring(QStringLiteral("MidiInputView"), [] { MidiInputView::install(nullptr); });
}
