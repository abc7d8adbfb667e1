/*
 * Builds the outgoing system-exclusive messages (dump requests, slot dumps and edit-buffer dumps)
 * and sends them through Midi_Module. Each message begins with the same three-byte Header. The two
 * transmit functions refuse an image that is not whole and post a status notice instead. After
 * sending, they feed the same data back through the receive path (Bank_Receive or Panel_Dump), so
 * the local records and panels match what was sent. SendName sends the preset name as a run of
 * control changes rather than as a dump.
 */
#include "protocol/KD_Protocol.h"
#include "params/WindowViews.h"
#include "protocol/PairPacking.h"

#include "core/GlobalState.h"
#include "midi/Midi_Module.h"
#include "params/ControlBytes.h"
#include "params/NameAlphabet.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "params/Parameters.h"

namespace {
// The header start-up also keeps in A_____A::QHEAD; built in here so that no message can
// leave without it.
const QByteArray Header("\xF0\x04\x05", 3);

// Keeps only the low seven bits, so a value can never set a status bit. For example, 130 is sent
// as 2.
char dataByte(std::int64_t v) { return char(v & 0x7F); }

// Slots 0..99 match the 100 records of the user bank.
bool inBank(std::int64_t slot) { return slot >= 0 && slot <= 99; }

// Header, command bytes, ten zeros and the 200-byte pad, 01, the image as it is, 00 F7.
QByteArray dumpMessage(const QByteArray &command, const QByteArray &image)
{
    QByteArray m = Header + command;
    m.append(QByteArray(10, '\0'));
    m.append(KD_Module::ZERO_PAD);
    m.append('\x01');
    m.append(image);
    m.append('\0');
    m.append('\xF7');
    return m;
}
} // namespace

namespace KD_Module {
// The request is 17 bytes. For example, type 4 with slot 12 gives F0 04 05 06 04 0C, then nine
// zeros, the device id and F7. Any type other than 4 puts 0 where the slot goes.
QByteArray DumpRequestMessage(std::int64_t type, std::int64_t slot)
{
    QByteArray m = Header;
    m.append('\x06');
    m.append(dataByte(type));
    m.append(type == 4 ? dataByte(slot) : '\0');
    m.append(QByteArray(9, '\0'));
    m.append(dataByte(A_____A::Dev_ID));
    m.append('\xF7');
    return m;
}

// The slot is masked to seven bits, so the range check belongs to the caller (Transmit_Preset
// checks it).
QByteArray PresetDumpMessage(std::int64_t slot, const QByteArray &image)
{
    return dumpMessage(QByteArray::fromHex("05 03") + dataByte(slot), image);
}

QByteArray EditDumpMessage(const QByteArray &image) { return dumpMessage(QByteArray::fromHex("04 03"), image); }

void Dump_Reqest(std::int64_t type, std::int64_t slot)
{
    // Only a type-4 request is checked against the bank range; other types are sent whatever slot
    // they carry.
    if (type == 4 && !inBank(slot))
        return;
    Midi_Module::Send_sysex(true, DumpRequestMessage(type, slot));
}

bool Transmit_Preset(const Vost_Prog &preset, std::int64_t slot)
{
    // Returns false without sending when the slot is outside the bank or the image is not whole.
    // Otherwise it returns what Send_sysex reported.
    if (!inBank(slot))
        return false;
    if (!KD_Pack::isWholeImage(preset.Data)) {
        MainWindowView::current().setStatus(NoticeNotSent);
        return false;
    }
    const QByteArray m = preset.Format_Preset(slot);
    const bool sent = Midi_Module::Send_sysex(true, m);
    // The local echo: applied as if the synthesizer had sent the dump back.
    Bank_Receive(m);
    return sent;
}

void Transmit_Panel(const QByteArray &image)
{
    if (!KD_Pack::isWholeImage(image)) {
        MainWindowView::current().setStatus(NoticeNotSent);
        return;
    }
    Midi_Module::Send_sysex(true, EditDumpMessage(image));
    // The panels load the image after the send, whatever the send reported.
    Panel_Dump(image);
}

// Sends the current panel values packed, without the whole-image check that Transmit_Panel makes.
void SendRaw() { Midi_Module::Send_sysex(true, EditDumpMessage(PackVost())); }

void SendName()
{
    // All bytes go out on controller 66: first the four values 19, 15, 13 and 1 in that order,
    // then one value for each name parameter from NameFirst through NameLast.
    const std::int64_t status = ccStatus();
    for (std::int64_t v : {19, 15, 13, 1})
        Midi_Module::Send_CC(true, status, 66, v);
    for (std::int64_t id = KD_Param::NameFirst; id <= KD_Param::NameLast; ++id)
        Midi_Module::Send_CC(true, status, 66, static_cast<quint8>(NameCharByte(get_MParV(id))));
}
} // namespace KD_Module
