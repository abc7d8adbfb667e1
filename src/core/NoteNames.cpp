/*
 * Names MIDI notes and fills the keyboard's name table.
 */
#include "core/NoteNames.h"

#include "core/GlobalState.h"

QString noteName(int n)
{
    if (n < 0 || n > 131)
        return {};
    static const char *const pitch[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // n = 61 gives pitch index 1 and octave 61/12-2 = 3, so "C#3".
    return QString::fromLatin1(pitch[n % 12]) + QString::number(n / 12 - 2);
}

namespace Midi_KD_Module {
void LoadKeyList()
{
    for (int n = 0; n <= 131; ++n)
        Key_Piano_Module::KeyListCol[n] = noteName(n);
}
}
