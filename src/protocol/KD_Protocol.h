#pragma once
// The preset image, the SysEx messages exchanged with the synthesizer, the input filter and
// the dispatch of incoming messages. Windows and the subsystems above the protocol are
// reached through the views of protocol/ProtocolViews.h and params/WindowViews.h.

#include "protocol/Vost_Prog.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace KD_Module {
// ---- The packed preset image ----
// Image -> current panel values (A_____A::MParV 0..113, PresetName 0..12); returns the
// 13-character name. A shorter string reads its missing bytes as 0. Redraws nothing.
QString UnPackVost(const QByteArray &image);
// Current panel values -> a 169-byte image. Values are truncated and clamped to their
// byte (knob values to 0..65535), so every image byte is below 64.
QByteArray PackVost();
// The 169 bytes (or fewer, if the message ends) after the first 00 01 pair from offset 12
// on; empty when there is no such pair.
QByteArray GetPresetData(const QByteArray &message);

// ---- Outgoing messages (pure builders) ----
// Header F0 04 05 is constant, so no message can leave without it.
QByteArray DumpRequestMessage(std::int64_t type, std::int64_t slot);
QByteArray PresetDumpMessage(std::int64_t slot, const QByteArray &image);  // 219 + image bytes
QByteArray EditDumpMessage(const QByteArray &image);                         // 218 + image bytes

// ---- Senders ----
// Type 3 edit buffer, 4 one bank slot (0..99, else nothing is sent), 5 global data.
void Dump_Reqest(std::int64_t type, std::int64_t slot);
// Sends the preset dump for the slot, then applies the same message locally (Bank_Receive).
// A slot outside 0..99 does nothing; an image that is not 169 bytes of 7-bit values is not
// sent and the status line says so. False when the dump did not go out: a refused slot or
// image, no output open, or a send the back end refused. The echo runs whenever the
// dump was built.
bool Transmit_Preset(const Vost_Prog &preset, std::int64_t slot);
// Sends the edit-buffer dump of the image, then loads it into the panel (Panel_Dump).
// Refuses an incomplete image as Transmit_Preset does.
void Transmit_Panel(const QByteArray &image);
// The edit-buffer dump of the current panel values; nothing else.
void SendRaw();
// The name control sequence: controller 66 with 19, 15, 13, 1 and the 13 name characters.
void SendName();

// ---- Receiving presets ----
// A whole preset dump: stores it in its bank slot, then advances a running bank receive
// or redraws the bank and loads the panel.
void Bank_Receive(const QByteArray &message);
// Makes an image the panel: unpacks it, redraws the open panels, serves the routing flags.
void Panel_Dump(const QByteArray &image);

// ---- Incoming messages ----
// Dispatches one complete SysEx message by its bytes 1, 3 and 4.
void MidiExclRec(const QByteArray &message);
// Identity reply -> connection text for the MIDI Setup window, or the reply to the updater.
void DeviceInq(const QByteArray &reply);
// The connection text of an identity reply; empty when the reply is too short to read.
QString IdentityText(const QByteArray &reply, bool *complete = nullptr);

// Status-line notices of refused or dropped presets.
inline const QString NoticeNotSent = QStringLiteral("Preset not sent: incomplete preset data.");
inline const QString NoticeIgnored = QStringLiteral("Received preset ignored: incomplete data.");
} // namespace KD_Module

namespace Midi_KD_Module {
// Every block from the synthesizer's input (and the morpher's on-screen controller):
// routes a control change, or assembles SysEx from F0 to F7 and dispatches each complete
// message once.
void SysexFilter(const QByteArray &block);
// Largest message the assembly keeps; a longer one is discarded.
constexpr qsizetype SysexCap = 65536;
// Sees every complete message just before it is dispatched (for checks such as the input
// fuzzer); none is set in the program.
void setDispatchObserver(std::function<void(const QByteArray &message)> observer);
}

// Protocol state back to its initial values.
void resetProtocolState();
