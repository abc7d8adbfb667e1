#pragma once
// The wiring that installs every view and target of the program: what each lower layer
// reaches above itself. Run by the start-up steps "Views", "SynthInput" and
// "MIDI_INITIALIZE"; tests run the same functions to wire the program's own way.

namespace AppWiring {
// Model code (app/ModelWiring.cpp):
// The model targets of incoming messages (parameter model, library) and the windows the
// protocol and the library reach.
void installViews();
// Every block from the synthesizer's input goes to the SysEx filter.
void installSynthInput();
// Windows (app/Wiring.cpp):
// The MIDI Setup window as the MIDI layer's status view; created on first use.
void installMidiSetupView();
// The Global Settings window as the protocol's GlobalsView: a reply is shown in the window
// of the moment, made (hidden) when none exists.
void installGlobalsView();
// The rename window as the front panel's view of it; created on first use.
void installRenameWindowView();
// The main window as MainWindowView: reaches the window only while it is open (also while
// its open event runs) and never builds it.
void installMainWindowView();
// The editing window as EditWindowView: reaches the window only while it exists and never
// builds it.
void installEditWindowView();
// The bank receive, bank transmit and OS image transfer windows as the views the protocol
// and the library reach; each acts on the open window only, except the opening calls.
void installTransferWindows();
// The genetics window as the library's GeneticsView (its Top Offspring rows) and the
// editing window as the genetics window's "Edit".
void installGeneticsViews();
// The Write Preset window as the protocol's WritePresetView; made on first use.
void installWritePresetView();
// Computer-keyboard note playing: the key route, the release poll's note player and the
// octave and velocity pop-up.
void installKeyboard();
// The morpher as the protocol's MorpherView: a controller value reaches the existing
// morpher only; the route never makes one.
void installMorpherView();
} // namespace AppWiring
