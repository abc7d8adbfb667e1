#include "core/NoteNames.h"

#include "core/GlobalState.h"

namespace Midi_KD_Module {
void LoadKeyList()
{
    static const char *const pitch[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int n = 0; n <= 131; ++n)
        Key_Piano_Module::KeyListCol[n] = QString::fromLatin1(pitch[n % 12]) + QString::number(n / 12 - 2);
}
}
