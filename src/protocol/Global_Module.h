#pragma once
// The synthesizer's global settings record (128 values) and its pair packing in the
// global data message.

#include "core/CheckedArray.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace Global_Module {
extern CheckedArray<std::int64_t, 128> GParV;

// Every byte after the first 00 01 pair from offset 12 on, the closing F7 included;
// empty when there is no such pair.
QByteArray GetGlobalData(const QByteArray &message);
// Fills all 128 values from the first 192 bytes (64 groups). Missing bytes read as 0, and
// so do the first status byte (normally the closing F7) and everything after it.
// Returns the empty string.
QString UnpackGlobal(const QByteArray &data);
// Values 0..67, each clamped to 0..255: 34 groups, 102 bytes.
QByteArray PackGlobal();

void reset();
}
