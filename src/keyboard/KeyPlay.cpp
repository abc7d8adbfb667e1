/*
 * Turns computer key presses into MIDI notes and setting changes. Per key code it keeps a held
 * flag plus the note and note-off status byte sent by that key's note-on, so a release ends
 * exactly the note its press started, even after the octave or channel changed. PlayNoteON is the
 * key-down entry; PlayNoteOff is the key-up entry and clears the flag again.
 */
#include "keyboard/KeyPlay.h"

#include "core/CheckedArray.h"
#include "core/GlobalState.h"
#include "keyboard/KeyboardViews.h"
#include "midi/MidiViews.h"
#include "midi/Midi_Module.h"

#include <algorithm>
#include <array>

namespace Key_Play_Module {
namespace {
// One slot for each key code 0..256.
std::array<bool, 257> held{};
// Per key code: the note its note-on sent and the note-off status byte, or -1.
std::array<int, 257> soundingNote;
std::array<std::int64_t, 257> soundingStatus{};
// Runs during static initialization, so no key counts as sounding before the first note-on.
bool init = [] {
    soundingNote.fill(-1);
    return true;
}();

const KeyRow *rowForChar(int c)
{
    for (const KeyRow &r : Keys)
        if (r.ch == c)
            return &r;
    return nullptr;
}

const KeyRow *rowForCode(int code)
{
    for (const KeyRow &r : Keys)
        if (r.code == code)
            return &r;
    return nullptr;
}

// The note is capped at 127, so for example 120 + 11 gives 127.
int noteFor(int semitone) { return int(std::min<std::int64_t>(Key_Piano_Module::octave + semitone, 127)); }

bool validCode(int code) { return code >= 0 && code <= 256; }

void changeSetting(char c)
{
    using namespace Key_Piano_Module;
    QString text;
    switch (c) {
    case 'o':
    case 'p': {
        const std::int64_t before = octave;
        if (c == 'o' && octave > 0)
            octave -= 12;
        if (c == 'p' && octave < 115)
            octave += 12;
        // Notes still sounding are ended at once, but only when the octave really changed.
        if (octave != before)
            releaseSounding();
        // The shown octave is octave / 12 - 2: 24 shows "Octave 0" and 0 shows "Octave -2".
        text = QStringLiteral("Octave ") + QString::number(octave / 12 - 2);
        break;
    }
    case 'u':
    case 'i':
        // Velocity moves in steps of 5, down only above 4 and up only below 122; 121 becomes 126,
        // while 122 stays.
        if (c == 'u' && MidiVolume > 4)
            MidiVolume -= 5;
        if (c == 'i' && MidiVolume < 122)
            MidiVolume += 5;
        text = QStringLiteral("Note Velocity: ") + QString::number(MidiVolume);
        break;
    }
    KeyPopupView::current().showStatus(text);
}
} // namespace

bool NOTE_KEY(int code) { return validCode(code) && held[code]; }

bool PlayNoteON(const QString &key)
{
    const QByteArray bytes = key.toUtf8();
    if (bytes.isEmpty())
        return false;
    const int c = static_cast<unsigned char>(bytes[0]);
    // Space silences everything and is consumed on every press, repeats included.
    if (c == 32) {
        Midi_Module::Set_Silence();
        return true;
    }
    const KeyRow *row = rowForChar(c);
    if (!row)
        return false;
    if (row->semitone >= 0) {
        // A note key already held is still consumed but sends no second note-on, so key repeats do
        // not retrigger it.
        if (!held[row->code])
            Play_Key_Note_On(row->semitone, row->code);
        return true;
    }
    // A setting key already held is not consumed and makes no second change.
    if (held[row->code])
        return false;
    held[row->code] = true;
    MidiSetupView::current().startNoteRelease();
    changeSetting(row->ch);
    return true;
}

void Play_Key_Note_On(int semitone, int keyCode)
{
    using namespace Key_Piano_Module;
    const int note = noteFor(semitone);
    Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0x90), note, MidiVolume);
    if (validCode(keyCode)) {
        held[keyCode] = true;
        soundingNote[keyCode] = note;
        // Stored at note-on, so the note-off goes to the same channel even if the channel changes
        // before the key is released.
        soundingStatus[keyCode] = Midi_Module::ChannelStatus(0x80);
    }
    // The channel is shown counting from 1: low nibble 0 shows 1.
    StatusStr = QStringLiteral("Play Chn: ") + QString::number((Midi_Module::ChannelStatus(0x90) & 0x0F) + 1)
                + QStringLiteral(" Key: ") + KeyListCol[note] + QStringLiteral(" Vel: ")
                + QString::number(MidiVolume);
    MidiSetupView::current().startNoteRelease();
}

void PlayNoteOff(int keyCode)
{
    if (!validCode(keyCode))
        return;
    held[keyCode] = false;
    const KeyRow *row = rowForCode(keyCode);
    // A setting key only loses its held flag; no note-off is sent.
    if (!row || row->semitone < 0)
        return;
    const int note = soundingNote[keyCode];
    if (note < 0)
        return;
    soundingNote[keyCode] = -1;
    Midi_Module::Send_CC(true, soundingStatus[keyCode], note, Key_Piano_Module::MidiVolume);
}

void Play_Key_Note_Off(int semitone, int keyCode)
{
    (void)keyCode;
    // Uses the current octave and channel, not the stored note, and leaves the held and sounding
    // state untouched.
    Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0x80), noteFor(semitone), Key_Piano_Module::MidiVolume);
}

void releaseSounding()
{
    // Held flags stay set; a later PlayNoteOff for these keys finds no note and sends nothing.
    for (int code = 0; code <= 256; ++code) {
        if (soundingNote[code] < 0)
            continue;
        Midi_Module::Send_CC(true, soundingStatus[code], soundingNote[code], Key_Piano_Module::MidiVolume);
        soundingNote[code] = -1;
    }
}

void reset()
{
    held.fill(false);
    soundingNote.fill(-1);
    soundingStatus.fill(0);
}
} // namespace Key_Play_Module

namespace Key_Piano_Module {
void FirePiano(int note, int velocity)
{
    if (note > 127)
        return;
    Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0x90), note, velocity);
}
}
