#include "midi/Module_MIDI.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "core/Settings.h"
#include "midi/MidiBackend.h"
#include "midi/MidiViews.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_Module_State.h"

#include <QStringList>

using namespace Midi_Module;

namespace {
enum class Role { Out, In, Kbd };

// The label of the controller port as it was opened, so an input activation can tell
// whether it is about to take the controller's port.
QString openKbdLabel;

MidiBackend *backend() { return MidiBackend::current(); }

void listInto(const QStringList &labels, CheckedArray<QString, 65> &names, std::int64_t &count)
{
    const int n = int(std::min<qsizetype>(labels.size(), MidiBackend::MaxPorts));
    count = n;
    for (int i = 0; i < n; ++i)
        names[i + 1] = labels[i];
}

void listPorts()
{
    MidiBackend *b = backend();
    const QStringList ins = b ? b->inputPorts() : QStringList();
    const QStringList outs = b ? b->outputPorts() : QStringList();
    // Outputs first, as the listing of destinations comes before the sources.
    listInto(outs, MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT);
    listInto(ins, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
}

QString labelAt(Role r, std::int64_t n)
{
    if (r == Role::Out)
        return (n >= 0 && n < MIDIPORT_OUT_COUNT) ? MIDIPORT_OUT_NAME[n + 1] : QString();
    return (n >= 0 && n < MIDIPORT_IN_COUNT) ? MIDIPORT_IN_NAME[n + 1] : QString();
}

// Opens port n of the last listing for the role; false when n is outside the listing or
// the back end could not open it.
bool openRole(Role r, std::int64_t n)
{
    MidiBackend *b = backend();
    const std::int64_t count = r == Role::Out ? MIDIPORT_OUT_COUNT : MIDIPORT_IN_COUNT;
    if (!b || n < 0 || n >= count)
        return false;
    const QString label = labelAt(r, n);
    switch (r) {
    case Role::Out:
        return b->openOutput(int(n), label);
    case Role::In:
        return b->openInput(MidiBackend::Input::Synth, int(n), label);
    case Role::Kbd:
        if (b->openInput(MidiBackend::Input::Keyboard, int(n), label)) {
            openKbdLabel = label;
            return true;
        }
        return false;
    }
    return false;
}

void closeOut()
{
    if (MidiBackend *b = backend())
        b->closeOutput();
    outputChanged();
}
void closeIn()
{
    if (MidiBackend *b = backend())
        b->closeInput(MidiBackend::Input::Synth);
}
void closeKbd()
{
    if (MidiBackend *b = backend())
        b->closeInput(MidiBackend::Input::Keyboard);
    openKbdLabel.clear();
}

// The synthesizer input is about to open the port the controller has open: switch the
// controller off as unticking its box does.
void freeControllerPortFor(std::int64_t n)
{
    MidiBackend *b = backend();
    if (!b || !b->isInputOpen(MidiBackend::Input::Keyboard))
        return;
    const QString label = labelAt(Role::In, n);
    if (label.isEmpty() || label != openKbdLabel)
        return;
    Module_MIDI::KbdDeactivate();
    MIDI_KBD_STRING.clear();
    MC_Enabled = false;
    MidiSetupView::current().controllerSwitchedOff();
}

bool createClient()
{
    // Without any back end installed (a test of another subsystem) MIDI stays silent.
    MidiBackend *b = backend();
    if (!b)
        return false;
    const bool ok = b->createClient();
    // Once per run: staying after a refused quit makes the client again.
    if (!ok && !ClientBoxShown) {
        ClientBoxShown = true;
        Dialogs::current().messageBox(QStringLiteral("Couldn't create a MIDI Client..."));
    }
    b->setInputHandler([](MidiBackend::Input port, const QByteArray &bytes) {
            if (port == MidiBackend::Input::Synth)
                Module_MIDI::synthInput(bytes);
            else
                Module_MIDI::keyboardInput(bytes);
        });
    return ok;
}

// The controller thru rule of both flavours. Windows also forwards a lone F7 and SysEx.
void thru(const QByteArray &m, bool windows)
{
    if (m.isEmpty())
        return;
    const int s = static_cast<unsigned char>(m[0]);
    if (s == 0xF0) {
        if (windows)
            Send_sysex(false, m);
        return;
    }
    if (s < 0x80 || (s >= 0xA0 && s <= 0xAF) || (s >= 0xD0 && s <= 0xEF))
        return;
    if (s == 0xF7 && !windows)
        return;
    if (s < 0xF0) {
        const int needed = (s & 0xF0) == 0xC0 ? 2 : 3;
        if (m.size() < needed)
            return;   // a channel message cut short
    }
    const int d1 = m.size() > 1 ? static_cast<unsigned char>(m[1]) : 0;
    const int d2 = m.size() > 2 ? static_cast<unsigned char>(m[2]) : 0;
    Send_CC(true, s, d1, d2);
}
} // namespace

namespace Midi_OSX_Module {
void GetDeviceNamesOSX() { listPorts(); }

void MIDI_OUT_OSX_DEACTIVATE() { closeOut(); }
void MIDI_IN_OSX_DEACTIVATE() { closeIn(); }
void MIDI_KBD_OSX_DEACTIVATE() { closeKbd(); }

void MIDI_OUT_OSX_ACTIVATE()
{
    MIDI_OUT_OSX_DEACTIVATE();
    const std::int64_t n = MIDI_OUT_NUMBER;
    if (n < 0) {
        MIDI_OUT_STRING.clear();
        return;
    }
    if (openRole(Role::Out, n))
        MIDI_OUT_STRING = labelAt(Role::Out, n);
}

void MIDI_IN_OSX_ACTIVATE()
{
    const std::int64_t n = MIDI_IN_NUMBER;
    freeControllerPortFor(n);
    MIDI_IN_OSX_DEACTIVATE();
    if (n < 0) {
        MIDI_IN_STRING.clear();
        return;
    }
    if (openRole(Role::In, n))
        MIDI_IN_STRING = labelAt(Role::In, n);
}

void MIDI_KBD_OSX_ACTIVATE()
{
    const std::int64_t k = MIDI_KBD_NUMBER;
    if (k < 0) {
        MIDI_KBD_OSX_DEACTIVATE();
        MIDI_KBD_STRING.clear();
        return;
    }
    if (k == MIDI_IN_NUMBER)
        return;   // never the synthesizer's own input
    MIDI_KBD_OSX_DEACTIVATE();
    if (openRole(Role::Kbd, k))
        MIDI_KBD_STRING = labelAt(Role::In, k);
}

bool KillMidi_OSX()
{
    // When the settings cannot be written the quit asks whether to stay; MIDI stays open
    // for that. Quitting anyway closes the ports with the back end at exit.
    if (!Additions_Module::ReadWriteMidi(QStringLiteral("W")))
        return false;
    MIDI_OUT_OSX_DEACTIVATE();
    MIDI_IN_OSX_DEACTIVATE();
    MIDI_KBD_OSX_DEACTIVATE();
    if (MidiBackend *b = backend())
        b->shutdown();
    return true;
}

void MidiInPortInClass_Read(const QByteArray &message)
{
    if (!message.isEmpty())
        MidiInputView::current().received(message);
}

void MidiInPortKbdClass_Read(const QByteArray &message) { thru(message, false); }
} // namespace Midi_OSX_Module

namespace Midi_PC_Module {
void GetDeviceNamesPC() { listPorts(); }

void MIDI_OUT_PC_DEACTIVATE() { closeOut(); }
void MIDI_IN_PC_DEACTIVATE() { closeIn(); }
void MIDI_KBD_PC_DEACTIVATE() { closeKbd(); }

void MIDI_OUT_PC_ACTIVATE()
{
    MIDI_OUT_PC_DEACTIVATE();
    const std::int64_t n = MIDI_OUT_NUMBER;
    if (n >= 0 && openRole(Role::Out, n))
        MIDI_OUT_STRING = labelAt(Role::Out, n);
}

void MIDI_IN_PC_ACTIVATE()
{
    const std::int64_t n = MIDI_IN_NUMBER;
    freeControllerPortFor(n);
    MIDI_IN_PC_DEACTIVATE();
    if (n >= 0 && openRole(Role::In, n))
        MIDI_IN_STRING = labelAt(Role::In, n);
}

void MIDI_KBD_PC_ACTIVATE()
{
    const std::int64_t k = MIDI_KBD_NUMBER;
    if (k < 0 || k == MIDI_IN_NUMBER)
        return;
    MIDI_KBD_PC_DEACTIVATE();
    if (openRole(Role::Kbd, k))
        MIDI_KBD_STRING = labelAt(Role::In, k);
}

bool KillMidi_PC()
{
    // When the settings cannot be written the quit asks whether to stay; MIDI stays open
    // for that. Quitting anyway closes the ports with the back end at exit.
    if (!Additions_Module::ReadWriteMidi(QStringLiteral("W")))
        return false;
    MIDI_IN_PC_DEACTIVATE();
    MIDI_OUT_PC_DEACTIVATE();
    MIDI_KBD_PC_DEACTIVATE();
    if (MidiBackend *b = backend())
        b->shutdown();
    return true;
}

void MyWindowsMidiInputMBS_Data(const QByteArray &message)
{
    if (message.isEmpty())
        return;
    const int s = static_cast<unsigned char>(message[0]);
    if (s == 0xF0) {
        MidiInputView::current().received(message);   // SysEx, whole
        return;
    }
    if (s < 0x80)
        return;
    if (s >= 0xF0 && s <= 0xF7 && !MI_ClockOn)
        return;
    QByteArray block(3, '\0');
    for (int i = 0; i < 3 && i < message.size(); ++i)
        block[i] = message[i];
    MidiInputView::current().received(block);
}

void MyWindowsMidiKeyboardMBS_Data(const QByteArray &message) { thru(message, true); }
} // namespace Midi_PC_Module

namespace Module_MIDI {
void GetDeviceNames()
{
    if (ZZZZA::MacX)
        Midi_OSX_Module::GetDeviceNamesOSX();
    else
        Midi_PC_Module::GetDeviceNamesPC();
}
void InActivate()
{
    if (ZZZZA::MacX)
        Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    else
        Midi_PC_Module::MIDI_IN_PC_ACTIVATE();
}
void OutActivate()
{
    if (ZZZZA::MacX)
        Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    else
        Midi_PC_Module::MIDI_OUT_PC_ACTIVATE();
}
void KbdActivate()
{
    if (ZZZZA::MacX)
        Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    else
        Midi_PC_Module::MIDI_KBD_PC_ACTIVATE();
}
void KbdDeactivate()
{
    if (ZZZZA::MacX)
        Midi_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
    else
        Midi_PC_Module::MIDI_KBD_PC_DEACTIVATE();
}

bool DeviceList_Changed()
{
    MidiBackend *b = backend();
    if (!b || !b->hasClient())
        return false;
    const qsizetype ins = std::min<qsizetype>(b->inputPorts().size(), MidiBackend::MaxPorts);
    const qsizetype outs = std::min<qsizetype>(b->outputPorts().size(), MidiBackend::MaxPorts);
    return ins != MIDIPORT_IN_COUNT || outs != MIDIPORT_OUT_COUNT;
}

void synthInput(const QByteArray &message)
{
    if (ZZZZA::MacX)
        Midi_OSX_Module::MidiInPortInClass_Read(message);
    else
        Midi_PC_Module::MyWindowsMidiInputMBS_Data(message);
}

void keyboardInput(const QByteArray &message)
{
    if (ZZZZA::MacX)
        Midi_OSX_Module::MidiInPortKbdClass_Read(message);
    else
        Midi_PC_Module::MyWindowsMidiKeyboardMBS_Data(message);
}

void Initialize_MIDI_OSX() { createClient(); }

void Initialize_MIDI_PC()
{
    createClient();
    MidiSetupView::current().startIdleTimer();
}

void MIDI_DEVICE_NAMES()
{
    GetDeviceNames();
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = -1;
    // Labels are compared whole, ignoring case; with equal labels the later port wins.
    auto same = [](const QString &remembered, const QString &label) {
        return !remembered.isEmpty() && remembered.compare(label, Qt::CaseInsensitive) == 0;
    };
    for (std::int64_t i = 0; i < MIDIPORT_IN_COUNT; ++i) {
        if (same(MIDI_IN_STRING, MIDIPORT_IN_NAME[i + 1]))
            MIDI_IN_NUMBER = i;
        if (same(MIDI_KBD_STRING, MIDIPORT_IN_NAME[i + 1]))
            MIDI_KBD_NUMBER = i;
    }
    for (std::int64_t j = 0; j < MIDIPORT_OUT_COUNT; ++j)
        if (same(MIDI_OUT_STRING, MIDIPORT_OUT_NAME[j + 1]))
            MIDI_OUT_NUMBER = j;
    MIDI_OUT_ACTIVATE();
    MIDI_IN_ACTIVATE();
    MIDI_KBD_ACTIVATE();
}

void MIDI_INITIALIZE()
{
    Additions_Module::ReadWriteMidi(QStringLiteral("R"));
    if (ZZZZA::MacX)
        Initialize_MIDI_OSX();
    else
        Initialize_MIDI_PC();
    MIDI_DEVICE_NAMES();
    MIDI_OUT_ACTIVATE();
    MIDI_IN_ACTIVATE();
    MIDI_KBD_ACTIVATE();
    MidiSetupView::current().armInterfaceSearch();
}

void MIDI_OUT_ACTIVATE()
{
    if (MIDI_OUT_NUMBER >= 0)
        OutActivate();
}
void MIDI_IN_ACTIVATE()
{
    if (MIDI_IN_NUMBER >= 0)
        InActivate();
}
void MIDI_KBD_ACTIVATE()
{
    if (MIDI_KBD_NUMBER >= 0)
        KbdActivate();
}

void REACTIVATE_MIDI(std::int64_t in_number, std::int64_t out_number)
{
    if (in_number >= 0) {
        MIDI_IN_NUMBER = in_number;
        InActivate();
    }
    if (out_number >= 0) {
        MIDI_OUT_NUMBER = out_number;
        OutActivate();
    }
    POLL();
}

bool KILL_MIDI() { return ZZZZA::MacX ? Midi_OSX_Module::KillMidi_OSX() : Midi_PC_Module::KillMidi_PC(); }
} // namespace Module_MIDI
