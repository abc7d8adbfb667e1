#pragma once
// A simulated synthesizer for end-to-end tests. Its messages are written from the byte
// tables of the synthesizer's protocol, not with the program's protocol code, so a bug
// shared by both cannot pass a test. It answers the identity request and the dump
// requests (slot, edit buffer, global data) from its memory, stores the preset dumps,
// edit-buffer dumps and global data it receives without replying, and records every
// message it receives.

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

class SimSynth {
public:
    SimSynth();

    std::array<QByteArray, 100> bank;   // 169-byte images
    QByteArray editBuffer;              // 169-byte image
    std::array<int, 128> global{};      // global values 0..255
    int edition = 0;                    // 0 blue-panel, 1 orange-panel
    int version = 443;                  // ROM software version
    QList<QByteArray> received;

    // How the global-data reply goes wrong, for the failure tests: no reply at all, cut
    // short after 30 groups, without its 00 01 pair, with the pair one byte later, or with
    // a first group whose first byte is out of range.
    enum class GlobalFault { None, NoReply, Short, NoPair, PairElsewhere, GroupOutOfRange };
    GlobalFault globalFault = GlobalFault::None;
    // Failure knobs of the dump replies:
    int silentAfterSlot = -1;     // >= 0: requests for later slots get no answer
    int cutReplyAfter = -1;       // >= 0: each dump reply ends after this many bytes
    int nextReplySlotByte = -1;   // >= 0: the next dump reply carries this slot byte (once)

    // Handles one whole message; returns the replies, in order.
    QList<QByteArray> receive(const QByteArray &message);

    QByteArray identityReply() const;
    static QByteArray presetDump(int slot, const QByteArray &image);
    static QByteArray editBufferDump(const QByteArray &image);
    QByteArray globalData() const;
    // The 23 bytes that head its global-data reply; a received global-data message with any
    // other head is ignored.
    static QByteArray globalHead();
    static QByteArray dumpRequest(int type, int slot);

    // A 169-byte image of 7-bit bytes from 114 values 0..255; values 1..13 are the name
    // (alphabet indexes 0..73), value 38 the category.
    static QByteArray packImage(const std::array<int, 114> &values);
    // A generated image with a valid name and category, different for each seed.
    static QByteArray generatedImage(int seed);
    // The image carried by a dump: the 169 bytes after the first 00 01 from offset 12.
    static QByteArray imageOf(const QByteArray &dump);
};
