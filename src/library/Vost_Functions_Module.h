#pragma once
// The default preset and the panel commands: copy, paste and initialise the panel, and
// the windows that receive or transmit the whole user bank.

#include "protocol/DefaultPreset.h"

#include <QByteArray>
#include <cstdint>

namespace Vost_Functions_Module {
void COPYPANELFUN();
void PASTEPANELFUN();
void INITIALPANELFUN();
void RECEIVEALLFUN(std::int64_t mode);
void TRANSMITALLFUN();
}
