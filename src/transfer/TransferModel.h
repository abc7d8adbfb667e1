#pragma once
// The model under the bank transfer and OS update windows (Qt Core only): the texts they
// show, the pacing rule, the monotonic clock, the OS image check and its packets, and the
// run of a bank transmit one slot per tick.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace TransferTexts {
// v as at least two digits ("00"): 1 -> "01", 100 -> "100".
QString twoDigits(std::int64_t v);
// A pacing value as the windows show it: v × 10 + " mS".
QString pacing(std::int64_t v);
// "Transmiting Preset P-" + slot + 1 as "00" + " " + name.
QString transmiting(int slot, const QString &trimmedName);
QString skipped(int slot);
QString stoppedAt(int slot);
QString loaded(qsizetype bytes);
QString packetSize(std::int64_t size);

inline const QString CheckMidi = QStringLiteral("Check Midi Communication");
inline const QString Requesting = QStringLiteral("Requesting User Preset Bank");
inline const QString NoAnswer = QStringLiteral("No answer from the synthesizer.");
inline const QString PresetsSent = QStringLiteral("Presets Sent!");
inline const QString NoCollection = QStringLiteral("No collection bank to send.");
inline const QString InvalidRange = QStringLiteral("Invalid slot range: nothing to send.");
inline const QString NoOutput = QStringLiteral("No MIDI output open: nothing sent.");
inline const QString TransmitingOs = QStringLiteral("Transmiting...");
inline const QString NotValidOs = QStringLiteral("Not a valid OS image: nothing sent.");
inline const QString OsOutputFailed = QStringLiteral("OS update stopped: the MIDI output failed.");
inline const QString NoOsImages = QStringLiteral("No OS images were found.");
} // namespace TransferTexts

namespace TransferPacing {
constexpr std::int64_t Max = 100;
// A stored pacing value as the window takes it: raised to the floor, lowered to 100.
std::int64_t applied(std::int64_t stored, std::int64_t floor);
// The timer period of a pacing value: v × 10 + 1 ms.
constexpr int periodMs(std::int64_t v) { return int(v * 10 + 1); }
} // namespace TransferPacing

// Milliseconds on a monotonic clock. Tests set their own source; nullptr puts the
// steady clock back.
namespace TransferClock {
std::int64_t nowMs();
void setSource(std::function<std::int64_t()> source);
} // namespace TransferClock

namespace OsImage {
// Whole F0…F7 messages only, every byte between F0 and F7 below 80 hex, nothing outside
// them. An empty image holds no message and is not well formed.
bool isWellFormed(const QByteArray &image);
// The image cut between its messages: each packet holds whole messages, in order, at most
// packSize bytes; a single longer message is a packet of its own. Joined, the packets are
// the image.
QList<QByteArray> packets(const QByteArray &image, int packSize);
// When `bytes` bytes can have left at 0.352 ms a byte: ⌈bytes × 0.352⌉ ms.
std::int64_t wireMs(std::int64_t bytes);
// The whole seconds the image takes at 0.000352 s a byte, truncated (the older budget).
std::int64_t budgetSeconds(std::int64_t bytes);
constexpr int MinPacket = 16;
constexpr int MaxPacket = 200000;
constexpr int DefaultPacket = 256;
} // namespace OsImage

// Sends an OS image in packets paced to the wire: the first at once, each later one once
// the time since the start reaches the bytes already sent at 0.352 ms a byte; done at the
// start plus the wire time of the whole image.
class OsTransfer {
public:
    enum class State { Idle, Sending, Waiting, Done, Failed };
    // Fixes the packet plan and sends the first packet. An image that is not well formed
    // (or empty) sends nothing: Failed, or Done at once for an empty one.
    State begin(const QByteArray &image, int packSize, std::int64_t nowMs);
    // One tick: sends the next packet when it is due; Done once the close moment is reached.
    State step(std::int64_t nowMs);
    State state() const { return state_; }
    std::int64_t closeAtMs() const { return t0_ + OsImage::wireMs(total_); }
    bool invalid() const { return invalid_; }

private:
    bool sendNext();
    QList<QByteArray> packets_;
    qsizetype next_ = 0;
    std::int64_t sent_ = 0, total_ = 0, t0_ = 0;
    State state_ = State::Idle;
    bool invalid_ = false;
};

// A bank transmit, one slot per tick (modes 7 user bank, 77 collection bank copied into
// the user bank, 777 a range or a list of slots). Only whole images are copied or sent.
class BankTransmitRun {
public:
    enum class Outcome { Nothing, Sent, Skipped, Failed, Close, RangeDone };
    struct Tick {
        Outcome outcome = Outcome::Nothing;
        QString status;
    };

    void open(std::int64_t mode);
    void openFew(std::int64_t mode, std::int64_t from, std::int64_t to, const std::vector<int> &adjusted = {});

    // Start: true when the run begins; otherwise *status says why nothing is sent.
    bool start(QString *status);
    // One slot; nothing unless a started run is going.
    Tick tick();
    bool running() const { return running_; }

    std::int64_t mode() const { return mode_; }
    int counter() const { return counter_; }
    // The progress bar's maximum for the mode (at least 1), and whether Start sets it.
    int barMaximum() const;
    bool startSetsBar() const { return mode_ == 7 || mode_ == 777; }
    bool rangeValid() const { return rangeValid_; }
    std::int64_t TFrom() const { return from_; }
    std::int64_t TTo() const { return to_; }

private:
    Tick step();
    Tick sendSlot(int v);
    int nextAfter(int v) const;
    std::int64_t mode_ = 0;
    std::int64_t from_ = 0, to_ = 0;
    std::vector<int> plan_;   // mode 777: the slots to send, ascending
    bool rangeValid_ = true;
    int counter_ = 0;
    bool running_ = false;
};
