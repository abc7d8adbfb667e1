#pragma once
// The two senders every outgoing MIDI message passes through, the poll and all notes
// off, and the channel rule for status bytes. What the MIDI layer reaches above itself
// (the MIDI Setup window, the input filter) is in midi/MidiViews.h.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace Midi_Module {
// Sends each complete F0..F7 message of the string whole, in order. A started message is
// held until a later call brings its F7. Malformed SysEx (a status byte inside a message,
// bytes outside any message, a held message cut off by a new F0) and a failed send show
// "bad" once, until a send succeeds or the output is activated anew. Nothing is sent,
// held or reported while no output is open. The flag has no effect.
// False when something was not sent: no output open, an empty string, malformed bytes or
// a message the back end refused. A started message held for its F7 counts as sent.
bool Send_sysex(bool flag, const QByteArray &message);

// A short message with the length its status needs: 1 byte for F6 and F8..FF, 2 for
// Cx, Dx, F1 and F3, 3 otherwise. Data bytes are masked to 0..127; a status outside
// 80..FF sends nothing. The flag has no effect.
void Send_CC(bool flag, std::int64_t status, std::int64_t data1, std::int64_t data2);

// base (80, 90, B0, C0, ...) plus the user's channel Key_Piano_Module::Midi_CH; a stored
// channel outside 0..15 sends on channel 0 (the stored value is kept).
std::int64_t ChannelStatus(std::int64_t base);

// The status shows "Not Connected", then the identity request F0 7E 7F 06 01 F7 goes out.
void POLL();
// All Notes Off (Bn 7B 00) on the 16 channels, in channel order.
void Set_Silence();

// The identity request of POLL.
QByteArray identityRequest();

// The output was closed or changed: a held unfinished SysEx message is dropped and "bad" may be shown
// again.
void outputChanged();

} // namespace Midi_Module
