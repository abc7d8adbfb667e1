/*
 * Implements the simulated synthesizer: messages are assembled byte by byte from literal heads,
 * and receive dispatches on header bytes, answering requests from bank, editBuffer and global or
 * storing what is sent. Images and global data use one packing, in which two values 0..255 become
 * three 7-bit bytes. The fault switches are read only when a reply is built, so a test sets them
 * before the request it wants to disturb.
 */
#include "support/SimSynth.h"

namespace {
constexpr char F0 = char(0xF0), F7 = char(0xF7);

// Each int is cut to a char, so values such as 0xF0 fit in the array.
QByteArray bytes(std::initializer_list<int> l)
{
    QByteArray b;
    for (int v : l)
        b.append(char(v));
    return b;
}

// The position after the first 00 01 pair from offset 12, or -1.
qsizetype afterMarker(const QByteArray &m)
{
    // In a preset dump, the pair sits at 215-216, so the image starts at 217; in an edit-buffer
    // dump, whose head is one byte shorter, it starts at 216.
    for (qsizetype i = 12; i + 1 < m.size(); ++i)
        if (m[i] == 0 && m[i + 1] == 1)
            return i + 2;
    return -1;
}
} // namespace

SimSynth::SimSynth()
{
    // Slots use seeds 0..99 and the edit buffer uses seed 1000, so its image differs from every
    // slot.
    for (int s = 0; s < 100; ++s)
        bank[s] = generatedImage(s);
    editBuffer = generatedImage(1000);
    // For example, global[0] is 11 and global[1] is 48.
    for (int i = 0; i < 128; ++i)
        global[i] = (i * 37 + 11) % 256;
}

QByteArray SimSynth::packImage(const std::array<int, 114> &v)
{
    QByteArray img;
    for (int g = 0; g < 56; ++g) {
        // The values 171 and 205 become 0A, 2F (11*4+3) and 0D. Every byte stays below 128.
        // Fifty-six pairs plus one byte from value 112 give 169 bytes.
        const int x = v[2 * g] & 0xFF, y = v[2 * g + 1] & 0xFF;
        img.append(char(x / 16));
        img.append(char((x % 16) * 4 + y / 64));
        img.append(char(y % 64));
    }
    img.append(char((v[112] & 0xFF) / 16));
    return img;
}

QByteArray SimSynth::generatedImage(int seed)
{
    std::array<int, 114> v{};
    // One linear congruential step is taken per value, keeping bits 16..23, so the same seed
    // always gives the same image.
    unsigned r = 2166136261u ^ unsigned(seed * 7919 + 17);
    for (int &x : v) {
        r = r * 1103515245u + 12345u;
        x = int((r >> 16) & 0xFF);
    }
    // Name: "SIM" then the seed's digits, padded with spaces (alphabet: 0 space,
    // 1..26 A..Z, 27..36 0..9).
    const QString name = QStringLiteral("SIM %1").arg(seed).leftJustified(13, QLatin1Char(' '));
    for (int i = 0; i < 13; ++i) {
        const QChar c = name[i];
        v[1 + i] = c.isUpper() ? c.unicode() - 'A' + 1 : c.isDigit() ? c.unicode() - '0' + 27 : 0;
    }
    // Seed 40 gives category 8.
    v[38] = seed % 32;
    return packImage(v);
}

// With the default version 443, the version bytes are 3B (443 % 128) and 03; edition is masked to
// seven bits.
QByteArray SimSynth::identityReply() const
{
    // F0 7E dev 06 02 maker family(2) member(2) version(4) F7: maker at 5, model at 7,
    // edition at 9, version at 12 and 13.
    return bytes({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x04, 0x00, 0x05, 0x00, edition & 0x7F, 0x00, 0x00,
                  version % 128, (version / 128) & 0x7F, 0xF7});
}

// A dump: the head, ten 00 bytes, the 200 zero bytes, 01, the image, 00, F7.
static QByteArray dumpWith(const QByteArray &head, const QByteArray &image)
{
    // A preset dump is 6 + 210 + 1 + 169 + 2 = 388 bytes long.
    return head + QByteArray(10, '\0') + QByteArray(200, '\0') + char(0x01) + image + char(0x00) + F7;
}

QByteArray SimSynth::presetDump(int slot, const QByteArray &image)
{
    return dumpWith(bytes({0xF0, 0x04, 0x05, 0x05, 0x03, slot}), image);
}

QByteArray SimSynth::editBufferDump(const QByteArray &image)
{
    return dumpWith(bytes({0xF0, 0x04, 0x05, 0x04, 0x03}), image);
}

QByteArray SimSynth::globalHead()
{
    // F0 04 05 07 03, seventeen 00, 01: the pair 00 01 at offsets 21-22.
    QByteArray m = bytes({0xF0, 0x04, 0x05, 0x07, 0x03});
    m += QByteArray(17, '\0');
    m += char(0x01);
    return m;
}

QByteArray SimSynth::globalData() const
{
    // The head, then the 128 values in 64 packed groups, then F7.
    QByteArray m = globalHead();
    if (globalFault == GlobalFault::NoPair)
        m[22] = char(0x02);
    if (globalFault == GlobalFault::PairElsewhere)
        m.insert(5, char(0x00));
    // A short reply carries 60 of the 128 values.
    const int groups = globalFault == GlobalFault::Short ? 30 : 64;
    for (int g = 0; g < groups; ++g) {
        const int a = global[2 * g], b = global[2 * g + 1];
        m.append(char(a / 16));
        m.append(char((a % 16) * 4 + b / 64));
        m.append(char(b % 64));
    }
    if (globalFault == GlobalFault::GroupOutOfRange)
        m[m.size() - 3 * groups] = char(0x10);
    m += F7;
    return m;
}

QByteArray SimSynth::dumpRequest(int type, int slot)
{
    // Only type 4 carries a slot. The request is 17 bytes long, so describe shows it in full.
    QByteArray m = bytes({0xF0, 0x04, 0x05, 0x06, type, type == 4 ? slot : 0});
    m += QByteArray(9, '\0');
    m += char(0x00);
    m += F7;
    return m;
}

QByteArray SimSynth::imageOf(const QByteArray &dump)
{
    const qsizetype p = afterMarker(dump);
    // A dump cut short yields fewer than 169 bytes, which is why callers compare the size.
    return p < 0 ? QByteArray() : dump.mid(p, 169);
}

QList<QByteArray> SimSynth::receive(const QByteArray &m)
{
    // Malformed messages are recorded too, before the checks.
    received << m;
    if (m.size() < 6 || m[0] != F0 || !m.endsWith(F7))
        return {};
    // Past the end, at gives -1, so every comparison fails instead of reading outside the message.
    const auto at = [&](int i) { return i < m.size() ? static_cast<unsigned char>(m[i]) : -1; };
    if (at(1) == 0x7E && at(3) == 0x06 && at(4) == 0x01)
        return {identityReply()};
    if (at(1) != 0x04 || at(2) != 0x05)
        return {};
    switch (at(3)) {
    case 0x06:   // dump request
        if (at(4) == 4 && at(5) >= 0 && at(5) <= 99) {
            // With silentAfterSlot 3, slots 0..3 are answered and slots 4..99 are not.
            if (silentAfterSlot >= 0 && at(5) > silentAfterSlot)
                return {};
            QByteArray reply = presetDump(at(5), bank[at(5)]);
            if (nextReplySlotByte >= 0) {
                reply[5] = char(nextReplySlotByte & 0x7F);
                // The override applies to one reply and is then reset.
                nextReplySlotByte = -1;
            }
            // Unlike the slot byte, the cut applies to every dump reply while it is set.
            if (cutReplyAfter >= 0)
                reply.truncate(cutReplyAfter);
            return {reply};
        }
        if (at(4) == 3)
            return {editBufferDump(editBuffer)};
        if (at(4) == 5)
            return globalFault == GlobalFault::NoReply ? QList<QByteArray>{} : QList<QByteArray>{globalData()};
        return {};
    case 0x05:   // preset dump: stored in its slot
        // The slot byte at offset 5 exists because shorter messages were rejected above; only a
        // full 169-byte image is stored.
        if (at(5) <= 99 && imageOf(m).size() == 169)
            bank[at(5)] = imageOf(m);
        return {};
    case 0x04:
    case 0x02:   // edit-buffer dump
        if (imageOf(m).size() == 169)
            editBuffer = imageOf(m);
        return {};
    case 0x07: { // global data, only under its own head
        if (!m.startsWith(globalHead()))
            return {};
        const qsizetype p = globalHead().size();
        // Each group must end before the final F7. This reverses globalData's packing, so 0A 2F 0D
        // gives back 171 and 205; values after a short message's last group keep their old
        // contents.
        for (int g = 0; g < 64 && p + 3 * g + 2 < m.size() - 1; ++g) {
            const int b0 = at(int(p) + 3 * g), b1 = at(int(p) + 3 * g + 1), b2 = at(int(p) + 3 * g + 2);
            global[2 * g] = b0 * 16 + b1 / 4;
            global[2 * g + 1] = (b1 % 4) * 64 + b2;
        }
        return {};
    }
    default:
        return {};
    }
}
