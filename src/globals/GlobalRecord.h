#pragma once
// The fields of the global settings record (Global_Module::GParV) that the editor shows
// and edits, their value texts and edit rules, the check of a received global-data reply
// and the message the editor sends back. Pure: no window, no MIDI.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace GlobalRecord {
// Record indexes.
inline constexpr int AnalogMode = 4;
inline constexpr int MidiChanIn = 6;
inline constexpr int MidiChanOut = 7;
inline constexpr int KbdPriority = 8;
inline constexpr int LcdContrast = 12;
inline constexpr int LedContrast = 13;
inline constexpr int MidiFlags = 16;
inline constexpr int TuneMode = 17;
inline constexpr int TuneHigh = 18;
inline constexpr int TuneLow = 19;
inline constexpr int LfoSync = 40;
// The value labels of the LFO sync source and division (not record indexes).
inline constexpr int LfoSourceLabel = 9;
inline constexpr int LfoDivisionLabel = 10;

// Bits of MidiFlags.
inline constexpr std::int64_t ProgramChangeSend = 2;
inline constexpr std::int64_t ProgramChangeReceive = 4;
inline constexpr std::int64_t LocalControlOff = 16;

// The sent message: the reply's 23-byte head, indexes 0..49 packed, F7.
inline constexpr int HeadSize = 23;
inline constexpr int MessageSize = 99;

// The value text of field index (4, 6, 7, 8, 17) for value; empty for any other index or
// a value without a text. Tune mode reads value mod 4.
QString ValLab(int index, std::int64_t value);

// Derived values of the record.
int tuneValue();        // TuneLow + 256 x (TuneHigh mod 8), 0..2047
int lfoSource();        // LfoSync mod 2
int lfoDivision();      // LfoSync div 4

// Edits: each changes only its own field's bits.
void setMidiFlag(std::int64_t bit, bool set);
void setTune(int t);                        // t 0..2047; TuneHigh keeps its upper bits
void setLfoSync(int division, int source);  // the bit of value 2 is cleared

// A global-data reply that can be shown: one whole SysEx message of 7-bit data, its first
// 00 01 pair from offset 12 at offsets 21-22, and 64 well-formed groups (first byte 00-0F,
// the others 00-3F) after it. Otherwise false, with why in *reason.
bool isGoodReply(const QByteArray &message, QString *reason = nullptr);

// head (the reply's first 23 bytes), then record indexes 0..49 packed, then F7: the first
// 98 bytes of head + the packed values 0..67, and F7, always 99 bytes.
QByteArray buildMessage(const QByteArray &head);

// The items of a value label's pop-up menu, as (text, tag); empty for other indexes.
std::vector<std::pair<QString, int>> menuItems(int index);
} // namespace GlobalRecord
