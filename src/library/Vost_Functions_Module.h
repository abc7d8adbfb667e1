#pragma once
// The default preset and the panel commands: copy, paste and initialise the panel, and
// the windows that receive or transmit the whole user bank.

#include <QByteArray>
#include <cstdint>

namespace Vost_Functions_Module {
// The default preset: the first image of the Corva factory bank once an edition is chosen;
// empty otherwise, and empty when that resource holds no usable image.
QByteArray Initial_PNL();
void COPYPANELFUN();
void PASTEPANELFUN();
void INITIALPANELFUN();
void RECEIVEALLFUN(std::int64_t mode);
void TRANSMITALLFUN();
}
