/*
 * Implements the transfer model: the status texts, the pacing clamp, a replaceable monotonic
 * clock, the SysEx image check and packet cutting, OsTransfer's paced send, and BankTransmitRun's
 * bank send. OsTransfer::begin fixes the packets and sends the first one. Each step then sends the
 * next packet once the elapsed time covers the wire time of the bytes already sent, moving from
 * Sending to Waiting to Done. A BankTransmitRun is opened with open or openFew, then started, then
 * ticked once per slot. Both classes touch the globals in A_____A and send through the MIDI
 * modules.
 */
#include "transfer/TransferModel.h"

#include "core/GlobalState.h"
#include "library/LibraryViews.h"
#include "midi/MidiBackend.h"
#include "midi/Midi_Module.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetState.h"

#include <QElapsedTimer>
#include <algorithm>

namespace TransferTexts {
QString twoDigits(std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
QString pacing(std::int64_t v) { return QString::number(v * 10) + QStringLiteral(" mS"); }
QString transmiting(int slot, const QString &trimmedName)
{
    return QStringLiteral("Transmiting Preset P-") + twoDigits(slot + 1) + QLatin1Char(' ') + trimmedName;
}
// Slots are zero-based here and shown one-based, so slot 0 reads "P-01".
QString skipped(int slot) { return QStringLiteral("P-") + twoDigits(slot + 1) + QStringLiteral(" skipped: incomplete preset data."); }
QString stoppedAt(int slot) { return QStringLiteral("Stopped at P-") + twoDigits(slot + 1) + QStringLiteral(": the MIDI output failed."); }
QString loaded(qsizetype bytes) { return QStringLiteral("Loaded Sysex: ") + QString::number(bytes) + QStringLiteral(" bytes."); }
QString packetSize(std::int64_t size) { return QStringLiteral("Packet size ") + QString::number(size); }
} // namespace TransferTexts

namespace TransferPacing {
// floor must not exceed Max, because std::clamp requires its low bound to be no greater than its
// high one. For example, stored 3 with floor 5 gives 5, and stored 250 gives 100.
std::int64_t applied(std::int64_t stored, std::int64_t floor) { return std::clamp(stored, floor, Max); }
} // namespace TransferPacing

namespace TransferClock {
namespace {
// A function-local static is built on first use, so setSource works whatever the static
// initialisation order is. It starts empty.
std::function<std::int64_t()> &source()
{
    static std::function<std::int64_t()> s;
    return s;
}
} // namespace

std::int64_t nowMs()
{
    if (source())
        return source()();
    // Without a source, times count from the first call made without one, not from program start.
    static QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}

void setSource(std::function<std::int64_t()> s) { source() = std::move(s); }
} // namespace TransferClock

namespace OsImage {
namespace {
// The image's messages as [start, end) spans; false when a byte lies outside a message, a
// data byte is 80 hex or more, or a message is not closed.
bool messages(const QByteArray &image, QList<std::pair<qsizetype, qsizetype>> *spans)
{
    // start is -1 between messages. For the bytes F0 01 F7 F0 F7 the spans are [0,3) and [3,5). A
    // second F0 inside a message fails as a byte of 80 hex or more.
    qsizetype start = -1;
    for (qsizetype i = 0; i < image.size(); ++i) {
        const auto u = static_cast<unsigned char>(image[i]);
        if (start < 0) {
            if (u != 0xF0)
                return false;
            start = i;
        } else if (u == 0xF7) {
            if (spans)
                spans->append({start, i + 1});
            start = -1;
        } else if (u >= 0x80) {
            return false;
        }
    }
    // A message still open at the end of the image fails.
    return start < 0;
}
} // namespace

// messages accepts an empty image, since its loop never runs, so emptiness is rejected here.
bool isWellFormed(const QByteArray &image) { return !image.isEmpty() && messages(image, nullptr); }

QList<QByteArray> packets(const QByteArray &image, int packSize)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    QList<QByteArray> out;
    if (!messages(image, &spans))
        return out;
    // With a limit of 16 and messages of 10, 5 and 8 bytes, the first two share a packet (15 ≤
    // 16). Adding the third would make 23, so [0,15) is flushed and [15,23) follows as its own
    // packet.
    const qsizetype limit = std::clamp(packSize, MinPacket, MaxPacket);
    qsizetype begin = -1, end = -1;
    for (const auto &[s, e] : spans) {
        if (begin >= 0 && e - begin > limit) {
            out << image.mid(begin, end - begin);
            begin = -1;
        }
        // A message longer than the limit also lands here, because the flush above leaves begin at
        // -1, so it becomes a packet of its own.
        if (begin < 0)
            begin = s;
        end = e;
    }
    if (begin >= 0)
        out << image.mid(begin, end - begin);
    return out;
}

// Integer ceiling: 1 byte gives (352 + 999) / 1000 = 1 ms, 3 bytes give 2055 / 1000 = 2 ms, and 0
// bytes give 0.
std::int64_t wireMs(std::int64_t bytes) { return (bytes * 352 + 999) / 1000; }
std::int64_t budgetSeconds(std::int64_t bytes) { return bytes * 352 / 1000000; }
} // namespace OsImage

OsTransfer::State OsTransfer::begin(const QByteArray &image, int packSize, std::int64_t nowMs)
{
    // Every field is reset, so one OsTransfer can run several images in turn.
    t0_ = nowMs;
    sent_ = 0;
    next_ = 0;
    total_ = 0;
    packets_.clear();
    invalid_ = false;
    if (image.isEmpty())
        return state_ = State::Done;
    if (!OsImage::isWellFormed(image)) {
        invalid_ = true;
        return state_ = State::Failed;
    }
    // A well-formed image holds at least one message, so packets_ is never empty when sendNext is
    // called below.
    packets_ = OsImage::packets(image, packSize);
    // The packets joined are the image, so total_ equals the bytes to be sent and fixes closeAtMs.
    total_ = image.size();
    state_ = State::Sending;
    if (!sendNext())
        return state_ = State::Failed;
    // Stepping at once lets a one-packet image reach Waiting within begin.
    return step(nowMs);
}

bool OsTransfer::sendNext()
{
    // next_ advances even when the send fails, while sent_ counts only the bytes handed to
    // Send_sysex.
    const QByteArray &p = packets_[next_++];
    if (!Midi_Module::Send_sysex(false, p))
        return false;
    sent_ += p.size();
    return true;
}

// At most one packet goes per call. After a 256-byte first packet, wireMs(256) = 91111 / 1000 =
// 91, so the second is due once 91 ms have passed since t0_. Sending can fall through to Waiting
// and then to Done in the same call.
OsTransfer::State OsTransfer::step(std::int64_t nowMs)
{
    if (state_ == State::Sending) {
        if (next_ < packets_.size()) {
            if (nowMs - t0_ >= OsImage::wireMs(sent_) && !sendNext())
                return state_ = State::Failed;
        }
        if (next_ >= packets_.size())
            state_ = State::Waiting;
    }
    if (state_ == State::Waiting && nowMs >= closeAtMs())
        state_ = State::Done;
    return state_;
}

// ---- Bank transmit ----

void BankTransmitRun::open(std::int64_t mode)
{
    mode_ = mode;
    // The mode is also written to the global Receive_TYPE. Resetting rangeValid_ means modes 7 and
    // 77 never fail the range check in start.
    A_____A::Receive_TYPE = mode;
    rangeValid_ = true;
}

void BankTransmitRun::openFew(std::int64_t mode, std::int64_t from, std::int64_t to, const std::vector<int> &adjusted)
{
    open(mode);
    // A reversed range is accepted, so from 10 to 3 plans slots 3..10.
    if (from > to)
        std::swap(from, to);
    from_ = from;
    to_ = to;
    plan_.clear();
    rangeValid_ = from >= 0 && to <= 99;
    if (!rangeValid_)
        return;
    if (adjusted.empty()) {
        for (int s = int(from); s <= int(to); ++s)
            plan_.push_back(s);
        return;
    }
    // A given list replaces the range, sorted and without duplicates, and from_ and to_ become its
    // ends. For example, {12, 5, 12} gives plan {5, 12} with from_ 5 and to_ 12.
    plan_ = adjusted;
    std::sort(plan_.begin(), plan_.end());
    plan_.erase(std::unique(plan_.begin(), plan_.end()), plan_.end());
    rangeValid_ = plan_.front() >= 0 && plan_.back() <= 99;
    if (rangeValid_) {
        from_ = plan_.front();
        to_ = plan_.back();
    }
}

int BankTransmitRun::barMaximum() const
{
    // Mode 777 uses to_ and never goes below 1, so to_ = 0 gives 1. Other modes use 100.
    if (mode_ == 7)
        return 128;
    if (mode_ == 777)
        return std::max<int>(1, int(to_));
    return 100;
}

bool BankTransmitRun::start(QString *status)
{
    // The checks run in this order and none of them changes state. Transmit_ON and running_ are
    // set only after all have passed.
    if (mode_ == 777 && (!rangeValid_ || plan_.empty())) {
        *status = TransferTexts::InvalidRange;
        return false;
    }
    if (mode_ == 77) {
        bool any = false;
        for (int v = 0; v <= 99 && !any; ++v)
            any = KD_Pack::isWholeImage(MirraneView::current().MIRR_P(v).Data);
        if (!any) {
            *status = TransferTexts::NoCollection;
            return false;
        }
    }
    MidiBackend *b = MidiBackend::current();
    if (!b || !b->isOutputOpen()) {
        *status = TransferTexts::NoOutput;
        return false;
    }
    A_____A::Transmit_ON = true;
    running_ = true;
    if (mode_ == 7)
        counter_ = 0;
    else if (mode_ == 777)
        counter_ = plan_.front();
    return true;
}

int BankTransmitRun::nextAfter(int v) const
{
    // With plan {5, 12}, nextAfter(5) is 12 and nextAfter(12) is 13, which is outside the plan.
    if (mode_ != 777)
        return v + 1;
    const auto it = std::upper_bound(plan_.begin(), plan_.end(), v);
    return it == plan_.end() ? v + 1 : *it;
}

BankTransmitRun::Tick BankTransmitRun::sendSlot(int v)
{
    const Vost_Prog source = mode_ == 77 ? MirraneView::current().MIRR_P(v) : A_____A::VOST_PRG[v];
    // An incomplete image is skipped but the counter still advances, so the run goes on.
    if (!KD_Pack::isWholeImage(source.Data)) {
        counter_ = nextAfter(v);
        return {Outcome::Skipped, TransferTexts::skipped(v)};
    }
    // In mode 77 the user bank slot takes the collection image before the send, so it keeps that
    // image even if the send fails.
    if (mode_ == 77)
        A_____A::VOST_PRG[v].Data = source.Data;
    // On failure counter_ stays on v.
    if (!KD_Module::Transmit_Preset(A_____A::VOST_PRG[v], v))
        return {Outcome::Failed, TransferTexts::stoppedAt(v)};
    counter_ = nextAfter(v);
    return {Outcome::Sent, TransferTexts::transmiting(v, A_____A::VOST_PRG[v].trimName())};
}

BankTransmitRun::Tick BankTransmitRun::tick()
{
    if (!running_)
        return {};
    Tick t = step();
    // Sent, Skipped and Nothing keep the run going.
    if (t.outcome == Outcome::Close || t.outcome == Outcome::RangeDone || t.outcome == Outcome::Failed)
        running_ = false;
    return t;
}

BankTransmitRun::Tick BankTransmitRun::step()
{
    const int v = counter_;
    if (mode_ == 7 || mode_ == 77) {
        if (v >= 0 && v <= 99)
            return sendSlot(v);
        // After slot 99 the counter reaches 100, and the next tick resets it to 0 and reports
        // Close.
        if (v == 100) {
            counter_ = 0;
            return {Outcome::Close, {}};
        }
        return {};
    }
    if (mode_ == 777) {
        // A counter that is not a planned slot yields Nothing without stopping the run.
        if (plan_.empty() || !std::binary_search(plan_.begin(), plan_.end(), v))
            return {};
        Tick t = sendSlot(v);
        // A failure on the last slot stays Failed. A sent or skipped last slot ends the run as
        // RangeDone with the counter back at 0.
        if (t.outcome != Outcome::Failed && v == plan_.back()) {
            // A skipped last slot keeps its notice in place of "Presets Sent!".
            if (t.outcome == Outcome::Sent)
                t.status = TransferTexts::PresetsSent;
            counter_ = 0;
            t.outcome = Outcome::RangeDone;
        }
        return t;
    }
    return {};
}
