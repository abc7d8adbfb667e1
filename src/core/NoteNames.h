#pragma once
// The names of the MIDI notes: the pitch (C, C#, D, D#, E, F, F#, G, G#, A, A#, B; sharps,
// no flats) followed by the octave, note 0 being "C-2", note 60 "C3" and note 131 "B8".

#include <QString>

// The name of MIDI note n from 0 to 131; empty outside that range.
QString noteName(int n);

namespace Midi_KD_Module {
// Fills the keyboard's note-name table Key_Piano_Module::KeyListCol 0..131 with noteName;
// 132..140 stay empty.
void LoadKeyList();
}
