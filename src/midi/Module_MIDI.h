#pragma once
// MIDI start-up, port choice and shutdown, over the MidiBackend seam. Two flavours share
// one back end and are chosen by ZZZZA::MacX: the macOS-like one (Midi_OSX_Module; also
// Linux) and the Windows one (Midi_PC_Module). They differ in the label kept on a
// negative number, the input and thru rules, and the opening steps.

#include <QByteArray>
#include <cstdint>

namespace Module_MIDI {
// Last start-up step: read "brskdv.ini", create the client, list the ports, choose them
// again by their labels, activate them (twice) and arm the interface search.
void MIDI_INITIALIZE();
void Initialize_MIDI_OSX();
void Initialize_MIDI_PC();
void MIDI_DEVICE_NAMES();

// Activate the port whose number is 0 or more; a negative number changes nothing.
void MIDI_OUT_ACTIVATE();
void MIDI_IN_ACTIVATE();
void MIDI_KBD_ACTIVATE();

// A pick in MIDI Setup: the given input and output (each when 0 or more), then a poll.
void REACTIVATE_MIDI(std::int64_t in_number, std::int64_t out_number);

// Last quit step: writes "brskdv.ini", then closes the ports and the client. False when
// the settings file could not be written; MIDI then stays open, since the user may choose
// to stay in the program.
bool KILL_MIDI();

// The platform's routines, chosen by ZZZZA::MacX.
void GetDeviceNames();
void InActivate();
void OutActivate();
void KbdActivate();
void KbdDeactivate();
// True when the back end now reports another number of ports than the last listing.
bool DeviceList_Changed();

// One message from a port, as the back end delivers it (tests call these directly).
void synthInput(const QByteArray &message);
void keyboardInput(const QByteArray &message);
} // namespace Module_MIDI

// The macOS-like flavour.
namespace Midi_OSX_Module {
void GetDeviceNamesOSX();
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();
bool KillMidi_OSX();
// Synthesizer input: every message goes to the input sink as it came.
void MidiInPortInClass_Read(const QByteArray &message);
// Controller input: the thru rule.
void MidiInPortKbdClass_Read(const QByteArray &message);
} // namespace Midi_OSX_Module

// The Windows flavour.
namespace Midi_PC_Module {
void GetDeviceNamesPC();
void MIDI_OUT_PC_ACTIVATE();
void MIDI_IN_PC_ACTIVATE();
void MIDI_KBD_PC_ACTIVATE();
void MIDI_OUT_PC_DEACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();
bool KillMidi_PC();
// Synthesizer input: a short message as three bytes (0 for missing positions), F0..F7
// only while MI_ClockOn; SysEx whole.
void MyWindowsMidiInputMBS_Data(const QByteArray &message);
// Controller input: the thru rule, SysEx forwarded whole.
void MyWindowsMidiKeyboardMBS_Data(const QByteArray &message);
} // namespace Midi_PC_Module
