#pragma once
// The two senders every outgoing MIDI message passes through.

#include <QByteArray>
#include <cstdint>

namespace Midi_Module {
// A SysEx message (or any byte string), sent whole and unchanged. The flag has no effect.
void Send_sysex(bool flag, const QByteArray &message);
// A three-byte short message; the caller builds the status with the channel. The flag has no effect.
void Send_CC(bool flag, std::int64_t status, std::int64_t data1, std::int64_t data2);
}
