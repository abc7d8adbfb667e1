#pragma once
// Playing the synthesizer from the computer keyboard: one octave on the letters
// z s x d c v g b h n j m, the octave on o and p, the velocity on u and i, and all notes
// off on Space. Keys are indexed by their virtual key code (the same codes as
// KeyCodes::fromQtKey); a note key remembers the note and status byte of its note-on,
// and its release sends the note-off to them.

#include <QString>
#include <cstdint>

namespace Key_Play_Module {

// Key code 0..256: held since its first key-down (a held key acts once).
bool NOTE_KEY(int code);

// The shared key-down handler: true when the key was consumed. Only the first byte of
// the text counts; an empty or non-ASCII text matches nothing.
bool PlayNoteON(const QString &key);

// Sends the note-on of octave + semitone (at most 127) and marks the key held.
void Play_Key_Note_On(int semitone, int keyCode);
// The key came up: clears its flag and ends the note it started, if still sounding.
void PlayNoteOff(int keyCode);
// Note-off of octave + semitone (at most 127) on the current channel; keyCode unused.
void Play_Key_Note_Off(int semitone, int keyCode);
// Ends every note the computer keys still sound (their keys stay marked held).
void releaseSounding();

struct KeyRow {
    char ch;
    int semitone;   // -1 for the octave and velocity keys
    int code;
};
// The sixteen keys, as the table gives them.
inline constexpr KeyRow Keys[] = {
    {'z', 0, 6},   {'s', 1, 1},   {'x', 2, 7},    {'d', 3, 2},    {'c', 4, 8},    {'v', 5, 9},
    {'g', 6, 5},   {'b', 7, 11},  {'h', 8, 4},    {'n', 9, 45},   {'j', 10, 38},  {'m', 11, 46},
    {'o', -1, 31}, {'p', -1, 35}, {'u', -1, 32},  {'i', -1, 34},
};

void reset();
} // namespace Key_Play_Module

namespace Key_Piano_Module {
// Note-on from the on-screen piano: 9n note velocity; a note above 127 sends nothing.
void FirePiano(int note, int velocity);
}
