/*
 * Defines the chosen-port state and the eighteen settings flags, gives index access to the flags
 * in settings-file order, and returns everything to its start values with reset.
 */
#include "midi/Midi_Module_State.h"

#include "midi/Midi_Module.h"

namespace Midi_Module {
std::int64_t MIDI_IN_NUMBER = 0;
std::int64_t MIDI_OUT_NUMBER = 0;
std::int64_t MIDI_KBD_NUMBER = 0;
QString MIDI_IN_STRING;
QString MIDI_OUT_STRING;
QString MIDI_KBD_STRING;
CheckedArray<QString, 65> MIDIPORT_OUT_NAME;
CheckedArray<QString, 65> MIDIPORT_IN_NAME;
std::int64_t MIDIPORT_OUT_COUNT = 0;
std::int64_t MIDIPORT_IN_COUNT = 0;
bool MC_Enabled = false;
bool MI_ClockOn = false, MI_Update = false, VF_SysexOn = false, VF_CCOn = false, VF_ClockOn = false,
     VF_NoteOn = false, VF_PRGOn = false, VFO_CCOn = false, VFO_ClockOn = false, VFO_NoteOn = false,
     VFO_SysexOn = false, MC_CCOn = false, MC_PrgOn = false, MC_ClockOn = false, MC_NoteOn = false,
     MC_SysexOn = false, VFO_MidiINOn = false, VF_Update = false;

bool *settingsFlag(int index)
{
    static bool *const flags[SettingsFlagCount] = {
        &MI_ClockOn, &MI_Update, &VF_SysexOn, &VF_CCOn, &VF_ClockOn, &VF_NoteOn,
        &VF_PRGOn, &VFO_CCOn, &VFO_ClockOn, &VFO_NoteOn, &VFO_SysexOn, &MC_CCOn,
        &MC_PrgOn, &MC_ClockOn, &MC_NoteOn, &MC_SysexOn, &VFO_MidiINOn, &VF_Update};
    // Out of range gives nullptr, so callers must stay inside 0..17.
    return (index >= 0 && index < SettingsFlagCount) ? flags[index] : nullptr;
}

bool ClientBoxShown = false;

UnreadMark &settingsUnread()
{
    // A function-local static, created on the first call.
    static UnreadMark mark;
    return mark;
}

void reset()
{
    ClientBoxShown = false;
    settingsUnread().clear();
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_KBD_STRING.clear();
    MIDIPORT_OUT_NAME.fill(QString());
    MIDIPORT_IN_NAME.fill(QString());
    MIDIPORT_OUT_COUNT = MIDIPORT_IN_COUNT = 0;
    MC_Enabled = false;
    // Also drops any held SysEx piece and lets "bad" show again.
    outputChanged();
    for (int i = 0; i < SettingsFlagCount; ++i)
        *settingsFlag(i) = false;
}
} // namespace Midi_Module
