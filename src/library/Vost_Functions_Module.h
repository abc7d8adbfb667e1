#pragma once
// Preset-level helpers of the bank and library code.

#include <QByteArray>

namespace Vost_Functions_Module {
// The default preset image: the first 169 bytes of the factory bank "vostkdCV.dat", the same
// for both editions; empty while no edition is chosen (KDModel not 1 or 2).
QByteArray Initial_PNL();
}
