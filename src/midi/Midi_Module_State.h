#pragma once
// The chosen MIDI ports and the MIDI settings flags, kept in "brskdv.ini".

#include "core/CheckedArray.h"
#include "core/UnreadMark.h"

#include <QString>
#include <cstdint>

namespace Midi_Module {
extern std::int64_t MIDI_IN_NUMBER;
extern std::int64_t MIDI_OUT_NUMBER;
extern std::int64_t MIDI_KBD_NUMBER;
extern QString MIDI_IN_STRING;
extern QString MIDI_OUT_STRING;
extern QString MIDI_KBD_STRING;

// Port labels of the last listing: entry n + 1 names port n; entry 0 is never used.
extern CheckedArray<QString, 65> MIDIPORT_OUT_NAME;
extern CheckedArray<QString, 65> MIDIPORT_IN_NAME;
extern std::int64_t MIDIPORT_OUT_COUNT;
extern std::int64_t MIDIPORT_IN_COUNT;

// The controller port is switched on in MIDI Setup; not stored.
extern bool MC_Enabled;

// Line 6 on: only MI_ClockOn has a use; the rest are carried from run to run.
extern bool MI_ClockOn;
extern bool MI_Update;
extern bool VF_SysexOn;
extern bool VF_CCOn;
extern bool VF_ClockOn;
extern bool VF_NoteOn;
extern bool VF_PRGOn;
extern bool VFO_CCOn;
extern bool VFO_ClockOn;
extern bool VFO_NoteOn;
extern bool VFO_SysexOn;
extern bool MC_CCOn;
extern bool MC_PrgOn;
extern bool MC_ClockOn;
extern bool MC_NoteOn;
extern bool MC_SysexOn;
extern bool VFO_MidiINOn;
extern bool VF_Update;

// The 18 flags in the order of settings lines 6 to 23.
bool *settingsFlag(int index);
constexpr int SettingsFlagCount = 18;

// "Couldn't create a MIDI Client..." has been shown this run (it is shown once).
extern bool ClientBoxShown;

// The mark of "brskdv.ini" (core/UnreadMark.h): cleared when MIDI_INITIALIZE reads the file
// (what it lacks is then this run's own). While it is set ReadWriteMidi("W") leaves the file
// as it is.
UnreadMark &settingsUnread();

void reset();
} // namespace Midi_Module
