#pragma once
namespace Midi_KD_Module {
// Fills Key_Piano_Module::KeyListCol 0..131 with "C-2" .. "B8"; 132..140 stay empty.
void LoadKeyList();
}
