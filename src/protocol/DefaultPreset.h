#pragma once
// The default preset: what a new or initialised preset record holds.

#include <QByteArray>

namespace Vost_Functions_Module {
// The first image of the Corva factory bank once an edition is chosen; empty otherwise, and
// empty when that resource holds no usable image.
QByteArray Initial_PNL();
}
