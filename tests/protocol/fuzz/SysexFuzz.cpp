/*
 * Fuzzes Midi_KD_Module::SysexFilter. runCase reads a byte string as two flag bytes, a morph
 * controller and a run of blocks, then feeds each block in turn. After each block it checks
 * invariants and throws Violation on the first that fails. Harness installs views and input
 * targets that flag out-of-range arguments, and it records every dispatched message. encodeCase
 * writes blocks in the format runCase reads; seedCorpus and randomCase build inputs with it from
 * templates of synthesizer messages, some of them damaged.
 */
#include "SysexFuzz.h"

#include "protocol/Mirrane_Module.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "params/ControllerInput.h"
#include "params/ParamState.h"
#include "params/ParamTables.h"
#include "protocol/Global_Module.h"
#include "protocol/KD_Protocol.h"
#include "app/Subsystems.h"
#include "params/WindowViews.h"
#include "protocol/ProtocolViews.h"

#include <array>
#include <string>

namespace SysexFuzz {
namespace {
void check(bool ok, const char *what)
{
    // A failed invariant ends the whole case by exception, carrying its message.
    if (!ok)
        throw Violation(what);
}

bool wholeImage(const QByteArray &img)
{
    // A whole image is exactly 169 bytes (56 groups of three plus one), all of them data bytes
    // below 0x80.
    if (img.size() != 169)
        return false;
    for (char c : img)
        if (quint8(c) >= 0x80)
            return false;
    return true;
}

QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// An image from its 114 values, packed here the device's way.
QByteArray imageOf(unsigned seed)
{
    // Each of the 56 groups packs two random bytes x and y into three 7-bit bytes. For x = 0xAB
    // and y = 0xCD these are 10, 11 * 4 + 3 = 47 and 13. A final nibble ends the image.
    std::mt19937 r(seed);
    QByteArray img;
    for (int g = 0; g < 56; ++g) {
        const int x = int(r() % 256), y = int(r() % 256);
        img.append(char(x / 16));
        img.append(char((x % 16) * 4 + y / 64));
        img.append(char(y % 64));
    }
    img.append(char(r() % 16));
    return img;
}

QByteArray presetDump(int slot, const QByteArray &img)
{
    // A dump is the header, the slot, 210 zero bytes, 0x01, the image, one zero byte and 0xF7.
    return hex("F0 04 05 05 03") + char(slot) + QByteArray(210, '\0') + '\x01' + img + '\0' + '\xF7';
}

QByteArray editDump(char command, const QByteArray &img)
{
    return hex("F0 04 05") + command + '\x03' + QByteArray(210, '\0') + '\x01' + img + '\0' + '\xF7';
}

QByteArray globalData(unsigned seed)
{
    std::mt19937 r(seed);
    // Global data is the header, 17 zero bytes and 0x01, then 64 triples of a nibble and two 6-bit
    // values, ended by 0xF7.
    QByteArray m = hex("F0 04 05 07 03") + QByteArray(17, '\0') + '\x01';
    for (int g = 0; g < 64; ++g) {
        m.append(char(r() % 16));
        m.append(char(r() % 64));
        m.append(char(r() % 64));
    }
    return m + '\xF7';
}

// The edition byte sits at index 9 of the identity reply.
QByteArray identity(int edition) { return hex("F0 7E 7F 06 02 04 00 05 00") + char(edition) + hex("00 00 3B 03 00 F7"); }

// The messages the synthesizer sends, and a few it does not.
QList<QByteArray> templates()
{
    // Besides whole messages, the list holds cut-off ones, slots past 99, a foreign manufacturer's
    // message, bare control changes, realtime bytes, a note and stray ends.
    return {
        identity(0), identity(1), identity(2), identity(0).left(12),
        presetDump(0, imageOf(1)), presetDump(5, imageOf(2)), presetDump(98, imageOf(3)), presetDump(99, imageOf(4)),
        presetDump(100, imageOf(5)), presetDump(7, imageOf(6)).left(300),
        editDump('\x04', imageOf(7)), editDump('\x02', imageOf(8)), editDump('\x04', imageOf(9).left(150)),
        globalData(1), globalData(2).left(60) + '\xF7', hex("F0 04 05 07 00 00 00 00 00 00 00 00 00 00 F7"),
        hex("F0 04 05 06 04 07 00 00 00 00 00 00 00 00 00 00 F7"), hex("F0 41 10 42 12 40 00 7F 00 41 F7"),
        hex("B0 07 40"), hex("B0 01 40"), hex("B3 19 7F"), hex("B0 21 10"), hex("B0 07"), hex("F8"), hex("FE"),
        hex("90 3C 64"), hex("F7"), hex("01 02 03 F7"),
    };
}

// The views the dispatch reaches, each checking what it is handed.
struct Harness {
    QList<QByteArray> dispatched;
    // Set by any view on a bad argument, and checked after each block.
    std::string violation;

    struct Targets : InputTargets {
        Harness *h;
        explicit Targets(Harness *x) : h(x) {}
        void ActiveSensing(std::int64_t c, std::int64_t v) override { KD_Module::ActiveSensing(c, v); }
        bool MrC_EXE_AddCurrentProg(const QString &name, std::int64_t cat, bool) override
        {
            // Names longer than 13 characters or categories outside 0 to 127 count as a violation.
            // The add still reports success.
            if (name.size() > 13 || cat < 0 || cat > 127)
                h->violation = "collection add out of range";
            return true;
        }
    } targets{this};
    struct Receive : ReceiveWindowView {
        Harness *h;
        explicit Receive(Harness *x) : h(x) {}
        void PBar(std::int64_t v) override
        {
            // Progress must stay within 1 to 100.
            if (v < 1 || v > 100)
                h->violation = "PBar out of range";
        }
        void Fire_Req(std::int64_t type, std::int64_t slot, std::int64_t) override
        {
            // Requests must be type 4 for slots 1 to 99. They are passed on to Dump_Reqest so a
            // bank receive can keep going.
            if (type != 4 || slot < 1 || slot > 99)
                h->violation = "Fire_Req out of range";
            KD_Module::Dump_Reqest(type, slot);
        }
    } receive{this};
    struct Main : MainWindowView {
        Harness *h;
        explicit Main(Harness *x) : h(x) {}
        void PrgGrid_SetRow(std::int64_t row, const QString &name, const QString &) override
        {
            // Bank rows must lie within 0 to 99, with names padded to exactly 13 characters.
            if (row < 0 || row > 99 || name.size() != 13)
                h->violation = "bank row out of range";
        }
    } main{this};
    struct Globals : GlobalsView {
        Harness *h;
        explicit Globals(Harness *x) : h(x) {}
        void Display() override
        {
            const QByteArray &g = KD_Module::Global_Data;
            // The stored global data must begin with 0xF0 before it is unpacked and each value
            // checked.
            if (g.isEmpty() || quint8(g[0]) != 0xF0)
                h->violation = "global data is not a message";
            Global_Module::UnpackGlobal(Global_Module::GetGlobalData(g));
            // Data bytes alone give at most 127 * 16 + 31; more means a status byte was unpacked.
            for (std::int64_t v : Global_Module::GParV)
                if (v < 0 || v > 127 * 16 + 31)
                    h->violation = "global value unpacked from a status byte";
        }
    } globals{this};

    Harness()
    {
        // The constructor installs every view and the observer; the destructor takes them out
        // again, also when a violation unwinds the stack.
        InputTargets::install(&targets);
        ReceiveWindowView::install(&receive);
        MainWindowView::install(&main);
        GlobalsView::install(&globals);
        Midi_KD_Module::setDispatchObserver([this](const QByteArray &m) { dispatched << m; });
    }
    ~Harness()
    {
        InputTargets::uninstall(&targets);
        ReceiveWindowView::uninstall(&receive);
        MainWindowView::uninstall(&main);
        GlobalsView::uninstall(&globals);
        Midi_KD_Module::setDispatchObserver(nullptr);
    }
};
} // namespace

void runCase(const std::uint8_t *data, std::size_t size)
{
    // Inputs under three bytes carry no flags and are skipped.
    if (size < 3)
        return;
    // Each case starts from reset state with freshly built tables, so cases cannot leak into one
    // another.
    resetProgramState();
    KD_Module::Load_Dorran();
    const std::uint8_t a = data[0], b = data[1];
    // Each bit of byte 0 sets one receive or routing flag, and the bits of byte 1 set library,
    // update and edit flags.
    A_____A::Receive_ON = a & 1;
    A_____A::Transmit_ON = a & 2;
    A_____A::S_H_on = a & 4;
    Mirrane_Module::WRITE_ADD_toWRITE = a & 8;
    Mirrane_Module::WRITE_ADD_toLIB = a & 16;
    Mirrane_Module::WRITE_ADD_toMIRR = a & 32;
    Mirrane_Module::WRITE_ADD_toCOPY = a & 64;
    Mirrane_Module::WRITE_ADD_toSAVE = a & 128;
    KD_Module::AddToLib_ON = b & 1;
    A_____A::Update_ON = (b & 2) ? 1 : 0;
    A_____A::EDIT_B_ON = b & 4;
    A_____A::EDIT_KD_ON = b & 8;
    static constexpr std::int64_t types[] = {0, 1, 7, 777};
    // Bits 4 and 5 of byte 1 pick the receive type from 0, 1, 7 and 777.
    A_____A::Receive_TYPE = types[(b >> 4) & 3];
    KD_Module::S_H_Cont = data[2] & 0x7F;

    Harness h;
    // The bank as it stood before the block. A slot the block did not touch still shares its
    // bytes with this copy (any write detaches it), so only touched slots are compared.
    std::array<QByteArray, 100> before;
    for (int s = 0; s < 100; ++s)
        before[s] = A_____A::VOST_PRG[s].Data;
    std::size_t pos = 3;
    while (pos < size) {
        // One length byte leads each block. 0xFF instead means the next two bytes give a
        // big-endian count of byte pairs: FF 01 02 means 258 * 2 = 516 bytes.
        std::size_t len = data[pos++];
        if (len == 0xFF) {
            if (pos + 2 > size)
                break;
            len = ((std::size_t(data[pos]) << 8) | data[pos + 1]) * 2;
            pos += 2;
        }
        // A length past the end is cut to what remains.
        len = std::min(len, size - pos);
        const QByteArray block(reinterpret_cast<const char *>(data + pos), qsizetype(len));
        pos += len;

        h.dispatched.clear();

        Midi_KD_Module::SysexFilter(block);

        // After each block, GONOT must be clear, the assembly buffer within SysexCap and every
        // changed bank slot a whole image. Each dispatched message must run from F0 to F7, and at
        // most one may be dispatched per block.
        check(!A_____A::GONOT, "GONOT left set");
        check(Midi_KD_Module::midimex.size() <= Midi_KD_Module::SysexCap, "assembly buffer over the cap");
        for (int s = 0; s < 100; ++s) {
            const QByteArray &now = A_____A::VOST_PRG[s].Data;
            if (now.isSharedWith(before[s]))
                continue;
            check(now == before[s] || wholeImage(now), "a user-bank slot holds an incomplete image");
            // The snapshot moves on, so a later block is judged only by its own writes.
            before[s] = now;
        }
        for (const QByteArray &m : h.dispatched)
            check(!m.isEmpty() && quint8(m.front()) == 0xF0 && quint8(m.back()) == 0xF7,
                  "a dispatched message does not run from F0 to F7");
        check(h.dispatched.size() <= 1, "one block dispatched more than one message");
        check(h.violation.empty(), h.violation.c_str());
    }
}

QByteArray encodeCase(std::uint8_t flagsA, std::uint8_t flagsB, std::uint8_t morph, const QList<QByteArray> &blocks)
{
    QByteArray c;
    c.append(char(flagsA));
    c.append(char(flagsB));
    c.append(char(morph));
    for (const QByteArray &b : blocks) {
        // Blocks under 255 bytes take a single length byte.
        if (b.size() < 0xFF) {
            c.append(char(b.size()));
            c.append(b);
        } else {
            // Long blocks travel with an even length; pad with a data byte before the end.
            QByteArray even = b;
            if (even.size() % 2)
                even.insert(even.size() - 1, '\0');
            // A 517-byte block is padded to 518 and written as FF 01 03 (259 pairs).
            const int half = int(even.size() / 2);
            c.append('\xFF');
            c.append(char(half >> 8));
            c.append(char(half & 0xFF));
            c.append(even);
        }
    }
    return c;
}

QList<QByteArray> seedCorpus()
{
    QList<QByteArray> seeds;
    const QList<QByteArray> t = templates();
    // Each template alone, with EDIT_B_ON set and morph controller 1.
    for (const QByteArray &m : t)
        seeds << encodeCase(0, 4, 1, {m});
    // Split with clock bytes between the blocks; bank receive running; every routing flag.
    const QByteArray dump = presetDump(9, imageOf(11));
    seeds << encodeCase(0, 4, 1, {dump.left(100), hex("F8"), dump.mid(100, 150), hex("F8"), dump.mid(250)});
    // Receive_ON with receive type 1 sets a bank receive running across both ends of the bank.
    seeds << encodeCase(1, 0x10, 1, {presetDump(0, imageOf(12)), presetDump(99, imageOf(13))});
    // 0xFC sets S_H_on and all five routing flags. 0x0D sets AddToLib_ON and both edit flags.
    seeds << encodeCase(0xF8 | 4, 0x0D, 1, {editDump('\x04', imageOf(14)), hex("B0 01 40"), hex("B0 07 40")});
    seeds << encodeCase(2, 0x10, 1, {presetDump(3, imageOf(15))});
    // Update_ON alone, with an identity reply.
    seeds << encodeCase(0, 2, 0, {identity(1)});
    // A body of exactly SysexCap bytes plus F0 and F7 overruns the cap, and an identity follows
    // it.
    seeds << encodeCase(0, 0, 0, {hex("F0") + QByteArray(Midi_KD_Module::SysexCap, '\0') + hex("F7"), identity(0)});
    // An unterminated header and 200 data bytes, then an identity, then a stray tail.
    seeds << encodeCase(0, 0, 0, {hex("F0 04 05"), QByteArray(200, '\x01'), identity(0), hex("01 F7")});
    return seeds;
}

QByteArray randomCase(std::mt19937 &rng)
{
    const QList<QByteArray> t = templates();
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    QList<QByteArray> blocks;
    // Each case gets 1 to 6 messages. Half of them are left whole, and the rest are cut short, get
    // a status byte inside their body, or get a new byte at index 5.
    const int messages = 1 + pick(6);
    for (int i = 0; i < messages; ++i) {
        QByteArray m = t[pick(int(t.size()))];
        switch (pick(6)) {   // damage it now and then
        case 0:
            m.truncate(pick(int(m.size()) + 1));
            break;
        case 1:
            if (m.size() > 2)
                m[1 + pick(int(m.size()) - 2)] = char(0x80 | pick(128));
            break;
        case 2:
            if (m.size() > 5)
                m[5] = char(pick(128));   // another slot or edition
            break;
        default:
            break;
        }
        // Cut it into blocks, sometimes with a stray status, data or empty block between.
        const int cuts = 1 + pick(4);
        qsizetype from = 0;
        for (int p = 0; p < cuts && from < m.size(); ++p) {
            // With 10 bytes left from 0, the next cut ends anywhere from 1 to 10.
            const qsizetype to = p == cuts - 1 ? m.size() : from + 1 + pick(int(m.size() - from));
            blocks << m.mid(from, to - from);
            from = to;
            // One time in four a stray realtime, note, control-change, empty, tail or lone F0
            // block follows a piece.
            if (pick(4) == 0) {
                static const char *stray[] = {"F8", "FE", "90 40 40", "B0 07 10", "", "05 F7", "F0"};
                blocks << hex(stray[pick(7)]);
            }
        }
    }
    // Both flag bytes are random, and the morph controller is 0 to 3.
    return encodeCase(std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(pick(4)), blocks);
}
} // namespace SysexFuzz
